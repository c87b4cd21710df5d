// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evening's file: "Åbn aftenens spil…" (and a file dropped on the window) lists its boards in a
// window beside the editor, the board taken there comes to the deal page as one step of the deal
// history, and "Indsæt resultater" puts that board's results into the article.

#include "app/SessionWindow.h"
#include "app/Unit1.h"
#include "article/liveblocks.h"

#include "analysis/session.h"
#include "formats/codes.h"
#include "formats/gamefile.h"
#include "formats/session.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/messages.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace vedholt;

void TForm1::buildSessionMenus()
{
    openSession = insertMenuItem(Filer1, showWebPage, u"openSession"_s, QT_TR_NOOP("Åbn a&ftenens spil…"),
        &TForm1::openSessionClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    insertResults = insertMenuItem(
        Spil1, nullptr, u"insertResults"_s, QT_TR_NOOP("Indsæt &resultater"), &TForm1::insertResultsClick);
    // A file dropped on the article is the evening's file too; any other drop is the article's.
    setAcceptDrops(true);
    Memo2->viewport()->installEventFilter(this);
}

QString TForm1::droppedSessionFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"pbn" || suffix == u"lin" ? path : QString();
}

bool TForm1::takeSessionDrop(QEvent *event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedSessionFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedSessionFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        ui::runHandler([&] { openSessionFile(path); });
        return true;
    }
    return false;
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!takeSessionDrop(event))
        QMainWindow::dragEnterEvent(event);
}

void TForm1::dropEvent(QDropEvent *event)
{
    if (!takeSessionDrop(event))
        QMainWindow::dropEvent(event);
}

void TForm1::openSessionClick()
{
    const QString path = ui::ChooseFile(this,
        { ui::FileDialogKind::Open, tr("Åbn aftenens spil"), QString(),
            tr("Resultatfiler (*.pbn *.lin);;Alle filer (*)") });
    if (!path.isEmpty())
        openSessionFile(path);
}

void TForm1::openSessionFile(const QString &path)
{
    formats::SessionFile file = formats::ReadSessionFile(path, language());
    if (!file.reason.isEmpty()) {
        ui::ShowMessage(file.reason);
        return;
    }
    if (!sessionWindow) {
        sessionWindow = new app::SessionWindow(this);
        sessionWindow->setLanguage(language());
        connect(this, &TForm1::languageChanged, sessionWindow, &app::SessionWindow::setLanguage);
        connect(sessionWindow, &app::SessionWindow::boardChosen, this,
            [this](qsizetype board) { ui::runHandler([&] { takeSessionBoard(board); }); });
        connect(
            sessionWindow, &app::SessionWindow::tableChosen, this, [this](qsizetype board, qsizetype table) {
                ui::runHandler([&] { takeSessionBoard(board, table); });
            });
    }
    sessionWindow->open(path, file.text, std::move(file.session));
    sessionWindow->showBeside(*this);
}

void TForm1::takeSessionBoard(qsizetype board, std::optional<qsizetype> table)
{
    // Read from the file as "Indsæt spil fra fil" reads the game chosen, so that the page gets what a
    // paste of that game gives: hands, number, dealer and zone, event, date, names, auction and lead.
    // A table taken gives its own contract and lead instead: the game's auction where it ends in that
    // contract, else the contract alone, as the PBN export writes a game without its auction; the
    // game's play is another table's and goes.
    const formats::SessionBoard &listed = sessionWindow->session().boards[board];
    if (listed.game < 0) {
        ui::ShowMessage(tr("Spillet kan ikke sættes på diagramsiden: %1.")
                            .arg(listed.reason.isEmpty() ? tr("filen har ikke dets kort") : listed.reason));
        return;
    }
    formats::FileGameReading game = formats::GameInFile(sessionWindow->text(), listed.game, language());
    formats::ClipboardDealReading reading
        = formats::ReadFileGame(std::move(game.game), game.source, language());
    // The board's first table of a file of a game a table (or a match's first room) is the game read.
    const bool ownGame
        = table && *table == 0 && !listed.results.isEmpty() && !listed.results.front().fromTable;
    if (table && !ownGame && *table >= 0 && *table < listed.results.size() && !reading.failure) {
        const formats::SessionResult &result = listed.results[*table];
        const QString pass = deal::Words(language()).pass;
        reading.auction
            = result.passedOut ? std::optional<QString>(QStringList(4, pass).join(u' ')) : std::nullopt;
        reading.contract = result.passedOut ? std::nullopt : result.contract;
        const QString code = result.lead
            ? deal::SuitCodes.sliced(deal::IndexOf(result.lead->suit), 1).toString()
                + deal::Ranks[result.lead->rank]
            : QString();
        reading.lead = result.lead ? formats::PrintedCard(code) : std::nullopt;
        reading.play.reset();
        reading.playFault.reset();
    }
    replaceDeal([&] { applyDealReading(reading, formats::TextOrigin::File); });
}

void TForm1::insertResultsClick()
{
    if (!sessionWindow || sessionWindow->session().boards.isEmpty()) {
        ui::ShowMessage(tr("Der er ingen resultater at indsætte: åbn aftenens spil (Filer → Åbn aftenens "
                           "spil…), og vælg et spil i listen."));
        return;
    }
    // The results of the deal on the page, whichever board was last taken from the list: a deal read
    // from another file since has none of this evening's results.
    const deal::DealReading &page = dealDocument->reading();
    const std::optional<qsizetype> board
        = analysis::BoardOfDeal(sessionWindow->session(), page.checked ? *page.checked : page.given);
    if (!board) {
        ui::ShowMessage(tr("Spillet på diagramsiden er ikke i aftenens fil, så der er ingen resultater at "
                           "indsætte; tag spillet fra listen over aftenens spil."));
        return;
    }
    const QStringList lines = analysis::ResultsBlock(
        sessionWindow->session().boards[*board], sessionWindow->parOf(*board), articleLanguage());
    insertLiveBlock(blockSource(article::BlockKind::Results), lines,
        [this](const QStringList &block) { Memo2->InsertBlockAtCaret(block); });
}
