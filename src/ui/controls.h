// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <QPointer>

#include <functional>
#include <vector>

class QStackedWidget;

namespace vedholt::ui {

// Fails with "Cannot focus a disabled or invisible window" unless the control can take the focus now.
void RequireFocusable(const QWidget &control);

// Makes a control follow its parent's size: from now on its right edge (Qt::Horizontal) and its bottom
// edge (Qt::Vertical) stay as far from the parent's as they are, its left and top where they are; as
// a strip along a page's top edge keeps the page's width, or an editor below it fills the rest.
void StretchWithParent(QWidget &control, Qt::Orientations orientations);

// A push button that Space and Enter press when it has the focus.
class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(const QString &caption, QWidget *parent);

    // A click with the mouse runs the button and leaves the keyboard focus with `keeper`, as the
    // buttons of a tool bar leave it in the document they act on: the writer types on where the
    // command left off, and a Space or Enter typed next goes there instead of pressing the button
    // again. Tab still reaches the button, and Space or Enter presses it there.
    void leaveKeyboardWith(QWidget *keeper);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<QWidget> m_keyboardKeeper;
};

// A text label sized to its caption.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(const QString &caption, QWidget *parent);
    // In its own font, measured once in that font.
    Label(const QString &caption, const QFont &font, QWidget *parent);
};

// A panel: a plain area with an optional raised bevel and an optional centred caption.
class Panel : public QFrame
{
    Q_OBJECT

public:
    enum class Bevel { None, Raised };

    Panel(Bevel bevel, QWidget *parent, const QString &caption = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

// One page of a PageControl. A page that may never be seen can have its controls built on first
// need: the builder runs once, before the page is first shown or when ensureBuilt() asks for it.
class TabSheet : public QWidget
{
    Q_OBJECT
    // The text of the page's tab.
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)

public:
    TabSheet(const QString &caption, QWidget *parent);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    void setBuilder(std::function<void()> builder) { m_builder = std::move(builder); }
    void ensureBuilt();
    bool isBuilt() const { return !m_builder; }

    void setVisible(bool visible) override;

Q_SIGNALS:
    void captionChanged();

private:
    QString m_caption;
    std::function<void()> m_builder;
};

// The tab strip of a PageControl. The arrow keys, Home, End and the wheel step between the tabs that
// are shown, never onto a hidden one, and a mouse press on a tab gives the strip the keyboard focus.
class TabStrip : public QTabBar
{
    Q_OBJECT

public:
    explicit TabStrip(QWidget *parent);

Q_SIGNALS:
    // A mouse press on the tab at index, once its page is the current one.
    void tabPressed(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The shown tab step tabs away from the current one (negative: to the left), or -1 when there is
    // none that far.
    int visibleTabFrom(int index, int step) const;
    void selectVisible(int index);
};

// Pages under a strip of tabs, some of which may be hidden. A page whose tab is hidden can never be
// selected, by the user or by the program; its controls stay hidden but keep their texts.
//
// A page fills the space under the strip, but never gets shorter than its minimum height: in a page
// control too short for that it scrolls, by its scroll bar and the wheel, and whenever a control on
// it takes the keyboard focus (by Tab, Shift+Tab, a click or the program) it scrolls that control
// into view; on its first or last field it shows the page's start or end, so that what lies above
// the first field or below the last (a table with no field of its own) can be read.
//
// A page switch never hands the focus to a control on the new page: when the focus was on the page
// being left, it goes to the tab strip, as a tab strip that was clicked or stepped through holds it.
// So no field is entered by a page switch. The one exception is a page given a control that a click
// on its tab hands the keyboard to (setClickFocus): a document's page, whose writer clicks its tab
// to type on where the caret was. Stepping through the tabs by the keys still leaves the focus on
// the strip.
//
// The tab strip is 27 pixels high and the frame 4 pixels wide, so a page's client area is the
// control's size less 8 pixels across and 31 down.
class PageControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StripHeight = 27;
    static constexpr int FrameWidth = 4;

    explicit PageControl(QWidget *parent);

    // A page as large as the control; one that scrolls shows the whole of a page taller than the
    // control (its minimum height) in a scroll area, and keeps the control with the focus in view.
    enum class Scrolling { None, WhenTaller };
    TabSheet *addPage(const QString &caption, bool tabVisible = true, Scrolling scrolling = Scrolling::None);
    void setActivePage(TabSheet *page);
    TabSheet *activePage() const;
    bool isTabVisible(TabSheet *page) const;
    // From now on a mouse click on the page's tab, whether it shows the page or it was showing, gives
    // the keyboard to the control on it (an editor keeps its caret and selection meanwhile).
    void setClickFocus(TabSheet *page, QWidget *control);
    TabStrip *tabBar() const { return m_tabs; }
    // Makes the control fill its parent's client area, now and when the parent is resized.
    void fillParent();

Q_SIGNALS:
    void activePageChanged(vedholt::ui::TabSheet *page);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(TabSheet *page) const;
    // Shows the page at index, whose tab is shown, taking the focus off the page it replaces.
    void showPage(int index);
    // Scrolls the page showing to a control on it that took the focus.
    void revealFocus(QWidget *focus);

    TabStrip *m_tabs;
    QStackedWidget *m_stack;
    std::vector<TabSheet *> m_pages;
    // The control a click on a page's tab focuses, by the page's index; none for most pages.
    std::vector<QPointer<QWidget>> m_clickFocus;
};

} // namespace vedholt::ui
