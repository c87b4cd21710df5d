// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tournament/movement.h"

#include <QString>
#include <QStringView>

#include <array>

// The texts of the tournament page: the headers of the start list and the movement guide, and the
// cells of the round sheets. Names are used exactly as typed, empty ones included.
namespace vedholt::tournament {

// Row 0 of the start list, columns 0 to 2.
inline constexpr std::array<QStringView, 3> StartListHeaders { u"Par nummer", u"Spiller 1", u"Spiller 2" };

// Column 0 of the movement guide's second header row, above the round numbers.
inline constexpr QStringView RoundHeader = u"Runde";

// "Bord " and the table's number: "Bord 1".
QString TableCaption(int table);

// "NS" or "ØV".
QString SideCaption(Side side);

// The title across row 0 of a round sheet: "Runde " followed by the round's digit as given.
QString RoundSheetTitle(QChar round);

// A pair in the pair list of a round sheet: "1 :  " + player1 + " - " + player2.
QString PairListText(int pair, const QString &player1, const QString &player2);

// A pair at its table on a round sheet: "NS : 1 " + player1 + " - " + player2, or with "ØV". The
// movement never puts pair 1 East-West, but any side and pair are formatted alike.
QString PairingText(Side side, int pair, const QString &player1, const QString &player2);

} // namespace vedholt::tournament
