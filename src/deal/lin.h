// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/foreigndeal.h"

#include <QString>
#include <QStringView>

namespace vedholt::deal {

// A play record string of key|value| pairs, marked by its deal key "md|". A key is two letters that
// begin the text or follow a character that is no letter or digit ("|", a blank, "="), so "cmd|" is
// no key; the first "md", "sv", "ah" and "pn" count, each value running to the next "|".
//
// md|<dealer><South>,<West>,<North>,<East>|: the dealer digit 1 South, 2 West, 3 North, 4 East (it
// may be left out), each hand suit letters S H D C followed by their ranks; a hand left empty, or a
// fourth hand left out, is unknown. sv| the vulnerability (o or 0 none, n NS, e EW, b both); ah|Board
// N| the board; pn|South,West,North,East| the names.
//
// A text whose "md|" value is no deal in that form (no closing "|", a first character that is neither
// dealer digit nor suit letter, more than four hands) is not read as this form, so that ordinary text
// with "md|" in it is read as a deal copied as text. The text is read once; the search stops when all
// four keys are found.
FormReading ReadLin(QStringView text);

// The deal as pn|...|md|...|sv|...|ah|Board N|, each pair only when the deal gives its value; the
// names only when one is known; md with all four hands, an unknown one empty.
QString WriteLin(const ForeignDeal &deal);

} // namespace vedholt::deal
