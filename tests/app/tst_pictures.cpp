// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What leaves the window as readers will see it, driven as a user drives it: the boxes that leave
// hands out of the diagram, the diagram as a picture on the clipboard and in a file (the save dialog
// answered by a recorder), and the article as a web page beside the editor and as a PDF.

#include "app/WebPageWindow.h"
#include "app/windowtest.h"
#include "article/webpage.h"
#include "deal/diagramblock.h"
#include "picture/diagrampicture.h"
#include "support/files.h"
#include "text/editorappend.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/documentview.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Board 14 of the worked example, typed into the deal page.
void typeBoard14(TForm1 &form)
{
    // Each pair is a number for dealEdit and the text put in that field. Field 37 takes the board
    // number, 14, which later shows up in the picture's suggested file name "spil-14.png". Field
    // 38 takes the dealer and vulnerability.
    const std::pair<int, QString> texts[] = { { 33, u"22.08.2021"_s }, { 34, u"Klubaften"_s },
        { 35, u"Par 3"_s }, { 36, u"Par 6"_s }, { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s },
        { 18, u"E843"_s }, { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"K5"_s },
        { 23, u"EK3"_s }, { 24, u"D853"_s }, { 25, u"873"_s }, { 26, u"DBT62"_s }, { 27, u"D9"_s },
        { 28, u"E74"_s }, { 29, u"E62"_s }, { 30, u"97"_s }, { 31, u"B8654"_s }, { 32, u"BT2"_s } };
    // The texts are set by the program rather than typed, so no key or focus handling runs while
    // the board is filled in.
    for (const auto &[edit, text] : texts)
        form.dealEdit(edit)->SetText(text);
    // Auction and lead have their own fields outside the numbered range, so they are set by name.
    form.Edit39->SetText(u"1k pas 1h 2r 2h pas 4h pas pas pas"_s);
    form.Edit40->SetText(u"RD"_s);
}

// Ticks exactly the boxes whose seats the letters name and clears the rest, so a call fully
// replaces the earlier choice rather than adding to it.
void showHands(TForm1 &form, const QString &letters)
{
    // The parse result is dereferenced without a check, so callers pass only letters that
    // ReadShownHands accepts, such as "NS" or "NØSV".
    const deal::ShownHands shown = *deal::ReadShownHands(letters);
    form.showNorth->setChecked(shown.shows(deal::Seat::North));
    form.showEast->setChecked(shown.shows(deal::Seat::East));
    form.showSouth->setChecked(shown.shows(deal::Seat::South));
    form.showWest->setChecked(shown.shows(deal::Seat::West));
}

// Reads back what the form holds now, fields First through Last inclusive plus auction and lead.
// Expected blocks and pictures are then built from the same input the window uses, however it was
// entered.
deal::DealFields fieldsOf(const TForm1 &form)
{
    deal::DealFields fields;
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        fields[n] = form.dealEdit(n)->Text();
    fields.auction = form.Edit39->Text();
    fields.lead = form.Edit40->Text();
    return fields;
}

// Answers every file dialog with the path given (the empty string cancels) and records the requests.
class SaveAnswer
{
public:
    // Installs a presenter that records each request and answers with path. It keeps whatever
    // setFileDialogPresenter hands back so the destructor can put it back.
    explicit SaveAnswer(QString path)
        : m_previous(ui::setFileDialogPresenter([this, path](const ui::FileDialogRequest &request) {
            // The request is stored as received, so tests can check how many dialogs were asked
            // for and each one's caption and start path.
            requests.append(request);
            return path;
        }))
    { }
    // Restoring on destruction ties the canned answer to this object's scope. A nested block can
    // therefore end one answer before the next is installed.
    ~SaveAnswer() { ui::setFileDialogPresenter(m_previous); }
    // The lambda captures this, so a copy would still append to the original's list; copying is
    // therefore deleted.
    SaveAnswer(const SaveAnswer &) = delete;
    SaveAnswer &operator=(const SaveAnswer &) = delete;

    QList<ui::FileDialogRequest> requests;

private:
    // The presenter in force before this one, reinstated by the destructor.
    ui::FileDialogPresenter m_previous;
};

} // namespace

