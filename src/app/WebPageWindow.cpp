// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WebPageWindow.h"

#include "ui/placement.h"

#include "picture/articlepage.h"
#include "ui/documentview.h"
#include "ui/translations.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

// Told to a screen reader as a window, the page inside it as a document.
QAccessibleInterface *accessibleWindow(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<WebPageWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

WebPageWindow::WebPageWindow(std::function<QString()> article, QWidget *parent)
    : QWidget(parent)
    , m_article(std::move(article))
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleWindow);
        return true;
    }();
    Q_UNUSED(accessible);
    setWindowFlag(Qt::Window);
    ui::setTranslated(this, "windowTitle", "vedholt::app::WebPageWindow", QT_TR_NOOP("Artiklen som webside"));
    ui::setTranslated(
        this, "accessibleName", "vedholt::app::WebPageWindow", QT_TR_NOOP("Artiklen som webside"));
    // Closing the main window ends the program, whether this window shows or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_view = new ui::DocumentView(this);
    ui::setTranslated(m_view, "accessibleName", "vedholt::app::WebPageWindow", QT_TR_NOOP("Artiklen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    // laid out again for the new width, when the writer has stopped resizing
    connect(m_view, &ui::DocumentView::viewportWidthChanged, this, [this](int width) {
        if (width != m_pageWidth)
            articleChanged();
    });
    resize(PreferredWidth, 700);

    m_makerContext = new QObject;
    m_makerContext->moveToThread(&m_maker);
    connect(&m_maker, &QThread::finished, m_makerContext, &QObject::deleteLater);
    m_maker.start(QThread::LowPriority);

    m_delay.setSingleShot(true);
    m_delay.setInterval(RefreshDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &WebPageWindow::refresh);
    ui::RenewAccessibleInterface(this, QAccessible::Window);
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
    ui::showBeside(*this, main, m_placed, MinimumWidth, PreferredWidth);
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
    const int width = m_view->viewport()->width();
    QThread *home = thread();
    QMetaObject::invokeMethod(m_makerContext, [this, text = m_article(), width, home] {
        std::shared_ptr<QTextDocument> page = picture::ArticlePage(text, width);
        // the text a screen reader is given, taken here rather than by walking the page there
        QString shown = page->toPlainText();
        page->moveToThread(home);
        // posted to this window, which waits for this thread before it is gone
        QMetaObject::invokeMethod(
            this, [this, page, shown = std::move(shown), width] { install(page, shown, width); },
            Qt::QueuedConnection);
    });
}

void WebPageWindow::install(std::shared_ptr<QTextDocument> page, QString text, int width)
{
    std::shared_ptr<QTextDocument> old = std::exchange(m_page, std::move(page));
    m_view->setDocument(m_page, std::move(text));
    // The page replaced goes back to the maker's thread to be taken apart: a long article's page
    // takes longer to free than a keystroke takes.
    if (old) {
        old->moveToThread(&m_maker);
        QMetaObject::invokeMethod(m_makerContext, [old = std::move(old)]() mutable { old.reset(); });
    }
    m_pageWidth = width;
    m_making = false;
    Q_EMIT pageShown();
    if (m_stale || width != m_view->viewport()->width())
        m_delay.start();
}

void WebPageWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale || m_view->viewport()->width() != m_pageWidth)
        refresh();
}

void WebPageWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui::retranslate(this);
    QWidget::changeEvent(event);
}

void WebPageWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vedholt::app
