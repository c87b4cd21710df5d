// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/dealfields.h"

#include <QString>
#include <QStringView>

namespace vedholt::deal {

enum class Turn { Clockwise, Anticlockwise };

// The deal page's fields with the deal turned one seat: every hand goes to the next seat (North's
// to East when turned clockwise), and so do the names: the pair fields keep their "North - South"
// and "East - West" order, so a pair whose seats swap gets its two names swapped; a field that is
// not two names joined by one " - " moves whole. Dealer and vulnerability in Edit38 turn with the
// seats and are written as the board cycle writes them ("S/ØV"); a text that names neither stays.
// Board number, date, event, auction and lead stay: the auction is read from the dealer, who moves
// with it. Four turns the same way give the fields back (Edit38 in its written form).
DealFields TurnedDeal(const DealFields &fields, Turn turn);

// Dealer and vulnerability turned one seat: "N/NS" turned clockwise is "Ø/ØV". The dealer letter
// and the vulnerability word are read in any case, with blanks around them; a part that cannot be
// read is left as it is.
QString TurnedDealerVulnerability(QStringView text, Turn turn);

} // namespace vedholt::deal
