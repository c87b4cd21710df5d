// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The card play weighed double dummy: what each card did to the tricks declarer can still reach, and
// the best cards of a position part way through. The solver's answers are numbers by card; the trick
// table that the command line writes and the play panel shows is made from them here.

#include "analysis/leads.h"
#include "deal/cardplay.h"
#include "deal/deal.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "deal/vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vedholt::analysis {

// The play as it is asked of the solver: the deal of four hands of 13, the contract and the cards in
// playing order from the opening lead, as CheckPlay accepted them (at most 52).
struct PlayQuestion
{
    deal::Deal deal;
    deal::Contract contract;
    QList<deal::Card> cards;
};

// Declarer's tricks with both sides at their best from there on, counting the tricks already won:
// tricks[0] before the opening lead, tricks[i] after the i-th card.
struct PlayValues
{
    deal::Contract contract;
    QList<int> tricks;

    friend bool operator==(const PlayValues &, const PlayValues &) = default;
};

// A position part way through a play: the cards each hand still holds (those played to the trick
// under way not among them), who led to that trick, its cards so far in playing order (at most three)
// and the trumps.
struct PositionQuestion
{
    deal::Deal hands;
    deal::Seat leader = deal::Seat::North;
    QList<deal::Card> trick;
    deal::Strain trumps = deal::Strain::NoTrump;
};

// The position between two tricks as the solver takes it: the hands as they are, the player on lead
// to lead, the contract's trumps.
PositionQuestion QuestionBetweenTricks(const deal::Position &position);

// Every card the player to play may play in a position, spades to clubs and each suit from its
// highest card, with the tricks that player's side takes from there on (the trick under way
// included), both sides at their best.
struct PositionValues
{
    deal::Seat player = deal::Seat::North;
    QList<LeadTricks> cards;

    // The most tricks any card gives, and the cards that give them; nothing and none without cards.
    int bestTricks() const;
    QList<deal::Card> bestCards() const;

    friend bool operator==(const PositionValues &, const PositionValues &) = default;
};

// The position after `cards` cards of a play that CheckPlay accepted, as the solver takes it; the
// reason, in one Danish sentence without a full stop, when the play does not go that far.
struct PositionReading
{
    std::optional<PositionQuestion> question;
    QString reason;
};
PositionReading PositionAfterCards(
    const deal::Deal &deal, const deal::Contract &contract, const QList<deal::Trick> &tricks, int cards);

// Why a position cannot be put to the solver, as one sentence without a full stop naming cards and
// seats in the language's words: a card twice, hands that do not fit the trick under way (the players
// still to play to it hold one card more than those who have played), a trick of four cards or none
// left at all; nothing when it can.
std::optional<QString> PositionProblem(
    const PositionQuestion &position, deal::Language language = deal::Language::Danish);

// One card of the trick table: who played it, the card, the value after it and the value before, and
// whether it won its trick. A card costs its side a trick when the value moves against that side.
struct PlayedCardValue
{
    deal::Seat seat = deal::Seat::North;
    deal::Card card;
    std::optional<int> before, after; // nothing until the values are in
    bool wins = false;
    bool costly = false;

    friend bool operator==(const PlayedCardValue &, const PlayedCardValue &) = default;
};

struct TrickRow
{
    int number = 1;
    deal::Seat leader = deal::Seat::North;
    QList<PlayedCardValue> cards;
    std::optional<deal::Seat> winner;

    friend bool operator==(const TrickRow &, const TrickRow &) = default;
};

// The trick table of a checked play: a row per trick, the trick the play stops in with fewer cards;
// values, when given, for the same contract and cards (tricks[0] before the lead), fill in each card's
// value before and after it.
struct PlayTable
{
    deal::Contract contract;
    std::optional<int> start;
    QList<TrickRow> rows;
    std::optional<int> claim;

    friend bool operator==(const PlayTable &, const PlayTable &) = default;
};
PlayTable MakePlayTable(const deal::Contract &contract, const deal::PlayCheck &check,
    std::optional<int> claim, const std::optional<PlayValues> &values);

// The values the table holds card by card, as the play block marks the costly cards by them: the
// value before the lead and after each card, in playing order; none where the table has none.
deal::PlayValues CardValues(const PlayTable &table);

// The values as the play block marks its cards: before the lead, then after each card.
deal::PlayValues ValuesByCard(const PlayValues &values);

// The table as text, a line each: the heading (contract, declarer, leader and the value before the
// lead), a line per trick (its number, then each card as the seat's letter, the card, "*" on the
// winning card, and the value after it; a costly card shows the value before and after it as "9→8"),
// the claim when there is one, and a legend for the marks. In the language's words.
QStringList PlayTableLines(const PlayTable &table, deal::Language language = deal::Language::Danish);

// One trick's line of that table without the number, as the play panel shows it.
QString TrickRowText(const TrickRow &row, deal::Language language = deal::Language::Danish);

} // namespace vedholt::analysis