// The fixture supplies form and boxes, a record of each message box with its icon and text. Tests
// expect that record to be empty wherever nothing should have failed.
class TestPictures : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // The four show-hand boxes carry their captions, start ticked and visible, live on Panel1 and
    // overlap none of its visible direct children.
    void handBoxesBesideNorth()
    {
        const QList<QCheckBox *> boxes { form->showNorth, form->showEast, form->showSouth, form->showWest };
        const QStringList captions { u"Vis N"_s, u"Vis Ø"_s, u"Vis S"_s, u"Vis V"_s };
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QCheckBox *box = boxes[i];
            QCOMPARE(box->text(), captions[i]);
            QVERIFY(box->isChecked());
            QVERIFY(box->isVisible());
            QCOMPARE(box->parentWidget(), form->Panel1);
            // right of North's fields and above East's, on nothing else of the page
            QVERIFY(box->geometry().left() >= 281);
            QVERIFY(box->geometry().top() >= 16 && box->geometry().bottom() <= 125);
            // Only direct children of Panel1 are compared, and the other boxes are among them, so
            // the boxes may not overlap each other either.
            for (QWidget *other : form->Panel1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other != box && other->isVisible())
                    QVERIFY2(!other->geometry().intersects(box->geometry()), qPrintable(box->text()));
            }
        }
        // With all four ticked, the letters come back in the seat order N, Ø, S, V.
        QCOMPARE(deal::ShownHandsLetters(form->shownHands()), u"NØSV"_s);
    }

    // Tab from "ØV" reaches "Melding", "Udspil" and then the four boxes; Space ticks a box on and off.
    void keysReachAndToggleTheBoxes()
    {
        // The click puts the focus on Edit36, where the Tab walk starts.
        QTest::mouseClick(form->Edit36, Qt::LeftButton);
        const QList<QWidget *> order { form->Edit39, form->Edit40, form->showNorth, form->showEast,
            form->showSouth, form->showWest };
        for (QWidget *next : order) {
            // Each Tab is sent to whatever holds the focus now, so a wrong step fails at the first
            // widget out of order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so both are sent to step
        // back from West to South.
        QTest::keyClick(form->showWest, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->showSouth);
        // Space unticks South, so its letter drops out and "NØV" remains; the second Space
        // restores it.
        QTest::keyClick(form->showSouth, Qt::Key_Space);
        QCOMPARE(deal::ShownHandsLetters(form->shownHands()), u"NØV"_s);
        QTest::keyClick(form->showSouth, Qt::Key_Space);
        QCOMPARE(deal::ShownHandsLetters(form->shownHands()), u"NØSV"_s);
        // a fresh deal shows every hand again
        showHands(*form, u"S"_s);
        // Starts from a state with South alone, so the check shows that showAllHands ticks the
        // other three again.
        form->showAllHands();
        QCOMPARE(deal::ShownHandsLetters(form->shownHands()), u"NØSV"_s);
    }

    void insertedDiagramLeavesOutTheUncheckedHands_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("all four: the block as ever") << u"NØSV"_s;
        QTest::newRow("North and South") << u"NS"_s;
        QTest::newRow("South alone") << u"S"_s;
    }

    // The expected text is the diagram block built from the same fields and hands, appended to an
    // empty article. The Memo2 comparison needs the article to hold exactly that block and nothing
    // more.
    void insertedDiagramLeavesOutTheUncheckedHands()
    {
        QFETCH(QString, shown);
        typeBoard14(*form);
        showHands(*form, shown);
        // Button11 is pressed with the article's page shown, the way a user would reach it.
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        QTest::mouseClick(form->Button11, Qt::LeftButton);
        const deal::DealFields fields = fieldsOf(*form);
        const QStringList expected = deal::BuildDiagramBlock(fields, *deal::ReadShownHands(shown)).lines();
        QCOMPARE(form->Memo2->Text(), text::AppendLines(QString(), expected));
        // In the all-four row, the block must also equal the one BuildDiagramBlock gives without a
        // hands argument.
        if (shown == u"NØSV"_s)
            QCOMPARE(expected, deal::BuildDiagramBlock(fields).lines());
    }

    // Ctrl+Shift+C wherever the focus is: the picture of the hands shown on the clipboard, the article
    // untouched.
    void copyPictureByItsShortcut_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in the article") << u"Memo2"_s << u"NØSV"_s;
        QTest::newRow("in a holding field") << u"Edit17"_s << u"NS"_s;
        QTest::newRow("on a box") << u"showWest"_s << u"NSV"_s;
    }

    void copyPictureByItsShortcut()
    {
        QFETCH(QString, focus);
        QFETCH(QString, shown);
        typeBoard14(*form);
        showHands(*form, shown);
        form->Memo2->SetText(u"Syd spillede 4♥."_s);
        // The branches yield different widget types, so each is cast to QWidget to give the
        // conditional one type.
        QWidget *target = focus == u"Memo2"_s ? static_cast<QWidget *>(form->Memo2)
            : focus == u"Edit17"_s            ? static_cast<QWidget *>(form->Edit17)
                                              : static_cast<QWidget *>(form->showWest);
        // Memo2 sits on the "Tekst" page, so that page is brought up before the memo takes the
        // focus.
        if (target == form->Memo2)
            testing::clickTab(form->PageControl2, u"Tekst"_s);
        target->setFocus();
        // Seeding the clipboard with text means a shortcut that did nothing leaves no image there.
        // The size check below then fails instead of passing on stale contents.
        QGuiApplication::clipboard()->setText(u"før"_s);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // The expected picture comes from the same layout and image functions, fed with the form's
        // fields and the same shown hands.
        const QImage expected
            = picture::DiagramImage(picture::LayOutDiagram(fieldsOf(*form), *deal::ReadShownHands(shown)));
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), expected.size());
        // Both images are converted to one format first, so the comparison is of pixels rather
        // than of how the clipboard stores the image.
        QCOMPARE(
            copied.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        // The shortcut must not paste into or alter the article, even when Memo2 holds the focus.
        QCOMPARE(form->Memo2->Text(), u"Syd spillede 4♥."_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void savePicture_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start"); // the file's first bytes

        // The chosen name is written as it stands when it already names SVG or PNG, in any letter
        // case. Otherwise ".png" is added, and an unrelated ending such as ".txt" is kept.
        QTest::newRow("an SVG by its name") << u"spil.svg"_s << u"spil.svg"_s << QByteArray("<?xml");
        QTest::newRow("a PNG by its name, in any case")
            << u"spil.PNG"_s << u"spil.PNG"_s << QByteArray("\x89PNG");
        QTest::newRow("no file type: a PNG") << u"spil"_s << u"spil.png"_s << QByteArray("\x89PNG");
        QTest::newRow("another file type is kept and a PNG added")
            << u"artikel.txt"_s << u"artikel.txt.png"_s << QByteArray("\x89PNG");
    }

    void savePicture()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        typeBoard14(*form);
        // The answer points inside the temporary folder, which QTemporaryDir removes when the test
        // ends.
        SaveAnswer answer(folder.filePath(chosen));
        form->savePicture->trigger();
        // One trigger must ask for exactly one dialog.
        QCOMPARE(answer.requests.size(), 1);
        QCOMPARE(answer.requests.first().caption, u"Gem diagram som billede"_s);
        // The suggested start name carries the board number typed into field 37.
        QVERIFY(answer.requests.first().start.endsWith(u"/spil-14.png"_s));
        QVERIFY(testing::readBytes(folder.filePath(written)).startsWith(start));
        // The folder must hold only the written file, so no extra file is left under the chosen
        // name where the two differ.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { written });
        QVERIFY(boxes->boxes.isEmpty());
    }

    void savePictureCancelledOrFailing()
    {
        QTemporaryDir folder;
        {
            // An empty answer cancels. Its block ends here so the failing answer below replaces it
            // rather than stacking on top.
            SaveAnswer cancelled { QString() };
            form->savePicture->trigger();
            QCOMPARE(cancelled.requests.size(), 1);
        }
        // The subfolder "ingen" is never created, so writing the picture there fails.
        const QString nowhere = folder.filePath(u"ingen/spil.png"_s);
        SaveAnswer failing(nowhere);
        form->savePicture->trigger();
        // Exactly one box over both triggers means the cancelled save raised none and the failed
        // one raised a single critical box.
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().icon, QMessageBox::Critical);
        QVERIFY(
            boxes->boxes.first().text.startsWith(u"Billedet kunne ikke gemmes i \"%1\": "_s.arg(nowhere)));
        // A failed save leaves no partial file behind.
        QVERIFY(!QFile::exists(nowhere));
    }

    // F5 opens the web view beside the editor; it follows the article as it is typed, shows what the
    // HTML export would send and sends nothing itself; Esc closes it.
    void webPageFollowsTheArticle()
    {
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(u"Syd spillede 4♥."_s);
        form->Memo2->setFocus();
        form->Memo2->moveCursor(QTextCursor::End);
        // The clipboard is seeded so that the later check can show the web view copied nothing
        // while following the article.
        QGuiApplication::clipboard()->setText(u"før"_s);
        QTest::keyClick(form->Memo2, Qt::Key_F5);
        // The window is kept on the form; reopening at the end must reuse this same object.
        app::WebPageWindow *page = form->webPage;
        QVERIFY(page);
        QVERIFY(page->isVisible());
        // on the screen, right of the editor's left edge; beside it where the screen has room (the
        // desktop test has), over its edge only on a screen as small as this one
        const QRect screen = form->screen()->availableGeometry();
        QVERIFY(
            page->frameGeometry().left() >= screen.left() && page->frameGeometry().right() <= screen.right());
        QVERIFY(page->frameGeometry().left() > form->frameGeometry().left());
        // Rendering finishes asynchronously, so the test waits until a page exists and no refresh
        // is running.
        QTRY_VERIFY(page->page() && !page->isRefreshing());
        QCOMPARE(page->page()->toPlainText(), u"Syd spillede 4♥."_s);

        // The spy counts refreshes after the typing, so the wait below cannot be satisfied by the
        // first render.
        QSignalSpy shown(page, &app::WebPageWindow::pageShown);
        form->Memo2->setFocus();
        QTest::keyClick(form->Memo2, Qt::Key_Return);
        QTest::keyClicks(form->Memo2, u"Vest spillede RE ud."_s);
        QTRY_VERIFY(!shown.isEmpty() && !page->isRefreshing());
        // The Return typed into the article appears as a plain "\n" in the page's text.
        QCOMPARE(page->page()->toPlainText(), u"Syd spillede 4♥.\nVest spillede RE ud."_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"før"_s);

        page->setFocus();
        // Esc closes only the web view; the main window stays shown.
        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(!page->isVisible());
        QVERIFY(form->isVisible());
        // opened again, it shows the article as it is now
        form->Memo2->SetText(u"Nyt"_s);
        form->showWebPage->trigger();
        // Reopening hands back the same window, now showing the article as it stands.
        QCOMPARE(form->webPage, page);
        QTRY_VERIFY(page->page() && !page->isRefreshing() && page->page()->toPlainText() == u"Nyt"_s);
    }

    // The page is text: Ctrl+A and Ctrl+C in the web view copy what it shows, as text and as HTML with
    // the hearts red, and leave the article as it was.
    void webPageTextIsCopied()
    {
        // The article holds literal <pre> markers, which the page turns into a preformatted block
        // instead of showing them as text.
        const QString article = u"Syd spillede 4♥.\r\n<pre>\r\n♠ KD5\r\n</pre>\r\nVest spillede RE ud."_s;
        form->Memo2->SetText(article);
        form->showWebPage->trigger();
        app::WebPageWindow *page = form->webPage;
        QTRY_VERIFY(page->page() && !page->isRefreshing());
        // Seeding the clipboard proves that Ctrl+C in the view, not an earlier copy, put the text
        // there.
        QGuiApplication::clipboard()->setText(u"før"_s);
        page->activateWindow();
        page->setFocus();
        // Focusing the window passes the focus on to its view, which is why the keys are sent to
        // view().
        QCOMPARE(page->focusWidget(), page->view());
        QTest::keyClick(page->view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(page->view(), Qt::Key_C, Qt::ControlModifier);
        // the <pre> block's line as it stands, the markers and the <br> gone
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Syd spillede 4♥.\n♠ KD5\nVest spillede RE ud."_s);
        // What was copied must equal the page's own plain text exactly.
        QCOMPARE(QGuiApplication::clipboard()->text(), page->page()->toPlainText());
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(u"#ff0000"_s));
        // Copying from the view must leave the article's text unchanged.
        QCOMPARE(form->Memo2->Text(), article);
    }

    void savePdf_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("a name with .pdf") << u"bulletin.pdf"_s << u"bulletin.pdf"_s;
        QTest::newRow("no file type") << u"bulletin"_s << u"bulletin.pdf"_s;
        // The article's file is created first so this row can show its name gains ".pdf" and the
        // original bytes survive.
        QTest::newRow("the article's own name: a PDF beside it") << u"artikel.txt"_s << u"artikel.txt.pdf"_s;
    }

    void savePdf()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir folder;
        QVERIFY(testing::writeBytes(folder.filePath(u"artikel.txt"_s), "the article"));
        form->Memo2->SetText(u"Syd spillede 4♥.\r\n"_s);
        SaveAnswer answer(folder.filePath(chosen));
        form->savePdf->trigger();
        QCOMPARE(answer.requests.first().caption, u"Gem som PDF"_s);
        // Only the header is checked, since the rest of the PDF's bytes are not fixed by the test.
        QVERIFY(testing::readBytes(folder.filePath(written)).startsWith("%PDF-"));
        QCOMPARE(testing::readBytes(folder.filePath(u"artikel.txt"_s)), QByteArray("the article"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void saveWebPage_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("a name with .html") << u"klumme.html"_s << u"klumme.html"_s;
        // An ending of ".HTM" is accepted in any case and kept unchanged.
        QTest::newRow("a name with .HTM") << u"klumme.HTM"_s << u"klumme.HTM"_s;
        QTest::newRow("no file type") << u"klumme"_s << u"klumme.html"_s;
        QTest::newRow("the article's own name: a page beside it")
            << u"artikel.txt"_s << u"artikel.txt.html"_s;
    }

    // "Gem som webside…" writes the page of the article; the article's file stays as it was.
    void saveWebPage()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir folder;
        QVERIFY(testing::writeBytes(folder.filePath(u"artikel.txt"_s), "the article"));
        const QString article = u"Klemt\r\n\r\nSyd spillede 4♥ & vandt.\r\n"_s;
        form->Memo2->SetText(article);
        SaveAnswer answer(folder.filePath(chosen));
        form->saveWebPage->trigger();
        QCOMPARE(answer.requests.size(), 1);
        QCOMPARE(answer.requests.first().caption, u"Gem som webside"_s);
        // The suggested name is "artikel.html" in whatever folder the dialog starts in.
        QVERIFY(answer.requests.first().start.endsWith(u"/artikel.html"_s));
        // The file must be byte for byte the UTF-8 of what BuildWebPage returns with an empty
        // second argument.
        QCOMPARE(testing::readBytes(folder.filePath(written)), article::BuildWebPage(article, {}).toUtf8());
        QCOMPARE(testing::readBytes(folder.filePath(u"artikel.txt"_s)), QByteArray("the article"));
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(form->Memo2->Text(), article);
    }

    void saveWebPageFails()
    {
        QTemporaryDir folder;
        form->Memo2->SetText(u"Syd spillede 4♥.\r\n"_s);
        // The subfolder "mangler" does not exist, so the write fails.
        const QString path = folder.filePath(u"mangler/klumme.html"_s);
        SaveAnswer answer(path);
        form->saveWebPage->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().icon, QMessageBox::Critical);
        // The message quotes the path with native separators, followed by the reason after the
        // colon.
        QVERIFY(boxes->boxes.first().text.startsWith(
            u"Artiklen kunne ikke gemmes i \"%1\": "_s.arg(QDir::toNativeSeparators(path))));
        // Nothing is left at the path after the failure.
        QVERIFY(!QFileInfo::exists(path));
    }

    // "Kopiér som webside": the page as HTML, the article's text as text, the article untouched.
    void copyWebPage()
    {
        const QString article = u"Syd spillede 4♥.\r\n<pre>\r\n♠ KD5\r\n</pre>\r\n"_s;
        form->Memo2->SetText(article);
        form->copyWebPage->trigger();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        // The plain-text part is the article verbatim, line breaks and <pre> markers included.
        QCOMPARE(copied->text(), article);
        QCOMPARE(copied->html(), article::BuildWebPage(article, {}));
        // The HTML part marks the heart with its aria-label.
        QVERIFY(copied->html().contains(u"aria-label=hjerter>"_s));
        QCOMPARE(form->Memo2->Text(), article);
        QVERIFY(boxes->boxes.isEmpty());
    }
};

// Defines main for this test class. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
VEDHOLT_GUI_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
