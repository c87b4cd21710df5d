// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DoubleDummyPanel.h"

#include "app/Calculator.h"
#include "text/strings.h"
#include "ui/fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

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

} // namespace

DoubleDummyPanel::DoubleDummyPanel(Calculator &calculator, QWidget *parent)
    : CalculatedPanel(parent)
    , m_calculator(calculator)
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
    makeStatusLine();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(grid);
    column->addWidget(m_par);
    column->addWidget(m_status);
    column->addStretch(1);

    follow(new LiveCalculation(
        calculator, [](const QString &answer) { return analysis::ReadRawResult(answer).has_value(); },
        [](const QString &answer) {
            const auto result = analysis::ReadRawResult(answer);
            return analysis::DoubleDummyBlock(result->table, result->parLine);
        },
        u" Tabellen sættes ind i artiklen, når den er klar."_s, this));
}

void DoubleDummyPanel::setDeal(const deal::DealFields &fields)
{
    const analysis::SolverDeal ready = analysis::DealForSolver(fields);
    if (ready.deal)
        m_calculation->want(CalculationRequest(u"dd"_s, fields));
    else
        m_calculation->showReason(ready.reason);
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

QProcess *DoubleDummyPanel::calculator() const
{
    return m_calculator.process();
}

void DoubleDummyPanel::showCalculation()
{
    const std::optional<QString> &answer = m_calculation->answer();
    const auto result = answer ? analysis::ReadRawResult(*answer) : std::nullopt;
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 5; ++c) {
            m_cells[r][c]->setText(result
                    ? text::IntToStr(result->table.at(analysis::TableSeats[r], analysis::Strains[c]))
                    : QString());
        }
    }
    m_parLine = result ? result->parLine : QString();
    m_par->setText(withRedSuits(m_parLine));
}

} // namespace vedholt::app
