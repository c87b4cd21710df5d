// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DoubleDummyPanel.h"

#include "analysis/protocol.h"
#include "app/Calculator.h"
#include "deal/vocabulary.h"
#include "text/strings.h"
#include "ui/fonts.h"
#include "ui/translations.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

QLabel *cellLabel(const QString &text, QWidget *parent, bool red = false)
{
    // Every cell and heading is right-aligned in 16-pixel Courier New. Red is set through the
    // palette, so it holds whatever text the label later gets.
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
    ui::setTranslated(this, "accessibleName", "vedholt::app::DoubleDummyPanel", QT_TR_NOOP("Dobbelt dummy"));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Row 0 holds one strain heading per column from column 1, in TableStrains order. Column 0 is
    // left for the seat headings. The headings stay empty until showLanguage runs.
    for (std::size_t c = 0; c < m_strainHeadings.size(); ++c) {
        const deal::Strain strain = analysis::TableStrains[c];
        // Red is decided once from the strain, so the colour does not depend on the language of
        // the heading's text.
        const bool red = strain == deal::Strain::Hearts || strain == deal::Strain::Diamonds;
        m_strainHeadings[c] = cellLabel(QString(), this, red);
        grid->addWidget(m_strainHeadings[c], 0, static_cast<int>(c) + 1);
    }
    // Cell [r][c] sits in grid row r+1 and column c+1, and stands for TableSeats[r] and
    // TableStrains[c]. Both cell() and showCalculation rely on this order.
    for (int r = 0; r < 4; ++r) {
        m_seatHeadings[r] = cellLabel(QString(), this);
        grid->addWidget(m_seatHeadings[r], r + 1, 0);
        for (int c = 0; c < 5; ++c) {
            m_cells[r][c] = cellLabel(QString(), this);
            // The minimum width keeps the columns from narrowing while the cells are empty.
            m_cells[r][c]->setMinimumWidth(30);
            grid->addWidget(m_cells[r][c], r + 1, c + 1);
        }
    }
    // The stretch in column 6, past the five strain columns, takes any extra width, so the table
    // stays packed at the left.
    grid->setColumnStretch(6, 1);

    m_par = new QLabel(this);
    m_par->setTextFormat(Qt::RichText);
    // This sets m_status, which the layout below and the calculation's changed handler both use.
    makeStatusLine();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(grid);
    column->addWidget(m_par);
    column->addWidget(m_status);
    column->addStretch(1);
    showLanguage();

    // The first function accepts only a double-dummy answer. The second builds the article's block
    // from that answer's table and par line in m_language as it is when the block is made, not
    // when the panel was built.
    follow(new LiveCalculation(
        calculator,
        [](const analysis::Answer &answer) { return std::holds_alternative<analysis::DoubleDummy>(answer); },
        [this](const analysis::Answer &answer) {
            const auto &result = std::get<analysis::DoubleDummy>(answer);
            return analysis::DoubleDummyBlock(
                result.table, analysis::ParLine(result.par, m_language), m_language);
        },
        [] { return tr(" Tabellen sættes ind i artiklen, når den er klar."); }, this));
}

void DoubleDummyPanel::setDeal(const deal::DealDocument &document)
{
    // The deal is read from the document. A deal the solver cannot take shows its reason instead
    // of making a request.
    const analysis::SolverDeal ready = analysis::DealForSolver(document.reading());
    if (ready.deal)
        m_calculation->want(analysis::TableRequest { *ready.deal });
    else
        m_calculation->showReason(ready.reason);
}

QString DoubleDummyPanel::cell(deal::Seat seat, analysis::Strain strain) const
{
    // Row and column are the positions of the seat and strain in TableSeats and TableStrains, so
    // both must be among them.
    const auto row = std::find(analysis::TableSeats.begin(), analysis::TableSeats.end(), seat)
        - analysis::TableSeats.begin();
    const auto column = std::find(analysis::TableStrains.begin(), analysis::TableStrains.end(), strain)
        - analysis::TableStrains.begin();
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->text();
}

QString DoubleDummyPanel::parLine() const
{
    return m_parLine;
}

QProcess *DoubleDummyPanel::calculator() const
{
    return m_calculator.process();
}

void DoubleDummyPanel::showLanguage()
{
    const deal::Vocabulary &words = deal::Words(m_language);
    for (std::size_t c = 0; c < m_strainHeadings.size(); ++c)
        m_strainHeadings[c]->setText(words.strain(analysis::TableStrains[c]));
    for (std::size_t r = 0; r < m_seatHeadings.size(); ++r)
        m_seatHeadings[r]->setText(words.seatLetter(analysis::TableSeats[r]));
}

void DoubleDummyPanel::showCalculation()
{
    const std::optional<analysis::Answer> &answer = m_calculation->answer();
    // get_if leaves result null when there is no answer or the answer is of another kind. In that
    // case every cell and the par line are cleared.
    const auto *result = answer ? std::get_if<analysis::DoubleDummy>(&*answer) : nullptr;
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 5; ++c) {
            m_cells[r][c]->setText(result
                    ? text::IntToStr(result->table.at(analysis::TableSeats[r], analysis::TableStrains[c]))
                    : QString());
        }
    }
    // The par line is kept plain for parLine(). The label gets it escaped, with hearts and
    // diamonds in red.
    m_parLine = result ? analysis::ParLine(result->par, m_language) : QString();
    m_par->setText(withRedSuits(m_parLine));
}

} // namespace vedholt::app
