// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The article commands of the "Tekst" page and the unseen "Memo2Clear", driven through the window:
// selections made with the keyboard, buttons clicked or pressed with Space.

#include "app/windowtest.h"
#include "article/preformat.h"
#include "article/suitsymbols.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTabBar>

#include <memory>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// A short article mixing holdings, bids and Danish words, without a final break.
const QString suitLettersArticle = u"Syd spillede 4S, og Nord havde SEK53.\r\n"
                                   u"S E K 5 3\r\n"
                                   u"Vest: H D 7 4 og R10\r\n"
                                   u"S V N Ø\r\n"
                                   u"Hjerter blev 2H efter 1K, SKAL vi sige."_s;

// Bids after a spot digit and holdings become symbols; "Syd", "Hjerter" and the honours stay; the
// line holding "V" keeps its first letter; "SKAL" is taken for a spade holding because "K" is an
// honour letter. Every line comes back with CR LF, the last one too.
const QString suitSymbolsArticle = u"Syd spillede 4♠, og Nord havde ♠EK53.\r\n"
                                   u"♠ E K 5 3\r\n"
                                   u"Vest: H D 7 4 og ♦10\r\n"
                                   u"S V N Ø\r\n"
                                   u"Hjerter blev 2♥ efter 1♣, ♠KAL vi sige.\r\n"_s;

const QString threeLines = u"Første linie\r\nAnden linie\r\nTredje linie"_s;

void pressRepeatedly(
    QWidget *widget, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(widget, key, modifiers);
}

} // namespace

