// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Filer": the article saved, opened and recovered from a draft, and every command on the article taken
// back with Ctrl+Z, driven through the window with keys and clicks.

#include "app/ArticleKeeper.h"
#include "app/windowtest.h"
#include "support/files.h"
#include "support/guitest.h"
#include "support/workedexamples.h"
#include "text/drafts.h"
#include "text/linelist.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Answers every file dialog with the next path given (the empty string cancels) and records the requests.
class FileDialogAnswers
{
public:
    // Installs a lambda as the file dialog presenter and keeps the presenter it replaces in
    // m_previous, so the destructor can put it back. The lambda captures this, so each instance
    // lives only for the scope of one test, and every dialog opened in that scope is answered
    // here.
    FileDialogAnswers()
        : m_previous(ui::setFileDialogPresenter([this](const ui::FileDialogRequest &request) {
            // The request is recorded before the answer is chosen, so a test can count dialogs and
            // check caption, kind and filters even when the dialog was cancelled.
            requests.append(request);
            // Answers are used in order. With answers {a, b}, the first dialog gets a, the second
            // gets b, and a third gets an empty string, which cancels.
            return answers.isEmpty() ? QString() : answers.takeFirst();
        }))
    { }
    // Putting the earlier presenter back keeps the captured this from being called after this
    // object is gone.
    ~FileDialogAnswers() { ui::setFileDialogPresenter(m_previous); }

    // Filled by a test before it triggers the command that opens the dialog.
    QStringList answers;
    QList<ui::FileDialogRequest> requests;

private:
    ui::FileDialogPresenter m_previous;
};

// Answers the list of drafts with the given row (nothing cancels) and records the items shown.
class ListAnswers
{
public:
    // Like FileDialogAnswers, but for the list of drafts. It swaps in a recording presenter and
    // restores the one it replaced on destruction.
    ListAnswers()
        : m_previous(ui::setListPresenter([this](const ui::ListRequest &request) {
            // Each call appends the whole item list. So shown.size() counts how often the list was
            // shown, and shown[i].size() counts the drafts it offered.
            shown.append(request.items);
            // The default of 0 picks the first row. std::nullopt stands for no choice.
            return answer;
        }))
    { }
    ~ListAnswers() { ui::setListPresenter(m_previous); }

    std::optional<int> answer = 0;
    QList<QStringList> shown;

private:
    ui::ListPresenter m_previous;
};

// Types the lines into Memo2 as real key events on the "Tekst" page, so the editor reacts as it
// does to a user (modified flag, draft timer). Return is sent only between lines, so {"a", "b"}
// becomes "a", Return, "b", with no trailing line break.
void typeArticle(TForm1 &form, const QStringList &lines)
{
    testing::clickTab(form.PageControl2, u"Tekst"_s);
    form.Memo2->setFocus();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QTest::keyClicks(form.Memo2, lines[i]);
        if (i + 1 < lines.size())
            QTest::keyClick(form.Memo2, Qt::Key_Return);
    }
}

QString draftFolder()
{
    return app::ArticleKeeper::defaultDraftFolder();
}

} // namespace

