// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/protocol.h"
#include "app/Calculator.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace vedholt::app {

// What "Indsæt dobbelt dummy" or "Indsæt udspilsanalyse" puts into the article: the lines of the
// block, or the reason there is none. Late is set when the block had to wait for its calculation.
struct CalculatedBlock
{
    QStringList lines;
    QString reason;
    bool late = false;
    // The answer the lines word, so that the article can word it again in another language.
    std::optional<analysis::Answer> answer;
};

// One table under the deal as it follows the fields: what it asks the calculator, what it shows (an
// answer, or a status line: the reason there is nothing to calculate, "Beregner …", a failure), and
// the block the article asks for. The newest request wins: a request is sent once the event that
// changed the fields is handled, so that the changes of one paste or command come as one; one under
// way that a newer one outdates is ended, and an answer that comes back is kept, so that a deal that
// comes back is shown at once. A calculation whose process crashed is asked again once by itself.
class LiveCalculation : public QObject
{
    Q_OBJECT

public:
    // readable tells an answer of the table's kind from any other (a failure, or another table's),
    // which shows as a failure; block makes the article's lines of an answer; waitingNote gives what
    // follows "Beregner …" while a block waits, in the language shown then.
    LiveCalculation(Calculator &calculator, std::function<bool(const analysis::Answer &answer)> readable,
        std::function<QStringList(const analysis::Answer &answer)> block,
        std::function<QString()> waitingNote, QObject *parent);
    ~LiveCalculation() override;

    // Nothing to calculate: the reason is shown instead.
    void showReason(const QString &reason);
    // The request whose answer is to be shown.
    void want(const analysis::Request &request);

    // Asks for the block of what is wanted now without waiting: blockDone brings it at once when its
    // answer is on screen or there is nothing to calculate, else when the calculation ends. A newer
    // request meanwhile gives the block of the newer one, never of an older; nothing to calculate or a
    // failed calculation gives the reason instead. Call after showReason or want.
    void requestBlock();
    bool blockRequested() const { return m_blockWanted; }
    // Forgets a block asked for and not yet given: the article it was meant for is gone.
    void cancelBlock();

    // The answer on screen, if any, and the status line; our own notes in it ("Beregner …", a
    // failure) in the language of the window's texts now, so a language change shows them anew.
    const std::optional<analysis::Answer> &answer() const { return m_shown; }
    QString status() const;
    bool calculating() const;

    // Milliseconds between the last change and the request. A paste or a command changes its fields in
    // one event, so the next round of the event loop sees them all; a longer pause would only be
    // waited for, and weighs on a lead table that takes a few milliseconds.
    static constexpr int Pause = 0;

Q_SIGNALS:
    // What is shown changed: an answer, or the status line alone.
    void changed();
    // An answer, or the failure of a calculation, is on screen.
    void calculated();
    void blockDone(const vedholt::app::CalculatedBlock &block);

private:
    // The status line's own notes, worded when shown.
    enum class Note { None, Calculating, Failed, TooLong };

    void show(const std::optional<analysis::Answer> &answer, const QString &reason);
    void show(const std::optional<analysis::Answer> &answer, Note note);
    QString reason() const;
    void ask();
    void answered(const QObject *asker, const analysis::Request &request, const analysis::Answer &answer);
    void failed(const QObject *asker, const analysis::Request &request, Calculator::Failure failure);
    void settle(bool late);

    QPointer<Calculator> m_calculator;
    std::function<bool(const analysis::Answer &)> m_readable;
    std::function<QStringList(const analysis::Answer &)> m_block;
    std::function<QString()> m_waitingNote;

    QTimer m_pause;
    QTimer m_settle; // looks at an asked-for block once the changes of one command are all made
    bool m_blockWanted = false;
    // Requests are told apart by their lines, as the process would read them.
    std::optional<analysis::Request> m_wanted; // the request of what is to be shown, if any
    QByteArray m_wantedLines; // its lines; empty when there is nothing to calculate
    QByteArray m_askedAgain; // the wanted request's lines, once asked again after a crash
    std::optional<analysis::Answer> m_shown;
    QString m_reason; // the status line without the note of a block that waits, when no note of ours
    Note m_note = Note::None;
    QByteArray m_keptFor; // the lines of the last answer's request, kept for a deal that comes back
    std::optional<analysis::Answer> m_kept;
};

} // namespace vedholt::app
