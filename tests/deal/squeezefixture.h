// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A whole play worked by hand, ending in a simple squeeze, for the position and the blocks that tell it.

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/deal.h"

#include <QStringList>

namespace {

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

// South plays 3UT, West leads.
//            ♠ AKQ  ♥ A76542  ♦ 632  ♣ 2
// ♠ 2  ♥ KQJT98  ♦ AKJT9  ♣ 4      ♠ T86543  ♥ -  ♦ 74  ♣ 87653
//            ♠ J97  ♥ 3  ♦ Q85  ♣ AKQJT9
inline Deal squeezeDeal()
{
    Deal deal;
    deal.hand(Seat::North) = ReadSuitLetterHand(u"SAKQHA76542D632C2");
    deal.hand(Seat::East) = ReadSuitLetterHand(u"ST86543HD74C87653");
    deal.hand(Seat::South) = ReadSuitLetterHand(u"SJ97H3DQ85CAKQJT9");
    deal.hand(Seat::West) = ReadSuitLetterHand(u"S2HKQJT98DAKJT9C4");
    deal.dealer = Seat::South;
    deal.auction = u"3UT pas pas pas"_s;
    return deal;
}

const Contract threeNoTrumpSouth { 3, Strain::NoTrump, 0, Seat::South };

// The defence takes two diamonds and switches to its spade; North cashes two more spades and crosses
// to South's clubs, on which West lets hearts go and North its small hearts. After ten tricks
// (NS 8, ØV 2) South leads the last club and West, holding ♥KQ against North's ♥A2 and ♦K against
// South's ♦Q, must give one of them up: it throws ♦K, and South's ♦Q and North's ♥A take the rest.
const QStringList squeezeTricks {
    u"DA D2 D4 D5"_s, // West wins
    u"DJ D6 D7 D8"_s, // West wins
    u"S2 SA S6 S7"_s, // North wins
    u"SK S8 S9 DT"_s, u"SQ ST SJ D9"_s,
    u"C2 C3 CK C4"_s, // South wins
    u"CQ H8 H4 C5"_s, u"CJ H9 H5 C6"_s, u"CT HT H6 C7"_s, u"C9 HJ H7 C8"_s,
    u"CA DK D3 S3"_s, // the squeeze
    u"DQ HQ H2 S4"_s,
    u"H3 HK HA S5"_s, // North wins
};

inline CardPlay playOf(const QStringList &tricks)
{
    CardPlay play;
    for (const QString &trick : tricks) {
        for (const QString &code : trick.split(u' '))
            play.cards << PlayedCard { *ReadCard(code), std::nullopt };
    }
    return play;
}

} // namespace
