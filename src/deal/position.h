// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The position a checked play reaches after a number of whole tricks: the cards each hand still
// holds, who is on lead, the trumps and the tricks each side has won. It is what the end-position
// block, the picture of a position and the command line's "position" all print, and what a solver is
// asked about.

#include "deal/bridge.h"
#include "deal/cardplay.h"
#include "deal/deal.h"

#include <QList>

#include <array>
#include <optional>

namespace vedholt::deal {

struct Position
{
    int after = 0; // whole tricks played, 0 .. 13
    std::array<Hand, 4> hands; // by Seat: the cards still held, each suit falling ("AKT2")
    Seat leader = Seat::North; // who plays to the next trick first
    Contract contract; // its strain gives the trumps, its declarer the sides
    int tricksNS = 0;
    int tricksEW = 0;

    // Cards each hand still holds: 13 less the tricks played.
    int cardsLeft() const { return 13 - after; }
    int declarerTricks() const { return IndexOf(contract.declarer) % 2 == 0 ? tricksNS : tricksEW; }
};

// The whole tricks of a checked play, those with four cards.
int CompleteTricks(const PlayCheck &check);

// The position after the first `after` whole tricks of a play checked against the deal and the
// contract (CheckPlay); after 0 is the deal itself with the opening leader on lead. Nothing when a
// hand of the deal is not known or the check holds fewer whole tricks than asked for, since the
// tricks after a fault are not known.
std::optional<Position> PositionAfter(
    const Deal &deal, const Contract &contract, const PlayCheck &check, int after);

struct DealReading;

// A deal's play made ready to be told, from what the deal fields say: the checked deal, the contract
// it was played in (PlayedContract), the play checked against both, and its claim; or, in one Danish
// sentence without a full stop, why not: the deal's own check, no play, no contract, or the first
// card that does not fit (PlayFaultText).
struct DealPlay
{
    std::optional<Deal> deal;
    Contract contract;
    PlayCheck check;
    std::optional<int> claim;
    QString problem;
};
DealPlay ReadDealPlay(const DealReading &reading);

} // namespace vedholt::deal
