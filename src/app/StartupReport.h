// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the start-up benchmark: when the environment variable VEDHOLT_EXIT_WHEN_SHOWN is set, the
// program writes one line to standard output as soon as its main window has been shown and painted,
// "shown <monotonic clock in ns> <peak resident memory in kB>", and quits. The benchmark reads the
// clock before it starts the process, so the difference is the whole start-up. Without the variable
// nothing happens. Header only, so that the benchmark's bare Qt program reports the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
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

// Waits for the window's first exposure; the widgets paint while that event is handled, so a call
// queued from here runs once the window is on the screen.
class ExposeWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_done && static_cast<QWindow *>(watched)->isExposed()) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, &reportAndQuit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace startup_report_detail

// Call right after window.show().
inline void reportWhenShownIfAsked(QWidget &window)
{
    if (!qEnvironmentVariableIsSet("VEDHOLT_EXIT_WHEN_SHOWN"))
        return;
    QWindow *handle = window.windowHandle();
    if (!handle)
        return;
    if (handle->isExposed()) {
        QMetaObject::invokeMethod(qApp, &startup_report_detail::reportAndQuit, Qt::QueuedConnection);
        return;
    }
    handle->installEventFilter(new startup_report_detail::ExposeWatcher(handle));
}

} // namespace vedholt::app
