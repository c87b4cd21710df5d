// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/guitest.h"
#include "text/failure.h"
#include "ui/controls.h"
#include "ui/deferred.h"
#include "ui/edit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// A shown window with a page control whose hidden tabs lie between, before and after the shown ones:
//   [Skjult] Tekst [Kodefri] [HTML] Diagram [PBN]      (brackets: hidden)
// Each page holds one field; a field outside the control stands for the rest of the window.
struct Shown
{
    // The control fills the top 250 pixels and the outside field sits below it at y 260, so a
    // click on either never lands on the other.
    Shown()
    {
        window.resize(400, 300);
        pages = new ui::PageControl(&window);
        pages->setGeometry(0, 0, 400, 250);
        for (const auto &[caption, visible] : std::initializer_list<std::pair<QString, bool>> {
                 { u"Skjult"_s, false }, { u"Tekst"_s, true }, { u"Kodefri"_s, false }, { u"HTML"_s, false },
                 { u"Diagram"_s, true }, { u"PBN"_s, false } }) {
            // Each field is a direct child of its page, which is what page() relies on to find a
            // page from its caption.
            ui::TabSheet *page = pages->addPage(caption, visible);
            auto *field = new ui::Edit(page);
            field->setGeometry(10, 10, 100, 21);
            fields.insert(caption, field);
        }
        outside = new ui::Edit(&window);
        outside->setGeometry(10, 260, 100, 21);
        window.show();
        // The result is stored rather than checked here, because a failed QVERIFY in a constructor
        // would only end the constructor, not the test; every test checks exposed first.
        exposed = QTest::qWaitForWindowExposed(&window);
        // Every test starts from Diagram, the last shown tab, unless it sets another page itself.
        pages->setActivePage(page(u"Diagram"_s));
    }

    // Precondition: caption is one of the six added in the constructor, since fields.value gives a
    // null pointer for any other.
    ui::TabSheet *page(const QString &caption) const
    {
        return qobject_cast<ui::TabSheet *>(fields.value(caption)->parentWidget());
    }

    // Reads the caption of the control's active page rather than the strip's current tab, so tests
    // can compare the two.
    QString current() const { return pages->activePage()->caption(); }

    // Finds the tab by its text and returns the centre of its rectangle in strip coordinates; with
    // no match it returns QPoint(0, 0).
    QPoint tabCentre(const QString &caption) const
    {
        ui::TabStrip *strip = pages->tabBar();
        for (int i = 0; i < strip->count(); ++i) {
            if (strip->tabText(i) == caption)
                return strip->tabRect(i).center();
        }
        return {};
    }

    // The window is the parent of the page control and the outside field, so both go with it when
    // Shown is destroyed.
    QWidget window;
    ui::PageControl *pages = nullptr;
    QMap<QString, ui::Edit *> fields;
    ui::Edit *outside = nullptr;
    bool exposed = false;
};

