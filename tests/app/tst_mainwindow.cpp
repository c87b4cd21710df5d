// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowtest.h"
#include "handimport/candidates.h"
#include "support/guitest.h"
#include "text/editorappend.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Collects the captions of the tabs the bar currently shows, in bar order, skipping hidden tabs,
// so the tests can check which pages a user can reach.
QStringList visibleTabs(ui::PageControl *pages)
{
    QStringList captions;
    for (int i = 0; i < pages->tabBar()->count(); ++i) {
        if (pages->tabBar()->isTabVisible(i))
            captions << pages->tabBar()->tabText(i);
    }
    return captions;
}

// Sends one key press and release to the widget, with no modifier unless one is given.
void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

} // namespace

class TestMainWindow : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void windowProperties()
    {
        QCOMPARE(form->windowTitle(), u"Vedholt (2021-08-22)"_s);
        QCOMPARE(form->centralWidget()->size(), QSize(571, 934));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(form->minimumSize(), form->maximumSize()); // fixed size
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->font().pixelSize(), 13);
        QCOMPARE(QFontInfo(form->font()).family(), u"Tahoma"_s);
        // Courier New resolves to a metrically compatible face through fontconfig
        QCOMPARE(form->Memo2->font().family(), u"Courier New"_s);
        // The family name alone is not enough, because fontconfig may substitute a face; the
        // resolved face must also be fixed-pitch.
        QVERIFY(QFontInfo(form->Memo2->font()).fixedPitch());
        QCOMPARE(form->Memo2->font().pixelSize(), 13);
        QCOMPARE(form->Memo4->font().pixelSize(), 11);
        QCOMPARE(form->Label9->font().pixelSize(), 16);
    }

    void pagesAtStart()
    {
        // Only the "Import" tab is visible on the outer control, and only "Tekst" and "Diagram" on
        // the inner one; the other pages exist but their tabs are hidden.
        QCOMPARE(visibleTabs(form->PageControl1), QStringList { u"Import"_s });
        QCOMPARE(visibleTabs(form->PageControl2), (QStringList { u"Tekst"_s, u"Diagram"_s }));
        QCOMPARE(form->PageControl1->activePage(), form->TabSheet1);
        QCOMPARE(form->PageControl2->activePage(), form->TabSheet12);
        QCOMPARE(form->TabSheet1->size(), QSize(563, 903));
        QCOMPARE(form->TabSheet12->size(), QSize(555, 872));
        // on a screen with room for the window no page scrolls
        for (const QScrollBar *bar : form->findChildren<QScrollBar *>()) {
            // A QScrollArea puts its scroll bars in a container inside the area, so the
            // grandparent is the page's scroll area. Editors are QAbstractScrollArea but not
            // QScrollArea, so their bars are skipped.
            if (qobject_cast<QScrollArea *>(bar->parentWidget()->parentWidget())) // a page's, not an editor's
                QVERIFY(!bar->isVisible());
        }
        QVERIFY(form->Edit17->isVisible());
        QVERIFY(!form->Memo2->isVisible());
        QVERIFY(!form->Memo4->isVisible());
        // the program cannot select a page whose tab is hidden either
        form->PageControl2->setActivePage(form->TabSheet4);
        QCOMPARE(form->PageControl2->activePage(), form->TabSheet12);
        // At start, keyboard focus is on the outer tab strip; the Tab-order tests below start from
        // it.
        QCOMPARE(QApplication::focusWidget(), form->PageControl1->tabBar());
    }

    void initialTexts()
    {
        QCOMPARE(form->Edit37->Text(), u"Spil nummer"_s);
        QCOMPARE(form->Edit38->Text(), u"Giver/zone"_s);
        // The twenty edits returned by dealEdit for 17 through 36 all start empty.
        for (int n = 17; n <= 36; ++n)
            QCOMPARE(form->dealEdit(n)->Text(), QString());
        QCOMPARE(form->Memo2->Text(), QString());
        QCOMPARE(form->Memo4->Text(), u"Memo4\r\n"_s);
        QCOMPARE(form->Memo5->Text(), u"Afventer programmering\r\n"_s);
        QCOMPARE(form->Memo6->Text(), u"Afventer programmering\r\n"_s);
        const QString instructions = form->Memo1->Text();
        QVERIFY(instructions.startsWith(
            u"Indsæt kortfordeling/hånd/NS/ØV\r\nIalt 4, 8, 12 eller 16 linier\r\n"_s));
        QVERIFY(instructions.contains(u"\r\nAlle andre linier fjernes. Blanke linier dog \r\n"_s));
        QVERIFY(instructions.endsWith(u"\r\nTryk Konvertér\r\n\r\n"_s));
        // Ten CRLF pairs in all, with the final blank line included, so no line has been added or
        // dropped between the checked start, middle and end.
        QCOMPARE(instructions.count(u"\r\n"_s), 10);
        // Only the first and last of the sixteen edits are checked; each holds a caption of the
        // form EditN.
        QCOMPARE(form->journalistEdits[0]->Text(), u"Edit1"_s);
        QCOMPARE(form->journalistEdits[15]->Text(), u"Edit16"_s);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        // Each expected rectangle is in the coordinates of the control's own parent. Memo1's x of
        // 679 is past the outer page's width of 563.
        QTest::newRow("Memo1 beyond the right edge") << u"Memo1"_s << QRect(679, 22, 273, 465);
        QTest::newRow("Button2 beneath the inner pages") << u"Button2"_s << QRect(334, 792, 75, 25);
        QTest::newRow("Button5") << u"Button5"_s << QRect(575, 524, 177, 25);
        QTest::newRow("Button11") << u"Button11"_s << QRect(0, 10, 137, 25);
        QTest::newRow("Button12") << u"Button12"_s << QRect(143, 41, 176, 25);
        QTest::newRow("Memo2 below its panel") << u"Memo2"_s << QRect(0, 81, 555, 791);
        QTest::newRow("Panel3") << u"Panel3"_s << QRect(57, 57, 433, 155);
        QTest::newRow("Panel1") << u"Panel1"_s << QRect(69, 209, 421, 654);
        QTest::newRow("Button8") << u"Button8"_s << QRect(0, 16, 163, 25);
        QTest::newRow("Edit33") << u"Edit33"_s << QRect(95, 16, 271, 24);
        QTest::newRow("Edit37") << u"Edit37"_s << QRect(16, 16, 94, 24);
        QTest::newRow("Edit21 West spades") << u"Edit21"_s << QRect(32, 133, 108, 24);
        QTest::newRow("Edit28 East clubs") << u"Edit28"_s << QRect(281, 221, 121, 24);
        QTest::newRow("Edit32 South clubs") << u"Edit32"_s << QRect(146, 343, 121, 24);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        const QHash<QString, QWidget *> controls {
            { u"Memo1"_s, form->Memo1 },
            { u"Button2"_s, form->Button2 },
            { u"Button5"_s, form->Button5 },
            { u"Button11"_s, form->Button11 },
            { u"Button12"_s, form->Button12 },
            { u"Memo2"_s, form->Memo2 },
            { u"Panel3"_s, form->Panel3 },
            { u"Panel1"_s, form->Panel1 },
            { u"Button8"_s, form->Button8 },
            { u"Edit33"_s, form->Edit33 },
            { u"Edit37"_s, form->Edit37 },
            { u"Edit21"_s, form->Edit21 },
            { u"Edit28"_s, form->Edit28 },
            { u"Edit32"_s, form->Edit32 },
        };
        // The row's name is looked up in the table above, so a data row may only name controls
        // listed there.
        QCOMPARE(controls.value(name)->geometry(), expected);
    }

    void importControlsAreOutOfTheMousesReach()
    {
        for (QWidget *control : { static_cast<QWidget *>(form->Memo1), static_cast<QWidget *>(form->Button1),
                 static_cast<QWidget *>(form->Button3), static_cast<QWidget *>(form->Button4),
                 static_cast<QWidget *>(form->Button5) }) {
            QVERIFY(control->isVisible());
            // A left edge at or past the page's width puts the control outside the area the user
            // can see or click.
            QVERIFY(control->x() >= form->TabSheet1->width());
        }
        // Button2 lies beneath the inner page control, which is created after it
        QVERIFY(form->PageControl2->geometry().contains(form->Button2->geometry()));
        // The inner page control covers Button2, so a hit test at the button's centre finds a
        // widget other than the button.
        QCOMPARE(form->TabSheet1->childAt(form->Button2->geometry().center()) == form->Button2, false);
        QVERIFY(!form->Button9->isVisible());
        QVERIFY(!form->Button10->isVisible());
    }

    void tabFromTheOuterStripReachesTheImportEditor()
    {
        press(form->PageControl1->tabBar(), Qt::Key_Tab);
        // Tab from the outer strip skips the hidden-looking controls' order start and lands in
        // Memo1 first.
        QCOMPARE(QApplication::focusWidget(), form->Memo1);
    }

    void shiftTabFromTheInnerStripWalksTheImportButtons()
    {
        form->PageControl2->tabBar()->setFocus();
        // Walking backwards from the inner strip reaches the import buttons in reverse creation
        // order, Button2 included, and then Memo1.
        const QList<QWidget *> expected { form->Button5, form->Button4, form->Button3, form->Button1,
            form->Button2, form->Memo1 };
        for (QWidget *next : expected) {
            press(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void spaceAndEnterPressTheUnseenButtons_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Enter") << Qt::Key_Return;
    }

    void spaceAndEnterPressTheUnseenButtons()
    {
        QFETCH(Qt::Key, key);
        form->PageControl2->tabBar()->setFocus();
        // One Backtab from the inner strip reaches Button5, so the user can reach it by keyboard
        // even though the mouse cannot.
        press(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Button5);

        // "Find kandidat" appends what the candidate search finds in the import editor's lines
        QStringList found;
        // Builds the expected result with the same candidate search and append helper, applied to
        // every line of Memo1's starting text.
        for (int i = 0; i < form->Memo1->Lines().Count(); ++i) {
            if (const auto line = handimport::FindCandidateLine(form->Memo1->Lines()[i]))
                found << *line;
        }
        // The starting text must hold at least one candidate, otherwise the comparison below would
        // pass with an empty result.
        QVERIFY(!found.isEmpty());
        QTest::keyClick(form->Button5, key);
        QCOMPARE(form->Memo2->Text(), text::AppendLines(QString(), found));
    }

    void tabWalksTheDiagramPage()
    {
        form->PageControl2->tabBar()->setFocus();
        QList<QWidget *> expected;
        for (int n = 17; n <= 32; ++n)
            expected << form->dealEdit(n);
        expected << form->Edit37 << form->Edit38 << form->Button8 << form->Edit33 << form->Edit34
                 << form->Edit35 << form->Edit36 << form->Edit39 << form->Edit40 << form->showNorth
                 << form->showEast << form->showSouth << form->showWest << form->PageControl1->tabBar();
        for (QWidget *next : expected) {
            press(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void tabInTheEditorsIsACharacter_data()
    {
        QTest::addColumn<bool>("importEditor");
        QTest::newRow("article") << false;
        QTest::newRow("import editor") << true;
    }

    void tabInTheEditorsIsACharacter()
    {
        QFETCH(bool, importEditor);
        // The article editor Memo2 sits on TabSheet3, which is not active at start, so its page
        // must be shown before it can take focus.
        if (!importEditor)
            form->PageControl2->setActivePage(form->TabSheet3);
        ui::Memo *memo = importEditor ? form->Memo1 : form->Memo2;
        memo->SetText(QString());
        memo->SetFocus();
        press(memo, Qt::Key_Tab);
        // Tab goes into the text as a character, and focus stays on the editor instead of moving
        // to the next control.
        QCOMPARE(memo->Text(), u"\t"_s);
        QCOMPARE(QApplication::focusWidget(), memo);
    }

    void ctrlASelectsAllAndInsertsNothing_data()
    {
        QTest::addColumn<bool>("importEditor");
        QTest::addColumn<QString>("text");
        QTest::newRow("article") << false << u"Syd spillede 4♠\r\nslut"_s;
        QTest::newRow("empty article") << false << QString();
        QTest::newRow("import editor") << true << u"♠ A K 10 5\r\n"_s;
        QTest::newRow("empty import editor") << true << QString();
    }

    void ctrlASelectsAllAndInsertsNothing()
    {
        QFETCH(bool, importEditor);
        QFETCH(QString, text);
        if (!importEditor)
            form->PageControl2->setActivePage(form->TabSheet3);
        ui::Memo *memo = importEditor ? form->Memo1 : form->Memo2;
        memo->SetText(text);
        memo->SetFocus();
        // Ctrl+A must select all the text without typing an "a". On empty text the selection is 0
        // long.
        press(memo, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(memo->Text(), text);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), text.size());
    }

    void enteringGiverZone_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("box");
        const QString untouched = u"Giver/zone"_s;
        // Every row is added twice, once for leaving Edit37 with Tab and once for clicking Edit38,
        // so both ways of entering the field run the same cases.
        for (const bool byClick : { false, true }) {
            const char *way = byClick ? "click" : "Tab";
            // Board 14 gives East dealer with no side vulnerable.
            QTest::addRow("board 14 by %s", way) << u"14"_s << byClick << u"Ø/Ingen"_s << QString();
            QTest::addRow("leading blanks by %s", way) << u"  5"_s << byClick << u"N/NS"_s << QString();
            // "$10" is read as hexadecimal 16, which gives West dealer with East-West vulnerable.
            QTest::addRow("hexadecimal by %s", way) << u"$10"_s << byClick << u"V/ØV"_s << QString();
            // The deal pattern repeats every 32 boards, so 33 gives the same as board 1.
            QTest::addRow("board 33 restarts by %s", way) << u"33"_s << byClick << u"N/Ingen"_s << QString();
            // Zero and negative numbers parse but leave the field as it was, and show no error
            // box.
            QTest::addRow("board 0 by %s", way) << u"0"_s << byClick << untouched << QString();
            QTest::addRow("negative board by %s", way) << u"-5"_s << byClick << untouched << QString();
            // no board number: nothing to work out, and no box
            QTest::addRow("empty board by %s", way) << QString() << byClick << untouched << QString();
            QTest::addRow("blanks only by %s", way) << u"   "_s << byClick << untouched << QString();
            // Leading blanks are accepted but a trailing blank is not. The error box quotes the
            // input as typed.
            QTest::addRow("trailing blank by %s", way)
                << u"5 "_s << byClick << untouched << u"'5 ' is not a valid integer value."_s;
            QTest::addRow("the prompt by %s", way) << u"Spil nummer"_s << byClick << untouched
                                                   << u"'Spil nummer' is not a valid integer value."_s;
        }
    }

    void enteringGiverZone()
    {
        QFETCH(QString, board);
        QFETCH(bool, byClick);
        QFETCH(QString, expected);
        QFETCH(QString, box);
        // setText does not move focus, so the field is only filled in when Edit38 is entered.
        form->Edit37->setText(board);
        if (byClick) {
            QTest::mouseClick(form->Edit38, Qt::LeftButton);
        } else {
            form->Edit37->setFocus();
            press(form->Edit37, Qt::Key_Tab);
        }
        // Focus reaches Edit38 even when an error box is raised; the boxes are recorded instead of
        // shown.
        QCOMPARE(QApplication::focusWidget(), form->Edit38);
        QCOMPARE(form->Edit38->Text(), expected);
        if (box.isEmpty()) {
            // No message box may be raised for rows that expect none.
            QVERIFY(boxes->boxes.isEmpty());
        } else {
            QCOMPARE(boxes->boxes.size(), 1);
            QCOMPARE(boxes->boxes.first().icon, QMessageBox::Critical);
            QCOMPARE(boxes->boxes.first().title, u"Vedholt"_s);
            QCOMPARE(boxes->boxes.first().text, box);
        }
    }

    // A dealer typed into Edit38 by hand must survive leaving the field, and is only overwritten
    // when the field is entered again.
    void typedDealerSurvivesUntilTheFieldIsEnteredAgain()
    {
        form->Edit37->setText(u"4"_s);
        QTest::mouseClick(form->Edit38, Qt::LeftButton);
        // Board 4 gives West dealer with both sides vulnerable.
        QCOMPARE(form->Edit38->Text(), u"V/Alle"_s);
        form->Edit38->selectAll();
        QTest::keyClicks(form->Edit38, u"S/NS"_s);
        QCOMPARE(form->Edit38->Text(), u"S/NS"_s);
        form->Edit37->setFocus();
        // Focusing Edit37 alone leaves the typed value untouched.
        QCOMPARE(form->Edit38->Text(), u"S/NS"_s);
        press(form->Edit37, Qt::Key_Tab);
        // Tabbing from Edit37 into Edit38 recomputes the value from board 4 and replaces the typed
        // one.
        QCOMPARE(form->Edit38->Text(), u"V/Alle"_s);
    }
};

// Expands to the test program's main function, which runs every private slot of TestMainWindow as
// a test.
VEDHOLT_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
