// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column as the web page its readers read (Filer → "Gem som webside…", "Kopiér som webside"):
// made of the article's text and its live blocks by article::BuildWebPage, written as every file of
// ours is, or put on the clipboard as HTML with the article's text beside it.

#include "app/ArticleKeeper.h"
#include "app/Unit1.h"

#include "app/ArticleBlocks.h"

#include "article/webpage.h"
#include "text/articlefile.h"
#include "text/fileaccess.h"
#include "ui/clipboard.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;
using namespace vedholt;

void TForm1::buildWebPageMenu()
{
    saveWebPage = insertMenuItem(
        Filer1, Afslut1, u"saveWebPage"_s, QT_TR_NOOP("Gem som websid&e…"), &TForm1::saveWebPageClick);
    copyWebPage = insertMenuItem(
        Filer1, Afslut1, u"copyWebPage"_s, QT_TR_NOOP("Kopiér som websi&de"), &TForm1::copyWebPageClick);
}

QList<article::LiveBlock> TForm1::liveBlocks() const
{
    return articleBlocks->blocks();
}

QString TForm1::articleWebPage() const
{
    // the blocks count in the editor's form of the text, and the page speaks the article's language
    return article::BuildWebPage(Memo2->lfText(), liveBlocks(), articleLanguage());
}

void TForm1::saveWebPageClick()
{
    const QString &file = Keeper->fileName();
    const QString name = file.isEmpty() ? u"artikel"_s : QFileInfo(file).completeBaseName();
    QString path = ui::ChooseFile(this,
        { ui::FileDialogKind::Save, tr("Gem som webside"), startFolder() + u'/' + name + u".html"_s,
            tr("Websider (*.html *.htm)") });
    if (path.isEmpty())
        return;
    // a page never takes the place of a file of another kind, the article's own least of all
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"html"_s, Qt::CaseInsensitive) != 0
        && suffix.compare(u"htm"_s, Qt::CaseInsensitive) != 0)
        path += u".html"_s;
    if (const auto failure = text::WriteFileAtomically(path, articleWebPage().toUtf8()))
        ui::ShowErrorBox(text::SaveFailureMessage(path, *failure));
}

void TForm1::copyWebPageClick()
{
    ui::Clipboard::SetAsTextAndHtml(Memo2->Text(), articleWebPage());
}
