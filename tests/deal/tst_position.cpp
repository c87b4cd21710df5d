// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The position a checked play reaches after whole tricks, worked by hand on a simple squeeze.

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/deal.h"
#include "deal/position.h"
#include "squeezefixture.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

// Checks PositionAfter against the fixture's checked play of the squeeze deal in three notrump by
// South. It covers the hands, leader and trick counts after a chosen number of whole tricks, a
// play cut short, a faulty play and a deal with an unknown hand.
class TestPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void squeeze_data()
    {
        // The number of whole tricks played, where 0 is the deal itself, so every hand holds 13 -
        // after cards.
        QTest::addColumn<int>("after");
        // The dotted text follows hand.suits[0] to [3], and a void leaves two dots side by side.
        // The list is read by IndexOf(seat), so its order has to match that index.
        QTest::addColumn<QStringList>("hands"); // N E S W, suits apart by dots
        // The seat on lead to the next trick, which is the winner of trick number after, or the
        // opening leader at 0.
        QTest::addColumn<Seat>("leader");
        QTest::addColumn<int>("tricksNS");
        QTest::addColumn<int>("tricksEW");
        // Each text holds 13 cards, for example 3 + 6 + 3 + 1 in North's. West leads first,
        // sitting on South's left.
        QTest::newRow("before the lead: the deal, West on lead")
            << 0
            << QStringList { u"AKQ.A76542.632.2"_s, u"T86543..74.87653"_s, u"J97.3.Q85.AKQJT9"_s,
                   u"2.KQJT98.AKJT9.4"_s }
            << Seat::West << 0 << 0;
        // East-West took both tricks and West won the second, so West leads again. In every row
        // tricksNS + tricksEW equals after, here 0 + 2 = 2.
        QTest::newRow("the winner of a trick leads the next")
            << 2
            << QStringList { u"AKQ.A76542.3.2"_s, u"T86543...87653"_s, u"J97.3.Q.AKQJT9"_s,
                   u"2.KQJT98.KT9.4"_s }
            << Seat::West << 0 << 2;
        // North won the third trick, so the counts are 1 + 2 = 3 and North leads.
        QTest::newRow("the lead crosses to North")
            << 3
            << QStringList { u"KQ.A76542.3.2"_s, u"T8543...87653"_s, u"J9.3.Q.AKQJT9"_s, u".KQJT98.KT9.4"_s }
            << Seat::North << 1 << 2;
        // Three cards each remain, and 8 + 2 = 10 tricks have been played.
        QTest::newRow("the end position: South to squeeze West")
            << 10 << QStringList { u".A2.3."_s, u"543..."_s, u".3.Q.A"_s, u".KQ.K."_s } << Seat::South << 8
            << 2;
        // West's diamond king is gone from ".KQ.K." while North let go the diamond three.
        QTest::newRow("West gave up the diamond guard")
            << 11 << QStringList { u".A2.."_s, u"54..."_s, u".3.Q."_s, u".KQ.."_s } << Seat::South << 9 << 2;
        // Thirteen tricks leave every suit empty: 11 to North-South make 3NT with two over.
        QTest::newRow("the last trick: North wins with the ace")
            << 13 << QStringList { u"..."_s, u"..."_s, u"..."_s, u"..."_s } << Seat::North << 11 << 2;
    }

    void squeeze()
    {
        QFETCH(int, after);
        QFETCH(QStringList, hands);
        QFETCH(Seat, leader);
        QFETCH(int, tricksNS);
        QFETCH(int, tricksEW);
        const Deal deal = squeezeDeal();
        const PlayCheck check = CheckPlay(deal, threeNoTrumpSouth, playOf(squeezeTricks));
        // PositionAfter works from the checked play, so the fixture's play must pass CheckPlay
        // first.
        QVERIFY(!check.fault);
        const std::optional<Position> position = PositionAfter(deal, threeNoTrumpSouth, check, after);
        QVERIFY(position);
        QCOMPARE(position->after, after);
        // cardsLeft counts the cards in one hand, not in all four.
        QCOMPARE(position->cardsLeft(), 13 - after);
        for (const Seat seat : Seats) {
            const Hand &hand = position->hands[IndexOf(seat)];
            // The row's dotted text is rebuilt from the hand's suits to compare like with like.
            const QString held
                = hand.suits[0] + u'.' + hand.suits[1] + u'.' + hand.suits[2] + u'.' + hand.suits[3];
            QCOMPARE(held, hands[IndexOf(seat)]);
            QCOMPARE(hand.cardCount(), 13 - after);
        }
        QCOMPARE(position->leader, leader);
        QCOMPARE(position->tricksNS, tricksNS);
        QCOMPARE(position->tricksEW, tricksEW);
        // South declares, so declarer's tricks are North-South's.
        QCOMPARE(position->declarerTricks(), tricksNS);
        QCOMPARE(position->contract, threeNoTrumpSouth);
    }

    void notReached_data()
    {
        QTest::addColumn<int>("playedCards");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("found");
        // Ten cards are two whole tricks and two cards of the third, which is not finished.
        QTest::newRow("a trick begun is not a whole one") << 10 << 3 << false;
        QTest::newRow("the whole tricks before it are") << 10 << 2 << true;
        // With no card played, after 0 still gives the dealt hands.
        QTest::newRow("no play at all: the deal itself") << 0 << 0 << true;
        // All 52 cards make 13 tricks, so 14 lies past the end and -1 (next row) before the start.
        QTest::newRow("past the last trick") << 52 << 14 << false;
        QTest::newRow("before the first trick") << 52 << -1 << false;
    }

    void notReached()
    {
        QFETCH(int, playedCards);
        QFETCH(int, after);
        QFETCH(bool, found);
        const Deal deal = squeezeDeal();
        CardPlay play = playOf(squeezeTricks);
        // Cutting the card list hands CheckPlay a play that stops partway.
        play.cards.resize(playedCards);
        const PlayCheck check = CheckPlay(deal, threeNoTrumpSouth, play);
        QCOMPARE(PositionAfter(deal, threeNoTrumpSouth, check, after).has_value(), found);
    }

    // The tricks after a fault are not known, so no position lies beyond it.
    void stopsAtTheFault()
    {
        const Deal deal = squeezeDeal();
        QStringList tricks = squeezeTricks;
        // The fault falls in trick 4, so CompleteTricks counts only the three before it.
        tricks[3] = u"SK S8 DQ DT"_s; // South discards while holding spades
        const PlayCheck check = CheckPlay(deal, threeNoTrumpSouth, playOf(tricks));
        QVERIFY(check.fault);
        QCOMPARE(check.fault->kind, PlayFault::Kind::Revoke);
        QCOMPARE(CompleteTricks(check), 3);
        // The tricks before the fault still give a position, while the faulty trick does not.
        QVERIFY(PositionAfter(deal, threeNoTrumpSouth, check, 3));
        QVERIFY(!PositionAfter(deal, threeNoTrumpSouth, check, 4));
    }

    void unknownHand()
    {
        Deal deal = squeezeDeal();
        // With one hand unknown not even the deal itself, after 0, gives a position.
        deal.hand(Seat::East).reset();
        PlayCheck check; // nothing played
        QVERIFY(!PositionAfter(deal, threeNoTrumpSouth, check, 0));
    }
};

// Runs the slots under a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(TestPosition)
#include "tst_position.moc"
