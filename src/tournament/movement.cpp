// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tournament/movement.h"

#include <QtGlobal>

namespace vedholt::tournament {

int PairAt(int round, int table, Side side)
{
    // Checked before indexing, since Movement holds only 5 rounds of 3 tables; PairAt(2, 3,
    // Side::EastWest) reads Movement[1][2] and gives 6.
    if (round < 1 || round > RoundCount || table < 1 || table > TableCount)
        return 0;
    const Seating &seating = Movement[round - 1][table - 1];
    return side == Side::NorthSouth ? seating.northSouth : seating.eastWest;
}

int BoardNumber(int round, int i)
{
    Q_ASSERT(round >= 1 && round <= RoundCount);
    Q_ASSERT(i >= 1 && i <= BoardsPerRound);
    constexpr int setsOfBoards = 3;
    // Round 4 gives 3 % 3 * 10 + i, so its boards are 1 to 10 again.
    return (round - 1) % setsOfBoards * BoardsPerRound + i;
}

} // namespace vedholt::tournament
