// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as a whole: the auction and lead fields under the hands, and the "Spil" menu that turns
// the deal, copies it out in a file form and reads it from a file.

#include "app/Unit1.h"

#include "article/liveblocks.h"

#include "deal/diagramblock.h"
#include "deal/rotation.h"
#include "formats/gamefile.h"
#include "text/articlefile.h"
#include "text/strings.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/messages.h"
#include "ui/translations.h"

#include <QCheckBox>
#include <QMenuBar>

using namespace Qt::StringLiterals;
using namespace vedholt;

namespace {

// A reason said after a colon, inside the message's sentence. German keeps the reason's capital:
// its reasons open with a noun or make a whole clause, and both are written capitalised there.
QString lowerFirst(const QString &reason, deal::Language language)
{
    if (reason.isEmpty() || language == deal::Language::German)
        return reason;
    return reason.first(1).toLower() + reason.sliced(1);
}

} // namespace

void TForm1::buildGameMenu()
{
    Spil1 = menuBar()->addMenu(QString());
    ui::setTranslated(Spil1, "title", "TForm1", QT_TR_NOOP("&Spil"));
    Spil1->setObjectName(u"Spil1"_s);
    const auto item = [this](const QString &name, const char *caption, void (TForm1::*handler)(),
                          const QKeySequence &shortcut = {}) {
        QAction *action = Spil1->addAction(QString());
        ui::setTranslated(action, "text", "TForm1", caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, ui::guarded(this, handler));
        return action;
    };
    newDeal = item(u"newDeal"_s, QT_TR_NOOP("&Nyt spil"), &TForm1::newDealClick,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    undoDeal = item(u"undoDeal"_s, QT_TR_NOOP("&Fortryd spil"), &TForm1::undoDealClick,
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    redoDeal = item(u"redoDeal"_s, QT_TR_NOOP("&Gentag spil"), &TForm1::redoDealClick,
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_Z));
    // Ctrl+Alt+Y too, as the article's redo answers Ctrl+Y.
    redoDeal->setShortcuts({ redoDeal->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y) });
    updateDealHistoryItems();
    Spil1->addSeparator();
    Drejmeduret1 = item(u"Drejmeduret1"_s, QT_TR_NOOP("&Drej med uret"), &TForm1::Drejmeduret1Click,
        QKeySequence(Qt::CTRL | Qt::Key_R));
    Drejmoduret1 = item(u"Drejmoduret1"_s, QT_TR_NOOP("Drej &mod uret"), &TForm1::Drejmoduret1Click,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    KopirsomPBN1 = item(u"KopirsomPBN1"_s, QT_TR_NOOP("Kopiér som &PBN"), &TForm1::KopirsomPBN1Click);
    KopirsomLIN1 = item(u"KopirsomLIN1"_s, QT_TR_NOOP("Kopiér som &LIN"), &TForm1::KopirsomLIN1Click);
    Kopirlinktilhndviser1 = item(u"Kopirlinktilhndviser1"_s, QT_TR_NOOP("Kopiér lin&k til håndviser"),
        &TForm1::Kopirlinktilhndviser1Click);
    Indstspilfrafil1
        = item(u"Indstspilfrafil1"_s, QT_TR_NOOP("&Indsæt spil fra fil…"), &TForm1::Indstspilfrafil1Click);
    insertDiagramHere = item(u"insertDiagramHere"_s, QT_TR_NOOP("Indsæt diagram &her"),
        &TForm1::insertDiagramHereClick, QKeySequence(Qt::CTRL | Qt::Key_D));
}

const deal::DealFields &TForm1::dealFields() const
{
    return dealDocument->fields();
}

void TForm1::setDealFields(const deal::DealFields &fields)
{
    dealDocument->setFields(fields);
}

void TForm1::bindDealDocument()
{
    // The document starts with what the page starts with (the prompts of the fields that have one).
    deal::DealState start;
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        start.fields[n] = dealEdit(n)->Text();
    start.fields.auction = Edit39->Text();
    start.fields.lead = Edit40->Text();
    dealDocument->setState(start);

    // What the writer types goes into the document as it is; the document's change then reaches
    // the tables through the handlers, each run as any handler is.
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n) {
        connect(dealEdit(n), &QLineEdit::textChanged, dealDocument, [this, n](const QString &text) {
            if (!showingDealFields)
                dealDocument->setField(n, typedDealField(deal::PageFieldOf(n), text));
        });
    }
    connect(Edit39, &QLineEdit::textChanged, dealDocument, [this](const QString &text) {
        if (!showingDealFields)
            dealDocument->setAuction(typedDealField(deal::PageField::Auction, text));
    });
    connect(Edit40, &QLineEdit::textChanged, dealDocument, [this](const QString &text) {
        if (!showingDealFields)
            dealDocument->setLead(typedDealField(deal::PageField::Lead, text));
    });
    // Each box says whether its own hand is shown, so that showing a deal box by box never mixes
    // the boxes of two deals.
    const std::pair<QCheckBox *, deal::Seat> boxes[] = { { showNorth, deal::Seat::North },
        { showEast, deal::Seat::East }, { showSouth, deal::Seat::South }, { showWest, deal::Seat::West } };
    for (const auto &[box, seat] : boxes) {
        connect(box, &QCheckBox::toggled, dealDocument, [this, seat = seat](bool checked) {
            deal::ShownHands shown = dealDocument->shown();
            shown.setShown(seat, checked);
            dealDocument->setShown(shown);
        });
    }
    connect(dealDocument, &deal::DealDocument::changed, this, ui::guarded(this, &TForm1::showDealDocument));
}

