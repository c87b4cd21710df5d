// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/playvalues.h"

#include "deal/auction.h"
#include "formats/dealstring.h"

#include <QTest>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

// South plays 1UT; North holds twelve spades and the ♣2, West twelve clubs and the ♠2, East the
// hearts and South the diamonds.
deal::Deal spadesAndClubs()
{
    // Hands in the deal string go clockwise from North: North's twelve spades and ♣2, East's
    // hearts, South's diamonds, and West's ♠2 with twelve clubs. The string must read or the
    // dereference fails.
    return *formats::ReadDealString(
        u"N:AKQJT9876543...2 .AKQJT98765432.. ..AKQJT98765432. 2...AKQJT9876543"_s)
                .deal;
}

// South declares, so West makes the opening lead, and North is dummy.
const deal::Contract oneNotrump { 1, deal::Strain::NoTrump, 0, deal::Seat::South };

// Each code becomes a played card with its second member empty. CheckPlay then checks the cards in
// the order given against the deal and contract.
deal::PlayCheck checked(const QString &codes)
{
    deal::CardPlay play;
    // Repeated blanks are skipped. Each code has to read as a card, since ReadCard's result is
    // dereferenced.
    for (const QString &code : codes.split(u' ', Qt::SkipEmptyParts))
        play.cards << deal::PlayedCard { *deal::ReadCard(code), std::nullopt };
    return deal::CheckPlay(spadesAndClubs(), oneNotrump, play);
}

} // namespace

class TestPlayValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which cards stand out: a value that moves against the side of the player. The defence loses by
    // a higher value, declarer's side by a lower one; a value that moves for the side is no cost.
    void costlyCards_data()
    {
        // There is one more value than cards: values[i] is the value before card i and values[i +
        // 1] the value after it.
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<bool>>("costly");
        // West, a defender, plays ♠2 and the value rises from 1 to 12. A higher value loses for
        // the defence, so that card is costly.
        QTest::newRow("West's ♠2 gives declarer eleven tricks")
            << u"S2 SA H2 D2"_s << QList<int> { 1, 12, 12, 12, 12 }
            << QList<bool> { true, false, false, false };
        // The value falls from 12 to 11 after North's ♠A. North is on declarer's side, so that
        // card is the costly one.
        QTest::newRow("a value that falls after declarer's card")
            << u"S2 SA H2 D2"_s << QList<int> { 12, 12, 11, 11, 11 }
            << QList<bool> { false, true, false, false };
        // Here the fall comes after East's ♥2, and a lower value is in the defence's favour, so no
        // card is marked.
        QTest::newRow("a value that falls after a defender's card is no cost")
            << u"S2 SA H2 D2"_s << QList<int> { 12, 12, 12, 11, 11 }
            << QList<bool> { false, false, false, false };
        // After West's ♣A the value stays 1. It rises to 2 after dummy's ♣2, which favours
        // declarer's side, so again nothing is marked.
        QTest::newRow("a value that rises after dummy's card is no cost")
            << u"CA C2 H2 D2"_s << QList<int> { 1, 1, 2, 2, 2 } << QList<bool> { false, false, false, false };
    }
    void costlyCards()
    {
        QFETCH(QString, cards);
        QFETCH(QList<int>, values);
        QFETCH(QList<bool>, costly);
        // The arguments are the contract, the checked play, no claim, and values for the same
        // contract; the matching contract is what lets the values appear.
        const PlayTable table
            = MakePlayTable(oneNotrump, checked(cards), std::nullopt, PlayValues { oneNotrump, values });
        QCOMPARE(table.start, std::optional(values.front()));
        // Four cards fill exactly one trick row.
        QCOMPARE(table.rows.size(), 1);
        QList<bool> marked;
        for (int i = 0; i < table.rows[0].cards.size(); ++i) {
            const PlayedCardValue &card = table.rows[0].cards[i];
            QCOMPARE(card.before, std::optional(values[i]));
            QCOMPARE(card.after, std::optional(values[i + 1]));
            marked << card.costly;
        }
        QCOMPARE(marked, costly);
    }

    // Values of another contract (an answer outdated by a new auction) are not put beside the cards.
    void valuesOfAnotherContract()
    {
        // The values belong to 2UT while the table is for 1UT, so start and each card's before and
        // after stay empty. Trick winners and the claim of 12 are still filled in.
        const deal::Contract other { 2, deal::Strain::NoTrump, 0, deal::Seat::South };
        const PlayTable table = MakePlayTable(
            oneNotrump, checked(u"S2 SA H2 D2 SK"_s), 12, PlayValues { other, { 1, 12, 12, 12, 12, 12 } });
        QVERIFY(!table.start);
        QCOMPARE(table.rows.size(), 2);
        // North's ♠A wins the first trick. The second row holds only North's ♠K and so has no
        // winner.
        QCOMPARE(table.rows[0].winner, std::optional(deal::Seat::North));
        QVERIFY(table.rows[0].cards[1].wins);
        QVERIFY(!table.rows[1].winner);
        QVERIFY(!table.rows[0].cards[0].after);
        QCOMPARE(table.claim, std::optional(12));
        // Each card is shown in a fixed-width cell: seat letter, suit and Danish rank, with the
        // winning card marked by "*".
        QCOMPARE(TrickRowText(table.rows[0]), u"V ♠2          N ♠E*         Ø ♥2          S ♦2 "_s);
    }

    // The position after some cards: the cards each hand still holds, the trick under way and who
    // led to it; a position the play does not reach is refused.
    void positionAfterCards_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("hands");
        QTest::addColumn<deal::Seat>("leader");
        QTest::addColumn<int>("trickCards");
        // No card played yet: every hand is whole and West is to lead.
        QTest::newRow("before the lead")
            << 0 << u"N:AKQJT9876543...2 .AKQJT98765432.. ..AKQJT98765432. 2...AKQJT9876543"_s
            << deal::Seat::West << 0;
        // West's ♠2 has left the last hand and sits in the trick.
        QTest::newRow("the lead in the trick")
            << 1 << u"N:AKQJT9876543...2 .AKQJT98765432.. ..AKQJT98765432. ...AKQJT9876543"_s
            << deal::Seat::West << 1;
        // After four cards each hand is one card shorter and North, who won, leads the empty
        // second trick.
        QTest::newRow("a trick won by North, who leads next")
            << 4 << u"N:KQJT9876543...2 .AKQJT9876543.. ..AKQJT9876543. ...AKQJT9876543"_s
            << deal::Seat::North << 0;
        // North's ♠K is the fifth card, and the one card in the second trick.
        QTest::newRow("one card into the second trick")
            << 5 << u"N:QJT9876543...2 .AKQJT9876543.. ..AKQJT9876543. ...AKQJT9876543"_s << deal::Seat::North
            << 1;
    }
    void positionAfterCards()
    {
        QFETCH(int, cards);
        QFETCH(QString, hands);
        QFETCH(deal::Seat, leader);
        QFETCH(int, trickCards);
        const deal::PlayCheck check = checked(u"S2 SA H2 D2 SK"_s);
        // The position is asked for after a count of cards, taken from the checked play's tricks.
        const PositionReading reading = PositionAfterCards(spadesAndClubs(), oneNotrump, check.tricks, cards);
        // On failure, the reason is printed with the failed check.
        QVERIFY2(reading.question, qPrintable(reading.reason));
        const deal::Deal expected = *formats::ReadDealString(hands).deal;
        for (const deal::Seat seat : deal::Seats)
            QCOMPARE(reading.question->hands.hand(seat)->suits, expected.hand(seat)->suits);
        QCOMPARE(reading.question->leader, leader);
        QCOMPARE(reading.question->trick.size(), trickCards);
        QCOMPARE(reading.question->trumps, deal::Strain::NoTrump);
        // A position that the play reaches must also pass PositionProblem.
        QVERIFY(!PositionProblem(*reading.question));
    }
    void positionBeyondThePlay()
    {
        // The play has only two cards, so a position after three is refused with a reason that
        // names the count.
        const PositionReading reading
            = PositionAfterCards(spadesAndClubs(), oneNotrump, checked(u"S2 SA"_s).tricks, 3);
        QVERIFY(!reading.question);
        QCOMPARE(reading.reason, u"Spilforløbet har ikke 3 kort"_s);
    }

    void positionProblem_data()
    {
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QString>("trick");
        QTest::addColumn<QString>("problem");
        // The ♠A is both in North's hand and in the trick.
        QTest::newRow("a card in a hand and in the trick")
            << u"N:A... K.2.. ..AK. ...AK"_s << u"SA"_s << u"♠E er med to gange"_s;
        // North led the ♠J and yet still holds two cards, as every other hand does. The leader
        // should hold one fewer.
        QTest::newRow("the leader still holds as many as the others")
            << u"N:AQ... K.2.. ..AK. ...AK"_s << u"SJ"_s << u"Hænderne passer ikke til stikket under vejs"_s;
        // A fourth card would finish the trick, so a trick under way may hold three cards at most.
        QTest::newRow("a trick of four cards")
            << u"N:... ... ... ..."_s << u"S2 S3 S4 S5"_s << u"Et stik under vejs har højst tre kort"_s;
        // Every hand is empty and no trick is under way.
        QTest::newRow("no cards left")
            << u"N:... ... ... ..."_s << QString() << u"Der er ingen kort at spille"_s;
        // "-" in the deal string leaves East's hand unknown.
        QTest::newRow("an unknown hand")
            << u"N:A... - ..A. ...A"_s << QString() << u"Østs hånd kendes ikke"_s;
    }
    void positionProblem()
    {
        QFETCH(QString, hands);
        QFETCH(QString, trick);
        QFETCH(QString, problem);
        // Each row's hands with North to lead in notrump. The trick is filled from the row's
        // codes, and the expected problem text is what PositionProblem should return.
        PositionQuestion position { *formats::ReadDealString(hands).deal, deal::Seat::North, {},
            deal::Strain::NoTrump };
        for (const QString &code : trick.split(u' ', Qt::SkipEmptyParts))
            position.trick << *deal::ReadCard(code);
        QCOMPARE(PositionProblem(position), std::optional(problem));
    }
};

QTEST_GUILESS_MAIN(TestPlayValues)
#include "tst_playvalues.moc"
