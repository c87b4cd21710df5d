// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The movement of the small pairs event: six pairs at three tables over five rounds. Pair 1
// stays North-South at table 1; the other five pairs rotate so that every pair meets every other pair
// exactly once.
namespace vedholt::tournament {

inline constexpr int PairCount = 6;
inline constexpr int TableCount = 3;
inline constexpr int RoundCount = 5;
inline constexpr int BoardsPerRound = 10;

enum class Side { NorthSouth, EastWest };

struct Seating
{
    int northSouth;
    int eastWest;
};

// Who sits where: Movement[round - 1][table - 1].
inline constexpr std::array<std::array<Seating, TableCount>, RoundCount> Movement { {
    { { { 1, 2 }, { 6, 3 }, { 4, 5 } } },
    { { { 1, 3 }, { 2, 4 }, { 5, 6 } } },
    { { { 1, 4 }, { 3, 5 }, { 6, 2 } } },
    { { { 1, 5 }, { 4, 6 }, { 2, 3 } } },
    { { { 1, 6 }, { 5, 2 }, { 3, 4 } } },
} };

// The pair sitting on side at table in round (round 1 to 5, table 1 to 3); 0 for a round or table
// outside the movement.
int PairAt(int round, int table, Side side);

// The i-th board number (i = 1 to 10) on the sheet of round (1 to 5). Rounds 4 and 5 replay the
// boards of rounds 1 and 2, so the sheets read 1-10, 11-20, 21-30, 1-10, 11-20 and 30 boards suffice.
int BoardNumber(int round, int i);

} // namespace vedholt::tournament
