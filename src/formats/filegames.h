// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"
#include "formats/formreading.h"

#include <QString>

#include <array>

#include <optional>
#include <utility>

namespace vedholt::formats {

// One game of a file with a deal, for a list to choose from: its board, dealer and vulnerability as
// the file gives them (nothing where it gives none), its contract as the file writes it (empty where
// it has none) and its hands as read, not yet checked (none where the game leaves a hand unknown).
struct FileGame
{
    std::optional<int> board;
    std::optional<deal::Seat> dealer;
    std::optional<deal::Vulnerability> vulnerable;
    QString contract;
    std::array<std::optional<deal::Hand>, 4> hands; // by deal::Seat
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