class TestFileMenu : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Before anything is deleted recursively, the test checks that the drafts folder lies under a
    // ".qttest" path named after this test, so removeRecursively cannot reach a folder in real
    // use.
    void initTestCase()
    {
        // a drafts folder of this test's own, apart from other window tests that run beside it
        QVERIFY(draftFolder().contains(u"/.qttest/"_s));
        QVERIFY(draftFolder().contains(u"/tst_filemenu/"_s));
        QDir(draftFolder()).removeRecursively();
    }

    void init()
    {
        // Clearing before the window opens keeps drafts left by an earlier test function out of
        // the restore list.
        QDir(draftFolder()).removeRecursively();
        openWindow();
    }

    void cleanup()
    {
        // The window is closed before the folder is removed, because closing can still write a
        // draft, as afslutClosesAndKeepsTheDraft shows.
        closeWindow();
        QDir(draftFolder()).removeRecursively();
    }

    // Each row gives the keys pressed in the open Filer menu after Alt+F, and the caption of the
    // dialog they must open. An empty caption means no dialog.
    void menuByKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Alt+F, Return: Åbn") << QList<int> { Qt::Key_Return } << u"Åbn artikel"_s;
        QTest::newRow("Alt+F, Down, Down, Return: Gem")
            << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Return } << u"Gem artikel som"_s;
        QTest::newRow("Alt+F, access key s: Gem som") << QList<int> { Qt::Key_S } << u"Gem artikel som"_s;
        QTest::newRow("Alt+F, Escape: nothing") << QList<int> { Qt::Key_Escape } << QString();
    }

    void menuByKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, dialog);
        FileDialogAnswers files;
        // Alt+F opens the menu Filer1. QTRY_VERIFY waits because the popup appears through the
        // event loop.
        QTest::keyClick(form, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(form->Filer1->isVisible());
        for (const int key : keys)
            QTest::keyClick(QApplication::activePopupWidget(), static_cast<Qt::Key>(key));
        // In every row the menu closes, whether an item ran or Escape dismissed it.
        QTRY_VERIFY(!form->Filer1->isVisible());
        // A row with a caption expects exactly one dialog request. The Escape row expects none.
        QCOMPARE(files.requests.size(), dialog.isEmpty() ? 0 : 1);
        if (!dialog.isEmpty())
            QCOMPARE(files.requests.first().caption, dialog);
        // boxes records message boxes for the window test fixture. No row may show one.
        QVERIFY(boxes->boxes.isEmpty());
    }

    void saveWritesTheArticleAsTheEditorHoldsIt()
    {
        QTemporaryDir dir;
        FileDialogAnswers files;
        // The answer has no extension; the check on the next path shows ".txt" is added.
        files.answers = { dir.filePath(u"klumme"_s) };
        typeArticle(*form, { u"Syd spillede 4S hjem."_s, u"Æbler og øl"_s });
        QVERIFY(!form->windowTitle().contains(u"klumme"_s));

        // With no file name yet, Ctrl+S asks for a name through a Save dialog.
        QTest::keyClick(form->Memo2, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(files.requests.size(), 1);
        QCOMPARE(files.requests.first().kind, ui::FileDialogKind::Save);
        QCOMPARE(files.requests.first().filters, u"Artikler (*.txt);;Alle filer (*)"_s);
        // ".txt" is added to a name without one
        const QString path = dir.filePath(u"klumme.txt"_s);
        // Lines are written joined by CR LF and encoded as UTF-8. There is no trailing line break,
        // because typeArticle sends none after the last line.
        QCOMPARE(testing::readBytes(path), u"Syd spillede 4S hjem.\r\nÆbler og øl"_s.toUtf8());
        // "[*]" is Qt's placeholder for the modified mark, shown only while windowModified is
        // true.
        QCOMPARE(form->windowTitle(), u"klumme.txt[*] – Vedholt (2021-08-22)"_s);
        QVERIFY(!form->isWindowModified());

        // typing marks the change; the next Ctrl+S writes to the same file without asking
        QTest::keyClicks(form->Memo2, u"!"_s);
        QVERIFY(form->isWindowModified());
        QTest::keyClick(form->Memo2, Qt::Key_S, Qt::ControlModifier);
        // The count stays at 1, which proves the second save reused the stored name.
        QCOMPARE(files.requests.size(), 1);
        QCOMPARE(testing::readBytes(path), u"Syd spillede 4S hjem.\r\nÆbler og øl!"_s.toUtf8());
        QVERIFY(!form->isWindowModified());

        // "Gem som" asks again
        files.answers = { dir.filePath(u"kopi.txt"_s) };
        form->Gemsom1->trigger();
        QCOMPARE(files.requests.size(), 2);
        // "Gem som" writes the same bytes under the new name and moves the title to it.
        QCOMPARE(testing::readBytes(dir.filePath(u"kopi.txt"_s)), testing::readBytes(path));
        QCOMPARE(form->windowTitle(), u"kopi.txt[*] – Vedholt (2021-08-22)"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Both targets cannot be written: one is an existing folder, the other has a regular file as
    // its parent.
    void saveFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("the name is a folder") << u"folder.txt"_s;
        QTest::newRow("the folder is a file") << u"file.txt/a.txt"_s;
    }

    void saveFailureChangesNothing()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        // The folder and the file are set up in every row, so whichever target the row names fails
        // the same way.
        QVERIFY(QDir(dir.path()).mkdir(u"folder.txt"_s));
        QVERIFY(testing::writeBytes(dir.filePath(u"file.txt"_s), "earlier"));
        FileDialogAnswers files;
        files.answers = { dir.filePath(target) };
        typeArticle(*form, { u"Et spil"_s });
        // The title is captured before saving so the check after the failure can show it did not
        // change.
        const QString caption = form->windowTitle();

        form->Gem1->trigger();
        // Exactly one Critical box is shown. Only its start is compared, namely the native form of
        // the path; the system's reason that follows is not.
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().icon, QMessageBox::Critical);
        QVERIFY(boxes->boxes.first().text.startsWith(
            u"Artiklen kunne ikke gemmes i \"%1\": "_s.arg(QDir::toNativeSeparators(dir.filePath(target)))));
        // After the failure the article, its modified flag, the title and the keeper's empty file
        // name are all as before, and the file already on disk keeps its bytes.
        QCOMPARE(form->Memo2->Text(), u"Et spil"_s);
        QVERIFY(form->Memo2->document()->isModified());
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->keeper().fileName(), QString());
        QCOMPARE(testing::readBytes(dir.filePath(u"file.txt"_s)), QByteArray("earlier"));
    }

    // Each row pairs the raw bytes written to the file with the text the editor must hold after
    // opening. Line breaks in that text come out as CR LF.
    void openReplacesTheArticle_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8 with BOM, LF")
            << QByteArray("\xEF\xBB\xBF\xE2\x99\xA0K\nb\n") << u"♠K\r\nb\r\n"_s;
        QTest::newRow("Windows-1252, CR") << QByteArray("\xE6\xF8\xE5\r\x80") << u"æøå\r\n€"_s;
    }

    void openReplacesTheArticle()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"gammel.txt"_s);
        QVERIFY(testing::writeBytes(path, bytes));
        FileDialogAnswers files;
        files.answers = { path };

        // The article is empty and unmodified, so Ctrl+O goes straight to the Open dialog without
        // asking first; the empty boxes list confirms this.
        QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(files.requests.size(), 1);
        QCOMPARE(files.requests.first().kind, ui::FileDialogKind::Open);
        QCOMPARE(form->Memo2->Text(), text);
        // Opening switches the page control to TabSheet3.
        QCOMPARE(form->PageControl2->activePage(), form->TabSheet3);
        QCOMPARE(form->windowTitle(), u"gammel.txt[*] – Vedholt (2021-08-22)"_s);
        QVERIFY(!form->isWindowModified());
        QVERIFY(boxes->boxes.isEmpty());

        // opening is one undo step
        form->Memo2->setFocus();
        // A single Ctrl+Z empties the editor, so the whole load is one undo step.
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), QString());
        // After undo the text differs from the file, so the document counts as modified again.
        QVERIFY(form->Memo2->document()->isModified());
        // the file goes back with the article: "Gem" now asks for a name instead of writing over it
        QCOMPARE(form->keeper().fileName(), QString());
        QCOMPARE(form->windowTitle(), u"Vedholt (2021-08-22)"_s);
        // Ctrl+Y brings back the text, the file name, the title and the unmodified state together.
        QTest::keyClick(form->Memo2, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), text);
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->keeper().fileName(), path);
        QCOMPARE(form->windowTitle(), u"gammel.txt[*] – Vedholt (2021-08-22)"_s);
    }

    // Three ways to fail: a file holding a NUL byte, a name that does not exist, and a folder.
    // Each row carries the reason expected at the end of the message.
    void openFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not text") << u"nul.txt"_s << u"Filen er ikke en tekstfil (den indeholder NUL-tegn)"_s;
        QTest::newRow("missing") << u"ingen.txt"_s << u"Filen findes ikke"_s;
        QTest::newRow("a folder") << u"mappe"_s << u"Navnet er en mappe"_s;
    }

    void openFailureChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The explicit length of 3 is needed, or the literal would stop at the NUL byte.
        QVERIFY(testing::writeBytes(dir.filePath(u"nul.txt"_s), QByteArray("a\0b", 3)));
        QVERIFY(QDir(dir.path()).mkdir(u"mappe"_s));
        typeArticle(*form, { u"Min klumme"_s });
        FileDialogAnswers files;
        files.answers = { dir.filePath(name) };
        // The article is unsaved, so the question comes first. "Gem ikke" lets the command go on
        // to the read that fails.
        boxes->answer = u"Gem ikke"_s;

        form->bn1->trigger();
        QCOMPARE(boxes->boxes.size(), 2); // the question, then the failure
        // The failure is the last box. Its text is built from the native path and the row's
        // reason, ending with a full stop.
        QCOMPARE(boxes->boxes.last().text,
            u"Filen \"%1\" kunne ikke åbnes: %2."_s.arg(
                QDir::toNativeSeparators(dir.filePath(name)), reason));
        // The failed open leaves the typed article, its modified flag and the title without a file
        // name.
        QCOMPARE(form->Memo2->Text(), u"Min klumme"_s);
        QVERIFY(form->Memo2->document()->isModified());
        QCOMPARE(form->windowTitle(), u"Vedholt (2021-08-22)"_s);
    }

    // answer is the reply to the unsaved question. An empty string stands for a box closed with
    // Escape, which is expected to act like "Annullér". opened and savedFirst say whether the new
    // file must replace the article and whether the old one must be written first.
    void openAsksFirstWhenUnsaved_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("savedFirst");
        QTest::newRow("Annullér") << u"Annullér"_s << false << false;
        QTest::newRow("Gem ikke") << u"Gem ikke"_s << true << false;
        QTest::newRow("Gem") << u"Gem"_s << true << true;
        QTest::newRow("no answer (Escape)") << QString() << false << false;
    }

    void openAsksFirstWhenUnsaved()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QFETCH(bool, savedFirst);
        QTemporaryDir dir;
        QVERIFY(testing::writeBytes(dir.filePath(u"ny.txt"_s), "Ny artikel"));
        typeArticle(*form, { u"Ugemt"_s });
        FileDialogAnswers files;
        // "Gem" asks for the name first, then "Åbn" for the file
        files.answers = savedFirst ? QStringList { dir.filePath(u"ugemt.txt"_s), dir.filePath(u"ny.txt"_s) }
                                   : QStringList { dir.filePath(u"ny.txt"_s) };
        boxes->answer = answer;

        form->bn1->trigger();
        // Only the question is shown. On the "Gem" row the save itself adds no box.
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().icon, QMessageBox::Question);
        QCOMPARE(boxes->boxes.first().text, u"Artiklen er ikke gemt. Vil du gemme den først?"_s);
        QCOMPARE(form->Memo2->Text(), opened ? u"Ny artikel"_s : u"Ugemt"_s);
        // ugemt.txt exists only on the "Gem" row, and it holds the typed text with no line ending.
        QCOMPARE(QFile::exists(dir.filePath(u"ugemt.txt"_s)), savedFirst);
        if (savedFirst)
            QCOMPARE(testing::readBytes(dir.filePath(u"ugemt.txt"_s)), QByteArray("Ugemt"));
    }

    // Each row names the button to press, the article to type, the text put into Memo1 first,
    // whether the click happens on the text page, and how many message boxes it must show.
    void everyCommandIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("import");
        QTest::addColumn<bool>("onTextPage");
        QTest::addColumn<int>("boxCount");
        const QString article = u"Syd spillede 4S.\r\n<pre>\r\nSEK53\r\n</pre>\r\nSlut"_s;
        // The worked example's lines are joined and placed in Memo1 for the commands that read
        // from it.
        const QString hands = text::joinLines(testing::lineOrderWorkedExample());
        QTest::newRow("Indsæt diagram") << u"Button11"_s << article << QString() << true << 0;
        QTest::newRow("Indsæt korttegn") << u"Button13"_s << article << QString() << true << 0;
        QTest::newRow("Præformattér markeret tekst") << u"Button14"_s << article << QString() << true << 0;
        QTest::newRow("Præformattér alt") << u"Button15"_s << article << QString() << true << 0;
        QTest::newRow("Memo2Clear") << u"Button3"_s << article << QString() << true << 0;
        // The same button pressed from the "Diagram" page shows one box, yet it must still change
        // the article, as the check after the click requires.
        QTest::newRow("Memo2Clear failing at the focus")
            << u"Button3"_s << article << QString() << false << 1;
        QTest::newRow("Konvertér") << u"Button1"_s << article << hands << true << 0;
        QTest::newRow("Analysér") << u"Button4"_s << article << hands << true << 0;
        QTest::newRow("Find kandidat") << u"Button5"_s << article << hands << true << 0;
    }

    void everyCommandIsOneUndoStep()
    {
        QFETCH(QString, button);
        QFETCH(QString, article);
        QFETCH(QString, import);
        QFETCH(bool, onTextPage);
        QFETCH(int, boxCount);
        // The lookup maps the row's name to its button. QVERIFY(pressed) stops a row that names a
        // button missing from this table.
        const std::pair<QString, ui::Button *> buttons[]
            = { { u"Button11"_s, form->Button11 }, { u"Button13"_s, form->Button13 },
                  { u"Button14"_s, form->Button14 }, { u"Button15"_s, form->Button15 },
                  { u"Button3"_s, form->Button3 }, { u"Button1"_s, form->Button1 },
                  { u"Button4"_s, form->Button4 }, { u"Button5"_s, form->Button5 } };
        ui::Button *pressed = nullptr;
        for (const auto &[name, b] : buttons) {
            if (name == button)
                pressed = b;
        }
        QVERIFY(pressed);

        form->dealEdit(17)->SetText(u"EK53"_s);
        form->Memo1->SetText(import);
        // The article is typed line by line. Typing cannot produce a trailing CR LF, so the text
        // is compared only when the article does not end with one; here it ends with "Slut", so
        // the comparison runs.
        typeArticle(*form, text::splitLines(article));
        if (!article.endsWith(u"\r\n"_s))
            QCOMPARE(form->Memo2->Text(), article);
        // a selection for "Præformattér markeret tekst": the line "SEK53"
        QTextCursor selection = form->Memo2->textCursor();
        selection.setPosition(form->Memo2->document()->findBlockByNumber(2).position());
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        form->Memo2->setTextCursor(selection);
        if (!onTextPage)
            testing::clickTab(form->PageControl2, u"Diagram"_s);

        pressed->click();
        const QString after = form->Memo2->Text();
        // If the command did not change the article, the undo checks below would prove nothing.
        QVERIFY(after != article);
        QCOMPARE(boxes->boxes.size(), boxCount);

        // Back on the "Tekst" page with Memo2 focused, the shortcuts reach the editor, whichever
        // page the click came from.
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->setFocus();
        // One Ctrl+Z must restore exactly the typed article, so the command is one step.
        // Ctrl+Shift+Z redoes it. Then one more undo is followed by Ctrl+Y, to check the second
        // redo key too.
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), article);
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->Memo2->Text(), after);
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form->Memo2, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), after);
    }

    // A button pressed from the keyboard keeps the focus; Ctrl+Z there still takes back what it did to
    // the article.
    void undoOnTheButtonJustClicked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("redoModifiers");
        QTest::addColumn<int>("redoKey");
        QTest::newRow("Indsæt diagram, Ctrl+Shift+Z")
            << u"Button11"_s << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
        QTest::newRow("Præformattér alt, Ctrl+Y")
            << u"Button15"_s << int(Qt::ControlModifier) << int(Qt::Key_Y);
    }

    void undoOnTheButtonJustClicked()
    {
        QFETCH(QString, button);
        QFETCH(int, redoModifiers);
        QFETCH(int, redoKey);
        // There are only two rows, so any name other than "Button11" means Button15.
        ui::Button *pressed = button == u"Button11"_s ? form->Button11 : form->Button15;
        form->dealEdit(17)->SetText(u"EK53"_s);
        typeArticle(*form, { u"Syd spillede 4S."_s });
        const QString article = form->Memo2->Text();
        // TabFocusReason gives focus as the keyboard would. Space then presses the button, which
        // keeps the focus.
        pressed->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pressed, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), pressed);
        const QString after = form->Memo2->Text();
        QVERIFY(after != article);
        // Ctrl+Z goes to the button, not to Memo2, and must still take back the change to the
        // article.
        QTest::keyClick(pressed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), article);
        // The row stores the redo keys as int, so they are cast back to Qt::Key and the modifiers.
        QTest::keyClick(pressed, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(form->Memo2->Text(), after);
        QCOMPARE(QApplication::focusWidget(), pressed);
    }

    void draftIsWrittenAfterAPauseAndRestored()
    {
        // The interval checked below is tied to this constant.
        QCOMPARE(app::ArticleKeeper::DraftDelayMs, 2000);
        typeArticle(*form, { u"Aftenens klumme"_s, u"Syd spillede 4S."_s });
        form->dealEdit(17)->SetText(u"EK53"_s);
        form->dealEdit(35)->SetText(u"Hansen - Jensen"_s);
        form->Edit39->SetText(u"1UT pas 3UT"_s);
        form->Edit40->SetText(u"♥3"_s);
        // East and West are unchecked while North stays checked. The draft records "1" and "0" for
        // these, and after restoring, the shown hands read "NS".
        form->showEast->setChecked(false);
        form->showWest->setChecked(false);
        // The edits started a single-shot wait of DraftDelayMs.
        QVERIFY(form->keeper().timer().isActive());
        QCOMPARE(form->keeper().timer().interval(), 2000);
        QVERIFY(form->keeper().timer().isSingleShot());
        // the pause is over: the draft is written
        form->keeper().timer().setInterval(1);
        form->keeper().timer().start();
        QTRY_VERIFY(!form->keeper().timer().isActive());
        form->keeper().flush();
        // Exactly one draft is stored. It holds the article joined by CR LF, and the fields under
        // their control names, with checkboxes as "1" or "0".
        const QList<text::StoredDraft> written = text::DraftFolder(draftFolder()).list();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().draft.article, u"Aftenens klumme\r\nSyd spillede 4S."_s);
        QCOMPARE(written.first().draft.field(u"Edit17"_s), u"EK53"_s);
        QCOMPARE(written.first().draft.field(u"Edit39"_s), u"1UT pas 3UT"_s);
        QCOMPARE(written.first().draft.field(u"showNorth"_s), u"1"_s);
        QCOMPARE(written.first().draft.field(u"showEast"_s), u"0"_s);

        // the next run starts empty; "Gendan kladde" brings the article and the fields back
        closeWindow();
        openWindow();
        QCOMPARE(form->Memo2->Text(), QString());
        QCOMPARE(form->dealEdit(17)->Text(), QString());
        ListAnswers list;
        QTest::keyClick(form, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(form->Filer1->isVisible());
        // With the Filer menu open, the access key K chooses "Gendan kladde". The list then offers
        // the single draft, which ListAnswers picks by its default row 0.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K);
        QCOMPARE(list.shown.size(), 1);
        QCOMPARE(list.shown.first().size(), 1);
        // The list item ends with two spaces and then the article's lines joined by a single
        // space.
        QVERIFY(list.shown.first().first().endsWith(u"  Aftenens klumme Syd spillede 4S."_s));
        QCOMPARE(form->Memo2->Text(), u"Aftenens klumme\r\nSyd spillede 4S."_s);
        // After restoring, the cursor sits at the end of the text.
        QCOMPARE(form->Memo2->SelStart(), form->Memo2->Text().size());
        QCOMPARE(form->dealEdit(17)->Text(), u"EK53"_s);
        QCOMPARE(form->dealEdit(35)->Text(), u"Hansen - Jensen"_s);
        QCOMPARE(form->Edit39->Text(), u"1UT pas 3UT"_s);
        QCOMPARE(form->Edit40->Text(), u"♥3"_s);
        QCOMPARE(deal::ShownHandsLetters(form->shownHands()), u"NS"_s);
        QVERIFY(form->Memo2->document()->isModified());
        QVERIFY(boxes->boxes.isEmpty());
        // restoring is one undo step of the article, and one of the deal
        form->Memo2->setFocus();
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), QString());
        QCOMPARE(form->dealEdit(17)->Text(), u"EK53"_s);
        form->undoDeal->trigger();
        QCOMPARE(form->dealEdit(17)->Text(), QString());
        QCOMPARE(form->Edit39->Text(), QString());
    }

    // Typing on without a pause must not put the draft off: the first change starts the wait, and
    // the changes after it do not start it again.
    void typingWithoutAPauseStillWritesDrafts()
    {
        typeArticle(*form, { u"Aftenens klumme"_s });
        QVERIFY(form->keeper().timer().isActive());
        // After 600 ms the ideal remainder is 1400. The bound of 2000 - 400 = 1600 leaves room for
        // the lateness the comment allows.
        QTest::qWait(600);
        // a coarse timer may fire up to a twentieth of its interval late
        const int left = form->keeper().timer().remainingTime();
        QVERIFY2(left <= app::ArticleKeeper::DraftDelayMs - 400, qPrintable(QString::number(left)));
        // More typing and a field change keep the timer running. Its remaining time must not grow,
        // as it would if a change restarted the 2000 ms wait.
        QTest::keyClicks(form->Memo2, u" og mere"_s);
        form->dealEdit(17)->SetText(u"EK53"_s);
        QVERIFY(form->keeper().timer().isActive());
        QVERIFY(form->keeper().timer().remainingTime() <= left);
    }

    void restoreAsksFirstWhenUnsaved()
    {
        typeArticle(*form, { u"Gammel kladde"_s });
        // writeNow stores the draft at once, without the pause, so the next window has one to
        // restore.
        form->keeper().writeNow();
        closeWindow();
        openWindow();
        typeArticle(*form, { u"Nyt, ugemt"_s });
        ListAnswers list;
        // "Annullér" answers the unsaved question. The list is never reached, and the new text
        // stays.
        boxes->answer = u"Annullér"_s;
        form->Gendankladde1->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(form->Memo2->Text(), u"Nyt, ugemt"_s);
        // "Gem ikke" skips saving. The list's default row 0 then picks the only draft, "Gammel
        // kladde".
        boxes->answer = u"Gem ikke"_s;
        form->Gendankladde1->trigger();
        QCOMPARE(form->Memo2->Text(), u"Gammel kladde"_s);
        // nothing chosen: nothing changes
        list.answer = std::nullopt;
        form->Gendankladde1->trigger();
        QCOMPARE(form->Memo2->Text(), u"Gammel kladde"_s);
    }

    void noDraftsToRestore()
    {
        ListAnswers list;
        // With no drafts at all, the list is not shown; a single box says so instead.
        form->Gendankladde1->trigger();
        QCOMPARE(list.shown.size(), 0);
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().text, u"Der er ingen kladder at gendanne."_s);
    }

    void aRunThatChangesNothingWritesNoDraft()
    {
        // Closing a window where nothing was changed leaves the drafts folder missing or empty.
        form->close();
        QVERIFY(!QDir(draftFolder()).exists() || QDir(draftFolder()).isEmpty());
    }

    void afslutClosesAndKeepsTheDraft()
    {
        typeArticle(*form, { u"Lige før lukning"_s });
        // Ctrl+Q hides the window without asking about the unsaved article.
        QTest::keyClick(form, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QVERIFY(boxes->boxes.isEmpty());
        // The window went without waiting for the draft: the writer's thread has it, and has written it by
        // the time the window's object goes, as the program ends.
        closeWindow();
        const QList<text::StoredDraft> drafts = text::DraftFolder(draftFolder()).list();
        QCOMPARE(drafts.size(), 1);
        QCOMPARE(drafts.first().draft.article, u"Lige før lukning"_s);
    }

    void draftFolderThatCannotBeWrittenIsReportedOnce()
    {
        // The parent is created and a plain file is put at the drafts folder's own path, so
        // writing a draft there fails.
        QDir().mkpath(QFileInfo(draftFolder()).path());
        QVERIFY(testing::writeBytes(draftFolder(), "a file where the folder should be"));
        typeArticle(*form, { u"a"_s });
        form->keeper().writeNow();
        // QTRY_COMPARE waits through the event loop for the box reporting the failure.
        QTRY_COMPARE(boxes->boxes.size(), 1);
        QVERIFY(boxes->boxes.first().text.startsWith(u"Kladden kunne ikke gemmes"_s));
        QTest::keyClicks(form->Memo2, u"b"_s);
        // A second failing write, given 50 ms, adds no box: the failure is reported once.
        form->keeper().writeNow();
        QTest::qWait(50);
        QCOMPARE(boxes->boxes.size(), 1);
        // the program carries on
        QTest::keyClicks(form->Memo2, u"c"_s);
        QCOMPARE(form->Memo2->Text(), u"abc"_s);
        // The file at the folder path is removed here, before cleanup removes the folder path.
        QFile::remove(draftFolder());
    }
};

// The macro supplies the test program's main. The moc include is needed because TestFileMenu,
// which declares Q_OBJECT, is defined in this .cpp file.
VEDHOLT_GUI_TEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
