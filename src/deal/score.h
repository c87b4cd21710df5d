// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The score of a table's result by duplicate scoring, and the tricks a score stands for: what the
// results of a session are compared and listed by.

#include "deal/bridge.h"

#include <optional>

namespace vedholt::deal {

// Whether the side of `seat` is vulnerable on a board of that vulnerability.
bool IsVulnerable(Vulnerability vulnerability, Seat seat);

// The score of declarer's side when the contract (level 1..7, doubling 0..2) takes `tricks` (0..13):
// positive when it is made, with the trick values, the part-score, game and slam bonuses, the bonus
// for making a doubled contract and the overtricks; negative by the undertricks when it goes down.
int DeclarerScore(const Contract &contract, bool vulnerable, int tricks);

// North-South's score of the result: declarer's score, turned round when East or West declares. A
// board passed out (no contract) scores 0 whatever `tricks` says.
int ScoreNorthSouth(const std::optional<Contract> &contract, Vulnerability vulnerability, int tricks);

// The tricks that give North-South `scoreNorthSouth` in the contract: the score rises with every
// trick, so at most one count fits. Nothing when none of 0..13 does (a score the contract cannot
// have, an adjusted one) and for a board passed out, where the tricks tell nothing.
std::optional<int> TricksOfScore(
    const std::optional<Contract> &contract, Vulnerability vulnerability, int scoreNorthSouth);

} // namespace vedholt::deal