void TForm1::setLanguage(deal::Language language)
{
    if (language == chosenLanguage)
        return;
    chosenLanguage = language;
    Q_EMIT languageChanged(language);
}

void TForm1::showDealDocument()
{
    // Only the fields whose text changes are written, so the others keep their caret and undo.
    const deal::DealFields &fields = dealDocument->fields();
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        showDealField(dealEdit(n), deal::PageFieldOf(n), fields[n]);
    showDealField(Edit39, deal::PageField::Auction, fields.auction);
    showDealField(Edit40, deal::PageField::Lead, fields.lead);
    const deal::ShownHands &shown = dealDocument->shown();
    showNorth->setChecked(shown.shows(deal::Seat::North));
    showEast->setChecked(shown.shows(deal::Seat::East));
    showSouth->setChecked(shown.shows(deal::Seat::South));
    showWest->setChecked(shown.shows(deal::Seat::West));
}

void TForm1::applyDealReading(const formats::ClipboardDealReading &reading, formats::TextOrigin origin)
{
    if (reading.failure) {
        ui::ShowMessage(formats::FailureMessage(*reading.failure, origin));
        return;
    }
    // The deal page's table says which fields the form fills and which it empties; the whole deal
    // goes in as one change.
    const formats::ClipboardDealReading change = formats::PageChange(reading);
    deal::DealFields fields = dealDocument->fields();
    for (const deal::FieldAssignment &assignment : change.fields)
        fields[assignment.edit] = assignment.text;
    if (change.auction) {
        // The play and the contract beside the auction belong to the deal the auction came with.
        fields.auction = *change.auction;
        fields.play = change.play;
        fields.contract = change.contract;
    }
    if (change.lead)
        fields.lead = *change.lead;
    dealDocument->setFields(fields);
}

deal::DealState TForm1::dealState() const
{
    return dealDocument->state();
}

void TForm1::setDealState(const deal::DealState &state)
{
    dealDocument->setState(state);
}

void TForm1::replaceDeal(const std::function<void()> &change, DealChange kind)
{
    const deal::DealState before = dealState();
    change();
    dealHistory.record(before, dealState());
    updateDealHistoryItems();
    if (kind == DealChange::Another)
        linkDealToArticle();
}

void TForm1::startFreshDeal()
{
    // Everything that belongs to one deal starts afresh here: the fields, every hand shown again, and
    // whatever else is put beside them that the next deal must not inherit.
    dealDocument->setState({});
}

void TForm1::updateDealHistoryItems()
{
    undoDeal->setEnabled(dealHistory.canTakeBack());
    redoDeal->setEnabled(dealHistory.canRedo());
}

void TForm1::newDealClick()
{
    replaceDeal([this] { startFreshDeal(); });
}

void TForm1::undoDealClick()
{
    if (const auto earlier = dealHistory.takeBack(dealState()))
        setDealState(*earlier);
    updateDealHistoryItems();
    linkDealToArticle();
}

