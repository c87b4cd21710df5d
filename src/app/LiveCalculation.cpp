// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LiveCalculation.h"

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

// In the language chosen when they are shown.
QString calculatingNote()
{
    return LiveCalculation::tr("Beregner …");
}

QString failedNote()
{
    return LiveCalculation::tr("Beregningen mislykkedes");
}

QString tooLongNote()
{
    return LiveCalculation::tr("Beregningen tog for lang tid");
}

} // namespace

LiveCalculation::LiveCalculation(Calculator &calculator,
    std::function<bool(const analysis::Answer &)> readable,
    std::function<QStringList(const analysis::Answer &)> block, std::function<QString()> waitingNote,
    QObject *parent)
    : QObject(parent)
    , m_calculator(&calculator)
    , m_readable(std::move(readable))
    , m_block(std::move(block))
    , m_waitingNote(std::move(waitingNote))
{
    connect(&calculator, &Calculator::answered, this, &LiveCalculation::answered);
    connect(&calculator, &Calculator::failed, this, &LiveCalculation::failed);
    m_pause.setSingleShot(true);
    m_pause.setInterval(Pause);
    connect(&m_pause, &QTimer::timeout, this, &LiveCalculation::ask);
    // An asked-for block is looked at after each change and each answer, once the command or paste
    // that changes several fields has made them all.
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, [this] { settle(true); });
    connect(this, &LiveCalculation::calculated, this, [this] {
        if (m_blockWanted)
            m_settle.start();
    });
}

LiveCalculation::~LiveCalculation()
{
    if (m_calculator)
        m_calculator->withdraw(this);
}

bool LiveCalculation::calculating() const
{
    return m_calculator && m_calculator->asked(this);
}

void LiveCalculation::showReason(const QString &reason)
{
    m_pause.stop();
    if (m_calculator)
        m_calculator->withdraw(this);
    m_wanted.reset();
    m_wantedLines.clear();
    show(std::nullopt, reason);
    if (m_blockWanted)
        m_settle.start();
}

void LiveCalculation::want(const analysis::Request &request)
{
    QByteArray lines = analysis::WriteRequest(request);
    if (lines == m_wantedLines)
        return; // a field the request does not read changed, or the same request again
    m_wanted = request;
    m_wantedLines = std::move(lines);
    m_askedAgain.clear();
    if (m_wantedLines == m_keptFor && m_kept) {
        m_pause.stop();
        if (m_calculator)
            m_calculator->withdraw(this);
        show(m_kept, QString());
        Q_EMIT calculated();
        return;
    }
    show(std::nullopt, Note::Calculating);
    m_pause.start();
}

void LiveCalculation::requestBlock()
{
    m_blockWanted = true;
    // A calculation that failed is tried again; one under way, waiting or about to be asked is awaited.
    if (m_wanted && !(m_keptFor == m_wantedLines && m_kept) && !m_pause.isActive() && !calculating()) {
        show(std::nullopt, Note::Calculating);
        ask();
    }
    Q_EMIT changed(); // the status line tells of the block that waits
    settle(false);
}

void LiveCalculation::cancelBlock()
{
    m_blockWanted = false;
    m_settle.stop();
    Q_EMIT changed();
}

void LiveCalculation::settle(bool late)
{
    if (!m_blockWanted)
        return;
    CalculatedBlock block;
    if (!m_wanted)
        block.reason = reason();
    else if (m_keptFor == m_wantedLines && m_kept) {
        block.lines = m_block(*m_kept);
        block.answer = m_kept;
    } else if (!m_pause.isActive() && !calculating())
        block.reason = reason().isEmpty() || m_note == Note::Calculating ? failedNote() : reason();
    else
        return; // the calculation of the newest request is under way
    block.late = late;
    m_blockWanted = false;
    m_settle.stop();
    Q_EMIT changed();
    Q_EMIT blockDone(block);
}

QString LiveCalculation::status() const
{
    if (m_blockWanted && m_note == Note::Calculating)
        return calculatingNote() + (m_waitingNote ? m_waitingNote() : QString());
    return reason();
}

QString LiveCalculation::reason() const
{
    switch (m_note) {
    case Note::Calculating:
        return calculatingNote();
    case Note::Failed:
        return failedNote();
    case Note::TooLong:
        return tooLongNote();
    case Note::None:
        break;
    }
    return m_reason;
}

void LiveCalculation::show(const std::optional<analysis::Answer> &answer, const QString &reason)
{
    m_shown = answer;
    m_reason = reason;
    m_note = Note::None;
    Q_EMIT changed();
}

void LiveCalculation::show(const std::optional<analysis::Answer> &answer, Note note)
{
    m_shown = answer;
    m_reason.clear();
    m_note = note;
    Q_EMIT changed();
}

void LiveCalculation::ask()
{
    if (!m_wanted || !m_calculator)
        return;
    m_calculator->ask(this, *m_wanted);
}

void LiveCalculation::answered(
    const QObject *asker, const analysis::Request &request, const analysis::Answer &answer)
{
    if (asker != this || analysis::WriteRequest(request) != m_wantedLines)
        return; // another table's, or outdated
    m_askedAgain.clear();
    if (m_readable(answer)) {
        m_kept = answer;
        m_keptFor = m_wantedLines;
        show(answer, QString());
    } else {
        show(std::nullopt, Note::Failed);
    }
    Q_EMIT calculated();
}

void LiveCalculation::failed(
    const QObject *asker, const analysis::Request &request, Calculator::Failure failure)
{
    if (asker != this || analysis::WriteRequest(request) != m_wantedLines)
        return;
    // A crash may come from outside the deal (the process ended by the system, short of memory): the same
    // request is asked again once, by itself; a second crash in a row is shown. A calculation that took
    // too long would take as long again, and lines that do not read would read no better.
    if (failure == Calculator::Failure::Crashed && m_askedAgain != m_wantedLines) {
        m_askedAgain = m_wantedLines;
        ask();
        return;
    }
    show(std::nullopt, failure == Calculator::Failure::TooLong ? Note::TooLong : Note::Failed);
    Q_EMIT calculated();
}

} // namespace vedholt::app
