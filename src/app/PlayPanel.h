// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/playvalues.h"
#include "app/CalculatedPanel.h"
#include "deal/cardplay.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "deal/shownhands.h"

#include <optional>

class QLabel;
class QTableWidget;

namespace vedholt::ui {
class TextPages;
}

namespace vedholt::app {

class Calculator;

// The card play under the tables on the "Diagram" page: a row per trick (its number, the leader, the
// four cards in playing order, the winning card marked with "*"), each card with declarer's tricks
// double dummy after it; a card that cost its side a trick is bold on a light red ground and shows
// the value before and after it ("9→8"); the claim under the rows. Up and Down (or a click) choose a
// trick, and the cards still held after it show as a compact diagram. The tricks show at once; the
// values come from the calculator's process and fill in when they are there, and choosing a trick
// asks nothing of it. A play that does not fit the deal shows why in the status line.
class PlayPanel : public CalculatedPanel
{
    Q_OBJECT

public:
    PlayPanel(Calculator &calculator, QWidget *parent);

    // The play of the document with the deal and the contract of "Melding".
    void setDeal(const deal::DealDocument &document) override;

    // Whether the deal has a play to show, or a reason its play cannot be shown; the panel is shown
    // only then, so that a deal without a play keeps the page as short as it was.
    bool hasPlay() const { return m_hasPlay; }

    // The trick chosen, 1 for the first; 0 when the deal has no play to show. "Indsæt slutposition"
    // inserts the position after it.
    int chosenTrick() const { return m_chosen; }
    void chooseTrick(int trick);
    // The whole tricks played before the position the panel shows: the chosen trick's number, or one
    // less for the trick the play stops in; nothing without a trick chosen.
    std::optional<int> chosenPosition() const;
    // Asks the calculator for what wins in the position without waiting: positionBlockDone brings the
    // position's block with its best cards' line when the answer is there, or the reason there is
    // none. A newer request outdates one under way.
    void requestPositionBlock(
        const deal::Position &position, const deal::ShownHands &shown, const deal::PositionTask &task);
    bool positionBlockRequested() const;
    // Forgets a block asked for and not yet given: the article it was meant for is gone.
    void cancelPositionBlock();

    // Whether the writer chose the trick with a click or the keys since the play was new.
    bool chosenByWriter() const { return m_chosenByWriter && m_deal.has_value(); }

    // What the panel shows: the table (values filled once they are in), each trick's row as plain
    // text ("V ♠D 9  N ♠E* 9  Ø ♠2 9→8  S ♦3 8"), the claim line and the position after the chosen
    // trick as the article's position block has it, without its markers.
    const analysis::PlayTable &table() const { return m_table; }
    QStringList lines() const;
    QString claimText() const;
    QStringList positionLines() const;
    QTableWidget *tricksView() const { return m_tricks; }

Q_SIGNALS:
    // The block asked for with requestPositionBlock, or the reason there is none.
    void positionBlockDone(const vedholt::app::CalculatedBlock &block);
    // The writer chose a trick with a click or the keys; a new play starting at its first trick says
    // nothing.
    void trickChosen(int trick);

private:
    void showCalculation() override;
    void showLanguage() override;
    void showTable(const analysis::PlayTable &table);
    void showPosition();

    bool m_hasPlay = false;
    std::optional<deal::Deal> m_deal;
    deal::Contract m_contract;
    deal::PlayCheck m_check;
    std::optional<int> m_claim;
    analysis::PlayTable m_table;
    // The language the table was last shown in: a new one shows the same table anew.
    deal::Language m_shownLanguage = deal::Language::Danish;
    int m_chosen = 0;
    bool m_chosenByWriter = false;
    QList<int> m_wholeTricks; // the whole tricks before each trick's position

    // The best cards of a position asked for, apart from the play's values and never on screen.
    LiveCalculation *m_bestCards = nullptr;
    std::optional<deal::Position> m_askedPosition;
    deal::ShownHands m_askedShown;
    deal::PositionTask m_askedTask;

    QTableWidget *m_tricks = nullptr;
    QLabel *m_claimLine = nullptr;
    // The position after each trick, laid out when the tricks are new: a step only shows another.
    ui::TextPages *m_position = nullptr;
};

} // namespace vedholt::app
