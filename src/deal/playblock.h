// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The play told as article text: the tricks one line each, and the position at a trick as a
// compact diagram. Both are "<pre>" blocks printed through one language's words, like the diagram.

#include "deal/bridge.h"
#include "deal/cardplay.h"
#include "deal/dealfields.h"
#include "deal/position.h"
#include "deal/shownhands.h"
#include "deal/vocabulary.h"
#include "text/linelist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vedholt::deal {

// What a solver says of a play card by card: the tricks declarer can reach, counting those won,
// before the opening lead and after each card in playing order. A value not known is nothing; the
// default has none.
struct PlayValues
{
    std::optional<int> start;
    QList<std::optional<int>> afterCard;
};

// Whether the card at index (in playing order, from 0) cost its side a trick: a card of declarer's
// side after which declarer can reach fewer tricks than before it, a defender's card after which
// declarer can reach more. Nothing is known to cost without both values.
bool CostsATrick(const PlayValues &values, qsizetype index, Seat player, Seat declarer);

// Where the play turned: the first card, in playing order, that cost its side a trick (CostsATrick),
// with its trick's number (1 for the first) and declarer's tricks before and after it.
struct TurningPoint
{
    int trick = 1;
    Card card;
    int before = 0;
    int after = 0;

    friend bool operator==(const TurningPoint &, const TurningPoint &) = default;
};
std::optional<TurningPoint> FindTurningPoint(
    const PlayCheck &check, const Contract &contract, const PlayValues &values);

// The checked play as text: "<pre>", a line per trick, its number right-aligned to the widest and
// each card as the player's seat letter and the card, the cards of every trick in columns of one
// width two blanks apart ("1. V ♠D  N ♠E  Ø ♠2  S ♦3"), with "*" after a card that cost its side a
// trick (CostsATrick); the trick the play stops in as far as it goes; the claim's line when the play
// ends in one; once the values are known, the line that says where the play turned, or that no card
// cost a trick; the mark's legend when a card is marked; "</pre>".
text::LineList BuildPlayBlock(const PlayCheck &check, const Contract &contract, std::optional<int> claim,
    const PlayValues &values = {}, Language language = Language::Danish);

// The position as a compact diagram: "<pre>", the cards each hand still holds laid out as the
// diagram lays out a deal (a hand not shown keeps its lines, empty), an empty line, who is on lead
// and the tricks each pair has ("Syd spiller ud; NS har 8 stik, ØV 2"), the trumps ("Trumf: ♥",
// "Trumf: ingen"), the best cards' line when any are given, "</pre>".
// The position's hands as the deal page's holding fields (Danish letters, a void "-"), so that the
// diagram's layouts print them as they print a deal.
DealFields PositionFields(const Position &position);

// The lines under the position's hands: who is on lead and the tricks each pair has, the trumps, and
// the best cards when any are given.
QStringList PositionNotes(const Position &position, const QList<Card> &bestCards, Language language);

// An end position set as a problem: the board it is from, when the deal has a number, and the tricks
// the side on lead is to take of those left, when that is known.
struct PositionTask
{
    std::optional<int> board;
    std::optional<int> target;

    friend bool operator==(const PositionTask &, const PositionTask &) = default;
};

// Declarer's tricks at the end of the play: the claim, or the tricks won when all thirteen were
// played; nothing for a play that stops short without a claim.
std::optional<int> DeclarerTotal(const PlayCheck &check, const Contract &contract, std::optional<int> claim);

// The tricks the side on lead can take of those left in the position: double dummy when the values
// reach the position (declarer's tricks after its last whole trick, less those won, for declarer's
// side; the rest of the tricks left for the defence), else what that side took in the play
// (declarerTotal); nothing when neither is known or no trick is left.
std::optional<int> PositionTarget(
    const Position &position, const PlayValues &values, std::optional<int> declarerTotal);

// The heading of an end position set as a problem: the board and the contract ("Spil 7: 3UT af Syd"),
// then what is asked when the target is known ("Syd spiller ud og skal tage 3 af de sidste 3 stik").
QStringList PositionHeading(const Position &position, const PositionTask &task, Language language);

// With a task, the heading's lines stand first inside the block, above the hands.
text::LineList BuildPositionBlock(const Position &position, const ShownHands &shown = {},
    const QList<Card> &bestCards = {}, Language language = Language::Danish,
    const std::optional<PositionTask> &task = std::nullopt);

struct DealReading;

// The blocks of what the deal fields say, for the window's menu: the play told, or the position after
// `after` whole tricks (the last when nothing is asked); the reason there is none instead (ReadDealPlay,
// ReadDealPosition).
struct PlayTextBlock
{
    text::LineList block;
    QString problem; // empty when the block is there
};
PlayTextBlock DealPlayBlock(
    const DealReading &reading, const PlayValues &values = {}, Language language = Language::Danish);
// The task of the position the deal fields' play reaches, its target worked out from the values
// when given (PositionTarget); the end-position block (DealPositionBlock) carries it as its heading.
PositionTask DealPositionTask(
    const DealReading &reading, const Position &position, const PlayValues &values = {});
PlayTextBlock DealPositionBlock(const DealReading &reading, std::optional<int> after,
    const ShownHands &shown = {}, const QList<Card> &bestCards = {}, Language language = Language::Danish,
    const PlayValues &values = {});

} // namespace vedholt::deal
