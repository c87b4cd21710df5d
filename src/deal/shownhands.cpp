// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/shownhands.h"

#include "deal/vocabulary.h"

namespace vedholt::deal {

// Each character, upper-cased, is read as a Danish seat letter and failing that as a seat code;
// the first that is neither rejects the whole text.
std::optional<ShownHands> ReadShownHands(QStringView letters)
{
    ShownHands shown;
    // Cleared first, as the default shows all four, so that "" shows none.
    shown.bySeat.fill(false);
    for (const QChar c : letters) {
        const QChar upper = c.toUpper();
        std::optional<Seat> seat = Words().seatOfLetter(upper);
        if (const qsizetype code = SeatCodes.indexOf(upper); !seat && code >= 0)
            seat = Seats[static_cast<std::size_t>(code)];
        if (!seat)
            return std::nullopt;
        shown.setShown(*seat, true);
    }
    return shown;
}

QString ShownHandsLetters(const ShownHands &shown)
{
    QString named;
    // In seat order, whatever order the letters were read in.
    for (const Seat seat : Seats) {
        if (shown.shows(seat))
            named += Words().seatLetter(seat);
    }
    return named;
}

} // namespace vedholt::deal
