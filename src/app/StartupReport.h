// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the start-up benchmark: when the environment variable VEDHOLT_EXIT_WHEN_SHOWN is set, the
// program writes one line to standard output as soon as its main window has been shown and painted,
// "shown <monotonic clock in ns> <peak resident memory in kB>", and quits. The benchmark reads the
// clock before it starts the process, so the difference is the whole start-up.
//
// For the closing benchmark: when VEDHOLT_CLOSE_WHEN_SHOWN is set instead, the program, once shown,
// writes a deal into the sixteen holding fields (found by their spoken names, "Nord spar" to "Syd
// klør"), lets the events that follow run for a fifth of a second (the editor starts its calculator),
// then writes "closing <monotonic clock in ns> <its child processes' ids>" and triggers its Ctrl+Q
// menu item. The benchmark takes the time from there to the end of the process.
//
// Without either variable nothing happens. Header only, so that the benchmark's bare Qt program
// reports the same way.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace vedholt::app {

namespace startup_report_detail {

inline long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

inline void reportAndQuit()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("shown %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
        peakResidentKb());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// The processes this one started and has not yet reaped, from every thread's list.
inline QByteArray childProcesses()
{
    QByteArray children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly))
            children += list.readAll();
    }
    return children.simplified();
}

// Board 14 of the examples: North, West, East and South, spades to clubs.
inline void writeDeal(QWidget &window)
{
    const char16_t *const seats[] = { u"Nord", u"Vest", u"Øst", u"Syd" };
    const char16_t *const suits[] = { u"spar", u"hjerter", u"ruder", u"klør" };
    const char16_t *const holdings[] = { u"KD5", u"E843", u"T72", u"K96", u"BT94", u"-", u"EK53", u"D8543",
        u"873", u"KDBT62", u"D9", u"E7", u"E62", u"975", u"B864", u"BT2" };
    const QList<QLineEdit *> fields = window.findChildren<QLineEdit *>();
    for (int n = 0; n < 16; ++n) {
        const QString name = QString::fromUtf16(seats[n / 4]) + u' ' + QString::fromUtf16(suits[n % 4]);
        for (QLineEdit *field : fields) {
            if (field->accessibleName() == name)
                field->setText(QString::fromUtf16(holdings[n]));
        }
    }
}

inline void reportAndClose(QWidget &window)
{
    QAction *quit = nullptr;
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
            quit = action;
    }
    // the children are looked up before the clock is read: the time is the closing's alone
    const QByteArray children = childProcesses();
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("closing %lld %s\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
        children.constData());
    std::fflush(stdout);
    if (quit)
        quit->trigger();
}

inline void dealThenClose(QWidget &window)
{
    writeDeal(window);
    QTimer::singleShot(200, &window, [&window] { reportAndClose(window); });
}

// Waits for the window's first exposure; the widgets paint while that event is handled, so a call
// queued from here runs once the window is on the screen.
class ExposeWatcher : public QObject
{
public:
    ExposeWatcher(QWindow *handle, QWidget &window, bool close)
        : QObject(handle)
        , m_window(&window)
        , m_close(close)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_done && static_cast<QWindow *>(watched)->isExposed()) {
            m_done = true;
            if (!m_close) {
                QMetaObject::invokeMethod(qApp, &reportAndQuit, Qt::QueuedConnection);
            } else if (m_window) {
                QMetaObject::invokeMethod(
                    m_window, [window = m_window] { dealThenClose(*window); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    bool m_close;
    bool m_done = false;
};

} // namespace startup_report_detail

// Call right after window.show().
inline void reportWhenShownIfAsked(QWidget &window)
{
    const bool close = qEnvironmentVariableIsSet("VEDHOLT_CLOSE_WHEN_SHOWN");
    if (!close && !qEnvironmentVariableIsSet("VEDHOLT_EXIT_WHEN_SHOWN"))
        return;
    QWindow *handle = window.windowHandle();
    if (!handle)
        return;
    if (handle->isExposed()) {
        if (close)
            QMetaObject::invokeMethod(
                &window, [&window] { startup_report_detail::dealThenClose(window); }, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(qApp, &startup_report_detail::reportAndQuit, Qt::QueuedConnection);
        return;
    }
    handle->installEventFilter(new startup_report_detail::ExposeWatcher(handle, window, close));
}

} // namespace vedholt::app
