// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/leads.h"
#include "app/CalculatedPanel.h"

#include <optional>

class QLabel;

namespace vedholt::app {

class Calculator;

// The opening lead analysed, beside the double-dummy table: for the contract of "Melding", a heading
// ("Udspil mod 4♠ af Syd (Vest spiller ud)") and the leader's cards, one line a suit, the cards that
// give declarer as many tricks in one group with the tricks and the result against the contract.
// Groups that beat the contract are bold, the group of the lead in "Udspil" has a light background,
// hearts and diamonds are red. Without a contract or a complete deal the status line says why; a lead
// the leader does not hold is said under the table.
// Calculated in the calculator's process, as the double-dummy table is.
class LeadPanel : public CalculatedPanel
{
    Q_OBJECT

public:
    LeadPanel(Calculator &calculator, QWidget *parent);

    // The deal fields with "Melding" and "Udspil": a new contract or deal is calculated after a short
    // pause, a new lead is marked at once.
    void setDeal(const deal::DealDocument &document) override;

    // What the panel shows: the result (nothing while there is none), the heading, each suit's line as
    // plain text ("♦ EK 5 -4  53 4 -5", a void "♥ -"), and the groups with their marks.
    std::optional<analysis::LeadResult> result() const;
    QString heading() const;
    QStringList lines() const { return m_lines; }
    QList<analysis::LeadGroup> groups() const;
    // The line under the table that says the lead in "Udspil" is a card the leader does not hold
    // ("Øst har ikke ♠2"); empty otherwise.
    QString leadFault() const;

private:
    void showCalculation() override;

    std::optional<deal::Card> m_lead; // the card of "Udspil"
    QLabel *m_heading = nullptr;
    QLabel *m_table = nullptr;
    QLabel *m_leadFault = nullptr;
    QStringList m_lines;
};

} // namespace vedholt::app
