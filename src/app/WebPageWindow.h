// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "Vis som webside": a window beside the editor that shows the article as its HTML fragment renders,
// read-only. It follows the article as it changes, but off the typing path: the page is made and
// laid out on a thread of its own, at most one at a time, and only shown here; typing never waits
// for it. Esc closes it.

#include <QAbstractScrollArea>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

class QTextDocument;

namespace vedholt::app {

class WebPageWindow : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The longest the page waits after a change before it is made again, however many follow.
    static constexpr int RefreshDelayMs = 100;
    // A web page's column of text, and the least that still shows a diagram whole.
    static constexpr int PreferredWidth = 640;
    static constexpr int MinimumWidth = 360;

    // article gives the article's text, lines apart by CR LF or by the editor's own paragraph
    // separators; it is called on the thread that handles input and should only copy the text.
    WebPageWindow(std::function<QString()> article, QWidget *parent);
    ~WebPageWindow() override;

    // The article changed: the page follows within the delay while the window shows.
    void articleChanged();
    // Opens the window beside the main window (the first time) and raises it.
    void showBeside(const QWidget &main);

    // The page shown, nothing before the first one is ready.
    const QTextDocument *page() const { return m_page.get(); }
    // Whether a page is being made or waits to be made; whether one is being made on its thread now.
    bool isRefreshing() const { return m_making || m_delay.isActive(); }
    bool isMakingPage() const { return m_making; }

Q_SIGNALS:
    // A newly made page is shown.
    void pageShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void refresh();
    void install(std::shared_ptr<QTextDocument> page, int width);
    void updateScrollBars();

    std::function<QString()> m_article;
    QThread m_maker;
    QObject *m_makerContext = nullptr; // lives on m_maker
    std::shared_ptr<QTextDocument> m_page;
    int m_pageWidth = -1;
    QTimer m_delay;
    bool m_making = false;
    bool m_stale = true;
    bool m_placed = false;
};

} // namespace vedholt::app
