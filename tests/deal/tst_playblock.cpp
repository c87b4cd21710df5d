// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play told as text, a line per trick with the costly cards marked, and the position at a trick
// as a compact diagram, on the squeeze worked by hand.

#include "deal/playblock.h"
#include "deal/position.h"
#include "squeezefixture.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

PlayValues valuesOf(int start, const QList<int> &after)
{
    PlayValues values;
    values.start = start;
    for (const int value : after)
        values.afterCard << (value < 0 ? std::nullopt : std::optional<int>(value));
    return values;
}

// The squeeze's position after `after` whole tricks of its play in 3UT.
std::optional<Position> squeezePositionAfter(int after)
{
    const Deal deal = squeezeDeal();
    return PositionAfter(
        deal, threeNoTrumpSouth, CheckPlay(deal, threeNoTrumpSouth, playOf(squeezeTricks)), after);
}

} // namespace

class TestPlayBlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void costsATrick_data()
    {
        QTest::addColumn<PlayValues>("values");
        QTest::addColumn<int>("index");
        QTest::addColumn<Seat>("player");
        QTest::addColumn<bool>("costs");
        // South declares; -1 is a value not known.
        QTest::newRow("the lead lets a trick through") << valuesOf(9, { 10 }) << 0 << Seat::West << true;
        QTest::newRow("the lead keeps the value") << valuesOf(9, { 9 }) << 0 << Seat::West << false;
        QTest::newRow("declarer's side lowers the value")
            << valuesOf(9, { 9, 8 }) << 1 << Seat::North << true;
        QTest::newRow("a defender lowering it has cost nothing")
            << valuesOf(9, { 9, 9, 8 }) << 2 << Seat::East << false;
        QTest::newRow("declarer raising it has cost nothing")
            << valuesOf(9, { 10, 11 }) << 1 << Seat::North << false;
        QTest::newRow("the value before not known") << valuesOf(9, { -1, 8 }) << 1 << Seat::North << false;
        QTest::newRow("the value after not known") << valuesOf(9, { -1 }) << 0 << Seat::West << false;
        QTest::newRow("no value for the card") << valuesOf(9, { 9 }) << 1 << Seat::North << false;
    }

    void costsATrick()
    {
        QFETCH(PlayValues, values);
        QFETCH(int, index);
        QFETCH(Seat, player);
        QFETCH(bool, costs);
        QCOMPARE(CostsATrick(values, index, player, Seat::South), costs);
    }

    void playBlock_data()
    {
        QTest::addColumn<int>("cards"); // the first cards of the squeeze's play
        QTest::addColumn<int>("claim"); // -1 for none
        QTest::addColumn<PlayValues>("values");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("lines");
        // Thirteen tricks: the numbers take two places, so that the cards stand in columns.
        QTest::newRow("the whole play")
            << 52 << -1 << PlayValues() << Language::Danish
            << QStringList { u"<pre>"_s, u" 1. V ♦E  N ♦2  Ø ♦4  S ♦5"_s, u" 2. V ♦B  N ♦6  Ø ♦7  S ♦8"_s,
                   u" 3. V ♠2  N ♠E  Ø ♠6  S ♠7"_s, u" 4. N ♠K  Ø ♠8  S ♠9  V ♦T"_s,
                   u" 5. N ♠D  Ø ♠T  S ♠B  V ♦9"_s, u" 6. N ♣2  Ø ♣3  S ♣K  V ♣4"_s,
                   u" 7. S ♣D  V ♥8  N ♥4  Ø ♣5"_s, u" 8. S ♣B  V ♥9  N ♥5  Ø ♣6"_s,
                   u" 9. S ♣T  V ♥T  N ♥6  Ø ♣7"_s, u"10. S ♣9  V ♥B  N ♥7  Ø ♣8"_s,
                   u"11. S ♣E  V ♦K  N ♦3  Ø ♠3"_s, u"12. S ♦D  V ♥D  N ♥2  Ø ♠4"_s,
                   u"13. S ♥3  V ♥K  N ♥E  Ø ♠5"_s, u"</pre>"_s };
        // The English ten takes two characters: every card's column takes as many.
        QTest::newRow("tens in English keep the columns")
            << 20 << -1 << PlayValues() << Language::English
            << QStringList { u"<pre>"_s, u"1. W ♦A   N ♦2   E ♦4   S ♦5"_s, u"2. W ♦J   N ♦6   E ♦7   S ♦8"_s,
                   u"3. W ♠2   N ♠A   E ♠6   S ♠7"_s, u"4. N ♠K   E ♠8   S ♠9   W ♦10"_s,
                   u"5. N ♠Q   E ♠10  S ♠J   W ♦9"_s, u"</pre>"_s };
        QTest::newRow("a trick begun, then a claim")
            << 6 << 11 << PlayValues() << Language::Danish
            << QStringList { u"<pre>"_s, u"1. V ♦E  N ♦2  Ø ♦4  S ♦5"_s, u"2. V ♦B  N ♦6"_s,
                   u"Krav: spilfører får 11 stik i alt"_s, u"</pre>"_s };
        // North's ♦6 lets declarer's 11 tricks fall to 10.
        QTest::newRow("a card of declarer's side marked, where the play turned, the legend")
            << 6 << -1 << valuesOf(11, { 11, 11, 11, 11, 11, 10 }) << Language::Danish
            << QStringList { u"<pre>"_s, u"1. V ♦E   N ♦2   Ø ♦4   S ♦5"_s, u"2. V ♦B   N ♦6*"_s,
                   u"Stik 2: ♦6 kostede et stik (11 → 10)"_s, u"* kostede et stik"_s, u"</pre>"_s };
        QTest::newRow("a defender's card that gives a trick")
            << 4 << -1 << valuesOf(11, { 12, 12, 12, 12 }) << Language::English
            << QStringList { u"<pre>"_s, u"1. W ♦A*  N ♦2   E ♦4   S ♦5"_s,
                   u"Trick 1: ♦A cost a trick (11 → 12)"_s, u"* cost a trick"_s, u"</pre>"_s };
        // The lead gives a trick away and declarer's ♦6 gives it back: the first is where it turned.
        QTest::newRow("two costly cards: the first turned the play")
            << 6 << 10 << valuesOf(10, { 11, 11, 11, 11, 11, 10 }) << Language::Danish
            << QStringList { u"<pre>"_s, u"1. V ♦E*  N ♦2   Ø ♦4   S ♦5"_s, u"2. V ♦B   N ♦6*"_s,
                   u"Krav: spilfører får 10 stik i alt"_s, u"Stik 1: ♦E kostede et stik (10 → 11)"_s,
                   u"* kostede et stik"_s, u"</pre>"_s };
        QTest::newRow("values known, no card cost a trick")
            << 4 << -1 << valuesOf(11, { 11, 11, 11, 11 }) << Language::Danish
            << QStringList { u"<pre>"_s, u"1. V ♦E  N ♦2  Ø ♦4  S ♦5"_s, u"Intet kort kostede et stik"_s,
                   u"</pre>"_s };
        QTest::newRow("no play") << 0 << -1 << PlayValues() << Language::Danish
                                 << QStringList { u"<pre>"_s, u"</pre>"_s };
    }

    void playBlock()
    {
        QFETCH(int, cards);
        QFETCH(int, claim);
        QFETCH(PlayValues, values);
        QFETCH(Language, language);
        QFETCH(QStringList, lines);
        CardPlay play = playOf(squeezeTricks);
        play.cards.resize(cards);
        const PlayCheck check = CheckPlay(squeezeDeal(), threeNoTrumpSouth, play);
        QVERIFY(!check.fault);
        const std::optional<int> claimed = claim < 0 ? std::nullopt : std::optional<int>(claim);
        QCOMPARE(BuildPlayBlock(check, threeNoTrumpSouth, claimed, values, language).lines(), lines);
    }

    void positionBlock_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("shownHands"); // Danish seat letters
        QTest::addColumn<QList<Card>>("best");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("lines");
        // East's signs stand in column 17, North's and South's in column 9, as in the diagram.
        QTest::newRow("the end position before the squeeze")
            << 10 << u"NØSV"_s << QList<Card>() << Language::Danish
            << QStringList { u"<pre>"_s, u"        ♠ -"_s, u"        ♥ E2"_s, u"        ♦ 3"_s,
                   u"        ♣ -"_s, u"♠ -             ♠ 543"_s, u"♥ KD            ♥ -"_s,
                   u"♦ K             ♦ -"_s, u"♣ -             ♣ -"_s, u"        ♠ -"_s, u"        ♥ 3"_s,
                   u"        ♦ D"_s, u"        ♣ E"_s, QString(), u"Syd spiller ud; NS har 8 stik, ØV 2"_s,
                   u"Trumf: ingen"_s, u"</pre>"_s };
        QTest::newRow("East and West hidden, the best card given")
            << 10 << u"NS"_s << QList<Card> { Card { Suit::Clubs, 0 } } << Language::Danish
            << QStringList { u"<pre>"_s, u"        ♠ -"_s, u"        ♥ E2"_s, u"        ♦ 3"_s,
                   u"        ♣ -"_s, QString(), QString(), QString(), QString(), u"        ♠ -"_s,
                   u"        ♥ 3"_s, u"        ♦ D"_s, u"        ♣ E"_s, QString(),
                   u"Syd spiller ud; NS har 8 stik, ØV 2"_s, u"Trumf: ingen"_s, u"Bedste kort: ♣E"_s,
                   u"</pre>"_s };
        // West's place widens by one in English, whose ten takes two characters.
        QTest::newRow("in English, after the squeeze")
            << 11 << u"NØSV"_s << QList<Card> { Card { Suit::Diamonds, 2 }, Card { Suit::Hearts, 11 } }
            << Language::English
            << QStringList { u"<pre>"_s, u"        ♠ -"_s, u"        ♥ A2"_s, u"        ♦ -"_s,
                   u"        ♣ -"_s, u"♠ -              ♠ 54"_s, u"♥ KQ             ♥ -"_s,
                   u"♦ -              ♦ -"_s, u"♣ -              ♣ -"_s, u"        ♠ -"_s, u"        ♥ 3"_s,
                   u"        ♦ Q"_s, u"        ♣ -"_s, QString(), u"South to lead; NS have 9 tricks, EW 2"_s,
                   u"Trumps: none"_s, u"Best cards: ♦Q ♥3"_s, u"</pre>"_s };
    }

    void positionBlock()
    {
        QFETCH(int, after);
        QFETCH(QString, shownHands);
        QFETCH(QList<Card>, best);
        QFETCH(Language, language);
        QFETCH(QStringList, lines);
        const std::optional<Position> position = squeezePositionAfter(after);
        QVERIFY(position);
        QCOMPARE(BuildPositionBlock(*position, *ReadShownHands(shownHands), best, language).lines(), lines);
    }

    // An end position set as a problem: the board and the contract, and the tricks the side on lead
    // is to take of those left, double dummy when the values reach the position, else as played.
    void positionHeading_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<PlayValues>("values");
        QTest::addColumn<int>("total"); // declarer's tricks at the end of the play; -1 not known
        QTest::addColumn<int>("board"); // -1 for none
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("heading");
        const auto after = [](int cards, int value) { return valuesOf(11, QList<int>(cards, value)); };
        // After ten tricks NS have 8 and South leads: 11 in all leaves 3 to take.
        QTest::newRow("declarer's side on lead, double dummy")
            << 10 << after(40, 11) << 10 << 7 << Language::Danish
            << QStringList { u"Spil 7: 3UT af Syd"_s,
                   u"Syd spiller ud og skal tage 3 af de sidste 3 stik"_s };
        QTest::newRow("without values, what the play gave")
            << 10 << PlayValues() << 10 << 7 << Language::Danish
            << QStringList { u"Spil 7: 3UT af Syd"_s,
                   u"Syd spiller ud og skal tage 2 af de sidste 3 stik"_s };
        QTest::newRow("values short of the position, what the play gave")
            << 10 << after(39, 11) << 10 << -1 << Language::Danish
            << QStringList { u"3UT af Syd"_s, u"Syd spiller ud og skal tage 2 af de sidste 3 stik"_s };
        // After two tricks West leads; declarer can reach 9 of the 11 left, the defence the other 2.
        QTest::newRow("the defence on lead, in English")
            << 2 << after(8, 9) << -1 << 3 << Language::English
            << QStringList { u"Board 3: 3NT by South"_s, u"West to lead and take 2 of the last 11 tricks"_s };
        QTest::newRow("nothing known of the rest")
            << 10 << PlayValues() << -1 << -1 << Language::Danish << QStringList { u"3UT af Syd"_s };
        QTest::newRow("no trick left")
            << 13 << after(52, 11) << 11 << 7 << Language::Danish << QStringList { u"Spil 7: 3UT af Syd"_s };
    }

    void positionHeading()
    {
        QFETCH(int, after);
        QFETCH(PlayValues, values);
        QFETCH(int, total);
        QFETCH(int, board);
        QFETCH(Language, language);
        QFETCH(QStringList, heading);
        const std::optional<Position> position = squeezePositionAfter(after);
        QVERIFY(position);
        const PositionTask task { board < 0 ? std::nullopt : std::optional(board),
            PositionTarget(*position, values, total < 0 ? std::nullopt : std::optional(total)) };
        QCOMPARE(PositionHeading(*position, task, language), heading);
        // the block has the heading first, above the hands
        const QStringList block = BuildPositionBlock(*position, {}, {}, language, task).lines();
        QCOMPARE(block.mid(1, heading.size()), heading);
        QCOMPARE(
            block.size(), BuildPositionBlock(*position, {}, {}, language).lines().size() + heading.size());
    }

    // Declarer's tricks at the end: the claim, or the tricks won in a play of all thirteen.
    void declarerTotal()
    {
        const Deal deal = squeezeDeal();
        const PlayCheck whole = CheckPlay(deal, threeNoTrumpSouth, playOf(squeezeTricks));
        QCOMPARE(DeclarerTotal(whole, threeNoTrumpSouth, std::nullopt), 11);
        CardPlay part = playOf(squeezeTricks);
        part.cards.resize(8);
        const PlayCheck begun = CheckPlay(deal, threeNoTrumpSouth, part);
        QCOMPARE(DeclarerTotal(begun, threeNoTrumpSouth, std::nullopt), std::nullopt);
        QCOMPARE(DeclarerTotal(begun, threeNoTrumpSouth, 9), 9);
    }

    // A suit contract names its trumps by their sign.
    void trumpsOfASuitContract()
    {
        const Contract fourHearts { 4, Strain::Hearts, 0, Seat::South };
        const Deal deal = squeezeDeal();
        const PlayCheck check = CheckPlay(deal, fourHearts, CardPlay());
        const std::optional<Position> position = PositionAfter(deal, fourHearts, check, 0);
        QVERIFY(position);
        QVERIFY(BuildPositionBlock(*position).lines().contains(u"Trumf: ♥"_s));
        QVERIFY(BuildPositionBlock(*position).lines().contains(u"Vest spiller ud; NS har 0 stik, ØV 0"_s));
    }
};

QTEST_GUILESS_MAIN(TestPlayBlock)
#include "tst_playblock.moc"
