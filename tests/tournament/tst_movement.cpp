// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tournament/movement.h"
#include "tournament/texts.h"

#include <QSet>
#include <QTest>

using namespace vedholt::tournament;
using namespace Qt::StringLiterals;

// Registers Side as a metatype so that pairingText_data can give it a column of its own and
// pairingText can fetch it with QFETCH.
Q_DECLARE_METATYPE(vedholt::tournament::Side)

class TestMovement : public QObject
{
    Q_OBJECT

    static void rounds_data()
    {
        // Shared by the slots whose _data function calls it: one row per round, 1 through
        // RoundCount. It is a private static and not a slot, so QTest never runs it as a test.
        QTest::addColumn<int>("round");
        for (int round = 1; round <= RoundCount; ++round)
            QTest::addRow("round %d", round) << round;
    }

private Q_SLOTS:
    // In every round, pair 1 sits North-South at table 1.
    void pairOneStaysNorthSouthAtTableOne()
    {
        QFETCH(int, round);
        QCOMPARE(PairAt(round, 1, Side::NorthSouth), 1);
    }
    void pairOneStaysNorthSouthAtTableOne_data() { rounds_data(); }

    void everyPairPlaysOncePerRound()
    {
        QFETCH(int, round);
        // A pair seated twice in one round would leave another pair missing, and the set would
        // then hold fewer than six values.
        QSet<int> seated;
        for (int table = 1; table <= TableCount; ++table) {
            seated.insert(PairAt(round, table, Side::NorthSouth));
            seated.insert(PairAt(round, table, Side::EastWest));
        }
        // Holds pairs 1 to 6. With two seats at each table, six distinct values means no pair sits
        // twice.
        const QSet<int> allPairs { 1, 2, 3, 4, 5, 6 };
        QCOMPARE(seated, allPairs);
    }
    void everyPairPlaysOncePerRound_data() { rounds_data(); }

    void everyPairingOccursOnce()
    {
        // 6 pairs give 15 pairings; 5 rounds at 3 tables hold exactly 15 meetings.
        QList<int> meetings(PairCount * PairCount);
        for (int round = 1; round <= RoundCount; ++round) {
            for (int table = 1; table <= TableCount; ++table) {
                const int a = PairAt(round, table, Side::NorthSouth);
                const int b = PairAt(round, table, Side::EastWest);
                // A pair facing itself would count on the diagonal and could hide a missing
                // meeting.
                QVERIFY(a != b);
                ++meetings[(qMin(a, b) - 1) * PairCount + qMax(a, b) - 1];
            }
        }
        // Each pairing a < b must have met exactly once; the failure message names the two pairs.
        for (int a = 1; a <= PairCount; ++a) {
            for (int b = a + 1; b <= PairCount; ++b)
                QVERIFY2(meetings[(a - 1) * PairCount + b - 1] == 1, qPrintable(u"%1 - %2"_s.arg(a).arg(b)));
        }
    }

    // Besides three fixed seatings, a round or table outside the movement must give 0 on both
    // sides rather than a pair.
    void seating_data()
    {
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("northSouth");
        QTest::addColumn<int>("eastWest");
        QTest::newRow("round 1, table 2 seats 6 against 3") << 1 << 2 << 6 << 3;
        QTest::newRow("round 3, table 3 seats 6 against 2") << 3 << 3 << 6 << 2;
        QTest::newRow("round 5, table 2 seats 5 against 2") << 5 << 2 << 5 << 2;
        QTest::newRow("round 0 is outside the movement") << 0 << 1 << 0 << 0;
        QTest::newRow("round 6 is outside the movement") << 6 << 1 << 0 << 0;
        QTest::newRow("table 4 is outside the movement") << 1 << 4 << 0 << 0;
    }

    void seating()
    {
        QFETCH(int, round);
        QFETCH(int, table);
        QFETCH(int, northSouth);
        QFETCH(int, eastWest);
        QCOMPARE(PairAt(round, table, Side::NorthSouth), northSouth);
        QCOMPARE(PairAt(round, table, Side::EastWest), eastWest);
    }

