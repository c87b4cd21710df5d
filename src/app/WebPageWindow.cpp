// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WebPageWindow.h"

#include "picture/articlepage.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace vedholt::app {

WebPageWindow::WebPageWindow(std::function<QString()> article, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_article(std::move(article))
{
    setWindowFlag(Qt::Window);
    setWindowTitle(u"Artiklen som webside"_s);
    // Closing the main window ends the program, whether this window shows or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(u"Artiklen som webside"_s);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    resize(PreferredWidth, 700);

    m_makerContext = new QObject;
    m_makerContext->moveToThread(&m_maker);
    connect(&m_maker, &QThread::finished, m_makerContext, &QObject::deleteLater);
    m_maker.start(QThread::LowPriority);

    m_delay.setSingleShot(true);
    m_delay.setInterval(RefreshDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &WebPageWindow::refresh);
}

WebPageWindow::~WebPageWindow()
{
    // a page being made is finished and dropped: the thread cannot stop half-way through it
    m_maker.quit();
    m_maker.wait();
}

void WebPageWindow::articleChanged()
{
    m_stale = true;
    // not restarted by later changes: while the writer types on, the page still follows
    if (isVisible() && !m_delay.isActive())
        m_delay.start();
}

void WebPageWindow::showBeside(const QWidget &main)
{
    if (!m_placed) {
        m_placed = true;
        // Beside the main window, as tall, on the side with more room: as wide as that room allows,
        // and over the main window's edge only on a screen too small for both.
        const QRect frame = main.frameGeometry();
        const QRect screen = main.screen() ? main.screen()->availableGeometry() : frame;
        const int frameExtra = frame.width() - main.width();
        const int roomRight = screen.right() - frame.right() - frameExtra;
        const int roomLeft = frame.left() - screen.left() - frameExtra;
        const int room = std::max(roomRight, roomLeft);
        resize(std::clamp(room, MinimumWidth, PreferredWidth), main.height());
        const int left = roomRight >= roomLeft
            ? std::min(frame.right() + 1, screen.right() - width() - frameExtra)
            : std::max(frame.left() - width() - frameExtra, screen.left());
        move(left, frame.top());
    }
    show();
    raise();
    activateWindow();
}

void WebPageWindow::refresh()
{
    if (!isVisible())
        return;
    if (m_making) {
        m_stale = true;
        return;
    }
    m_making = true;
    m_stale = false;
    const int width = viewport()->width();
    QThread *home = thread();
    QMetaObject::invokeMethod(m_makerContext, [this, text = m_article(), width, home] {
        std::shared_ptr<QTextDocument> page = picture::ArticlePage(text, width);
        page->moveToThread(home);
        // posted to this window, which waits for this thread before it is gone
        QMetaObject::invokeMethod(
            this, [this, page, width] { install(page, width); }, Qt::QueuedConnection);
    });
}

void WebPageWindow::install(std::shared_ptr<QTextDocument> page, int width)
{
    // The page replaced goes back to the maker's thread to be taken apart: a long article's page
    // takes longer to free than a keystroke takes.
    if (m_page) {
        m_page->moveToThread(&m_maker);
        QMetaObject::invokeMethod(m_makerContext, [old = std::move(m_page)]() mutable { old.reset(); });
    }
    m_page = std::move(page);
    m_pageWidth = width;
    m_making = false;
    updateScrollBars();
    viewport()->update();
    Q_EMIT pageShown();
    if (m_stale || width != viewport()->width())
        m_delay.start();
}

void WebPageWindow::updateScrollBars()
{
    const QSizeF size = m_page ? m_page->documentLayout()->documentSize() : QSizeF();
    const QSize shown = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, qCeil(size.height()) - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(size.width()) - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setSingleStep(20);
}

void WebPageWindow::paintEvent(QPaintEvent *event)
{
    if (!m_page)
        return;
    QPainter painter(viewport());
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    m_page->drawContents(&painter, QRectF(event->rect()).translated(offset));
}

void WebPageWindow::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // laid out again for the new width, when the writer has stopped resizing
    if (viewport()->width() != m_pageWidth)
        articleChanged();
}

void WebPageWindow::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    if (m_stale || viewport()->width() != m_pageWidth)
        refresh();
}

void WebPageWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    if (event->matches(QKeySequence::MoveToStartOfDocument) || event->key() == Qt::Key_Home) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    }
    if (event->matches(QKeySequence::MoveToEndOfDocument) || event->key() == Qt::Key_End) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void WebPageWindow::scrollContentsBy(int, int)
{
    viewport()->update();
}

} // namespace vedholt::app
