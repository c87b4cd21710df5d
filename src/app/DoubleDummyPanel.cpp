// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DoubleDummyPanel.h"

#include "text/strings.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

const QString calculatingNote = u"Beregner …"_s;
const QString failed = u"Beregningen mislykkedes"_s;
const QString tooLong = u"Beregningen tog for lang tid"_s;
const QString waitingInsert = u" Tabellen sættes ind i artiklen, når den er klar."_s;

QLabel *cellLabel(const QString &text, QWidget *parent, bool red = false)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(ui::pixelFont(u"Courier New"_s, 16));
    if (red) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
    return label;
}

// What vedholt-text dd reads: the holdings, board and dealer fields as EditNN=text lines. A field
// keeps the line breaks of a text pasted into it; they go as spaces, since an empty line ends a deal.
QByteArray calculationInput(const deal::DealFields &fields)
{
    QString input;
    const auto line = [&](int n) {
        input += u"Edit"_s + text::IntToStr(n) + u'='
            + QString(fields[n]).replace(u'\r', u' ').replace(u'\n', u' ') + u'\n';
    };
    for (int n = 17; n <= 32; ++n)
        line(n);
    for (const int n : { 37, 38 })
        line(n);
    return input.toUtf8();
}

} // namespace

DoubleDummyPanel::DoubleDummyPanel(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(u"Dobbelt dummy"_s);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const QString strains[] = { u"UT"_s, u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s };
    for (int c = 0; c < 5; ++c)
        grid->addWidget(cellLabel(strains[c], this, c == 2 || c == 3), 0, c + 1);
    const QString seats[] = { u"N"_s, u"S"_s, u"Ø"_s, u"V"_s };
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(cellLabel(seats[r], this), r + 1, 0);
        for (int c = 0; c < 5; ++c) {
            m_cells[r][c] = cellLabel(QString(), this);
            m_cells[r][c]->setMinimumWidth(30);
            grid->addWidget(m_cells[r][c], r + 1, c + 1);
        }
    }
    grid->setColumnStretch(6, 1);

    m_par = new QLabel(this);
    m_par->setTextFormat(Qt::RichText);
    m_status = new QLabel(this);
    m_status->setWordWrap(true); // a long reason, or the note of an insert that waits, on two lines
    QPalette quiet = m_status->palette();
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::Disabled, QPalette::WindowText));
    m_status->setPalette(quiet);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(grid);
    column->addWidget(m_par);
    column->addWidget(m_status);
    column->addStretch(1);

    m_pause.setSingleShot(true);
    m_pause.setInterval(Pause);
    connect(&m_pause, &QTimer::timeout, this, &DoubleDummyPanel::start);
    m_patience.setSingleShot(true);
    m_patience.setInterval(Patience);
    connect(&m_patience, &QTimer::timeout, this, &DoubleDummyPanel::giveUp);
    // An asked-for block is looked at after each change and each answer, once the command or paste
    // that changes several fields has made them all.
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, [this] { settle(); });
    connect(this, &DoubleDummyPanel::calculated, this, [this] {
        if (m_blockWanted)
            m_settle.start();
    });
}

DoubleDummyPanel::~DoubleDummyPanel()
{
    stop();
}

QString DoubleDummyPanel::calculatorPath()
{
    const QString beside = QCoreApplication::applicationDirPath() + u"/vedholt-text"_s;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(VEDHOLT_TEXT_IN_BUILD_TREE);
}

void DoubleDummyPanel::setDeal(const deal::DealFields &fields)
{
    const analysis::SolverDeal ready = analysis::DealForSolver(fields);
    if (!ready.deal) {
        m_pause.stop();
        if (!m_running.isEmpty())
            stop();
        m_wanted.clear();
        show(std::nullopt, ready.reason);
        if (m_blockWanted)
            m_settle.start();
        return;
    }
    const QByteArray input = calculationInput(fields);
    if (input == m_wanted)
        return; // a field the deal does not read changed, or the same deal again
    m_wanted = input;
    if (input == m_shown && m_result) {
        m_pause.stop();
        if (!m_running.isEmpty())
            stop();
        show(m_result, QString());
        Q_EMIT calculated();
        return;
    }
    show(std::nullopt, calculatingNote);
    m_pause.start();
}

void DoubleDummyPanel::requestBlock(const deal::DealFields &fields)
{
    setDeal(fields);
    m_blockWanted = true;
    // A calculation that failed is tried again; one under way, or about to start, is awaited.
    if (!m_wanted.isEmpty() && m_shown != m_wanted && !m_pause.isActive() && m_running != m_wanted) {
        show(std::nullopt, calculatingNote);
        start();
    }
    showStatus();
    settle();
}

