// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Worked examples that several test folders check against, written out once.

#include <QStringList>

namespace vedholt::testing {

// The thirteen lines "Konvertér" appends for the example deal (an empty line first), whichever
// layout the deal was pasted in: North K D 5 / A 10 9 8 / kn 7 2 / A Q 4 3, West 10 9 8 4 / K 6 5 2 /
// A 10 3 / K 9, East A J 7 3 / Q 7 / K Q 9 8 6 / J 8 6, South A 6 2 / J 4 3 / Q 5 4 / J 10 7 6 5.
inline QStringList convertedWorkedExample()
{
    using namespace Qt::StringLiterals;
    return {
        QString(),
        u"        ♠ KD5"_s,
        u"        ♥ ET98"_s,
        u"        ♦ B72"_s,
        u"        ♣ ED43"_s,
        u"♠ T984          ♠ EB73"_s,
        u"♥ K652          ♥ D7"_s,
        u"♦ ET3           ♦ KD986"_s,
        u"♣ K9            ♣ B86"_s,
        u"        ♠ E62"_s,
        u"        ♥ B43"_s,
        u"        ♦ D54"_s,
        u"        ♣ BT765"_s,
    };
}

// Each hand of the example deal as four pasted lines, spades to clubs, each behind its suit sign.
struct WorkedExampleHands
{
    QStringList north, west, east, south;
};

inline WorkedExampleHands workedExampleHands()
{
    using namespace Qt::StringLiterals;
    return {
        { u"♠ K D 5"_s, u"♥ A 10 9 8"_s, u"♦ kn 7 2"_s, u"♣ A Q 4 3"_s },
        { u"♠ 10 9 8 4"_s, u"♥ K 6 5 2"_s, u"♦ A 10 3"_s, u"♣ K 9"_s },
        { u"♠ A J 7 3"_s, u"♥ Q 7"_s, u"♦ K Q 9 8 6"_s, u"♣ J 8 6"_s },
        { u"♠ A 6 2"_s, u"♥ J 4 3"_s, u"♦ Q 5 4"_s, u"♣ J 10 7 6 5"_s },
    };
}

// The example deal in twelve lines of the line-order layout: North, then West and East side by side
// (each part behind its suit sign), then South.
inline QStringList lineOrderWorkedExample()
{
    using namespace Qt::StringLiterals;
    const WorkedExampleHands hands = workedExampleHands();
    return hands.north
        + QStringList { u"♠ 10 9 8 4     ♠ A J 7 3"_s, u"♥ K 6 5 2     ♥ Q 7"_s,
              u"♦ A 10 3       ♦ K Q 9 8 6"_s, u"♣ K 9         ♣ J 8 6"_s }
    + hands.south;
}

// The example deal as a diagram copied as text: the columns apart by tabs or two blanks, a seat name
// before North's spades, Danish card letters and no suit signs.
inline QStringList diagramWorkedExample()
{
    using namespace Qt::StringLiterals;
    return {
        u"Nord\tK D 5"_s,
        u"E 10 9 8"_s,
        u"kn 7 2"_s,
        u"E D 4 3"_s,
        u"10 9 8 4\tE B 7 3"_s,
        u"K 6 5 2  D 7"_s,
        u"E 10 3\t\tK D 9 8 6"_s,
        u"K 9\tB 8 6"_s,
        u"E 6 2"_s,
        u"B 4 3"_s,
        u"D 5 4"_s,
        u"B 10 7 6 5"_s,
    };
}

} // namespace vedholt::testing
