// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a laptop's screen of 1366 × 768, shorter than the window: the window is as tall
// as the screen allows and the deal page scrolls, so that every control is reached by the mouse and by
// Tab, which scrolls the page to the focused field.

#include "app/DoubleDummyPanel.h"
#include "app/windowtest.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// The scroll area a page lies in.
QScrollArea *scrollerOf(QWidget *page)
{
    return qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
}

// Whether the whole of the control shows in its page's part of the window.
bool inView(QWidget *control, QScrollArea *scroller)
{
    const QRect place(control->mapTo(scroller->viewport(), QPoint()), control->size());
    return scroller->viewport()->rect().contains(place);
}

} // namespace

class TestSmallScreen : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void windowAsTallAsTheScreenAllows()
    {
        const QRect available = form->screen()->availableGeometry();
        QCOMPARE(available.size(), QSize(1366, 768));
        QVERIFY(form->frameGeometry().height() <= available.height());
        QVERIFY(available.contains(form->frameGeometry()));
        QCOMPARE(form->centralWidget()->width(), 571);
        QVERIFY(form->centralWidget()->height() < 934);
        // what is left of the screen, below the frame and the menu bar
        QCOMPARE(form->frameGeometry().height(), available.height());
        // still a window of one size
        QCOMPARE(form->minimumSize(), form->maximumSize());

        // The deal page keeps its controls and scrolls; the article is as tall as its page.
        QScrollArea *diagram = scrollerOf(form->TabSheet12);
        QVERIFY(diagram->verticalScrollBar()->isVisible());
        QVERIFY(!diagram->horizontalScrollBar()->isVisible());
        QVERIFY(form->TabSheet12->height() >= form->Panel1->geometry().bottom());
        QCOMPARE(form->Panel2->width(), form->TabSheet12->width());
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        // the article's page never scrolls: it has no scroll area
        QVERIFY(!scrollerOf(form->TabSheet3));
        QCOMPARE(form->Memo2->geometry().bottom(), form->TabSheet3->height() - 1);
        QCOMPARE(form->Memo2->width(), form->TabSheet3->width());
    }

    // Tab walks the deal page as on a large screen, and every field it reaches is in view; on the
    // last one the table under it is in view too. Shift+Tab goes back up.
    void tabScrollsToTheFocusedField()
    {
        QScrollArea *diagram = scrollerOf(form->TabSheet12);
        form->PageControl2->tabBar()->setFocus();
        QList<QWidget *> order;
        for (int n = 17; n <= 32; ++n)
            order << form->dealEdit(n);
        order << form->Edit37 << form->Edit38 << form->Button8 << form->Edit33 << form->Edit34 << form->Edit35
              << form->Edit36 << form->Edit39 << form->Edit40;
        form->Edit37->SetText(u"7"_s); // so that entering "Giver/zone" brings no message
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
            QVERIFY2(inView(next, diagram), qPrintable(next->accessibleName()));
        }
        QVERIFY(inView(form->DoubleDummy1, diagram));
        QCOMPARE(diagram->verticalScrollBar()->value(), diagram->verticalScrollBar()->maximum());

        for (QWidget *previous :
            { static_cast<QWidget *>(form->Edit39), static_cast<QWidget *>(form->Edit36) }) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), previous);
            QVERIFY(inView(previous, diagram));
        }
        // the first control of the page in the window's order that lies highest: the page's top
        form->Button8->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(diagram->verticalScrollBar()->value(), 0);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The wheel scrolls the page, so the mouse reaches the lower controls too.
    void wheelScrollsThePage()
    {
        QScrollArea *diagram = scrollerOf(form->TabSheet12);
        QCOMPARE(diagram->verticalScrollBar()->value(), 0);
        QVERIFY(!inView(form->DoubleDummy1, diagram));
        // The fields pass the wheel on to the page (tests/desktop/smallscreen.sh turns a real one over
        // them); here it goes to the page's area at once.
        QWidget *area = diagram->viewport();
        for (int turn = 0; turn < 10; ++turn) {
            const QPointF at(area->rect().center());
            QWheelEvent wheel(at, area->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(area, &wheel);
        }
        QCOMPARE(diagram->verticalScrollBar()->value(), diagram->verticalScrollBar()->maximum());
        QVERIFY(inView(form->DoubleDummy1, diagram));
        QTest::mouseClick(form->Edit40, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Edit40);
    }
};

VEDHOLT_GUI_TEST_MAIN_ON_SCREEN(TestSmallScreen, 1366, 768)
#include "tst_smallscreen.moc"
