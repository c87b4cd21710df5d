// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/guitest.h"
#include "text/failure.h"
#include "ui/clipboard.h"
#include "ui/memo.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace vedholt;
using namespace Qt::StringLiterals;

// Lets a lambda acting on a Memo be a column in writesAreUndoneAsOneStep_data and
// undoTakesBackWhatWasTyped_data.
Q_DECLARE_METATYPE(std::function<void(vedholt::ui::Memo &)>)

namespace {

// A shown top-level window holding one editor of the import editor's size.
struct Shown
{
    // Both scroll bars are off, so the viewport width never changes when text grows; the
    // display-line counts that Lines() gives depend on that width.
    Shown()
    {
        window.resize(300, 500);
        memo = new ui::Memo(&window);
        memo->setGeometry(10, 10, 273, 465);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    // The window is the memo's Qt parent and deletes it, so a plain pointer is enough here.
    ui::Memo *memo = nullptr;
    bool exposed = false;
};

// Puts the caret (and the selection's other end) at positions of the text, CR LF counted as two.
void select(ui::Memo &memo, int anchor, int position)
{
    // Text offsets count each CR LF as two, but the document counts a break as one position.
    // Subtracting the CR LF pairs before the offset maps one onto the other: in "ab\r\ncd", offset
    // 5 (d) becomes position 4. The offset must not exceed the text's length.
    const QString text = memo.Text();
    const auto documentPosition
        = [&text](int offset) { return offset - int(text.first(offset).count(u"\r\n"_s)); };
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(documentPosition(anchor));
    cursor.setPosition(documentPosition(position), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

// Concatenates the display lines without any separator, so the result contains no breaks at all.
QString joined(ui::Memo &memo)
{
    QString all;
    for (int i = 0; i < memo.Lines().Count(); ++i)
        all += memo.Lines()[i];
    return all;
}

} // namespace

class TestMemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textKeepsCrLfAndEveryCharacter_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        // Text() always gives CR LF breaks: a lone LF or a lone CR comes back as CR LF. Every
        // other character, a final break included, comes back as it was written.
        QTest::newRow("CR LF breaks") << u"a\r\nb"_s << u"a\r\nb"_s;
        QTest::newRow("final break kept") << u"x\r\n"_s << u"x\r\n"_s;
        QTest::newRow("lone LF read as CR LF") << u"a\nb"_s << u"a\r\nb"_s;
        QTest::newRow("lone CR read as CR LF") << u"a\rb"_s << u"a\r\nb"_s;
        QTest::newRow("no-break space stays") << u"K\u00a05"_s << u"K\u00a05"_s;
        QTest::newRow("tab stays") << u"K\t5"_s << u"K\t5"_s;
        QTest::newRow("surrogate pair stays") << u"\U0001F0A1\r\n"_s << u"\U0001F0A1\r\n"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void textKeepsCrLfAndEveryCharacter()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        ui::Memo memo;
        memo.SetText(written);
        QCOMPARE(memo.Text(), read);
    }

    void appendRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // The rows pin the rule down case by case. In an empty editor or after a final break, the
        // line is followed by CR LF. After an open line, a non-empty line gets a break before it
        // and none after, while an empty line gives two breaks.
        QTest::newRow("empty editor") << QString() << u"x"_s << u"x\r\n"_s;
        QTest::newRow("after an open line") << u"x"_s << u"y"_s << u"x\r\ny"_s;
        QTest::newRow("empty line after an open line") << u"x"_s << QString() << u"x\r\n\r\n"_s;
        QTest::newRow("after a final break") << u"x\r\n"_s << u"y"_s << u"x\r\ny\r\n"_s;
        QTest::newRow("empty line into an empty editor") << QString() << QString() << u"\r\n"_s;
    }

    void appendRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        Shown shown;
        shown.memo->SetText(text);
        // The caret starts at 0, so the checks below show that Add writes at the end regardless of
        // the caret and then moves the caret there.
        QTextCursor start = shown.memo->textCursor();
        start.setPosition(0);
        shown.memo->setTextCursor(start);

