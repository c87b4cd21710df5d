// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::deal {

// Which hands a diagram shows. A problem for the reader ("you are South, West leads ♥D") shows only
// the hands the reader may see; a hand left out keeps its place, empty, as in a printed problem.
// Default-made, all four are shown.
struct ShownHands
{
    std::array<bool, 4> bySeat { true, true, true, true }; // by Seat

    bool shows(Seat seat) const { return bySeat[static_cast<std::size_t>(seat)]; }
    void setShown(Seat seat, bool shown) { bySeat[static_cast<std::size_t>(seat)] = shown; }
    bool showsAll() const { return bySeat == std::array<bool, 4> { true, true, true, true }; }

    friend bool operator==(const ShownHands &, const ShownHands &) = default;
};

// The hands named by seat letters, the Danish N Ø S V or the English N E S W, in any order and
// letter case, a letter given twice counting once: "NS" shows North and South, "" none. Nothing when
// a character is no seat letter.
std::optional<ShownHands> ReadShownHands(QStringView letters);

// The shown hands' Danish seat letters in the order N Ø S V ("NS" for North and South).
QString ShownHandsLetters(const ShownHands &shown);

} // namespace vedholt::deal
