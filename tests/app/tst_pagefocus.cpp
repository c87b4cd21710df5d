// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Page switches, the menu bar and the focus in the main window, driven by real key and mouse events:
// the focus coming back to "Giver/zone" never counts as entering it, and a click on a tab leaves the
// keyboard on that strip.

#include "app/windowtest.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextCursor>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// The user's own dealer and vulnerability, typed over what the board number gave.
void typeOwnDealerVulnerability(ui::Edit *field)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, u"N/NS"_s);
}

} // namespace

class TestPageFocus : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // The focus comes back to "Giver/zone" by a route that is no entering: its text stays, and a board
    // number that does not parse brings no error box.
    void focusComingBackLeavesGiverZone_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("boxesOnEntering");
        QTest::newRow("board 7, Tekst and back") << u"7"_s << u"pages"_s << 0;
        QTest::newRow("the prompt, Tekst and back") << u"Spil nummer"_s << u"pages"_s << 1;
        QTest::newRow("a trailing blank, Tekst and back") << u"12 "_s << u"pages"_s << 1;
        QTest::newRow("board 7, Alt and Esc") << u"7"_s << u"menu bar"_s << 0;
        QTest::newRow("the prompt, Alt and Esc") << u"Spil nummer"_s << u"menu bar"_s << 1;
        QTest::newRow("board 7, outer page by program and back") << u"7"_s << u"outer"_s << 0;
    }

    void focusComingBackLeavesGiverZone()
    {
        QFETCH(QString, board);
        QFETCH(QString, route);
        QFETCH(int, boxesOnEntering);
        form->Edit37->SetText(board);
        typeOwnDealerVulnerability(form->Edit38);
        QCOMPARE(boxes->boxes.size(), boxesOnEntering);
        QCOMPARE(form->Edit38->Text(), u"N/NS"_s);
        QCOMPARE(QApplication::focusWidget(), form->Edit38);

        if (route == u"pages") {
            testing::clickTab(form->PageControl2, u"Tekst"_s);
            QCOMPARE(form->PageControl2->activePage(), form->TabSheet3);
            QCOMPARE(QApplication::focusWidget(), form->Memo2);
            testing::clickTab(form->PageControl2, u"Diagram"_s);
            QCOMPARE(form->PageControl2->activePage(), form->TabSheet12);
            QCOMPARE(QApplication::focusWidget(), form->PageControl2->tabBar());
        } else if (route == u"menu bar") {
            QTest::keyClick(form->Edit38, Qt::Key_Alt);
            QVERIFY(qobject_cast<QMenuBar *>(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), form->Edit38);
        } else {
            // a hidden page cannot be shown, so the only outer round trip is to the page shown
            form->PageControl1->setActivePage(form->TabSheet1);
            QCOMPARE(QApplication::focusWidget(), form->Edit38);
        }
        QCOMPARE(form->Edit38->Text(), u"N/NS"_s);
        QCOMPARE(boxes->boxes.size(), boxesOnEntering);

        // A real entering still derives the text, or fails as before.
        form->Edit37->SetText(u"1"_s);
        QTest::mouseClick(form->Edit17, Qt::LeftButton);
        QTest::mouseClick(form->Edit38, Qt::LeftButton);
        QCOMPARE(form->Edit38->Text(), u"N/Ingen"_s);
    }

    // Back to the article by a click on "Tekst": what the writer types next arrives where the caret
    // was, whatever had the keyboard on the "Diagram" page.
    void typingAfterClickingTheTextTab_data()
    {
        QTest::addColumn<QString>("onDiagram"); // what the writer did on the "Diagram" page
        QTest::newRow("only looked") << u"looked"_s;
        QTest::newRow("typed in a hand") << u"typed"_s;
        QTest::newRow("stepped the tabs by the keys") << u"keys"_s;
    }

    void typingAfterClickingTheTextTab()
    {
        QFETCH(QString, onDiagram);
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        form->Memo2->SetText(u"Første linie\r\nAnden linie"_s);
        // The caret after "Første ", with nothing selected.
        QTextCursor cursor = form->Memo2->textCursor();
        cursor.setPosition(7);
        form->Memo2->setTextCursor(cursor);

        testing::clickTab(form->PageControl2, u"Diagram"_s);
        QCOMPARE(form->PageControl2->activePage(), form->TabSheet12);
        if (onDiagram == u"typed") {
            QTest::mouseClick(form->Edit17, Qt::LeftButton);
            QTest::keyClicks(form->Edit17, u"EK5"_s);
        } else if (onDiagram == u"keys") {
            // The keys step the tabs and leave the keyboard on the strip, the article's tab too.
            QTest::keyClick(form->PageControl2->tabBar(), Qt::Key_Home);
            QCOMPARE(form->PageControl2->activePage(), form->TabSheet3);
            QCOMPARE(QApplication::focusWidget(), form->PageControl2->tabBar());
            QTest::keyClick(form->PageControl2->tabBar(), Qt::Key_End);
            QCOMPARE(form->PageControl2->activePage(), form->TabSheet12);
        }

        testing::clickTab(form->PageControl2, u"Tekst"_s);
        QCOMPARE(form->PageControl2->activePage(), form->TabSheet3);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        QTest::keyClicks(QApplication::focusWidget(), u"Hej verden "_s);
        QCOMPARE(form->Memo2->Text(), u"Første Hej verden linie\r\nAnden linie"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The platform's tab strip holds the keyboard after a click, so Shift+Tab from the "Diagram" tab
    // reaches "Find kandidat" and Space presses it.
    void clickOnTabThenShiftTabThenSpace()
    {
        form->Memo1->SetText(u"♠ EK5 ♥ D843 ♦ T72 ♣ K96\r\n"_s);
        QTest::mouseClick(form->Edit36, Qt::LeftButton);
        testing::clickTab(form->PageControl2, u"Diagram"_s);
        QCOMPARE(QApplication::focusWidget(), form->PageControl2->tabBar());
        QSignalSpy clicked(form->Button5, &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Button5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!form->Memo2->Text().isEmpty());
    }

    // "Find kandidat" with no candidate line appends nothing and leaves the article's caret and
    // selection where they were.
    void findCandidateWithNoneTouchesNothing()
    {
        const QString article = u"Første linie\r\nAnden linie"_s;
        form->Memo2->SetText(article);
        QTextCursor cursor = form->Memo2->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        form->Memo2->setTextCursor(cursor);
        form->Memo1->Clear();

        QTest::mouseClick(form->Button5, Qt::LeftButton);

        QCOMPARE(form->Memo2->Text(), article);
        QCOMPARE(form->Memo2->SelStart(), 2);
        QCOMPARE(form->Memo2->SelLength(), 7);
        QCOMPARE(boxes->boxes.size(), 0);
    }

    // A pasted text longer than Qt's default field limit arrives whole.
    void dealFieldTakesALongPaste()
    {
        const QString pasted = QString(40'000, u'K') + u"END"_s;
        QGuiApplication::clipboard()->setText(pasted);
        QTest::mouseClick(form->Edit34, Qt::LeftButton);
        QTest::keyClick(form->Edit34, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Edit34->Text(), pasted);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestPageFocus)
#include "tst_pagefocus.moc"