void TForm1::redoDealClick()
{
    if (const auto later = dealHistory.redo(dealState()))
        setDealState(*later);
    updateDealHistoryItems();
    linkDealToArticle();
}

void TForm1::copyDealAs(formats::DealForm form)
{
    const formats::DealExport written
        = formats::ExportDeal(dealFields(), form, QStringLiteral(VEDHOLT_HAND_VIEWER_URL), language());
    if (written.message) {
        ui::ShowMessage(*written.message);
        return;
    }
    ui::Clipboard::SetAsText(written.text);
}

void TForm1::Drejmeduret1Click()
{
    replaceDeal(
        [this] { setDealFields(deal::TurnedDeal(dealFields(), deal::Turn::Clockwise)); }, DealChange::Same);
}

void TForm1::Drejmoduret1Click()
{
    replaceDeal([this] { setDealFields(deal::TurnedDeal(dealFields(), deal::Turn::Anticlockwise)); },
        DealChange::Same);
}

void TForm1::insertDiagramHereClick()
{
    // The block of "Indsæt diagram", where the writer is rather than at the end.
    insertLiveBlockAtCaret(blockSource(article::BlockKind::Diagram));
}

void TForm1::KopirsomPBN1Click()
{
    copyDealAs(formats::DealForm::Pbn);
}

void TForm1::KopirsomLIN1Click()
{
    copyDealAs(formats::DealForm::Lin);
}

void TForm1::Kopirlinktilhndviser1Click()
{
    copyDealAs(formats::DealForm::HandViewer);
}

void TForm1::Indstspilfrafil1Click()
{
    const QString path = ui::ChooseFile(this,
        { ui::FileDialogKind::Open, tr("Indsæt spil fra fil"), QString(),
            tr("Spil (*.pbn *.lin *.txt);;Alle filer (*)") });
    if (path.isEmpty())
        return;
    const std::optional<QString> text = readGameFile(path);
    if (!text)
        return;
    const auto reading = readChosenGame(*text, tr("Indsæt spil fra fil"), tr("i filen"));
    if (!reading)
        return;
    replaceDeal([&] { applyDealReading(*reading, formats::TextOrigin::File); });
}

std::optional<QString> TForm1::readGameFile(const QString &path)
{
    const text::FileReading file = text::ReadFileBytes(path, formats::MaxGameFileSize);
    if (!file.bytes) {
        ui::ShowMessage(
            tr("Filen kan ikke læses: %1.")
                .arg(file.tooLarge ? tr("den er større end 20 MB") : lowerFirst(file.reason, language())));
        return std::nullopt;
    }
    // Read as "Åbn" reads an article: UTF-8 without its BOM, else Windows-1252 as older result files
    // are written; a file holding NUL is no text.
    const text::ArticleReading decoded = text::DecodeArticle(*file.bytes);
    if (!decoded.text) {
        ui::ShowMessage(tr("Filen kan ikke læses: %1.").arg(lowerFirst(decoded.reason, language())));
        return std::nullopt;
    }
    return decoded.text;
}

std::optional<formats::ClipboardDealReading> TForm1::readChosenGame(
    const QString &text, const QString &caption, const QString &where)
{
    const std::optional<int> typed = text::TryStrToInt(dealFields()[37]);
    const QList<formats::BoardSummary> boards = formats::BoardsInFile(text, language());
    if (boards.size() <= 1)
        return formats::ReadClipboardDeal(text, typed, language());
    // Several games: the writer sees them all, also when "Spil nummer" names one of them, since the
    // number may be left from the deal before.
    const auto typedGame = std::find_if(boards.begin(), boards.end(),
        [&](const formats::BoardSummary &board) { return typed && board.board == typed; });
    ui::ListRequest request { caption,
        typed && typedGame == boards.end()
            ? tr("Spil %1 findes ikke %2. Vælg et spil:").arg(*typed).arg(where)
            : tr("Vælg et spil:"),
        formats::BoardCaptions(boards, language()) };
    request.current = typedGame == boards.end() ? 0 : static_cast<int>(typedGame - boards.begin());
    request.fixedPitch = true;
    const auto chosen = ui::ChooseFromList(this, request);
    if (!chosen)
        return std::nullopt;
    formats::FileGameReading game = formats::GameInFile(text, *chosen, language());
    return formats::ReadFileGame(std::move(game.game), game.source, language());
}