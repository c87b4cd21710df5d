// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"

#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace vedholt::ui {

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // outside a dialog a QPushButton ignores Enter unless it is an auto-default button
    setAutoDefault(true);
}

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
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

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QTabBar(this))
    , m_stack(new QStackedWidget(this))
{
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setFocusPolicy(Qt::TabFocus);
    // keyboard and mouse select tabs on the bar; the stack follows, hidden tabs never being offered
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_stack->setCurrentIndex(index);
        Q_EMIT activePageChanged(m_pages[static_cast<std::size_t>(index)]);
    });
}

TabSheet *PageControl::addPage(const QString &caption, bool tabVisible)
{
    auto *page = new TabSheet(caption, m_stack);
    m_pages.push_back(page);
    m_stack->addWidget(page);
    const int index = m_tabs->addTab(caption);
    m_tabs->setTabVisible(index, tabVisible);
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
    m_stack->setCurrentIndex(index);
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
