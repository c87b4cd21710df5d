// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Filer": the article saved to and opened from a file, its drafts, and the caption that names the file.

#include "app/ArticleBlocks.h"
#include "app/ArticleKeeper.h"
#include "app/Calculator.h"
#include "app/DoubleDummyPanel.h"
#include "app/LanguageChoice.h"
#include "app/LeadPanel.h"
#include "app/PlayPanel.h"
#include "app/Unit1.h"

#include "app/SessionWindow.h"
#include "app/WebPageWindow.h"

#include "article/articledocument.h"
#include "article/pbncolumn.h"
#include "deal/dealfields.h"
#include "text/articlefile.h"
#include "text/drafts.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using namespace vedholt;

namespace {

// Where the file dialogs start when the article has no file: the documents folder, or home without one.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString dealFieldName(int number)
{
    return u"Edit"_s + QString::number(number);
}

// The editor's position of a caret given in the text's characters, where a CR LF counts two.
int documentPosition(const QString &text, int caret)
{
    caret = qBound(0, caret, static_cast<int>(text.size()));
    return caret - static_cast<int>(QStringView(text).first(caret).count(u"\r\n"));
}

} // namespace

QString TForm1::articleFileText(const QString &rawText) const
{
    // Without blocks the file is the text as the editor shows it, as it always was.
    QString text = QString(rawText).replace(QChar::ParagraphSeparator, u'\n');
    if (articleBlocks->blocks().isEmpty())
        return article::CrLfText(text);
    return article::WriteColumnFile(
        { std::move(text), articleBlocks->blocks(), articleLanguage(), pbnDirectives, pbnTail });
}

QByteArray TForm1::pbnDocumentBytes() const
{
    article::Column column { Memo2->lfText(), articleBlocks->blocks(), articleLanguage(), pbnDirectives,
        pbnTail };
    QStringList problems;
    const formats::PbnDocument document = article::PbnDocumentOfColumn(column, language(), &problems);
    // a deal that cannot be written is said, and the rest written
    if (!problems.isEmpty())
        ui::ShowMessage(problems.join(u'\n'));
    return formats::WritePbnDocument(document).toUtf8();
}

void TForm1::saveAsPbnClick()
{
    const QString &file = Keeper->fileName();
    const QString base = file.isEmpty() ? QString(documentsFolder() + u"/artikel"_s)
                                        : QFileInfo(file).path() + u'/' + QFileInfo(file).completeBaseName();
    const QString start = base + u".pbn"_s;
    const QString path = ui::ChooseFileToSave(this, start);
    if (path.isEmpty())
        return;
    if (const auto failure = text::WriteFileAtomically(path, pbnDocumentBytes()))
        ui::ShowErrorBox(text::SaveFailureMessage(path, *failure));
}

void TForm1::putArticle(const article::Column &column)
{
    const QString text = article::CrLfText(column.text);
    const bool changes = text != Memo2->Text();
    // The old article's blocks are not looked for in the new text; the step takes them back.
    const QList<article::LiveBlock> before = articleBlocks->blocks();
    articleBlocks->replaceAll({}, false);
    Memo2->SetText(text);
    articleBlocks->replaceAll(column.blocks, changes, before);
    pbnDirectives = column.pbnDirectives;
    pbnTail = column.pbnTail;
    if (!column.blocks.isEmpty())
        setArticleLanguage(column.language);
    // a new article: its blocks' deal is not the page's until one is fetched
    dealInArticle.reset();
    updateColumnItems();
}

QString TForm1::startFolder() const
{
    const QString &file = Keeper->fileName();
    return file.isEmpty() ? documentsFolder() : QFileInfo(file).absolutePath();
}