void DoubleDummyPanel::cancelBlock()
{
    m_blockWanted = false;
    m_settle.stop();
    showStatus();
}

void DoubleDummyPanel::settle()
{
    if (!m_blockWanted)
        return;
    Block block;
    if (m_wanted.isEmpty())
        block.reason = m_reason;
    else if (m_shown == m_wanted && m_result)
        block.lines = analysis::DoubleDummyBlock(m_result->table, m_result->parLine);
    else if (!m_pause.isActive() && m_running.isEmpty())
        block.reason = m_reason.isEmpty() || m_reason == calculatingNote ? failed : m_reason;
    else
        return; // the calculation of the newest deal is under way
    m_blockWanted = false;
    m_settle.stop();
    showStatus();
    Q_EMIT blockDone(block);
}

QString DoubleDummyPanel::cell(deal::Seat seat, analysis::Strain strain) const
{
    const auto row = std::find(analysis::TableSeats.begin(), analysis::TableSeats.end(), seat)
        - analysis::TableSeats.begin();
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(strain)]->text();
}

QString DoubleDummyPanel::parLine() const
{
    return m_parLine;
}

QString DoubleDummyPanel::status() const
{
    return m_status->text();
}

void DoubleDummyPanel::showStatus()
{
    m_status->setText(
        m_blockWanted && m_reason == calculatingNote ? calculatingNote + waitingInsert : m_reason);
}

void DoubleDummyPanel::show(const std::optional<analysis::ShownResult> &result, const QString &status)
{
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 5; ++c) {
            m_cells[r][c]->setText(result
                    ? text::IntToStr(result->table.at(analysis::TableSeats[r], analysis::Strains[c]))
                    : QString());
        }
    }
    m_parLine = result ? result->parLine : QString();
    // Hearts and diamonds red, as beside the holdings.
    QString par = m_parLine.toHtmlEscaped();
    for (const QString &suit : { u"♥"_s, u"♦"_s })
        par.replace(suit, u"<span style=\"color: #ff0000;\">"_s + suit + u"</span>"_s);
    m_par->setText(par);
    m_reason = status;
    showStatus();
}

void DoubleDummyPanel::start()
{
    if (m_wanted.isEmpty())
        return;
    if (!m_running.isEmpty())
        stop(); // the solver cannot be interrupted, only ended
    if (!m_process && !startCalculator()) {
        show(std::nullopt, failed);
        Q_EMIT calculated();
        return;
    }
    m_running = m_wanted;
    m_patience.start();
    m_process->write(m_running + '\n');
}

bool DoubleDummyPanel::startCalculator()
{
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid()) {
            m_folder.reset();
            return false;
        }
    }
    auto *process = new QProcess(this);
    process->setWorkingDirectory(m_folder->path());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process, &QProcess::readyReadStandardOutput, this, &DoubleDummyPanel::answer);
    connect(process, &QProcess::finished, this, &DoubleDummyPanel::ended);
    process->start(calculatorPath(), { u"dd"_s, u"--serve"_s });
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    m_process = process;
    m_answer.clear();
    return true;
}

void DoubleDummyPanel::stop()
{
    m_patience.stop();
    m_running.clear();
    if (!m_process)
        return;
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
    delete process;
}

void DoubleDummyPanel::answer()
{
    m_answer += m_process->readAllStandardOutput();
    // An answer is the table's line and the par line, or one line with the reason.
    const qsizetype first = m_answer.indexOf('\n');
    const qsizetype end = first < 0 ? -1
        : m_answer.startsWith('!')  ? first
                                    : m_answer.indexOf('\n', first + 1);
    if (end < 0)
        return;
    const QByteArray text = m_answer.first(end + 1);
    m_answer.remove(0, end + 1);
    const QByteArray input = std::exchange(m_running, QByteArray());
    m_patience.stop();
    if (input.isEmpty() || input != m_wanted)
        return; // outdated: a later deal waits for its pause
    if (const auto result = analysis::ReadRawResult(QString::fromUtf8(text))) {
        m_result = result;
        m_shown = input;
        show(result, QString());
    } else {
        show(std::nullopt, failed);
    }
    Q_EMIT calculated();
}

void DoubleDummyPanel::ended()
{
    // The calculator crashed or was ended from outside.
    const bool wanted = !m_running.isEmpty() && m_running == m_wanted;
    m_process->deleteLater();
    m_process = nullptr;
    m_running.clear();
    m_patience.stop();
    if (wanted) {
        show(std::nullopt, failed);
        Q_EMIT calculated();
    }
}

void DoubleDummyPanel::giveUp()
{
    const bool wanted = !m_running.isEmpty() && m_running == m_wanted;
    stop();
    if (wanted) {
        show(std::nullopt, tooLong);
        Q_EMIT calculated();
    }
}

} // namespace vedholt::app
