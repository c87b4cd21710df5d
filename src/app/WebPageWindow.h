// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "Vis som webside": a window beside the editor that shows the article as its HTML fragment renders,
// read-only, as text a reader can select and copy and a screen reader can read (ui::DocumentView).
// It follows the article as it changes, but off the typing path: the page is made and laid out on a
// thread of its own, at most one at a time, and only shown here; typing never waits for it. Esc
// closes it.

#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QTextDocument;

namespace vedholt::ui {
class DocumentView;
}

namespace vedholt::app {

class WebPageWindow : public QWidget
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

    // The page shown, nothing before the first one is ready; the view that shows it.
    const QTextDocument *page() const { return m_page.get(); }
    ui::DocumentView *view() const { return m_view; }
    // Whether a page is being made or waits to be made; whether one is being made on its thread now.
    bool isRefreshing() const { return m_making || m_delay.isActive(); }
    bool isMakingPage() const { return m_making; }

Q_SIGNALS:
    // A newly made page is shown.
    void pageShown();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void install(std::shared_ptr<QTextDocument> page, QString text, int width);

    std::function<QString()> m_article;
    ui::DocumentView *m_view = nullptr;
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