        shown.memo->Lines().Add(line);

        QCOMPARE(shown.memo->Text(), expected);
        // the caret stands after the added characters, nothing selected
        QCOMPARE(shown.memo->SelStart(), expected.size());
        QCOMPARE(shown.memo->SelLength(), 0);
    }

    // Typed text and an appended line are separate undo steps. Ctrl+Shift+Z redoes the undone
    // append.
    void appendIsOneUndoStep()
    {
        Shown shown;
        shown.memo->setFocus();
        QTest::keyClicks(shown.memo, u"abc"_s);
        shown.memo->Lines().Add(u"x"_s);
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), u"abc"_s);
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shown.memo->Text(), u"abc\r\nx"_s);
        // the typing before is a step of its own
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        // The first of these two undos takes the append back again; this second one removes the
        // typing.
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), QString());
    }

    void writesAreUndoneAsOneStep_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<std::function<void(ui::Memo &)>>("write");
        // The same functions are shared by several rows; each is stored as a std::function so it
        // fits the registered column type.
        const std::function<void(ui::Memo &)> setText
            = [](ui::Memo &memo) { memo.SetText(u"neu\r\ntext"_s); };
        const std::function<void(ui::Memo &)> clear = [](ui::Memo &memo) { memo.Clear(); };
        const std::function<void(ui::Memo &)> clearAndAppend = [](ui::Memo &memo) {
            // The step lives until the lambda returns, so Clear and all three appended lines are
            // undone by a single Ctrl+Z.
            const ui::Memo::UndoStep step(memo);
            memo.Clear();
            memo.Lines().AddStrings({ u"a"_s, u"b"_s });
            memo.Lines().Add(u"c"_s);
        };
        const std::function<void(ui::Memo &)> nested = [](ui::Memo &memo) {
            const ui::Memo::UndoStep outer(memo);
            memo.SetText(u"x"_s);
            // The inner step starts while the outer one is still open. A single Ctrl+Z still goes
            // back to the text before both, so the inner step does not close a step of its own.
            const ui::Memo::UndoStep inner(memo);
            memo.Lines().Add(u"y"_s);
        };
        QTest::newRow("SetText") << u"gammel"_s << u"neu\r\ntext"_s << setText;
        QTest::newRow("SetText on empty") << QString() << u"neu\r\ntext"_s << setText;
        QTest::newRow("Clear") << u"a\r\nb\r\n"_s << QString() << clear;
        QTest::newRow("Clear and appends in one step")
            << u"gammel"_s << u"a\r\nb\r\nc\r\n"_s << clearAndAppend;
        QTest::newRow("empty editor, Clear and appends")
            << QString() << u"a\r\nb\r\nc\r\n"_s << clearAndAppend;
        QTest::newRow("nested steps") << u"gammel"_s << u"x\r\ny"_s << nested;
    }

    // SetText(before) is its own step. A single Ctrl+Z after the write returns to before, never
    // past it, and Ctrl+Y redoes the whole write.
    void writesAreUndoneAsOneStep()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(std::function<void(ui::Memo &)>, write);
        Shown shown;
        shown.memo->setFocus();
        shown.memo->SetText(before);
        // Each write is called on the editor shown for this row.
        write(*shown.memo);
        QCOMPARE(shown.memo->Text(), after);
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), before);
        QTest::keyClick(shown.memo, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), after);
    }

    void undoTakesBackWhatWasTyped_data()
    {
        QTest::addColumn<std::function<void(ui::Memo &)>>("typing");
        // the text and the caret (CR LF counted as two) after each Ctrl+Z, the last one empty
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("carets");
        using Typing = std::function<void(ui::Memo &)>;
        // Letters and blanks typed without a pause are one step, so a single undo empties the
        // editor.
        QTest::newRow("typing on, blanks and all")
            << Typing([](ui::Memo &memo) { QTest::keyClicks(&memo, u"abc def"_s); })
            << QStringList { QString() } << QList<int> { 0 };
        // Return splits the typing into three steps, cd, the break and ab. The caret goes back 4,
        // then 2, then 0.
        QTest::newRow("a line break between typing") << Typing([](ui::Memo &memo) {
            QTest::keyClicks(&memo, u"ab"_s);
            QTest::keyClick(&memo, Qt::Key_Return);
            QTest::keyClicks(&memo, u"cd"_s);
        }) << QStringList { u"ab\r\n"_s, u"ab"_s, QString() }
                                                     << QList<int> { 4, 2, 0 };
        // "heXY world" is undone in one step back to "hello world". The caret lands at 5, the end
        // of the selection that was typed over.
        QTest::newRow("typing over a selection") << Typing([](ui::Memo &memo) {
            QTest::keyClicks(&memo, u"hello world"_s);
            select(memo, 2, 5);
            QTest::keyClicks(&memo, u"XY"_s);
        }) << QStringList { u"hello world"_s, QString() }
                                                 << QList<int> { 5, 0 };
        // Moving the caret starts a new step. Z typed at offset 8 of "abcXYdef" is undone first,
        // then XY typed at offset 3, and the caret returns to each place in turn.
        QTest::newRow("typing in two places") << Typing([](ui::Memo &memo) {
            QTest::keyClicks(&memo, u"abcdef"_s);
            select(memo, 3, 3);
            QTest::keyClicks(&memo, u"XY"_s);
            select(memo, 8, 8);
            QTest::keyClicks(&memo, u"Z"_s);
        }) << QStringList { u"abcXYdef"_s, u"abcdef"_s, QString() }
                                              << QList<int> { 8, 3, 0 };
        // Switching from deleting to typing starts a new step. Undoing g leaves "abcde" (caret 5),
        // and undoing the Backspace brings back f (caret 6).
        QTest::newRow("deleting, then typing") << Typing([](ui::Memo &memo) {
            QTest::keyClicks(&memo, u"abcdef"_s);
            QTest::keyClick(&memo, Qt::Key_Backspace);
            QTest::keyClicks(&memo, u"g"_s);
        }) << QStringList { u"abcde"_s, u"abcdef"_s, QString() }
                                               << QList<int> { 5, 6, 0 };
        // From offset 1 of "abcdef", two Deletes remove b and c and Backspace removes a, leaving
        // "def". One undo restores all three, with the caret at 3.
        QTest::newRow("Delete twice and Backspace are one step") << Typing([](ui::Memo &memo) {
            QTest::keyClicks(&memo, u"abcdef"_s);
            select(memo, 1, 1);
            QTest::keyClick(&memo, Qt::Key_Delete);
            QTest::keyClick(&memo, Qt::Key_Delete);
            QTest::keyClick(&memo, Qt::Key_Backspace);
        }) << QStringList { u"abcdef"_s, QString() } << QList<int> { 3, 0 };
        // The paste is a step apart from the typing before and after it. Undoing cd leaves "abXY"
        // (caret 4), and undoing the paste leaves "ab" (caret 2).
        QTest::newRow("a paste is a step of its own") << Typing([](ui::Memo &memo) {
            QTest::keyClicks(&memo, u"ab"_s);
            QGuiApplication::clipboard()->setText(u"XY"_s);
            QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(&memo, u"cd"_s);
        }) << QStringList { u"abXY"_s, u"ab"_s, QString() }
                                                      << QList<int> { 4, 2, 0 };
    }

    void undoTakesBackWhatWasTyped()
    {
        QFETCH(std::function<void(ui::Memo &)>, typing);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, carets);
        Shown shown;
        shown.memo->setFocus();
        typing(*shown.memo);
        const QString typed = shown.memo->Text();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(shown.memo->Text(), texts[i]);
            QCOMPARE(shown.memo->SelStart(), carets[i]);
            QCOMPARE(shown.memo->SelLength(), 0);
        }
        // No undo is left, so the typing made exactly as many steps as the row lists.
        QVERIFY(!shown.memo->isUndoAvailable());
        // Redoing as often as undoing must restore the typed text and leave no redo behind.
        for (qsizetype i = 0; i < texts.size(); ++i)
            QTest::keyClick(shown.memo, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), typed);
        QVERIFY(!shown.memo->isRedoAvailable());
    }

    void aCommandKeepsOnlyWhatItChanged()
    {
        // a long article, one letter of which a command rewrites by setting the whole text
        QString article;
        // Adds lines until the article holds at least 300000 characters.
        for (int i = 0; article.size() < 300000; ++i)
            article += u"Linje "_s + QString::number(i) + u": Syd spillede 4H.\r\n"_s;
        Shown shown;
        shown.memo->SetText(article);
        const qsizetype kept = shown.memo->undoHistory().memory();
        QString changed = article;
        // Searching from offset 150000 changes a "4H" in the middle, so both the common start and
        // the common end of the old and new text are long.
        changed.replace(article.indexOf(u"4H"_s, 150000), 2, u"4♥"_s);
        {
            // Clear followed by SetText of the whole changed article forms one step. The undo
            // history still grows by less than 1024, so the step keeps only the part that differs,
            // not both texts.
            const ui::Memo::UndoStep step(*shown.memo);
            shown.memo->Clear();
            shown.memo->SetText(changed);
        }
        QVERIFY2(shown.memo->undoHistory().memory() - kept < 1024,
            qPrintable(QString::number(shown.memo->undoHistory().memory() - kept)));
        // Undo gives the whole article back, with the caret just after the two restored
        // characters.
        shown.memo->undo();
        QCOMPARE(shown.memo->Text(), article);
        // the caret after what was given back
        QCOMPARE(shown.memo->SelStart(), article.indexOf(u"4H"_s, 150000) + 2);
        shown.memo->redo();
        QCOMPARE(shown.memo->Text(), changed);
    }

    void theHistoryStaysWithinItsLimit()
    {
        Shown shown;
        // Caps the history's memory at 1024 × 1024.
        shown.memo->setUndoLimit(1024 * 1024);
        // texts with nothing in common: each step keeps the text it replaced and the new one
        const auto text = [](int n) -> QString {
            // 1000 lines of 48 copies of one letter plus CR LF, about 50000 characters, followed
            // by n. Neighbouring n use different letters, so they share almost nothing.
            return QString(QString(48, QChar(u'a' + n % 26)) + u"\r\n"_s).repeated(1000) + QString::number(n);
        };
        for (int n = 0; n < 40; ++n) {
            shown.memo->SetText(text(n));
            // The cap holds after every SetText, however many steps came before.
            QVERIFY(shown.memo->undoHistory().memory() <= 1024 * 1024);
        }
        int undone = 0;
        while (shown.memo->isUndoAvailable()) {
            shown.memo->undo();
            ++undone;
        }
        // the newest steps are there, the oldest are gone
        QVERIFY2(undone >= 4 && undone < 39, qPrintable(QString::number(undone)));
        // The last text set was text(39); each undo goes back one, so undo k times to reach
        // text(39 - k).
        QCOMPARE(shown.memo->Text(), text(39 - undone));
    }

    void undoFindsTheSavedText()
    {
        Shown shown;
        shown.memo->setFocus();
        QTest::keyClicks(shown.memo, u"ab"_s);
        // Marks "ab" as the saved text. Returning to it by undo or redo clears the modified flag,
        // and leaving it sets the flag again.
        shown.memo->document()->setModified(false);
        QTest::keyClicks(shown.memo, u"c"_s);
        QVERIFY(shown.memo->document()->isModified());
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), u"ab"_s);
        QVERIFY(!shown.memo->document()->isModified());
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(shown.memo->document()->isModified());
        QTest::keyClick(shown.memo, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!shown.memo->document()->isModified());
        // marked modified from outside: the saved text is no longer one of the history's
        shown.memo->document()->setModified(true);
        // Undo and redo lead back to "ab", yet the flag stays set once the document has been
        // marked modified from outside.
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(shown.memo, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(shown.memo->document()->isModified());
    }

    void theContextMenuUndoes()
    {
        Shown shown;
        shown.memo->setFocus();
        QTest::keyClicks(shown.memo, u"ab"_s);
        bool enabled = false;
        // the menu runs a loop of its own: it is answered, and closed whatever happens
        QTimer answer;
        // Checks every 10 ms for the menu that the event below opens. The check stops once a menu
        // is found, so it acts only once.
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            answer.stop();
            for (QAction *action : menu->actions()) {
                // Records whether the undo entry was enabled before pressing Return on it; the
                // result is checked after the menu has closed.
                if (action->objectName() == u"edit-undo") {
                    enabled = action->isEnabled();
                    menu->setActiveAction(action);
                }
            }
            QTest::keyClick(menu, Qt::Key_Return);
            menu->close();
        });
        answer.start();
        // If no menu ever appears or it stays open, any popup is closed after 5 seconds so the
        // test cannot hang.
        QTimer::singleShot(5000, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(5, 5), shown.memo->mapToGlobal(QPoint(5, 5)));
        // The menu is opened from the viewport. QVERIFY runs only after it has closed, and the
        // empty text shows that the entry really undid the typing.
        QApplication::sendEvent(shown.memo->viewport(), &event);
        QVERIFY(enabled);
        QCOMPARE(shown.memo->Text(), QString());
    }

    void insertBlockAtCaret_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret"); // SelStart, CR LF counted as two
        QTest::addColumn<QString>("after");
        const QStringList block { u"<pre>"_s, u"x"_s, u"</pre>"_s };
        // The caret at 9 stands on the empty line between the paragraphs. The block takes that
        // line's place and an empty line is kept before "Anden.".
        QTest::newRow("between two paragraphs, on the empty line")
            << u"Første.\r\n\r\nAnden."_s << 9 << u"Første.\r\n<pre>\r\nx\r\n</pre>\r\n\r\nAnden."_s;
        QTest::newRow("at the end of a line: a fresh line for the caret after the block")
            << u"ab\r\ncd"_s << 2 << u"ab\r\n<pre>\r\nx\r\n</pre>\r\n\r\ncd"_s;
        // Inside a line, the line is cut in two around the block and no empty line is added.
        QTest::newRow("inside a line: cut in two") << u"abcd"_s << 2 << u"ab\r\n<pre>\r\nx\r\n</pre>\r\ncd"_s;
        QTest::newRow("at the start of the text") << u"ab"_s << 0 << u"<pre>\r\nx\r\n</pre>\r\nab"_s;
        QTest::newRow("at the end of a text without a final break")
            << u"ab"_s << 2 << u"ab\r\n<pre>\r\nx\r\n</pre>\r\n"_s;
        QTest::newRow("empty article") << QString() << 0 << u"<pre>\r\nx\r\n</pre>\r\n"_s;
    }

    void insertBlockAtCaret()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, after);
        Shown shown;
        shown.memo->setFocus();
        shown.memo->SetText(before);
        // the caret where the test puts it, given as the text's offset
        QTextCursor cursor = shown.memo->textCursor();
        // Turns the text offset into a document position as select() does: offset 9 of the first
        // row has one CR LF before it, giving position 8.
        cursor.setPosition(caret - before.first(caret).count(u"\r\n"_s));
        shown.memo->setTextCursor(cursor);
        QCOMPARE(shown.memo->SelStart(), caret);

        shown.memo->InsertBlockAtCaret({ u"<pre>"_s, u"x"_s, u"</pre>"_s });

        QCOMPARE(shown.memo->Text(), after);
        // the caret after the block's last break, ready for the next sentence
        const qsizetype end = after.indexOf(u"</pre>\r\n"_s) + 8;
        QCOMPARE(shown.memo->SelStart(), end);
        QCOMPARE(shown.memo->SelLength(), 0);
        // The whole insertion, breaks included, is one undo step.
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), before);
    }

    // A block that comes after the writer has moved on goes where it was asked for; the writer's
    // selection stays on the same characters and nothing scrolls to the block.
    void insertBlockAtPlaceAskedFor()
    {
        Shown shown;
        shown.memo->setFocus();
        shown.memo->SetText(u"ab\r\ncd"_s);
        QTextCursor askedAt = shown.memo->textCursor();
        askedAt.setPosition(2); // after "ab"
        // SetSelection takes text offsets, so 4 to 6 is "cd" after the CR LF.
        shown.memo->SetSelection({ 4, 6 }); // "cd"

        shown.memo->InsertBlockAt(askedAt, { u"<pre>"_s, u"x"_s, u"</pre>"_s });

        QCOMPARE(shown.memo->Text(), u"ab\r\n<pre>\r\nx\r\n</pre>\r\n\r\ncd"_s); // as at the caret
        // The block moved "cd" further on, yet the selection still covers it.
        QCOMPARE(shown.memo->SelText(), u"cd"_s);
        QTest::keyClick(shown.memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.memo->Text(), u"ab\r\ncd"_s);
    }

    // A selection given as text offsets, CR LF counting two, lands on the same characters.
    void selectionByTextOffsets_data()
    {
        // SetSelection takes text offsets and GetSelection reads them back. An offset between CR
        // and LF reads back as the end of the line (3 becomes 2), and one past the end reads back
        // as 12, the text's length.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("readAnchor");
        QTest::addColumn<int>("readCaret");
        QTest::addColumn<QString>("selected");
        // the text is "ab\r\ncd\r\n\r\nef": offsets 0 a, 4 c, 8 the empty line, 10 e
        QTest::newRow("forwards across a break") << 1 << 5 << 1 << 5 << u"b\r\nc"_s;
        // A backwards selection keeps its direction: the anchor stays at 11 and the caret at 4.
        QTest::newRow("backwards: the caret before the anchor") << 11 << 4 << 11 << 4 << u"cd\r\n\r\ne"_s;
        QTest::newRow("the empty line") << 8 << 8 << 8 << 8 << QString();
        QTest::newRow("between CR and LF: the end of the line") << 3 << 3 << 2 << 2 << QString();
        QTest::newRow("past the end: the end") << 0 << 99 << 0 << 12 << u"ab\r\ncd\r\n\r\nef"_s;
        QTest::newRow("the last character") << 11 << 12 << 11 << 12 << u"f"_s;
    }

    void selectionByTextOffsets()
    {
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(int, readAnchor);
        QFETCH(int, readCaret);
        QFETCH(QString, selected);
        // The editor is never shown; offsets and selections need no layout.
        ui::Memo memo;
        memo.SetText(u"ab\r\ncd\r\n\r\nef"_s);
        memo.SetSelection({ anchor, caret });
        QCOMPARE(memo.GetSelection().anchor, readAnchor);
        QCOMPARE(memo.GetSelection().caret, readCaret);
        QCOMPARE(memo.SelText(), selected);
        // SelStart is the smaller end, whichever way the selection runs.
        QCOMPARE(memo.SelStart(), std::min(readAnchor, readCaret));
    }

    void appendKeepsTheTextBefore()
    {
        // a large article is only extended at its end
        QString article;
        // 20000 lines with a heart and a no-break space, ending with a break, so the appended
        // lines start on fresh lines.
        for (int i = 0; i < 20000; ++i)
            article += u"Linje "_s + QString::number(i) + u" med ♥ og \u00a0\r\n"_s;
        Shown shown;
        shown.memo->SetText(article);
        shown.memo->Lines().AddStrings({ u"<pre>"_s, QString(), u"</pre>"_s });
        // The old text comes back unchanged and each added line gets its own CR LF, the empty
        // middle line included.
        QCOMPARE(shown.memo->Text(), article + u"<pre>\r\n\r\n</pre>\r\n"_s);
    }

    void displayLineCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Lines() counts display lines: empty text has none, a final break adds no empty last
        // line, and empty lines inside the text count.
        QTest::newRow("empty text has none") << QString() << QStringList();
        QTest::newRow("x CR LF is one") << u"x\r\n"_s << QStringList { u"x"_s };
        QTest::newRow("x CR LF y is two") << u"x\r\ny"_s << QStringList { u"x"_s, u"y"_s };
        QTest::newRow("x CR LF y CR LF is two") << u"x\r\ny\r\n"_s << QStringList { u"x"_s, u"y"_s };
        QTest::newRow("inner empty lines count")
            << u"x\r\n\r\n\r\ny"_s << QStringList { u"x"_s, QString(), QString(), u"y"_s };
    }

    void displayLineCount()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Shown shown;
        shown.memo->SetText(text);
        QCOMPARE(shown.memo->Lines().Count(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(shown.memo->Lines()[i], lines[i]);
        // An index past either end gives an empty string rather than failing.
        QCOMPARE(shown.memo->Lines()[5], QString());
        QCOMPARE(shown.memo->Lines()[-1], QString());
    }

    void wideLinesWrapIntoSeveralDisplayLines()
    {
        Shown shown;
        const QString wide = u"♠ E K D B T 9 8 7 6 5 4 3 2 ♥ E K D B T 9 8 7 6 5 4 3 2 ♦ E K D B T 9 8 7 6"_s;
        shown.memo->SetText(u"kort\r\n"_s + wide + u"\r\nslut"_s);
        const int count = shown.memo->Lines().Count();
        // More than three lines shows that the wide line wraps into at least two display lines at
        // the editor's 273-pixel width.
        QVERIFY2(count > 3, qPrintable(QString::number(count)));
        QCOMPARE(shown.memo->Lines()[0], u"kort"_s);
        QCOMPARE(shown.memo->Lines()[count - 1], u"slut"_s);
        // the soft breaks are not part of the text: the display lines give the line back whole
        QCOMPARE(joined(*shown.memo), u"kort"_s + wide + u"slut"_s);

        // a wider editor cuts fewer lines
        shown.memo->resize(2000, 465);
        // At 2000 pixels wide the wide line fits, leaving one display line per line of text.
        QCOMPARE(shown.memo->Lines().Count(), 3);
    }

    void displayLinesBeforeTheEditorIsShown()
    {
        const QString wide = QString(u"abc "_s).repeated(60);
        Shown reference;
        reference.memo->SetText(wide);
        const int shownCount = reference.memo->Lines().Count();

        QWidget hidden;
        // Same geometry and scroll bar policies as Shown, but the window is never shown. The count
        // still matches, so Lines() lays out for the widget's width even before it is shown.
        auto *memo = new ui::Memo(&hidden);
        memo->setGeometry(10, 10, 273, 465);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->SetText(wide);
        QCOMPARE(memo->Lines().Count(), shownCount);
    }

    void displayLineIsCutAt4096()
    {
        Shown shown;
        shown.memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        shown.memo->SetText(QString(5000, u'x'));
        QCOMPARE(shown.memo->Lines().Count(), 1);
        // Without wrapping, a 5000-character line is one display line, cut at 4096 characters.
        QCOMPARE(shown.memo->Lines()[0].size(), 4096);
    }

    void selectionCountsCrLfAsTwo_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("selText");
        // the text is "ab" CR LF "cd" CR LF "ef"; in the document a break is one position
        QTest::newRow("across a break, dragged forwards") << 1 << 4 << 1 << 4 << u"b\r\nc"_s;
        QTest::newRow("across a break, dragged backwards") << 4 << 1 << 1 << 4 << u"b\r\nc"_s;
        // Document position 6 is e, since a break is one position there (a b ¶ c d ¶). In the
        // text, CR LF counts two, so SelStart is 8.
        QTest::newRow("caret at the start of the third line") << 6 << 6 << 8 << 0 << QString();
        // Document positions 2 to 3 cover just the break, which the text reads as two characters.
        QTest::newRow("just the break") << 2 << 3 << 2 << 2 << u"\r\n"_s;
        QTest::newRow("everything") << 0 << 8 << 0 << 10 << u"ab\r\ncd\r\nef"_s;
    }

    void selectionCountsCrLfAsTwo()
    {
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, selText);
        ui::Memo memo;
        memo.SetText(u"ab\r\ncd\r\nef"_s);
        QTextCursor cursor(memo.document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        QCOMPARE(memo.SelStart(), selStart);
        QCOMPARE(memo.SelLength(), selLength);
        QCOMPARE(memo.SelText(), selText);
        // SelStart and SelLength are text offsets, so they cut SelText straight out of Text().
        QCOMPARE(memo.SelText(), memo.Text().mid(selStart, selLength));
    }

    void setFocusFailsOnAHiddenPage()
    {
        Shown shown;
        shown.memo->hide();
        try {
            // Throws Failure while the editor is hidden; once it is shown again, SetFocus gives it
            // the window's focus.
            shown.memo->SetFocus();
            QFAIL("SetFocus did not fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.message(), u"Cannot focus a disabled or invisible window"_s);
        }
        shown.memo->show();
        shown.memo->SetFocus();
        QCOMPARE(shown.window.focusWidget(), shown.memo);
    }

    void ctrlAReachesTheKeyPressHook()
    {
        Shown shown;
        QList<QChar> seen;
        // The handler gets each key as a character it can change by reference. Ctrl+A arrives as
        // control character 1; here the handler selects everything and sets the key to 0.
        shown.memo->setKeyPressHandler([&](ui::Memo &sender, QChar &key) {
            seen << key;
            if (key == QChar(1)) {
                sender.SelectAll();
                key = QChar(0);
            }
        });
        shown.memo->SetText(u"ab\r\ncd"_s);
        shown.memo->setFocus();
        QTest::keyClick(shown.memo, Qt::Key_A, Qt::ControlModifier);
        // Only Ctrl+A was seen, the text is unchanged and all of it is selected.
        QCOMPARE(seen, QList<QChar> { QChar(1) });
        QCOMPARE(shown.memo->Text(), u"ab\r\ncd"_s);
        QCOMPARE(shown.memo->SelText(), u"ab\r\ncd"_s);

        // The typed x replaces the whole selection and reaches the handler as 'x'.
        QTest::keyClick(shown.memo, Qt::Key_X);
        QCOMPARE(seen.last(), QChar(u'x'));
        QCOMPARE(shown.memo->Text(), u"x"_s);
    }

    void shiftEnterIsAPlainBreak()
    {
        Shown shown;
        shown.memo->setFocus();
        QTest::keyClicks(shown.memo, u"a"_s);
        // Shift+Return writes the same CR LF break as a plain Return.
        QTest::keyClick(shown.memo, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(shown.memo, u"b"_s);
        QCOMPARE(shown.memo->Text(), u"a\r\nb"_s);
    }

    void copyToClipboard()
    {
        Shown shown;
        QGuiApplication::clipboard()->setText(u"before"_s);
        shown.memo->SetText(u"ab\r\ncd"_s);
        shown.memo->CopyToClipboard(); // nothing selected: the clipboard keeps its text
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
        shown.memo->SelectAll();
        shown.memo->CopyToClipboard();
        // The copy carries the CR LF breaks as Text() gives them.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"ab\r\ncd"_s);
    }

    void clipboardTextEndsAtNulAndCanFailToOpen()
    {
        // The explicit length of 5 keeps the NUL inside the string, and AsText returns only what
        // comes before it.
        QGuiApplication::clipboard()->setText(QStringView(u"ab\0cd", 5).toString());
        QCOMPARE(ui::Clipboard::AsText(), u"ab"_s);
        // While an open failure is simulated, AsText throws Failure with the given reason after
        // "Cannot open clipboard: ".
        ui::Clipboard::simulateOpenFailure(u"Adgang nægtet"_s);
        try {
            ui::Clipboard::AsText();
            QFAIL("reading did not fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.message(), u"Cannot open clipboard: Adgang nægtet"_s);
        }
        // std::nullopt ends the simulation, so later reads work again.
        ui::Clipboard::simulateOpenFailure(std::nullopt);
        QCOMPARE(ui::Clipboard::AsText(), u"ab"_s);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestMemo)
#include "tst_memo.moc"
