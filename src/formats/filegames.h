// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"
#include "formats/codes.h"
#include "formats/formreading.h"

#include <QString>

#include <array>

#include <optional>
#include <utility>

namespace vedholt::formats {

// One game of a file with a deal, for a list to choose from: its board, dealer and vulnerability as
// the file gives them (nothing where it gives none), its hands as read, not yet checked (none where the
// game leaves a hand unknown), and what tells it from another game of the same board: the room and
// table it was played at and the players as the file names them (empty where it does not), and the
// table's outcome where the file says it: the contract, the board passed out, the declarer and the
// declarer's tricks.
struct FileGame
{
    std::optional<int> board;
    std::optional<deal::Seat> dealer;
    std::optional<deal::Vulnerability> vulnerable;
    std::array<std::optional<deal::Hand>, 4> hands; // by deal::Seat
    QString room; // "Open", "Closed", or the file's own word
    QString table;
    std::array<QString, 4> names; // by deal::Seat
    std::optional<ContractCode> contract;
    bool passedOut = false;
    std::optional<deal::Seat> declarer;
    std::optional<int> tricks;
};

// The game of a file of several that "Spil nummer" picks: the one whose board is `board`, else the
// first. `next()` gives the file's games that hold a deal one by one (std::optional<Game>, nothing
// at the end), `boardOf(game)` a game's board, `read(game)` its FormReading. The games are read only
// as far as the one taken. A board that no game has is a message when the file holds several deals;
// a file of one deal gives that deal, since "Spil nummer" may still hold the last article's board.
// No game with a deal at all is no reading: the text is not the form.
template <typename Next, typename BoardOf, typename Read>
FormReading PickGame(std::optional<int> board, Next next, BoardOf boardOf, Read read)
{
    using namespace Qt::StringLiterals;
    decltype(next()) first;
    int deals = 0;
    while (auto game = next()) {
        ++deals;
        if (!board || boardOf(*game) == board)
            return read(*game);
        if (!first)
            first = std::move(game);
    }
    FormReading reading;
    if (deals == 1)
        return read(*first);
    if (deals > 1)
        reading.message = u"spil %1 findes ikke blandt de %2 spil"_s.arg(*board).arg(deals);
    return reading;
}

} // namespace vedholt::formats
