// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <vector>

class QStackedWidget;
class QTabBar;

namespace vedholt::ui {

// A push button that Space and Enter press when it has the focus.
class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(const QString &caption, QWidget *parent);
};

// A text label sized to its caption.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(const QString &caption, QWidget *parent);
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

// One page of a PageControl.
class TabSheet : public QWidget
{
    Q_OBJECT

public:
    TabSheet(const QString &caption, QWidget *parent);
    QString caption() const { return m_caption; }

private:
    QString m_caption;
};

// Pages under a strip of tabs, some of which may be hidden. A page whose tab is hidden can never be
// selected, by the user or by the program; its controls stay hidden but keep their texts.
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

    TabSheet *addPage(const QString &caption, bool tabVisible = true);
    void setActivePage(TabSheet *page);
    TabSheet *activePage() const;
    bool isTabVisible(TabSheet *page) const;
    QTabBar *tabBar() const { return m_tabs; }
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

    QTabBar *m_tabs;
    QStackedWidget *m_stack;
    std::vector<TabSheet *> m_pages;
};

} // namespace vedholt::ui
