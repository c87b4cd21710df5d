// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/protocol.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class QProcess;
class QTemporaryDir;

namespace vedholt::app {

// The solver's process that the tables under the deal share: vedholt-text dd --serve, started at the
// first request and kept for the next ones, in a temporary folder so that its dump.txt goes nowhere.
// It answers one request at a time, in the order asked. Each asker (one table) has at most one
// request: a newer one takes the place of the older, and one under way is ended with the process,
// since the library cannot be interrupted; the process is started again for what waits. A crash, or a
// calculation that outlasts the patience, fails the request under way and no other. The calculator
// writes each request in the process's lines and reads its answer once, for every table alike.
// Closing ends the process at once: it is killed, and reaped once it has ended.
class Calculator : public QObject
{
    Q_OBJECT

public:
    explicit Calculator(QObject *parent = nullptr);
    ~Calculator() override;

    // Asks in the place of the asker's earlier request, if any.
    void ask(const QObject *asker, const analysis::Request &request);
    // Drops the asker's request, waiting or under way.
    void withdraw(const QObject *asker);
    // Drops every request and ends the process, without waiting for it to end: the window closes.
    void stop();
    // Whether the asker's request waits or is under way.
    bool asked(const QObject *asker) const;

    // The process, once started and until it ends.
    QProcess *process() const { return m_process; }

    // The program that calculates: vedholt-text beside this program (installed, both are in one
    // folder), else the one of the build tree.
    static QString programPath();

    // Milliseconds after which a calculation is given up; the library takes minutes on rare deals.
    static constexpr int Patience = 300000;

    // Unreadable: the process answered in lines that read as no answer; it goes on with the next.
    enum class Failure { Crashed, TooLong, Unreadable };

Q_SIGNALS:
    // The answer to the asker's request, which may be a failure the process reports.
    void answered(const QObject *asker, const vedholt::analysis::Request &request,
        const vedholt::analysis::Answer &answer);
    // The asker's request got no answer: the process could not start or ended, took too long, or
    // answered in lines that do not read.
    void failed(const QObject *asker, const vedholt::analysis::Request &request,
        vedholt::app::Calculator::Failure failure);

private:
    struct Request
    {
        const QObject *asker = nullptr;
        analysis::Request request;
    };

    void next();
    bool startProcess();
    void endProcess();
    void read();
    void ended();
    void giveUp();

    QList<Request> m_waiting;
    std::optional<Request> m_running;
    QByteArray m_answer; // what the process has written of its answer so far
    QTimer m_patience;
    QProcess *m_process = nullptr;
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace vedholt::app