class TestArticleCommands : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void insertSuitSymbols_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("expected");

        QTest::newRow("holdings, bids and Danish words") << suitLettersArticle << suitSymbolsArticle;
        QTest::newRow("empty article stays empty") << QString() << QString();
    }

    void insertSuitSymbols()
    {
        QFETCH(QString, article);
        QFETCH(QString, expected);

        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(article);
        QTest::mouseClick(form->Button13, Qt::LeftButton);
        QCOMPARE(form->Memo2->Text(), expected);
        QCOMPARE(form->Memo2->Text(), article::InsertSuitSymbols(article));
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void wrapKeyboardSelection_data()
    {
        QTest::addColumn<int>("caretMoves"); // Right presses from the start before selecting
        QTest::addColumn<Qt::Key>("selectKey");
        QTest::addColumn<int>("selectPresses"); // with Shift held
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");

        // "linie", the first break and "A": the break is one caret step but two characters.
        const QString acrossFirstBreak
            = u"Første \r\n<pre>\r\nlinie\r\nA\r\n</pre>\r\nnden linie\r\nTredje linie\r\n"_s;
        QTest::newRow("Shift+Right across a line break")
            << 7 << Qt::Key_Right << 7 << 7 << 8 << acrossFirstBreak;
        QTest::newRow("Shift+Left across a line break")
            << 14 << Qt::Key_Left << 7 << 7 << 8 << acrossFirstBreak;
        // The selected line's own break stays in it and shows as an empty line before "</pre>".
        QTest::newRow("whole line with its break")
            << 13 << Qt::Key_Right << 12 << 14 << 13
            << u"Første linie\r\n\r\n<pre>\r\nAnden linie\r\n\r\n</pre>\r\nTredje linie\r\n"_s;
        QTest::newRow("Shift+Left from the end over two breaks")
            << 37 << Qt::Key_Left << 22 << 16 << 23
            << u"Første linie\r\nAn\r\n<pre>\r\nden linie\r\nTredje linie\r\n</pre>\r\n\r\n"_s;
        QTest::newRow("no selection splits the caret's line")
            << 3 << Qt::Key_Right << 0 << 3 << 0
            << u"Før\r\n<pre>\r\n</pre>\r\nste linie\r\nAnden linie\r\nTredje linie\r\n"_s;
    }

    void wrapKeyboardSelection()
    {
        QFETCH(int, caretMoves);
        QFETCH(Qt::Key, selectKey);
        QFETCH(int, selectPresses);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);

        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(threeLines);
        form->Memo2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Memo2, Qt::Key_Home, Qt::ControlModifier);
        pressRepeatedly(form->Memo2, Qt::Key_Right, caretMoves);
        pressRepeatedly(form->Memo2, selectKey, selectPresses, Qt::ShiftModifier);
        QCOMPARE(form->Memo2->SelStart(), selStart);
        QCOMPARE(form->Memo2->SelLength(), selLength);

        QTest::mouseClick(form->Button14, Qt::LeftButton);
        QCOMPARE(form->Memo2->Text(), expected);
        QCOMPARE(form->Memo2->Text(), article::WrapSelectionInPre(threeLines, selStart, selLength));
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        // The block is appended to the emptied editor, so the user goes on typing after its text.
        QCOMPARE(form->Memo2->SelStart(), expected.size());
        QCOMPARE(form->Memo2->SelLength(), 0);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void wrapAll_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("expected");

        QTest::newRow("earlier block keeps its lines, loses its markers")
            << u"x\r\n<pre>\r\ny\r\n</pre>"_s << u"<pre>\r\nx\r\ny\r\n</pre>\r\n"_s;
        QTest::newRow("marker inside a longer line drops the whole line")
            << u"[diagram=]\r\nN\r\n[=diagram]\r\ntekst <pre> her\r\n"_s << u"<pre>\r\nN\r\n</pre>\r\n"_s;
        QTest::newRow("empty article gives an empty block") << QString() << u"<pre>\r\n</pre>\r\n"_s;
    }

    void wrapAll()
    {
        QFETCH(QString, article);
        QFETCH(QString, expected);

        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(article);
        QTest::mouseClick(form->Button15, Qt::LeftButton);
        QCOMPARE(form->Memo2->Text(), expected);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A click on a command leaves the keyboard in the article: the sentence typed next lands there, at
    // the caret the command left, and neither Space nor Enter presses the button again.
    void clickLeavesTheKeyboardInTheArticle_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("article"); // the caret at its end
        QTest::addColumn<QString>("commanded"); // the article after the command; empty for the diagram
        QTest::addColumn<int>("caret"); // where the command leaves the caret; -1 the end
        QTest::newRow("Indsæt diagram: the caret after the diagram")
            << u"Button11"_s << u"Syd spiller"_s << QString() << -1;
        QTest::newRow("Indsæt korttegn: the caret where it was")
            << u"Button13"_s << u"Syd spiller 4S"_s << u"Syd spiller 4♠\r\n"_s << 14;
        QTest::newRow("Præformattér markeret tekst: the caret after the block")
            << u"Button14"_s << u"Syd spiller"_s << u"Syd spiller\r\n<pre>\r\n</pre>\r\n\r\n"_s << -1;
        QTest::newRow("Præformattér alt: the caret by the same letter, inside the block")
            << u"Button15"_s << u"Syd spiller"_s << u"<pre>\r\nSyd spiller\r\n</pre>\r\n"_s << 18;
        QTest::newRow("Send html-kode til clipboard: the article as it was")
            << u"Button12"_s << u"Syd spiller"_s << u"Syd spiller"_s << 11;
    }

    void clickLeavesTheKeyboardInTheArticle()
    {
        QFETCH(QString, button);
        QFETCH(QString, article);
        QFETCH(QString, commanded);
        QFETCH(int, caret);
        const QHash<QString, ui::Button *> commands { { u"Button11"_s, form->Button11 },
            { u"Button13"_s, form->Button13 }, { u"Button14"_s, form->Button14 },
            { u"Button15"_s, form->Button15 }, { u"Button12"_s, form->Button12 } };
        ui::Button *command = commands.value(button);
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(article);
        QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton);
        QTest::keyClick(form->Memo2, Qt::Key_End, Qt::ControlModifier);
        // the keyboard on the tab strip, as a click on "Tekst" leaves it, before the command is clicked
        form->PageControl2->tabBar()->setFocus(Qt::MouseFocusReason);
        QSignalSpy clicked(command, &QPushButton::clicked);

        QTest::mouseClick(command, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        QString afterCommand = form->Memo2->Text();
        if (commanded.isEmpty()) // the diagram appended on a line of its own
            QVERIFY(afterCommand.startsWith(article + u"\r\n<pre>\r\n"_s));
        else
            QCOMPARE(afterCommand, commanded);
        QCOMPARE(form->Memo2->SelStart(), caret < 0 ? afterCommand.size() : caret);
        QCOMPARE(form->Memo2->SelLength(), 0);
        if (button == u"Button12"_s)
            QCOMPARE(QGuiApplication::clipboard()->text(), u"Syd spiller<br>\r\n"_s);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), u"Næste sætning."_s);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(form->Memo2->Text(),
            afterCommand.insert(caret < 0 ? afterCommand.size() : caret, u" \r\nNæste sætning."_s));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Tab still reaches the commands, and Space presses the one it reached, which keeps the keyboard.
    void keyboardReachesAndPressesTheCommands()
    {
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(u"Syd spiller 4S"_s);
        testing::clickTab(form->PageControl1, u"Import"_s);
        // Backwards from the outer strip: the last command first, as the page's order ends with it.
        const QList<ui::Button *> expected { form->Button12, form->Button15, form->Button14, form->Button13 };
        for (ui::Button *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(form->Button13, Qt::Key_Space);
        QCOMPARE(form->Memo2->Text(), u"Syd spiller 4♠\r\n"_s);
        QCOMPARE(QApplication::focusWidget(), form->Button13);
        QTest::keyClick(form->Button13, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Button11);
        QTest::keyClick(form->Button11, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button13);
    }

    void memo2ClearFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QStringList>("boxTexts");
        QTest::addColumn<bool>("editorFocused");

        // The editor is emptied before the focus step fails on its hidden page.
        QTest::newRow("Diagram showing: error box and an empty article")
            << u"Diagram"_s << threeLines << QStringList { u"Cannot focus a disabled or invisible window."_s }
            << false;
        QTest::newRow("Tekst showing: empty focused editor")
            << u"Tekst"_s << threeLines << QStringList {} << true;
        QTest::newRow("Tekst showing, already empty") << u"Tekst"_s << QString() << QStringList {} << true;
    }

    void memo2ClearFromTheKeyboard()
    {
        QFETCH(QString, page);
        QFETCH(QString, article);
        QFETCH(QStringList, boxTexts);
        QFETCH(bool, editorFocused);

        testing::clickTab(form->PageControl2, page);
        form->Memo2->SetText(article);

        // The button lies beyond the window's edge: only Shift+Tab from the inner tab strip gets there.
        QTabBar *innerTabs = form->PageControl2->tabBar();
        innerTabs->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), innerTabs);
        for (QWidget *expected : { static_cast<QWidget *>(form->Button5),
                 static_cast<QWidget *>(form->Button4), static_cast<QWidget *>(form->Button3) }) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        QCOMPARE(form->Button3->text(), u"Memo2Clear"_s);
        QTest::keyClick(form->Button3, Qt::Key_Space);

        QCOMPARE(form->Memo2->Text(), QString());
        QStringList shown;
        for (const testing::RecordedBox &box : std::as_const(boxes->boxes)) {
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.title, u"Vedholt"_s);
            shown << box.text;
        }
        QCOMPARE(shown, boxTexts);
        QCOMPARE(QApplication::focusWidget(),
            editorFocused ? static_cast<QWidget *>(form->Memo2) : static_cast<QWidget *>(form->Button3));
    }
};

VEDHOLT_GUI_TEST_MAIN(TestArticleCommands)
#include "tst_articlecommands.moc"
