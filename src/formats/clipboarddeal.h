// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/dealfields.h"

#include <QList>
#include <QStringView>

namespace vedholt::formats {

// The deal fields that a deal copied as text fills, in the order of its lines. Blank lines do not
// count and letter case does not matter (every kept line is upper-cased, blanks kept). Kept line 1 is
// the board number (Edit37); line 2 gives dealer and vulnerability (Edit38) from the words "NORD",
// "ØST", "SYD", "VEST" and "-", "NS", "ØV", "ALLE" found anywhere in it; lines 3 to 18 are the
// holdings Edit17 .. Edit32: a line that starts with a suit sign (blanks before it allowed) gives
// what follows the sign and at most one blank, any other line loses its first two characters; a suit
// sign alone stands for a void, "-". Line 19 is the date Edit33, without its first two characters.
// Later lines are ignored, so there are at most 19 entries.
QList<deal::FieldAssignment> ParseClipboardDeal(QStringView clipboardText);

} // namespace vedholt::formats
