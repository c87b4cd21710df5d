// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card play checked against the hands and the contract: who leads each trick, who wins it, and
// the first card that does not fit.

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/deal.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

// North S AKQJ H 5432 D 432 C 32, East S T98 H AKQJ D AK C AKQJ, South S 765 H T987 D QJT9 C T9,
// West S 432 H 6 D 8765 C 87654; South plays 1♠, so West leads.
Deal fixtureDeal()
{
    Deal deal;
    deal.hand(Seat::North) = ReadSuitLetterHand(u"SAKQJH5432D432C32");
    deal.hand(Seat::East) = ReadSuitLetterHand(u"ST98HAKQJDAKCAKQJ");
    deal.hand(Seat::South) = ReadSuitLetterHand(u"S765HT987DQJT9CT9");
    deal.hand(Seat::West) = ReadSuitLetterHand(u"S432H6D8765C87654");
    deal.dealer = Seat::South;
    deal.auction = u"1♠ pas pas pas"_s;
    return deal;
}

const Contract oneSpadeSouth { 1, Strain::Spades, 0, Seat::South };

// Cards as the file forms write them, apart by blanks; "W:H6" names the seat that played it.
CardPlay playOf(const QString &cards, int claim = -1)
{
    CardPlay play;
    for (const QString &word : cards.split(u' ', Qt::SkipEmptyParts)) {
        PlayedCard played;
        QStringView code = word;
        if (code.size() == 4 && code[1] == u':') {
            played.seat = Seats[static_cast<std::size_t>(SeatCodes.indexOf(code[0]))];
            code = code.sliced(2);
        }
        played.card = *ReadCard(code);
        play.cards << played;
    }
    if (claim >= 0)
        play.claim = claim;
    return play;
}

// Four tricks worked by hand. 1: West ♥6, ♥2, East ♥A wins, ♥7. 2: East ♥K, ♥8, West ruffs ♠2,
// ♥3. 3: West ♦5, ♦2, East ♦A wins, ♦9. 4: East ♥Q, ♥9, West ruffs ♠3, North follows ♥4.
const QString fourTricks = u"H6 H2 HA H7 HK H8 S2 H3 D5 D2 DA D9 HQ H9 S3 H4"_s;

} // namespace

class TestCardPlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trickWinner_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<Strain>("trumps");
        QTest::addColumn<Seat>("winner");
        // West leads each trick.
        QTest::newRow("highest of the suit led") << u"H6 H2 HA H7"_s << Strain::Spades << Seat::East;
        QTest::newRow("a low trump beats the ace") << u"H6 S2 HA H7"_s << Strain::Spades << Seat::North;
        QTest::newRow("an overruff wins") << u"H6 S2 SJ H7"_s << Strain::Spades << Seat::East;
        QTest::newRow("no trumps: a higher card of another suit does not win")
            << u"H6 SA H2 CA"_s << Strain::NoTrump << Seat::West;
        QTest::newRow("a discard of a suit that is not trumps does not win")
            << u"D5 CA D2 D9"_s << Strain::Hearts << Seat::South;
        QTest::newRow("the trump suit led") << u"S2 S3 SA S4"_s << Strain::Spades << Seat::East;
    }

    void trickWinner()
    {
        QFETCH(QString, cards);
        QFETCH(Strain, trumps);
        QFETCH(Seat, winner);
        QList<Card> trick;
        for (const PlayedCard &played : playOf(cards).cards)
            trick << played.card;
        QCOMPARE(TrickWinner(Seat::West, trick, trumps), winner);
    }

    void check_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("claim"); // -1 for none
        QTest::addColumn<QString>("fault"); // empty when the play fits
        QTest::addColumn<int>("tricks"); // the tricks given back, a partial one included
        QTest::addColumn<int>("declarerTricks");

        QTest::newRow("four tricks worked by hand") << fourTricks << -1 << QString() << 4 << 0;
        QTest::newRow("a partial play stops within a trick")
            << u"H6 H2 HA H7 HK H8"_s << -1 << QString() << 2 << 0;
        QTest::newRow("a claim declarer can still make") << fourTricks << 9 << QString() << 4 << 0;
        // after four tricks to the defence declarer can take at most nine
        QTest::newRow("a claim of more tricks than are left")
            << fourTricks << 10
            << u"Stik 5: kravet på 10 stik passer ikke, da spilfører har 0 og 9 stik er tilbage"_s << 4 << 0;
        QTest::newRow("a claim without a card played") << QString() << 13 << QString() << 0 << 0;
        // the ♠9 is East's
        QTest::newRow("a lead the leader does not hold")
            << u"S9"_s << -1 << u"Stik 1: Vest har ikke ♠9"_s << 0 << 0;
        QTest::newRow("a later card the player does not hold")
            << u"H6 H2 HA H7 HK H8 S2 H3 D5 D2 D7"_s << -1 << u"Stik 3: Øst har ikke ♦7"_s << 2 << 0;
        QTest::newRow("a card played twice")
            << u"H6 H2 HA H7 HK H8 S2 H2"_s << -1 << u"Stik 2: ♥2 er allerede spillet i stik 1"_s << 1 << 0;
        // North still holds ♥5432 and discards a club
        QTest::newRow("a revoke") << u"H6 C2"_s << -1
                                  << u"Stik 1: Nord spiller ♣2, men har hjerter og skal bekende"_s << 0 << 0;
        // West is out of hearts after the first trick: ruffing is no revoke, nor is a discard
        QTest::newRow("a discard when out of the suit led")
            << u"H6 H2 HA H7 HK H8 C4 H3"_s << -1 << QString() << 2 << 0;
        QTest::newRow("the first trick led by declarer's partner")
            << u"N:H2"_s << -1 << u"Stik 1: Vest skal spille ud, ikke Nord"_s << 0 << 0;
        // East won the first trick with the ace, so East leads to the second
        QTest::newRow("a trick led by the loser of the one before")
            << u"W:H6 N:H2 E:HA S:H7 S:H8"_s << -1 << u"Stik 2: Øst skal spille ud, ikke Syd"_s << 1 << 0;
        QTest::newRow("a card out of turn within a trick")
            << u"W:H6 E:HA"_s << -1 << u"Stik 1: Nord skal spille, ikke Øst"_s << 0 << 0;
        QTest::newRow("seats named and right") << u"W:H6 N:H2 E:HA S:H7 E:HK"_s << -1 << QString() << 2 << 0;
    }

    void check()
    {
        QFETCH(QString, cards);
        QFETCH(int, claim);
        QFETCH(QString, fault);
        QFETCH(int, tricks);
        QFETCH(int, declarerTricks);
        const PlayCheck checked = CheckPlay(fixtureDeal(), oneSpadeSouth, playOf(cards, claim));
        QCOMPARE(checked.fault ? PlayFaultText(*checked.fault) : QString(), fault);
        QCOMPARE(checked.tricks.size(), tricks);
        QCOMPARE(checked.declarerTricks, declarerTricks);
    }

    void tricksOfThePlay()
    {
        const PlayCheck checked = CheckPlay(fixtureDeal(), oneSpadeSouth, playOf(fourTricks));
        QVERIFY(!checked.fault);
        const QList<Seat> leaders { Seat::West, Seat::East, Seat::West, Seat::East };
        const QList<Seat> winners { Seat::East, Seat::West, Seat::East, Seat::West };
        for (qsizetype i = 0; i < checked.tricks.size(); ++i) {
            QCOMPARE(checked.tricks[i].leader, leaders[i]);
            QCOMPARE(checked.tricks[i].winner, winners[i]);
            QCOMPARE(checked.tricks[i].cards.size(), 4);
        }
        QCOMPARE(checked.defenceTricks, 4);
        QCOMPARE(checked.tricks[1].cards[2], (Card { Suit::Spades, 12 })); // West's ruff with the ♠2
    }

    void thirteenTricks()
    {
        // A whole play: after four tricks to the defence, North-South take the rest on the trumps
        // and diamonds. 5: West ♣8, North ♣2, East ♣A, South ♣9 (East). 6: East ♣K, South ♣T,
        // West ♣7, North ♣3 (East). 7: East ♣Q, South ruffs ♠5, West ♣6, North ♦3 (South).
        const QString rest = u" C8 C2 CA C9 CK CT C7 C3 CQ S5 C6 D3"_s
                             // 8: South ♠6, West ♠4, North ♠A, East ♠8 (North). 9: North ♠K, East ♠9, South
                             // ♠7, West ♦6 (North). 10: North ♠Q, East ♠T, South ♦T, West ♦7 (North). 11:
                             // North ♠J, East ♣J, South ♦J, West ♦8 (North). 12: North ♥5, East ♥J, South ♥T,
                             // West ♣5 (East). 13: East ♦K, South ♦Q, West ♣4, North ♦4 (East).
                             u" S6 S4 SA S8 SK S9 S7 D6 SQ ST DT D7 SJ CJ DJ D8 H5 HJ HT C5 DK DQ C4 D4"_s;
        const PlayCheck checked = CheckPlay(fixtureDeal(), oneSpadeSouth, playOf(fourTricks + rest, 5));
        QCOMPARE(checked.fault ? PlayFaultText(*checked.fault) : QString(), QString());
        QCOMPARE(checked.tricks.size(), 13);
        QCOMPARE(checked.declarerTricks, 5); // tricks 7 to 11
        QCOMPARE(checked.defenceTricks, 8);
        // a fourteenth trick has no card left to play
        const PlayCheck beyond
            = CheckPlay(fixtureDeal(), oneSpadeSouth, playOf(fourTricks + rest + u" H2"_s));
        QVERIFY(beyond.fault);
        QCOMPARE(PlayFaultText(*beyond.fault), u"Stik 14: ♥2 er allerede spillet i stik 1"_s);
    }

    void dealPlay_data()
    {
        QTest::addColumn<QString>("auction");
        QTest::addColumn<bool>("eastKnown");
        QTest::addColumn<QString>("fault");
        QTest::newRow("the auction's contract") << u"1♠ pas pas pas"_s << true << QString();
        QTest::newRow("an auction not finished")
            << u"1♠ pas"_s << true << u"Spilforløbet kan ikke følges uden en kontrakt i meldingen"_s;
        QTest::newRow("a hand not known")
            << u"1♠ pas pas pas"_s << false << u"Spillet kan ikke følges, før Østs hånd kendes"_s;
    }

    void dealPlay()
    {
        QFETCH(QString, auction);
        QFETCH(bool, eastKnown);
        QFETCH(QString, fault);
        Deal deal = fixtureDeal();
        deal.auction = auction;
        if (!eastKnown)
            deal.hand(Seat::East).reset();
        QVERIFY(!CheckDealPlay(deal));
        deal.play = playOf(fourTricks);
        const std::optional<PlayCheck> checked = CheckDealPlay(deal);
        QVERIFY(checked);
        QCOMPARE(checked->fault ? PlayFaultText(*checked->fault) : QString(), fault);
    }
};

QTEST_APPLESS_MAIN(TestCardPlay)
#include "tst_cardplay.moc"