// Sends one wheel notch straight to target at its centre: Qt measures angleDelta in eighths of a
// degree, so 120 is one 15-degree step, negative meaning down; sendEvent delivers it
// synchronously, so the result can be checked right after.
void turnWheel(QWidget *target, int delta)
{
    const QPointF at(target->rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestPageControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every route by which a tab can become current, from each shown page: only shown tabs are reached.
    void onlyShownTabsBecomeCurrent_data()
    {
        // route names the action taken while the strip holds the keyboard focus; hidden tabs sit
        // on both sides of each shown one, so a route that simply moved to a neighbouring index
        // would pick a hidden page.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Right skips two hidden tabs") << u"Tekst"_s << u"Right"_s << u"Diagram"_s;
        QTest::newRow("Right on the last shown tab stays") << u"Diagram"_s << u"Right"_s << u"Diagram"_s;
        QTest::newRow("Left skips two hidden tabs") << u"Diagram"_s << u"Left"_s << u"Tekst"_s;
        QTest::newRow("Left on the first shown tab stays") << u"Tekst"_s << u"Left"_s << u"Tekst"_s;
        QTest::newRow("Home: first shown tab") << u"Diagram"_s << u"Home"_s << u"Tekst"_s;
        QTest::newRow("End: last shown tab") << u"Tekst"_s << u"End"_s << u"Diagram"_s;
        // The three Ctrl rows start on an edge shown tab whose only neighbour in that direction is
        // hidden (PBN after Diagram, Skjult before Tekst), so the current page must stay put.
        QTest::newRow("Ctrl+Tab") << u"Diagram"_s << u"Ctrl+Tab"_s << u"Diagram"_s;
        QTest::newRow("Ctrl+Page Down") << u"Diagram"_s << u"Ctrl+PgDown"_s << u"Diagram"_s;
        QTest::newRow("Ctrl+Page Up") << u"Tekst"_s << u"Ctrl+PgUp"_s << u"Tekst"_s;
        QTest::newRow("wheel down from Tekst") << u"Tekst"_s << u"wheel down"_s << u"Diagram"_s;
        QTest::newRow("wheel down from Diagram") << u"Diagram"_s << u"wheel down"_s << u"Diagram"_s;
        QTest::newRow("wheel up from Diagram") << u"Diagram"_s << u"wheel up"_s << u"Tekst"_s;
        QTest::newRow("wheel up from Tekst") << u"Tekst"_s << u"wheel up"_s << u"Tekst"_s;
        QTest::newRow("program selects a hidden page")
            << u"Diagram"_s << u"setActivePage HTML"_s << u"Diagram"_s;
        // setCurrentIndex is handed whatever index tabAt finds at Kodefri's tab centre; whatever
        // that index is, Tekst must stay current.
        QTest::newRow("program moves the strip onto a hidden tab")
            << u"Tekst"_s << u"setCurrentIndex Kodefri"_s << u"Tekst"_s;
        QTest::newRow("program selects a shown page")
            << u"Tekst"_s << u"setActivePage Diagram"_s << u"Diagram"_s;
        QTest::newRow("click on a shown tab") << u"Tekst"_s << u"click Diagram"_s << u"Diagram"_s;
    }

    void onlyShownTabsBecomeCurrent()
    {
        QFETCH(QString, from);
        QFETCH(QString, route);
        QFETCH(QString, expected);
        // A fresh window for each row, so focus and page state never carry over between rows.
        Shown shown;
        QVERIFY(shown.exposed);
        shown.pages->setActivePage(shown.page(from));
        ui::TabStrip *strip = shown.pages->tabBar();
        strip->setFocus(Qt::TabFocusReason);
        QSignalSpy changes(shown.pages, &ui::PageControl::activePageChanged);

        // The prefixes are stripped by length: "setActivePage " is 14 characters, "setCurrentIndex
        // " 16 and "click " 6, so route.mid leaves just the caption, such as "HTML".
        if (route == u"Right")
            QTest::keyClick(strip, Qt::Key_Right);
        else if (route == u"Left")
            QTest::keyClick(strip, Qt::Key_Left);
        else if (route == u"Home")
            QTest::keyClick(strip, Qt::Key_Home);
        else if (route == u"End")
            QTest::keyClick(strip, Qt::Key_End);
        else if (route == u"Ctrl+Tab")
            QTest::keyClick(strip, Qt::Key_Tab, Qt::ControlModifier);
        else if (route == u"Ctrl+PgDown")
            QTest::keyClick(strip, Qt::Key_PageDown, Qt::ControlModifier);
        else if (route == u"Ctrl+PgUp")
            QTest::keyClick(strip, Qt::Key_PageUp, Qt::ControlModifier);
        else if (route == u"wheel down")
            turnWheel(strip, -120);
        else if (route == u"wheel up")
            turnWheel(strip, 120);
        else if (route.startsWith(u"setActivePage "))
            shown.pages->setActivePage(shown.page(route.mid(14)));
        else if (route.startsWith(u"setCurrentIndex "))
            strip->setCurrentIndex(shown.pages->tabBar()->tabAt(shown.tabCentre(route.mid(16))));
        else if (route.startsWith(u"click "))
            QTest::mouseClick(strip, Qt::LeftButton, {}, shown.tabCentre(route.mid(6)));
        else
            QFAIL("unknown route");

        // The control's active page and the strip's current tab must both name the expected page,
        // that page must be visible, and activePageChanged must fire exactly once on a change and
        // not at all when the route leaves the page as it was.
        QCOMPARE(shown.current(), expected);
        QCOMPARE(strip->tabText(strip->currentIndex()), expected);
        QVERIFY(shown.page(expected)->isVisible());
        QCOMPARE(changes.count(), expected == from ? 0 : 1);
    }

    // Where the focus goes on a page switch: never into the new page.
    void pageSwitchKeepsTheFocusOffTheNewPage_data()
    {
        QTest::addColumn<QString>("focusBefore"); // a page's field, "outside" or "strip"
        QTest::addColumn<QString>("switchBy");
        QTest::addColumn<QString>("focusAfter");
        // Only a program switch with the focus outside the control leaves it where it was; a click
        // moves it to the strip, and so does a program switch that hides the focused field on the
        // page left.
        QTest::newRow("field on the page left, by program") << u"Tekst"_s << u"program"_s << u"strip"_s;
        QTest::newRow("field on the page left, by click") << u"Tekst"_s << u"click"_s << u"strip"_s;
        QTest::newRow("field outside the control, by program")
            << u"outside"_s << u"program"_s << u"outside"_s;
        QTest::newRow("field outside the control, by click") << u"outside"_s << u"click"_s << u"strip"_s;
        QTest::newRow("the strip, by arrow key") << u"strip"_s << u"Right"_s << u"strip"_s;
    }

    void pageSwitchKeepsTheFocusOffTheNewPage()
    {
        QFETCH(QString, focusBefore);
        QFETCH(QString, switchBy);
        QFETCH(QString, focusAfter);
        Shown shown;
        QVERIFY(shown.exposed);
        shown.pages->setActivePage(shown.page(u"Tekst"_s));
        // The new page's field had the focus before, so Qt would like to give it back.
        QTest::mouseClick(shown.fields[u"Tekst"_s], Qt::LeftButton);
        shown.pages->setActivePage(shown.page(u"Diagram"_s));
        QTest::mouseClick(shown.fields[u"Diagram"_s], Qt::LeftButton);
        shown.pages->setActivePage(shown.page(u"Tekst"_s));
        QVERIFY(shown.fields[u"Diagram"_s]->isHidden() || !shown.fields[u"Diagram"_s]->isVisible());

        // focusBefore names a field by its page caption unless it is "outside" or "strip"; the
        // strip gets the focus through setFocus, since a mouse click on it could also pick a tab.
        QWidget *const before = focusBefore == u"outside" ? static_cast<QWidget *>(shown.outside)
            : focusBefore == u"strip"                     ? static_cast<QWidget *>(shown.pages->tabBar())
                                                          : shown.fields[focusBefore];
        if (focusBefore == u"strip")
            before->setFocus(Qt::TabFocusReason);
        else
            QTest::mouseClick(before, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), before);
        // Diagram's field must not emit entered during the switch, whichever route is taken.
        QSignalSpy entered(shown.fields[u"Diagram"_s], &ui::Edit::entered);

        if (switchBy == u"program")
            shown.pages->setActivePage(shown.page(u"Diagram"_s));
        else if (switchBy == u"click")
            QTest::mouseClick(shown.pages->tabBar(), Qt::LeftButton, {}, shown.tabCentre(u"Diagram"_s));
        else
            QTest::keyClick(shown.pages->tabBar(), Qt::Key_Right);

        QCOMPARE(shown.current(), u"Diagram"_s);
        QWidget *const after = focusAfter == u"outside" ? static_cast<QWidget *>(shown.outside)
                                                        : static_cast<QWidget *>(shown.pages->tabBar());
        QCOMPARE(QApplication::focusWidget(), after);
        QCOMPARE(entered.count(), 0);
    }

    // A page given a control for clicks ("Tekst" and its field here) hands it the keyboard when its tab
    // is clicked, with the caret where it was; every other route leaves the focus as before.
    void clickOnATabWithAControlFocusesIt_data()
    {
        QTest::addColumn<QString>("from"); // the page shown before
        QTest::addColumn<QString>("focusBefore"); // "field" (Diagram's), "outside" or "strip"
        QTest::addColumn<QString>("switchBy");
        QTest::addColumn<QString>("focusAfter"); // "Tekst" (its field), "outside" or "strip"
        // Only a left click on Tekst's tab gives its field the focus, whether the tab was already
        // current or the focus was in Diagram's field or on the strip; the Left key, setActivePage
        // and a right click leave the focus where it was.
        QTest::newRow("click from another page") << u"Diagram"_s << u"field"_s << u"click"_s << u"Tekst"_s;
        QTest::newRow("click on the page shown") << u"Tekst"_s << u"outside"_s << u"click"_s << u"Tekst"_s;
        QTest::newRow("click from the strip") << u"Diagram"_s << u"strip"_s << u"click"_s << u"Tekst"_s;
        QTest::newRow("arrow key onto it") << u"Diagram"_s << u"strip"_s << u"Left"_s << u"strip"_s;
        QTest::newRow("by program") << u"Diagram"_s << u"outside"_s << u"program"_s << u"outside"_s;
        QTest::newRow("right button") << u"Diagram"_s << u"outside"_s << u"right click"_s << u"outside"_s;
    }

    void clickOnATabWithAControlFocusesIt()
    {
        QFETCH(QString, from);
        QFETCH(QString, focusBefore);
        QFETCH(QString, switchBy);
        QFETCH(QString, focusAfter);
        Shown shown;
        QVERIFY(shown.exposed);
        ui::Edit *const text = shown.fields[u"Tekst"_s];
        // setClickFocus ties Tekst's field to Tekst's page; the caret is then put at 4 while Tekst
        // is shown, before switching to the row's starting page.
        shown.pages->setClickFocus(shown.page(u"Tekst"_s), text);
        shown.pages->setActivePage(shown.page(u"Tekst"_s));
        text->setText(u"Hej verden"_s);
        text->setCursorPosition(4);
        shown.pages->setActivePage(shown.page(from));
        if (focusBefore == u"strip")
            shown.pages->tabBar()->setFocus(Qt::TabFocusReason);
        else
            QTest::mouseClick(
                focusBefore == u"field" ? shown.fields[u"Diagram"_s] : shown.outside, Qt::LeftButton);

        if (switchBy == u"click")
            QTest::mouseClick(shown.pages->tabBar(), Qt::LeftButton, {}, shown.tabCentre(u"Tekst"_s));
        else if (switchBy == u"right click")
            QTest::mouseClick(shown.pages->tabBar(), Qt::RightButton, {}, shown.tabCentre(u"Tekst"_s));
        else if (switchBy == u"program")
            shown.pages->setActivePage(shown.page(u"Tekst"_s));
        else
            QTest::keyClick(shown.pages->tabBar(), Qt::Key_Left);

        // A right click is not required to change the page, so only the other routes check that
        // Tekst became current.
        if (switchBy != u"right click")
            QCOMPARE(shown.current(), u"Tekst"_s);
        QWidget *const after = focusAfter == u"Tekst" ? static_cast<QWidget *>(text)
            : focusAfter == u"outside"                ? static_cast<QWidget *>(shown.outside)
                                                      : static_cast<QWidget *>(shown.pages->tabBar());
        QCOMPARE(QApplication::focusWidget(), after);
        // The caret stays at 4 with nothing selected in every row: in "Hej verden" position 4 is
        // just after "Hej ", so typing X where the focus went yields "Hej Xverden", whereas a
        // select-all on focus would have replaced the whole text.
        QCOMPARE(text->cursorPosition(), 4);
        QCOMPARE(text->selectedText(), QString());
        if (after == text) {
            QTest::keyClicks(QApplication::focusWidget(), u"X"_s);
            QCOMPARE(text->text(), u"Hej Xverden"_s);
        }
    }

    // Entering a field is the user's or the program's move into it, not the focus coming back.
    void enteringIsAMoveIntoTheField_data()
    {
        // Only the mouse, Tab and Shift+Tab reasons count as entering; focus that returns with the
        // window, a closed popup, the menu bar or Qt's own restore must not emit entered.
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("enters");
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("menu bar left") << int(Qt::MenuBarFocusReason) << false;
        QTest::newRow("Qt gives it back") << int(Qt::OtherFocusReason) << false;
    }

    void enteringIsAMoveIntoTheField()
    {
        QFETCH(int, reason);
        QFETCH(bool, enters);
        Shown shown;
        QVERIFY(shown.exposed);
        // Putting the focus on the strip first means the field does not hold it, so setFocus below
        // is a real move into the field.
        shown.pages->tabBar()->setFocus(Qt::TabFocusReason);
        ui::Edit *field = shown.fields[u"Diagram"_s];
        QSignalSpy entered(field, &ui::Edit::entered);
        field->setFocus(static_cast<Qt::FocusReason>(reason));
        QVERIFY(field->hasFocus());
        QCOMPARE(entered.count(), enters ? 1 : 0);
    }

    // SetFocus gives the field the focus with entered emitted once, and throws Failure when the
    // field cannot take it: Tekst's field is on a page not shown, as Diagram is current, and
    // Diagram's field fails once disabled.
    void setFocusEntersOrFails()
    {
        Shown shown;
        QVERIFY(shown.exposed);
        ui::Edit *field = shown.fields[u"Diagram"_s];
        QSignalSpy entered(field, &ui::Edit::entered);
        field->SetFocus();
        QVERIFY(field->hasFocus());
        QCOMPARE(entered.count(), 1);

        ui::Edit *hidden = shown.fields[u"Tekst"_s];
        QVERIFY_THROWS_EXCEPTION(Failure, hidden->SetFocus());
        field->setEnabled(false);
        QVERIFY_THROWS_EXCEPTION(Failure, field->SetFocus());
    }

    // A page's builder runs once, at the first need: the page about to be shown, or one of its
    // controls asked for; a control built into a page being shown is shown with it.
    void pageIsBuiltOnFirstNeed_data()
    {
        // Kodefri is hidden, so setActivePage on it builds nothing, yet asking for its control
        // still builds it, unshown; Tekst is shown, so showing it builds once and its control is
        // visible, even when asking for the control built it earlier.
        QTest::addColumn<QString>("pageCaption");
        QTest::addColumn<bool>("askForControl");
        QTest::addColumn<bool>("showPage");
        QTest::addColumn<int>("builds");
        QTest::addColumn<bool>("controlVisible");
        QTest::newRow("never needed") << u"Kodefri"_s << false << false << 0 << false;
        QTest::newRow("hidden page, control asked for") << u"Kodefri"_s << true << false << 1 << false;
        QTest::newRow("hidden page cannot be shown") << u"Kodefri"_s << false << true << 0 << false;
        QTest::newRow("shown page") << u"Tekst"_s << false << true << 1 << true;
        QTest::newRow("asked for, then shown") << u"Tekst"_s << true << true << 1 << true;
    }

    void pageIsBuiltOnFirstNeed()
    {
        QFETCH(QString, pageCaption);
        QFETCH(bool, askForControl);
        QFETCH(bool, showPage);
        QFETCH(int, builds);
        QFETCH(bool, controlVisible);

        Shown shown;
        QVERIFY(shown.exposed);
        ui::TabSheet *page = shown.page(pageCaption);
        // control is tied to page, so get() runs the page's builder first when the page is not yet
        // built, and the builder fills it in by assignment.
        ui::Deferred<ui::Edit *> control { page };
        int built = 0;
        page->setBuilder([&] {
            ++built;
            control = new ui::Edit(page);
            // the builder reaches its own control without building again
            control->setGeometry(10, 40, 100, 21);
        });
        QCOMPARE(page->isBuilt(), false);
        if (askForControl)
            QVERIFY(control.get() != nullptr);
        if (showPage)
            shown.pages->setActivePage(page);
        QCOMPARE(built, builds);
        QCOMPARE(page->isBuilt(), builds > 0);
        if (builds > 0) {
            QCOMPARE(control->geometry(), QRect(10, 40, 100, 21));
            QCOMPARE(control->isVisible(), controlVisible);
        }
        // Calling ensureBuilt after the checks shows the builder runs at most once: in the rows
        // with no build so far it builds now (0 becomes 1), and in the others it does nothing and
        // built stays 1.
        page->ensureBuilt();
        QCOMPARE(built, 1);
    }

    // 100 000 characters is well past the 32767 a QLineEdit keeps by default; both SetText and
    // insert after clear must keep the whole text.
    void fieldKeepsATextOfAnyLength()
    {
        ui::Edit field;
        const QString pasted(100'000, u'K');
        field.SetText(pasted);
        QCOMPARE(field.Text(), pasted);
        field.clear();
        field.insert(pasted);
        QCOMPARE(field.Text().size(), pasted.size());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestPageControl)
#include "tst_pagecontrol.moc"
