// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tournament/texts.h"

#include "text/strings.h"

using namespace Qt::StringLiterals;

namespace vedholt::tournament {

namespace {

QString PlayerPair(const QString &player1, const QString &player2)
{
    // An empty name still leaves its side of the dash, so two empty names give " - ".
    return player1 % u" - " % player2;
}

} // namespace

QString TableCaption(int table)
{
    return u"Bord "_s % text::IntToStr(table);
}

QString SideCaption(Side side)
{
    return side == Side::NorthSouth ? u"NS"_s : u"ØV"_s;
}

QString RoundSheetTitle(QChar round)
{
    return u"Runde "_s % round;
}

QString PairListText(int pair, const QString &player1, const QString &player2)
{
    // Two blanks follow the colon here, against one in PairingText: pair 2 with "A" and "B" gives
    // "2 :  A - B".
    return text::IntToStr(pair) % u" :  " % PlayerPair(player1, player2);
}

QString PairingText(Side side, int pair, const QString &player1, const QString &player2)
{
    // For example, NS with pair 1, "A" and "B" gives "NS : 1 A - B".
    return SideCaption(side) % u" : " % text::IntToStr(pair) % u' ' % PlayerPair(player1, player2);
}

} // namespace vedholt::tournament
