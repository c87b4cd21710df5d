// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/doubledummy.h"
#include "app/CalculatedPanel.h"

#include <array>

class QLabel;
class QProcess;

namespace vedholt::app {

class Calculator;

// The double-dummy table under the deal: rows N, S, Ø, V, columns UT, ♠, ♥, ♦, ♣ (in the chosen
// language's letters and word for notrump), the par line under it and one quiet status line. The solver runs
// in the calculator's process, never in the window's: a crash of it never touches the editor, and the newest
// deal wins.
class DoubleDummyPanel : public CalculatedPanel
{
    Q_OBJECT

public:
    DoubleDummyPanel(Calculator &calculator, QWidget *parent);

    // A deal that is not complete empties the table and says why; a deal other than the one shown is
    // calculated after a short pause.
    void setDeal(const deal::DealDocument &document) override;

    // What "Indsæt dobbelt dummy" inserts at the caret: the block of the deal's table, or the reason
    // there is none.
    using Block = CalculatedBlock;

    // What the table shows: a cell (empty while there is no result) and the par line.
    QString cell(deal::Seat seat, analysis::Strain strain) const;
    QString parLine() const;
    // The calculator's process, once a deal has been complete.
    QProcess *calculator() const;

private:
    void showCalculation() override;
    void showLanguage() override;

    Calculator &m_calculator;
    std::array<QLabel *, 5> m_strainHeadings {}; // UT, ♠, ♥, ♦, ♣
    std::array<QLabel *, 4> m_seatHeadings {}; // N, S, Ø, V
    std::array<std::array<QLabel *, 5>, 4> m_cells {}; // by row N, S, Ø, V, then strain
    QLabel *m_par = nullptr;
    QString m_parLine;
};

} // namespace vedholt::app
