// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/score.h"

namespace vedholt::deal {

namespace {

bool isMinor(Strain strain)
{
    return strain == Strain::Clubs || strain == Strain::Diamonds;
}

// What the tricks bid are worth below the line: 20 a trick in a minor, 30 in a major, 40 for the
// first in no trumps and 30 for the rest; doubling doubles them and redoubling doubles them again.
int contractPoints(const Contract &contract)
{
    const int perTrick = isMinor(contract.strain) ? 20 : 30;
    int points = contract.level * perTrick + (contract.strain == Strain::NoTrump ? 10 : 0);
    return points << contract.doubled;
}

// What the tricks short cost: undoubled 50 or 100 each; doubled and not vulnerable 100 for the
// first, 200 for the second and third and 300 from the fourth on; doubled and vulnerable 200 for the
// first and 300 for each after it; redoubled twice the doubled.
int undertrickPenalty(int down, int doubled, bool vulnerable)
{
    if (doubled == 0)
        return down * (vulnerable ? 100 : 50);
    int penalty = 0;
    for (int undertrick = 1; undertrick <= down; ++undertrick) {
        if (vulnerable)
            penalty += undertrick == 1 ? 200 : 300;
        else
            penalty += undertrick == 1 ? 100 : undertrick <= 3 ? 200 : 300;
    }
    return doubled == 2 ? 2 * penalty : penalty;
}

} // namespace

bool IsVulnerable(Vulnerability vulnerability, Seat seat)
{
    const bool northSouth = seat == Seat::North || seat == Seat::South;
    switch (vulnerability) {
    case Vulnerability::None:
        return false;
    case Vulnerability::NorthSouth:
        return northSouth;
    case Vulnerability::EastWest:
        return !northSouth;
    case Vulnerability::Both:
        return true;
    }
    return false;
}

int DeclarerScore(const Contract &contract, bool vulnerable, int tricks)
{
    const int over = tricks - contract.target();
    if (over < 0)
        return -undertrickPenalty(-over, contract.doubled, vulnerable);

    const int points = contractPoints(contract);
    int score = points;
    score += points >= 100 ? (vulnerable ? 500 : 300) : 50;
    if (contract.level == 6)
        score += vulnerable ? 750 : 500;
    else if (contract.level == 7)
        score += vulnerable ? 1500 : 1000;
    score += 50 * contract.doubled; // for making it doubled: 50, redoubled 100
    if (contract.doubled == 0)
        score += over * (isMinor(contract.strain) ? 20 : 30);
    else
        score += over * (vulnerable ? 200 : 100) * contract.doubled;
    return score;
}

int ScoreNorthSouth(const std::optional<Contract> &contract, Vulnerability vulnerability, int tricks)
{
    if (!contract)
        return 0;
    const int score = DeclarerScore(*contract, IsVulnerable(vulnerability, contract->declarer), tricks);
    const bool northSouth = contract->declarer == Seat::North || contract->declarer == Seat::South;
    return northSouth ? score : -score;
}

std::optional<int> TricksOfScore(
    const std::optional<Contract> &contract, Vulnerability vulnerability, int scoreNorthSouth)
{
    if (!contract)
        return std::nullopt;
    for (int tricks = 0; tricks <= 13; ++tricks) {
        if (ScoreNorthSouth(contract, vulnerability, tricks) == scoreNorthSouth)
            return tricks;
    }
    return std::nullopt;
}

} // namespace vedholt::deal