void TForm1::setUpArticleKeeping()
{
    Caption = windowTitle();
    Keeper = new app::ArticleKeeper(
        app::ArticleKeeper::defaultDraftFolder(),
        [this] {
            // only copies here: the writer's thread converts and writes
            text::Draft draft;
            draft.saved = QDateTime::currentDateTimeUtc();
            draft.fileName = Keeper->fileName();
            draft.article = articleFileText(Memo2->document()->toRawText());
            draft.caret = Memo2->SelStart();
            for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
                draft.fields.append({ dealFieldName(n), dealDocument->fields()[n] });
            // fields added to the free part of the page are kept by their names
            for (ui::Edit *edit : Panel1->findChildren<ui::Edit *>()) {
                if (!edit->objectName().isEmpty())
                    draft.fields.append({ edit->objectName(), edit->Text() });
            }
            for (QCheckBox *box : Panel1->findChildren<QCheckBox *>())
                draft.fields.append({ box->objectName(), box->isChecked() ? u"1"_s : u"0"_s });
            return draft;
        },
        this);
    connect(Keeper, &app::ArticleKeeper::draftFailed, this,
        [](const QString &message) { ui::runHandler([&] { ui::ShowErrorBox(message); }); });
    connect(Memo2->document(), &QTextDocument::contentsChanged, Keeper, &app::ArticleKeeper::changed);
    for (ui::Edit *edit : TabSheet12->findChildren<ui::Edit *>())
        connect(edit, &QLineEdit::textChanged, Keeper, &app::ArticleKeeper::changed);
    for (QCheckBox *box : Panel1->findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, Keeper, &app::ArticleKeeper::changed);
    connect(Memo2->document(), &QTextDocument::modificationChanged, this, [this] { updateCaption(); });
}

void TForm1::updateCaption()
{
    const QString &file = Keeper->fileName();
    if (file.isEmpty()) {
        setWindowTitle(Caption);
        return;
    }
    setWindowTitle(QFileInfo(file).fileName() + u"[*] – "_s + Caption);
    setWindowModified(Memo2->document()->isModified());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (webPage)
        webPage->close();
    if (sessionWindow)
        sessionWindow->close();
    // Closing asks nothing and waits for nothing: what the window held goes to the draft, which the writer's
    // thread finishes before the program ends, and the calculator is ended, not waited for.
    Keeper->writeInBackground();
    app::storeArticleLanguage(chosenArticleLanguage);
    calculator->stop();
}

bool TForm1::saveArticle(bool askForName)
{
    QString path = Keeper->fileName();
    if (askForName || path.isEmpty()) {
        const QString start = path.isEmpty() ? documentsFolder() + u"/artikel.txt"_s : path;
        path = ui::ChooseFileToSave(this, start);
        if (path.isEmpty())
            return false;
    }
    // An article opened from a PBN document is saved as one again.
    const QByteArray bytes = QFileInfo(path).suffix().compare(u"pbn"_s, Qt::CaseInsensitive) == 0
        ? pbnDocumentBytes()
        : text::EncodeArticle(articleFileText(Memo2->document()->toRawText()));
    if (const auto failure = text::WriteFileAtomically(path, bytes)) {
        ui::ShowErrorBox(text::SaveFailureMessage(path, *failure));
        return false;
    }
    Keeper->setFileName(path);
    Memo2->document()->setModified(false);
    updateCaption();
    return true;
}

