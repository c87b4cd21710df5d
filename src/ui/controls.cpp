// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"

#include "text/failure.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWheelEvent>

#include <utility>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

void RequireFocusable(const QWidget &control)
{
    if (!control.isVisible() || !control.isEnabled())
        throw Failure(u"Cannot focus a disabled or invisible window"_s);
}

namespace {

// Keeps a control's right and bottom edges as far from its parent's as they were.
class ParentFollower : public QObject
{
public:
    ParentFollower(QWidget &control, Qt::Orientations orientations)
        : QObject(&control)
        , m_control(control)
        , m_orientations(orientations)
        , m_right(control.parentWidget()->width() - control.geometry().right())
        , m_bottom(control.parentWidget()->height() - control.geometry().bottom())
    {
        control.parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_control.parentWidget() && event->type() == QEvent::Resize) {
            QRect geometry = m_control.geometry();
            if (m_orientations & Qt::Horizontal)
                geometry.setRight(m_control.parentWidget()->width() - m_right);
            if (m_orientations & Qt::Vertical)
                geometry.setBottom(m_control.parentWidget()->height() - m_bottom);
            m_control.setGeometry(geometry);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_control;
    Qt::Orientations m_orientations;
    int m_right;
    int m_bottom;
};

// Whether a control takes part in the keyboard's round on its page.
bool reachedByTab(const QWidget &control)
{
    return (control.focusPolicy() & Qt::TabFocus) && control.isVisibleTo(control.window())
        && control.isEnabled();
}

} // namespace

void StretchWithParent(QWidget &control, Qt::Orientations orientations)
{
    Q_ASSERT(control.parentWidget());
    new ParentFollower(control, orientations);
}

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // outside a dialog a QPushButton ignores Enter unless it is an auto-default button
    setAutoDefault(true);
}

void Button::leaveKeyboardWith(QWidget *keeper)
{
    m_keyboardKeeper = keeper;
    // Not on a click: the press would take the focus from the keeper before the click is done.
    setFocusPolicy(Qt::TabFocus);
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click
        = event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    QPushButton::mouseReleaseEvent(event); // the click and its handler
    if (click && m_keyboardKeeper && m_keyboardKeeper->isVisible())
        m_keyboardKeeper->setFocus(Qt::OtherFocusReason);
}

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    adjustSize();
}

Label::Label(const QString &caption, const QFont &font, QWidget *parent)
    : QLabel(caption, parent)
{
    setFont(font);
    adjustSize();
}

Panel::Panel(Bevel bevel, QWidget *parent, const QString &caption)
    : QFrame(parent)
    , m_caption(caption)
{
    if (bevel == Bevel::Raised) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void Panel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}

TabSheet::TabSheet(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{ }

void TabSheet::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged();
}

void TabSheet::ensureBuilt()
{
    // Taken out first: the builder reaches its own controls through accessors that ask again.
    if (const auto builder = std::exchange(m_builder, nullptr))
        builder();
}

void TabSheet::setVisible(bool visible)
{
    // Built before Qt shows the page, so the new controls are shown with it.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

TabStrip::TabStrip(QWidget *parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    // Tab reaches the strip; a click gives it the focus in mousePressEvent, on a tab only.
    setFocusPolicy(Qt::TabFocus);
}

int TabStrip::visibleTabFrom(int index, int step) const
{
    const int direction = step < 0 ? -1 : 1;
    for (int i = index + direction; i >= 0 && i < count(); i += direction) {
        if (isTabVisible(i) && (step -= direction) == 0)
            return i;
    }
    return -1;
}

void TabStrip::selectVisible(int index)
{
    if (index >= 0 && isTabVisible(index))
        setCurrentIndex(index);
}

void TabStrip::keyPressEvent(QKeyEvent *event)
{
    // Qt's own stepping lands on hidden tabs, so the strip steps itself.
    const bool rightToLeft = isRightToLeft();
    switch (event->key()) {
    case Qt::Key_Left:
        selectVisible(visibleTabFrom(currentIndex(), rightToLeft ? 1 : -1));
        break;
    case Qt::Key_Right:
        selectVisible(visibleTabFrom(currentIndex(), rightToLeft ? -1 : 1));
        break;
    case Qt::Key_Home:
        selectVisible(visibleTabFrom(-1, 1));
        break;
    case Qt::Key_End:
        selectVisible(visibleTabFrom(count(), -1));
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void TabStrip::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    const int turn = qAbs(delta.y()) >= qAbs(delta.x()) ? delta.y() : delta.x();
    if (turn != 0)
        selectVisible(visibleTabFrom(currentIndex(), turn > 0 ? -1 : 1));
    event->accept();
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    // The strip takes the focus before the page changes, so the focus never wanders into the new page.
    const int index = event->button() == Qt::LeftButton ? tabAt(event->position().toPoint()) : -1;
    if (index >= 0)
        setFocus(Qt::MouseFocusReason);
    QTabBar::mousePressEvent(event);
    if (index >= 0 && index == currentIndex())
        Q_EMIT tabPressed(index);
}

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new TabStrip(this))
    , m_stack(new QStackedWidget(this))
{
    // Whatever route selects a tab, the stack follows; a hidden tab made current by any route Qt
    // offers is put back at once.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { revealFocus(now); });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0 || index == m_stack->currentIndex())
            return;
        if (!m_tabs->isTabVisible(index)) {
            const QSignalBlocker blocker(m_tabs);
            m_tabs->setCurrentIndex(m_stack->currentIndex());
            return;
        }
        showPage(index);
    });
    connect(m_tabs, &TabStrip::tabPressed, this, [this](int index) {
        QWidget *const control = static_cast<std::size_t>(index) < m_clickFocus.size()
            ? m_clickFocus[static_cast<std::size_t>(index)].data()
            : nullptr;
        if (control && control->isVisible() && control->isEnabled())
            control->setFocus(Qt::MouseFocusReason);
    });
}

