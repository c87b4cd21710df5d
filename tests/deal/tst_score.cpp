// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score of a table's result, worked by hand from the scoring table, and the tricks read back from
// a score.

#include "deal/score.h"

#include <QTest>

using namespace vedholt::deal;

using PlayedContract = std::optional<Contract>;
// Lets an optional contract go in a data column, where an empty one stands for a passed-out board.
Q_DECLARE_METATYPE(PlayedContract)
Q_DECLARE_METATYPE(Vulnerability)

namespace {

// Short names keep the rows on one line. South is So because S already names spades.
constexpr Strain C = Strain::Clubs, D = Strain::Diamonds, H = Strain::Hearts, S = Strain::Spades,
                 NT = Strain::NoTrump;
constexpr Seat N = Seat::North, E = Seat::East, So = Seat::South, W = Seat::West;

// In doubled, 0 is plain, 1 is doubled and 2 is redoubled, matching the X and XX in the row names.
PlayedContract bid(int level, Strain strain, int doubled, Seat declarer)
{
    return Contract { level, strain, doubled, declarer };
}

} // namespace

class TestScore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void score_data()
    {
        QTest::addColumn<PlayedContract>("contract");
        QTest::addColumn<Vulnerability>("vulnerability");
        // The total tricks taken by declarer's side, from 0 to 13. The contract is made at level +
        // 6 or more.
        QTest::addColumn<int>("tricks");
        // The sign is taken from North-South's side, whoever declares.
        QTest::addColumn<int>("scoreNorthSouth");

        // Vulnerability is given for the board, and the side that counts is declarer's.
        const Vulnerability none = Vulnerability::None, ns = Vulnerability::NorthSouth,
                            ew = Vulnerability::EastWest, both = Vulnerability::Both;

        // Part scores.
        QTest::newRow("1♣ just made, not vulnerable: 70") << bid(1, C, 0, N) << none << 7 << 70; // 20 + 50
        QTest::newRow("2♠ made with one over, not vulnerable: 140")
            << bid(2, S, 0, So) << none << 9 << 140; // 2×30 + 50 + 30
        QTest::newRow("1NT made with one over, vulnerable: 120")
            << bid(1, NT, 0, N) << both << 8 << 120; // 40 + 50 + 30: a part score is 50 either way
        QTest::newRow("4♣ made with one over, a part score: 150")
            << bid(4, C, 0, N) << ns << 11 << 150; // 4×20 = 80 < 100: 80 + 50 + 20
        QTest::newRow("2NT just made, vulnerable: 120")
            << bid(2, NT, 0, So) << ns << 8 << 120; // 40 + 30 + 50, not a game

        // Games and slams.
        QTest::newRow("3NT just made, not vulnerable: 400")
            << bid(3, NT, 0, N) << none << 9 << 400; // 40 + 30 + 30 = 100, game 300
        QTest::newRow("3NT made with one over, vulnerable: 630")
            << bid(3, NT, 0, So) << ns << 10 << 630; // 100 + 500 + 30
        QTest::newRow("4♥ just made, vulnerable: 620") << bid(4, H, 0, N) << both << 10 << 620; // 120 + 500
        // East-West being vulnerable does not matter here, since North declares and is not
        // vulnerable.
        QTest::newRow("5♦ just made, not vulnerable: 400") << bid(5, D, 0, N) << ew << 11 << 400; // 100 + 300
        QTest::newRow("6♠ just made, not vulnerable: 980")
            << bid(6, S, 0, So) << none << 12 << 980; // 180 + 300 + small slam 500
        QTest::newRow("6NT just made, vulnerable: 1440")
            << bid(6, NT, 0, N) << ns << 12 << 1440; // 40 + 5×30 = 190, + 500 + small slam 750
        QTest::newRow("6♣ made with one over, not vulnerable: 940")
            << bid(6, C, 0, N) << none << 13 << 940; // 120 + 300 + 500 + 20
        QTest::newRow("7♣ made, vulnerable: 2140")
            << bid(7, C, 0, N) << both << 13 << 2140; // 140 + 500 + 1500
        QTest::newRow("7NT made, not vulnerable: 1520")
            << bid(7, NT, 0, So) << ew << 13 << 1520; // 220 + 300 + grand slam 1000

        // Doubled and redoubled, made.
        QTest::newRow("2♦X just made, not vulnerable: 180")
            << bid(2, D, 1, N) << none << 8 << 180; // 2×40 (doubled 20×2) = 80 < 100: 80 + 50 + insult 50
        QTest::newRow("2♥X just made, doubled into game, not vulnerable: 470")
            << bid(2, H, 1, N) << none << 8 << 470; // 2×60 = 120: game 300, + 50 insult
        // Redoubled overtricks not vulnerable are 200 each, twice the doubled 100.
        QTest::newRow("1♣XX made with 2 over, not vulnerable: 630")
            << bid(1, C, 2, So) << none << 9 << 630; // 20×4 = 80 + 50 + insult 100 + 2×200
        QTest::newRow("1NTX made with one over, vulnerable: 380")
            << bid(1, NT, 1, N) << ns << 8 << 380; // 40×2 = 80 + 50 + 50 + 200
        QTest::newRow("4♠X made with one over, vulnerable: 990")
            << bid(4, S, 1, So) << both << 11 << 990; // 120×2 = 240 + 500 + 50 + 200
        QTest::newRow("3♦X made with 2 over, not vulnerable: 670")
            << bid(3, D, 1, N) << ew << 11 << 670; // 60×2 = 120 + 300 + 50 + 2×100
        QTest::newRow("4♥XX just made, vulnerable: 1080")
            << bid(4, H, 2, N) << both << 10 << 1080; // 120×4 = 480 + 500 + 100
        QTest::newRow("6♦XX made with one over, vulnerable: 2230")
            << bid(6, D, 2, So) << ns << 13 << 2230; // 120×4 = 480 + 500 + 750 + 100 + 400
        QTest::newRow("7NTXX made, vulnerable: 2980")
            << bid(7, NT, 2, N) << both << 13 << 2980; // 220×4 = 880 + 500 + 1500 + 100

        // Down.
        QTest::newRow("4♠ down 1, not vulnerable: -50") << bid(4, S, 0, N) << none << 9 << -50;
        // Vulnerable, an undoubled undertrick costs 100 each.
        QTest::newRow("3NT down 2, vulnerable: -200") << bid(3, NT, 0, So) << ns << 7 << -200; // 2×100
        QTest::newRow("3♦X down 1, not vulnerable: -100") << bid(3, D, 1, N) << ew << 8 << -100;
        // Not vulnerable doubled, the undertricks cost 100, then 200 for the second and third,
        // then 300 each from the fourth.
        QTest::newRow("2♣X down 3, not vulnerable: -500")
            << bid(2, C, 1, N) << none << 5 << -500; // 100 + 200 + 200
        QTest::newRow("2♣X down 4, not vulnerable: -800")
            << bid(2, C, 1, N) << none << 4 << -800; // 100 + 200 + 200 + 300
        QTest::newRow("5♣X down 5, not vulnerable: -1100")
            << bid(5, C, 1, So) << none << 6 << -1100; // 100 + 200 + 200 + 300 + 300
        // Vulnerable doubled, the undertricks cost 200, then 300 each.
        QTest::newRow("3♠X down 2, vulnerable: -500") << bid(3, S, 1, N) << ns << 7 << -500; // 200 + 300
        QTest::newRow("4♥X down 3, vulnerable: -800")
            << bid(4, H, 1, So) << both << 7 << -800; // 200 + 300 + 300
        QTest::newRow("7NTX down 13, vulnerable: -3800")
            << bid(7, NT, 1, N) << ns << 0 << -3800; // 200 + 12×300
        // Redoubling doubles every doubled penalty.
        QTest::newRow("1NTXX down 1, not vulnerable: -200") << bid(1, NT, 2, N) << none << 6 << -200; // 2×100
        QTest::newRow("2♠XX down 4, not vulnerable: -1600")
            << bid(2, S, 2, So) << none << 4 << -1600; // 2×(100 + 200 + 200 + 300)
        QTest::newRow("4♥XX down 3, vulnerable: -1600")
            << bid(4, H, 2, N) << both << 7 << -1600; // 2×(200 + 300 + 300)

        // The side: vulnerability is declarer's, the sign North-South's.
        QTest::newRow("4♥ by North made, only East-West vulnerable: 420")
            << bid(4, H, 0, N) << ew << 10 << 420; // 120 + 300
        // East declares with East-West vulnerable, so the game bonus is 500 and the score is
        // negative for North-South.
        QTest::newRow("4♠ by East made, East-West vulnerable: -620")
            << bid(4, S, 0, E) << ew << 10 << -620; // 120 + 500, East-West's
        // A defeat of East-West is a plus for North-South at East-West's not-vulnerable rate.
        QTest::newRow("3NT by West down 1, only North-South vulnerable: 50")
            << bid(3, NT, 0, W) << ns << 8 << 50; // East-West not vulnerable: 50 to North-South
        QTest::newRow("2♦X by East down 4, East-West vulnerable: 1100")
            << bid(2, D, 1, E) << ew << 4 << 1100; // 200 + 300 + 300 + 300
        QTest::newRow("6♥X by West made, not vulnerable: -1210")
            << bid(6, H, 1, W) << none << 12 << -1210; // 180×2 = 360 + 300 + 500 + 50
        // With no contract the score is 0 whatever tricks are given.
        QTest::newRow("passed out: 0") << PlayedContract() << both << 0 << 0;
    }

    void score()
    {
        QFETCH(PlayedContract, contract);
        QFETCH(Vulnerability, vulnerability);
        QFETCH(int, tricks);
        QFETCH(int, scoreNorthSouth);
        // Compares only North-South's signed score.
        QCOMPARE(ScoreNorthSouth(contract, vulnerability, tricks), scoreNorthSouth);
    }

    void tricksOfScore_data()
    {
        QTest::addColumn<PlayedContract>("contract");
        QTest::addColumn<Vulnerability>("vulnerability");
        QTest::addColumn<int>("scoreNorthSouth");
        QTest::addColumn<std::optional<int>>("tricks");

        const Vulnerability none = Vulnerability::None, ew = Vulnerability::EastWest;
        // 420 is 120 + 300, which only ten tricks give.
        QTest::newRow("420 in 4♥ by North is ten tricks")
            << bid(4, H, 0, N) << none << 420 << std::optional(10);
        // 450 adds one 30-point overtrick to 420.
        QTest::newRow("450 in 4♥ by North is eleven") << bid(4, H, 0, N) << none << 450 << std::optional(11);
        QTest::newRow("-50 in 4♠ by North is nine") << bid(4, S, 0, N) << none << -50 << std::optional(9);
        QTest::newRow("1100 in 2♦X by East, vulnerable, is four")
            << bid(2, D, 1, E) << ew << 1100 << std::optional(4);
        // 200 + 12 × 300 matches no tricks at all, so 0 must come back as a value and not as none.
        QTest::newRow("-3800 in 7NTX by North, vulnerable, is no trick at all")
            << bid(7, NT, 1, N) << Vulnerability::Both << -3800 << std::optional(0);
        // 4♥ made scores at least 420 and going down scores less than 0, so 400 matches no trick
        // count.
        QTest::newRow("400 is no result of 4♥") << bid(4, H, 0, N) << none << 400 << std::optional<int>();
        // -420 would be a game made by East-West, but North declares, so no trick count gives it.
        QTest::newRow("the other side's score is none")
            << bid(4, H, 0, N) << none << -420 << std::optional<int>();
        // 4♠ by East made not vulnerable is -420, so the vulnerable -620 matches nothing.
        QTest::newRow("the vulnerable score when not vulnerable is none")
            << bid(4, S, 0, E) << none << -620 << std::optional<int>();
        // A passed-out board has no trick count even though its score of 0 is the only score it
        // can have.
        QTest::newRow("a board passed out has no tricks")
            << PlayedContract() << none << 0 << std::optional<int>();
    }

    void tricksOfScore()
    {
        QFETCH(PlayedContract, contract);
        QFETCH(Vulnerability, vulnerability);
        QFETCH(int, scoreNorthSouth);
        QFETCH(std::optional<int>, tricks);
        QCOMPARE(TricksOfScore(contract, vulnerability, scoreNorthSouth), tricks);
    }

    // Every result of every contract reads back to its tricks: no two trick counts of one contract
    // share a score.
    void everyScoreReadsBack()
    {
        // Every vulnerability, declarer, strain, level and doubling is tried with each trick count
        // from 0 to 13.
        for (const Vulnerability vulnerability : Vulnerabilities) {
            for (const Seat declarer : Seats) {
                for (const Strain strain : Strains) {
                    for (int level = 1; level <= 7; ++level) {
                        for (int doubled = 0; doubled <= 2; ++doubled) {
                            const PlayedContract contract = bid(level, strain, doubled, declarer);
                            for (int tricks = 0; tricks <= 13; ++tricks) {
                                const int score = ScoreNorthSouth(contract, vulnerability, tricks);
                                // The round trip holds only if no two trick counts of one contract
                                // and vulnerability give the same score.
                                QCOMPARE(
                                    TricksOfScore(contract, vulnerability, score), std::optional(tricks));
                            }
                        }
                    }
                }
            }
        }
    }
};

// Runs without any application object, since only plain values are compared.
QTEST_APPLESS_MAIN(TestScore)
#include "tst_score.moc"
