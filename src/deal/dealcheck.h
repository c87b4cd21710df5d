// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"
#include "deal/dealfields.h"
#include "deal/vocabulary.h"

#include <QList>

#include <QString>

#include <optional>

namespace vedholt::deal {

// Checks the known hands of a deal before any field is changed: only the ranks A K Q J T 9 .. 2, every
// card in a suit, no card twice, and every known hand as many cards as the others (13 in a whole
// deal, fewer in an end position; never more than 13). Three hands of 13 and one unknown: the fourth
// is filled in with the 13 cards left. A deal without a single card is refused too, since it would
// only blank the holdings.
// Returns the first failure as one Danish sentence without a full stop, such as "Nord har 12 kort",
// "♠E står to gange" or "ukendt kort 'X' hos Vest", in the words of the language (the sentence itself
// follows the program's translation); nothing when the deal can be used.
std::optional<QString> CheckDeal(Deal &deal, Language language = Language::Danish);

// Checks what a deal copied as text would write into the holding fields Edit17 .. Edit32: each holds
// cards only (E K D B or A K Q J, T or 10, 9 to 2, x for a small card, in any case, blanks between
// them), or "-", or nothing. Returns the first other one as the seat, the suit sign and the text, such
// as "Nord ♠ 'D VENLIG HILSEN'" (a text of more than 60 characters cut there and ended by "…"); nothing
// when every holding is cards. The seat is named in the language's words.
std::optional<QString> CheckCopiedHoldings(
    const QList<FieldAssignment> &fields, Language language = Language::Danish);

} // namespace vedholt::deal