bool TForm1::mayReplaceArticle()
{
    if (!Memo2->document()->isModified())
        return true;
    const QString &file = Keeper->fileName();
    const QString question = file.isEmpty()
        ? tr("Artiklen er ikke gemt. Vil du gemme den først?")
        : tr("Artiklen er ændret. Vil du gemme ændringerne i \"%1\" først?").arg(QFileInfo(file).fileName());
    switch (ui::AskSaveChanges(question)) {
    case ui::SaveChangesAnswer::Save:
        return saveArticle(false);
    case ui::SaveChangesAnswer::Discard:
        return true;
    case ui::SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

void TForm1::attachFileNameToUndo(const QString &before, const QString &after)
{
    // The article's file goes back and forth with the article: "Gem" after taking back "Åbn" must
    // not write the earlier article over the file just opened.
    const auto use = [this](const QString &fileName) {
        Keeper->setFileName(fileName);
        updateCaption();
    };
    Memo2->AttachToLastUndoStep([use, before] { use(before); }, [use, after] { use(after); });
}

void TForm1::bn1Click()
{
    if (!mayReplaceArticle())
        return;
    const QString &file = Keeper->fileName();
    const QString path
        = ui::ChooseFileToOpen(this, file.isEmpty() ? documentsFolder() : QFileInfo(file).absolutePath());
    if (path.isEmpty())
        return;
    const text::ArticleReading reading = text::ReadArticleFile(path);
    if (!reading.text) {
        ui::ShowErrorBox(text::OpenFailureMessage(path, reading.reason));
        return;
    }
    const article::ColumnReading column = article::ReadArticleOrPbn(*reading.text, articleLanguage());
    if (!column.column) {
        ui::ShowErrorBox(text::OpenFailureMessage(path, column.message));
        return;
    }
    {
        // a table still to come belongs to the article being replaced
        DoubleDummy1->cancelBlock();
        leadTable->cancelBlock();
        if (playPanel)
            playPanel->cancelPositionBlock();
        putArticle(*column.column);
    }
    attachFileNameToUndo(Keeper->fileName(), path);
    Memo2->document()->setModified(false);
    Keeper->setFileName(path);
    updateCaption();
    PageControl2->setActivePage(TabSheet3);
    // a deal of the document that could not be shown is said, not lost in silence
    if (!column.refused.isEmpty())
        ui::ShowMessage(column.refused.join(u'\n'));
}

void TForm1::Gendankladde1Click()
{
    Keeper->flush();
    QList<text::StoredDraft> drafts = Keeper->folder().list();
    // this run's own draft holds what the window shows already
    drafts.removeIf([this](const text::StoredDraft &stored) { return stored.path == Keeper->draftFile(); });
    if (drafts.isEmpty()) {
        ui::ShowMessage(tr("Der er ingen kladder at gendanne."));
        return;
    }
    QStringList captions;
    for (const text::StoredDraft &stored : drafts)
        captions << text::DraftCaption(stored.draft);
    const auto chosen = ui::ChooseFromList(
        this, { tr("Gendan kladde"), tr("Vælg den kladde, der skal gendannes:"), captions, tr("Gendan") });
    if (!chosen || !mayReplaceArticle())
        return;

    const text::Draft &draft = drafts.at(*chosen).draft;
    {
        // a table still to come belongs to the article being replaced
        DoubleDummy1->cancelBlock();
        leadTable->cancelBlock();
        if (playPanel)
            playPanel->cancelPositionBlock();
        putArticle(article::ReadColumnFile(draft.article));
    }
    QTextCursor caret = Memo2->textCursor();
    caret.setPosition(
        qMin(documentPosition(draft.article, draft.caret), Memo2->document()->characterCount() - 1));
    Memo2->setTextCursor(caret);
    replaceDeal([&] {
        // a draft from before the hands could be left out shows them all
        showAllHands();
        for (const auto &[name, value] : draft.fields) {
            if (auto *box = Panel1->findChild<QCheckBox *>(name)) {
                box->setChecked(value != u"0"_s);
                continue;
            }
            ui::Edit *edit = nullptr;
            for (int n = deal::DealFields::First; n <= deal::DealFields::Last && !edit; ++n) {
                if (name == dealFieldName(n))
                    edit = dealEdit(n);
            }
            if (!edit)
                edit = Panel1->findChild<ui::Edit *>(name);
            if (edit)
                edit->SetText(value);
        }
    });
    // the restored article is saved nowhere yet
    attachFileNameToUndo(Keeper->fileName(), draft.fileName);
    Keeper->setFileName(draft.fileName);
    Memo2->document()->setModified(true);
    updateCaption();
    PageControl2->setActivePage(TabSheet3);
}

void TForm1::Gem1Click()
{
    saveArticle(false);
}

void TForm1::Gemsom1Click()
{
    saveArticle(true);
}

void TForm1::Afslut1Click()
{
    close();
}
