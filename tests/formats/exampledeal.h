// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The example deal in the file forms: board 14, East deals, nobody vulnerable. North KQ5 A843 T72
// K96, East 873 KQJT62 Q9 A7, South A62 975 J864 JT2, West JT94 void AK53 Q8543.

#include "deal/fieldassignments.h"
#include "formats/dealforms.h"

#include <QList>
#include <QString>
#include <QTest>

#include <optional>

namespace vedholt::testing {

using namespace Qt::StringLiterals;

inline const QString examplePbnDeal
    = u"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543"_s;
inline const QString exampleLinDeal
    = u"SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7"_s;

// The sixteen holding fields the example deal fills, North, West, East, South.
inline QList<deal::FieldAssignment> exampleHoldings()
{
    return { { 17, u"KD5"_s }, { 18, u"E843"_s }, { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s },
        { 22, u"-"_s }, { 23, u"EK53"_s }, { 24, u"D8543"_s }, { 25, u"873"_s }, { 26, u"KDBT62"_s },
        { 27, u"D9"_s }, { 28, u"E7"_s }, { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s },
        { 32, u"BT2"_s } };
}

// The four fields of a hand the form leaves unknown, emptied; first is its spades field.
inline QList<deal::FieldAssignment> unknownHand(int first)
{
    return { { first, QString() }, { first + 1, QString() }, { first + 2, QString() },
        { first + 3, QString() } };
}

// Board, dealer and vulnerability, then the holdings: what a form gives that has no more.
inline QList<deal::FieldAssignment> exampleBoardAndHoldings()
{
    return QList<deal::FieldAssignment> { { 37, u"14"_s }, { 38, u"Ø/Ingen"_s } } + exampleHoldings();
}

// What "Indsæt fra clipboard" reads from the text: the expected fields, or the expected message.
inline void compareReading(const QString &clipboard, std::optional<int> board,
    const QList<deal::FieldAssignment> &expected, const QString &message)
{
    const formats::ClipboardDealReading reading = formats::ReadClipboardDeal(clipboard, board);
    QCOMPARE(reading.fields, expected);
    QCOMPARE(reading.message().value_or(QString()), message);
}

} // namespace vedholt::testing
