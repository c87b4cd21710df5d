// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What leaves the editor as it will be seen: the hands shown ("Vis N" .. "Vis V"), the diagram as a
// picture (Spil → "Kopiér diagram som billede", "Gem diagram som billede…"; the position after the
// trick chosen in the play panel while one is chosen), and the article as its HTML renders (Filer →
// "Vis som webside", "Gem som PDF…").

#include "app/ArticleKeeper.h"
#include "app/Unit1.h"
#include "app/WebPageWindow.h"
#include "deal/position.h"

#include "picture/articlepage.h"
#include "picture/diagrampicture.h"
#include "picture/picturefile.h"
#include "ui/clipboard.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/messages.h"
#include "ui/translations.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace vedholt;

namespace {

// What the picture commands draw: the whole deal, or the position after `after` whole tricks when a
// trick is chosen; the reason there is no picture instead.
struct ChosenPicture
{
    std::optional<picture::DiagramLayout> layout;
    QString problem;
};

ChosenPicture PictureToDraw(
    const deal::DealDocument &document, std::optional<int> after, deal::Language language)
{
    if (!after)
        return { picture::LayOutDiagram(document.fields(), document.shown(), language), {} };
    const deal::PositionReading read = deal::ReadDealPosition(document.reading(), after);
    if (!read.position)
        return { std::nullopt, read.problem };
    return { picture::LayOutPosition(*read.position, document.shown(), {}, language,
                 deal::DealPositionTask(document.reading(), *read.position)),
        {} };
}

} // namespace

deal::ShownHands TForm1::shownHands() const
{
    return dealDocument->shown();
}

void TForm1::showAllHands()
{
    dealDocument->setShown({});
}

void TForm1::setShownHands(const deal::ShownHands &shown)
{
    dealDocument->setShown(shown);
}

QAction *TForm1::insertMenuItem(QMenu *menu, QAction *before, const QString &name, const char *caption,
    void (TForm1::*handler)(), const QKeySequence &shortcut)
{
    auto *action = new QAction(menu);
    ui::setTranslated(action, "text", "TForm1", caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    menu->insertAction(before, action);
    connect(action, &QAction::triggered, this, ui::guarded(this, handler));
    return action;
}

void TForm1::buildPictureMenus()
{
    const auto item = [this](QMenu *menu, QAction *before, const QString &name, const char *caption,
                          void (TForm1::*handler)(), const QKeySequence &shortcut = {}) {
        return insertMenuItem(menu, before, name, caption, handler, shortcut);
    };
    copyPicture = item(Spil1, Indstspilfrafil1, u"copyPicture"_s, QT_TR_NOOP("Kopiér di&agram som billede"),
        &TForm1::copyPictureClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    savePicture = item(Spil1, Indstspilfrafil1, u"savePicture"_s, QT_TR_NOOP("G&em diagram som billede…"),
        &TForm1::savePictureClick);
    showWebPage = item(Filer1, Afslut1, u"showWebPage"_s, QT_TR_NOOP("Vis som &webside"),
        &TForm1::showWebPageClick, QKeySequence(Qt::Key_F5));
    savePdf = item(Filer1, Afslut1, u"savePdf"_s, QT_TR_NOOP("Gem som &PDF…"), &TForm1::savePdfClick);
}

void TForm1::copyPictureClick()
{
    const ChosenPicture chosen = PictureToDraw(*dealDocument, chosenTrick, language());
    if (!chosen.layout) {
        ui::ShowMessage(chosen.problem);
        return;
    }
    const QImage image = picture::DiagramImage(*chosen.layout);
    if (image.isNull()) {
        ui::ShowMessage(picture::NoMemoryForPicture());
        return;
    }
    ui::Clipboard::SetAsImage(image);
}

void TForm1::savePictureClick()
{
    const ChosenPicture drawn = PictureToDraw(*dealDocument, chosenTrick, language());
    if (!drawn.layout) {
        ui::ShowMessage(drawn.problem);
        return;
    }
    const QString board = dealFields()[37].trimmed();
    const bool number
        = !board.isEmpty() && std::all_of(board.begin(), board.end(), [](QChar c) { return c.isDigit(); });
    const QString name = number ? u"spil-"_s + board + u".png"_s : u"diagram.png"_s;
    const QString chosen = ui::ChooseFile(this,
        { ui::FileDialogKind::Save, tr("Gem diagram som billede"), startFolder() + u'/' + name,
            tr("Billeder (*.png *.svg);;PNG-billede (*.png);;SVG-billede (*.svg)") });
    if (chosen.isEmpty())
        return;
    const QString path = picture::PictureFileName(chosen);
    const auto failure = picture::SaveDiagramPicture(path, *picture::PictureKindOf(path), *drawn.layout);
    if (failure)
        ui::ShowErrorBox(*failure);
}

void TForm1::showWebPageClick()
{
    if (!webPage) {
        webPage = new app::WebPageWindow([this] { return Memo2->document()->toRawText(); }, this);
        connect(
            Memo2->document(), &QTextDocument::contentsChanged, webPage, &app::WebPageWindow::articleChanged);
    }
    webPage->showBeside(*this);
}

void TForm1::savePdfClick()
{
    const QString &file = Keeper->fileName();
    const QString name = file.isEmpty() ? u"artikel"_s : QFileInfo(file).completeBaseName();
    QString path = ui::ChooseFile(this,
        { ui::FileDialogKind::Save, tr("Gem som PDF"), startFolder() + u'/' + name + u".pdf"_s,
            tr("PDF-filer (*.pdf)") });
    if (path.isEmpty())
        return;
    // a PDF never takes the place of a file of another kind, the article's own least of all
    if (QFileInfo(path).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0)
        path += u".pdf"_s;
    if (const auto failure = picture::SaveArticlePdf(path, Memo2->Text(), name))
        ui::ShowErrorBox(*failure);
}
