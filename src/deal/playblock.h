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

text::LineList BuildPositionBlock(const Position &position, const ShownHands &shown = {},
    const QList<Card> &bestCards = {}, Language language = Language::Danish);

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
PlayTextBlock DealPositionBlock(const DealReading &reading, std::optional<int> after,
    const ShownHands &shown = {}, const QList<Card> &bestCards = {}, Language language = Language::Danish);

} // namespace vedholt::deal