    // BoardNumber(round, i) is first + i - 1 for boards 1 to BoardsPerRound. Rounds 4 and 5 reuse
    // the boards of rounds 1 and 2, so round 4's third board is 3, not 33.
    void boardNumbers_data()
    {
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("first");
        QTest::newRow("round 1 plays 1-10") << 1 << 1;
        QTest::newRow("round 2 plays 11-20") << 2 << 11;
        QTest::newRow("round 3 plays 21-30") << 3 << 21;
        QTest::newRow("round 4 replays 1-10, not 31-40") << 4 << 1;
        QTest::newRow("round 5 replays 11-20, not 41-50") << 5 << 11;
    }

    void boardNumbers()
    {
        QFETCH(int, round);
        QFETCH(int, first);
        for (int i = 1; i <= BoardsPerRound; ++i)
            QCOMPARE(BoardNumber(round, i), first + i - 1);
    }

    void pairListText_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("player1");
        QTest::addColumn<QString>("player2");
        QTest::addColumn<QString>("expected");
        // The text is the pair number, " :  ", the first name, " - " and the second name.
        QTest::newRow("names") << 1 << u"Anna"_s << u"Bent"_s << u"1 :  Anna - Bent"_s;
        // the prefix's two blanks and the blank of " - " meet
        QTest::newRow("empty names leave the separators") << 1 << QString() << QString() << u"1 :   - "_s;
        // Leading and trailing blanks and the tab come through untouched, so no trimming happens.
        QTest::newRow("names kept as typed") << 6 << u" Åse\t"_s << u"Ø "_s << u"6 :   Åse\t - Ø "_s;
    }

    void pairListText()
    {
        QFETCH(int, pair);
        QFETCH(QString, player1);
        QFETCH(QString, player2);
        QFETCH(QString, expected);
        QCOMPARE(PairListText(pair, player1, player2), expected);
    }

    void pairingText_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("player1");
        QTest::addColumn<QString>("player2");
        QTest::addColumn<QString>("expected");
        // PairingText starts with the side's caption, NS or ØV, then " : ", the pair number, a
        // blank and the names joined by " - ".
        QTest::newRow("North-South with names")
            << Side::NorthSouth << 1 << u"Anna"_s << u"Bent"_s << u"NS : 1 Anna - Bent"_s;
        QTest::newRow("East-West with names")
            << Side::EastWest << 2 << u"Carl"_s << u"Dora"_s << u"ØV : 2 Carl - Dora"_s;
        // Empty names still leave the blank after the number and the " - " separator.
        QTest::newRow("empty names") << Side::EastWest << 6 << QString() << QString() << u"ØV : 6  - "_s;
        // The movement never seats pair 1 East-West; the text is formatted all the same.
        QTest::newRow("East-West pair 1") << Side::EastWest << 1 << u"A"_s << u"B"_s << u"ØV : 1 A - B"_s;
    }

    void pairingText()
    {
        QFETCH(Side, side);
        QFETCH(int, pair);
        QFETCH(QString, player1);
        QFETCH(QString, player2);
        QFETCH(QString, expected);
        QCOMPARE(PairingText(side, pair, player1, player2), expected);
    }

    void captions()
    {
        // The fixed Danish captions of the start list, the round sheets, the tables and the two
        // sides.
        QCOMPARE(StartListHeaders[0].toString(), u"Par nummer"_s);
        QCOMPARE(StartListHeaders[1].toString(), u"Spiller 1"_s);
        QCOMPARE(StartListHeaders[2].toString(), u"Spiller 2"_s);
        QCOMPARE(RoundHeader.toString(), u"Runde"_s);
        QCOMPARE(TableCaption(3), u"Bord 3"_s);
        QCOMPARE(SideCaption(Side::NorthSouth), u"NS"_s);
        QCOMPARE(SideCaption(Side::EastWest), u"ØV"_s);
        // RoundSheetTitle takes the round as a single character, not as a number.
        QCOMPARE(RoundSheetTitle(u'3'), u"Runde 3"_s);
    }
};

// Creates no QApplication, since these tests only compute seatings, board numbers and texts.
QTEST_APPLESS_MAIN(TestMovement)
#include "tst_movement.moc"
