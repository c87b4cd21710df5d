// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/foreigndeal.h"

#include <QString>

#include <optional>

namespace vedholt::deal {

// Checks the known hands of a deal before any field is changed: only the ranks A K Q J T 9 .. 2, every
// card in a suit, no card twice, and every known hand as many cards as the others (13 in a whole
// deal, fewer in an end position; never more than 13). Three hands of 13 and one unknown: the fourth
// is filled in with the 13 cards left. A deal without a single card is refused too, since it would
// only blank the holdings.
// Returns the first failure as one Danish sentence without a full stop, such as "Nord har 12 kort",
// "♠E står to gange" or "ukendt kort 'X' hos Vest"; nothing when the deal can be used.
std::optional<QString> CheckDeal(ForeignDeal &deal);

} // namespace vedholt::deal
