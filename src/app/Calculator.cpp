// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Calculator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

// The solver's process. Deleted while it still runs, it is killed and reaped (it was killed already, so
// this is no wait), without the warning of a process deleted while it runs.
class SolverProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~SolverProcess() override
    {
        if (state() == NotRunning)
            return;
        kill();
        // The application ends: the system reaps the process once this one has ended, which is now.
        if (QCoreApplication::closingDown())
            setProcessState(NotRunning);
        else
            waitForFinished(1000);
    }
};

} // namespace

Calculator::Calculator(QObject *parent)
    : QObject(parent)
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(Patience);
    connect(&m_patience, &QTimer::timeout, this, &Calculator::giveUp);
}

Calculator::~Calculator()
{
    endProcess();
}

QString Calculator::programPath()
{
    const QString beside = QCoreApplication::applicationDirPath() + u"/vedholt-text"_s;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(VEDHOLT_TEXT_IN_BUILD_TREE);
}

void Calculator::ask(const QObject *asker, const analysis::Request &request)
{
    withdraw(asker);
    m_waiting.append({ asker, request });
    next();
}

void Calculator::withdraw(const QObject *asker)
{
    m_waiting.removeIf([asker](const Request &waiting) { return waiting.asker == asker; });
    if (m_running && m_running->asker == asker)
        endProcess(); // the solver cannot be interrupted, only ended
}

void Calculator::stop()
{
    m_waiting.clear();
    endProcess();
}

bool Calculator::asked(const QObject *asker) const
{
    return (m_running && m_running->asker == asker)
        || std::any_of(m_waiting.begin(), m_waiting.end(),
            [asker](const Request &waiting) { return waiting.asker == asker; });
}

void Calculator::next()
{
    while (!m_running && !m_waiting.isEmpty()) {
        const Request request = m_waiting.takeFirst();
        if (!m_process && !startProcess()) {
            Q_EMIT failed(request.asker, request.request, Failure::Crashed);
            continue;
        }
        m_running = request;
        m_patience.start();
        m_process->write(analysis::WriteRequest(request.request));
    }
}

bool Calculator::startProcess()
{
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid()) {
            m_folder.reset();
            return false;
        }
    }
    auto *process = new SolverProcess(this);
    process->setWorkingDirectory(m_folder->path());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process, &QProcess::readyReadStandardOutput, this, &Calculator::read);
    connect(process, &QProcess::finished, this, &Calculator::ended);
    process->start(programPath(), { u"dd"_s, u"--serve"_s });
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    m_process = process;
    m_answer.clear();
    return true;
}

void Calculator::endProcess()
{
    m_patience.stop();
    m_running.reset();
    if (!m_process)
        return;
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    // Not waited for: the system ends it while the window goes on or closes. It goes with the application
    // and is deleted once its end has been seen, at the latest when the application ends. Its threads get
    // the lowest priority first: freeing its memory takes the system some milliseconds, which are not
    // to be taken from the window on a busy processor.
    const QDir threads(u"/proc/%1/task"_s.arg(process->processId()));
    for (const QString &thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread.toInt()), 19);
    process->kill();
    process->setParent(QCoreApplication::instance());
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

void Calculator::read()
{
    m_answer += m_process->readAllStandardOutput();
    // An answer is lines ended by an empty one.
    const qsizetype end = m_answer.startsWith('\n') ? 0 : m_answer.indexOf("\n\n");
    if (end < 0)
        return;
    const qsizetype length = end == 0 ? 1 : end + 2;
    const std::optional<analysis::Answer> answer = analysis::ReadAnswer(m_answer.first(length));
    m_answer.remove(0, length);
    m_patience.stop();
    const std::optional<Request> request = std::exchange(m_running, std::nullopt);
    if (request && answer)
        Q_EMIT answered(request->asker, request->request, *answer);
    else if (request)
        Q_EMIT failed(request->asker, request->request, Failure::Unreadable);
    next();
}

void Calculator::ended()
{
    // The process crashed or was ended from outside.
    const std::optional<Request> request = std::exchange(m_running, std::nullopt);
    m_process->deleteLater();
    m_process = nullptr;
    m_patience.stop();
    if (request)
        Q_EMIT failed(request->asker, request->request, Failure::Crashed);
    next();
}

void Calculator::giveUp()
{
    const std::optional<Request> request = m_running;
    endProcess();
    if (request)
        Q_EMIT failed(request->asker, request->request, Failure::TooLong);
    next();
}

} // namespace vedholt::app