void PageControl::setClickFocus(TabSheet *page, QWidget *control)
{
    const int index = indexOf(page);
    if (index < 0)
        return;
    if (m_clickFocus.size() <= static_cast<std::size_t>(index))
        m_clickFocus.resize(static_cast<std::size_t>(index) + 1);
    m_clickFocus[static_cast<std::size_t>(index)] = control;
}

void PageControl::showPage(int index)
{
    QWidget *const leaving = m_stack->currentWidget();
    QWidget *const focus = QApplication::focusWidget();
    if (leaving && focus && leaving->isAncestorOf(focus))
        m_tabs->setFocus(Qt::OtherFocusReason);
    m_pages[static_cast<std::size_t>(index)]->ensureBuilt();
    m_stack->setCurrentIndex(index);
    Q_EMIT activePageChanged(m_pages[static_cast<std::size_t>(index)]);
}

void PageControl::revealFocus(QWidget *focus)
{
    auto *area = qobject_cast<QScrollArea *>(m_stack->currentWidget());
    if (!focus || !area || !area->widget()->isAncestorOf(focus))
        return;
    QWidget *page = area->widget();
    area->ensureWidgetVisible(focus);
    const QRect place(focus->mapTo(page, QPoint()), focus->size());
    bool above = false;
    bool below = false;
    for (const QWidget *control : page->findChildren<QWidget *>()) {
        if (control == focus || focus->isAncestorOf(control) || !reachedByTab(*control))
            continue;
        const QRect other(control->mapTo(page, QPoint()), control->size());
        above = above || other.bottom() < place.top();
        below = below || other.top() > place.bottom();
    }
    QScrollBar *bar = area->verticalScrollBar();
    if (!below)
        bar->setValue(bar->maximum());
    else if (!above)
        bar->setValue(bar->minimum());
}

TabSheet *PageControl::addPage(const QString &caption, bool tabVisible, Scrolling scrolling)
{
    auto *page = new TabSheet(caption, m_stack);
    if (scrolling == Scrolling::WhenTaller) {
        // In a scroll area of its own, without a frame or a background, so that a page as tall as
        // the control looks and behaves as a page alone. The others go without: a window's scroll
        // areas are many widgets to make, lay out and polish at every start.
        auto *area = new QScrollArea(m_stack);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        area->viewport()->setAutoFillBackground(false);
        area->setWidget(page);
        m_stack->addWidget(area);
    } else {
        m_stack->addWidget(page);
    }
    // the control's frame shows through the page (a scroll area would have it fill itself)
    page->setAutoFillBackground(false);
    m_pages.push_back(page);
    const int index = m_tabs->addTab(caption);
    m_tabs->setTabVisible(index, tabVisible);
    connect(page, &TabSheet::captionChanged, this,
        [this, page] { m_tabs->setTabText(indexOf(page), page->caption()); });
    return page;
}

int PageControl::indexOf(TabSheet *page) const
{
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == page)
            return static_cast<int>(i);
    }
    return -1;
}

void PageControl::setActivePage(TabSheet *page)
{
    const int index = indexOf(page);
    // QTabBar would accept a hidden tab as current; such a page must stay out of view
    if (index < 0 || !m_tabs->isTabVisible(index))
        return;
    m_tabs->setCurrentIndex(index);
    // the strip's signal has shown the page unless it was the strip's current tab already
    if (m_stack->currentIndex() != index)
        showPage(index);
}

TabSheet *PageControl::activePage() const
{
    const int index = m_stack->currentIndex();
    return index < 0 ? nullptr : m_pages[static_cast<std::size_t>(index)];
}

bool PageControl::isTabVisible(TabSheet *page) const
{
    const int index = indexOf(page);
    return index >= 0 && m_tabs->isTabVisible(index);
}

void PageControl::fillParent()
{
    if (QWidget *parent = parentWidget()) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int tabHeight = qMin(m_tabs->sizeHint().height(), StripHeight - 2);
    m_tabs->setGeometry(2, StripHeight - tabHeight, width() - 4, tabHeight);
    m_stack->setGeometry(
        FrameWidth, StripHeight, width() - 2 * FrameWidth, height() - StripHeight - FrameWidth);
}

void PageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, StripHeight - 2, width(), height() - StripHeight + 2);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

} // namespace vedholt::ui
