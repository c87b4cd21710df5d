// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"
#include "formats/formreading.h"

#include <QStringView>

namespace vedholt::formats {

// The seat that a letter of the file forms names: N, E, S, W in any case.
std::optional<deal::Seat> SeatByLetter(QChar letter);

// A deal string of the portable bridge notation: "<first seat>:<hand> <hand> <hand> <hand>",
// clockwise from the first seat (N, E, S, W in any case), the hands apart by blanks or tabs, each
// "spades.hearts.diamonds.clubs" or "-" for an unknown hand. A string of another shape is a message.
// The message names a seat in the language's words.
FormReading ReadDealString(QStringView value, deal::Language language = deal::Language::Danish);

// The deal strings that stand alone on the clipboard, blanks around them allowed:
// - the portable notation's deal string, "N:AKQ.JT9.8765.432 ..." (the form solvers and forums pass
//   around), read by ReadDealString;
// - the hands that the deal generator "dealer" prints with its printoneline and printcompact actions:
//   a seat letter (n, e, s, w) before each hand in the dotted form, "n AKQ.JT9.8765.432 e ...", on
//   one line or one hand a line, at least two hands, each seat once.
// A text of any other shape is not this form.
FormReading ReadBareDealString(QStringView text, deal::Language language = deal::Language::Danish);

} // namespace vedholt::formats
