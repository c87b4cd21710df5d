// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of a session's board: each flag on a board that has it and one that barely has not, the
// contracts played and the results block in our notation, par beside the file's optimum score.

#include "analysis/evening.h"
#include "analysis/session.h"

#include "formats/pbn.h"
#include "formats/scoretable.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

deal::Hand handOf(const QString &dotted)
{
    deal::Hand hand;
    // Needs four dot-separated parts in the order spades, hearts, diamonds, clubs; an empty part
    // is a void, as in "AKQJT98.98765.2.".
    const QStringList suits = dotted.split(u'.');
    for (std::size_t suit = 0; suit < 4; ++suit)
        hand.suits[suit] = suits[static_cast<qsizetype>(suit)];
    return hand;
}

deal::Seat seatOf(QStringView letter)
{
    // Only the first letter counts: its place in SeatCodes picks the seat from Seats, so both
    // lists must be in the same order.
    return deal::Seats[static_cast<std::size_t>(deal::SeatCodes.indexOf(letter.front()))];
}

deal::Strain strainOf(QStringView code)
{
    // "NT" is notrump. Anything else is read by its first letter as a suit code, which takes both
    // NT and S-style codes from the table notation.
    return code == u"NT"
        ? deal::Strain::NoTrump
        : deal::StrainOf(deal::Suits[static_cast<std::size_t>(deal::SuitCodes.indexOf(code.front()))]);
}

// "4SX S 9 -50 D3 imps=7": contract as the tables write it, declarer, tricks, North-South's score,
// the lead and the IMPs when given; "Pass" alone for a board passed out.
formats::SessionResult resultOf(const QString &described)
{
    const QStringList words = described.split(u' ');
    formats::SessionResult result;
    const formats::TableValue<formats::TableContract> contract = formats::TableContractOf(words[0]);
    // A board passed out keeps only the flag and a score of 0; the remaining words are ignored.
    if (contract.value.passedOut) {
        result.passedOut = true;
        result.scoreNorthSouth = 0;
        return result;
    }
    // The doubling comes from the contract word, such as 4SX, and declarer from the second word.
    result.contract = deal::Contract { contract.value.level, contract.value.strain, contract.value.doubled,
        seatOf(words[1]) };
    result.tricks = words[2].toInt();
    result.scoreNorthSouth = words[3].toInt();
    // Any word from the fifth on is either the file's IMPs or the lead, so they may come in either
    // order.
    for (const QString &word : words.sliced(4)) {
        if (word.startsWith(u"imps="))
            result.impsNorthSouth = word.sliced(5).toInt();
        else
            result.lead = formats::TableLeadOf(word).value;
    }
    return result;
}

// "S S 9, N NT 12": declarer, strain and tricks set in a table whose other entries are 7.
TrickTable tableOf(const QString &described)
{
    // Every seat and strain starts at 7 tricks, so only the entries named in the description
    // differ.
    TrickTable table;
    for (auto &seat : table.tricks)
        seat.fill(7);
    for (const QString &entry : described.split(u", "_s, Qt::SkipEmptyParts)) {
        const QStringList words = entry.split(u' ');
        table.at(seatOf(words[0]), strainOf(words[1])) = words[2].toInt();
    }
    return table;
}

// "D3=10 H5=9": declarer's tricks after each lead against the first result's contract.
LeadResult leadsOf(const QString &described, const deal::Contract &contract)
{
    // leadsOf takes the contract of the board's first result, so the rows that give leads must
    // start with a played contract.
    LeadResult result { contract, {} };
    for (const QString &entry : described.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u'=');
        result.leads.append({ formats::TableLeadOf(parts[0]).value, parts[1].toInt() });
    }
    return result;
}

formats::SessionBoard boardOf(const QStringList &results, deal::Vulnerability vulnerable)
{
    // Only board number 1 and the vulnerability are set. Hands, dealer and the other deal fields
    // stay at their defaults unless a test fills them.
    formats::SessionBoard board;
    board.deal.board = 1;
    board.deal.vulnerable = vulnerable;
    for (const QString &described : results)
        board.results << resultOf(described);
    return board;
}

QStringList codesOf(const QList<BoardFlag> &flags)
{
    QStringList codes;
    for (const BoardFlag flag : flags)
        codes << FlagCode(flag);
    return codes;
}

// The double-dummy tables the files carry themselves, by board: an OptimumResultTable's rows
// (declarer, strain, tricks), or DoubleDummyTricks, 20 hex digits in rows N, S, E, W and columns
// notrump, spades, hearts, diamonds, clubs.
QHash<int, TrickTable> filesTables(const QString &text)
{
    QHash<int, TrickTable> tables;
    formats::VisitPbnGameTags(text, [&](const formats::PbnGameTags &game) {
        // Games without a board number are skipped, and only the first game seen for each board
        // gives its table.
        if (!game.board || tables.contains(*game.board))
            return;
        for (const formats::PbnTag &tag : game.tags) {
            // A DoubleDummyTricks tag of any other length is passed over.
            if (tag.name == u"DoubleDummyTricks" && tag.value.size() == 20) {
                TrickTable table;
                static constexpr std::array<deal::Seat, 4> rows { deal::Seat::North, deal::Seat::South,
                    deal::Seat::East, deal::Seat::West };
                static constexpr std::array<deal::Strain, 5> columns { deal::Strain::NoTrump,
                    deal::Strain::Spades, deal::Strain::Hearts, deal::Strain::Diamonds, deal::Strain::Clubs };
                // i / 5 picks the row and i % 5 the column, so i = 7 is South's hearts. Each
                // character is one hex digit, which lets 13 fit as d.
                for (int i = 0; i < 20; ++i)
                    table.at(rows[i / 5], columns[i % 5]) = QString(tag.value[i]).toInt(nullptr, 16);
                tables.insert(*game.board, table);
            }
        }
        // An OptimumResultTable found in the same game is inserted after the hex table and
        // replaces it. Seats and strains it does not list keep their default values.
        for (const formats::ResultTable &result : formats::ReadResultTables(game)) {
            if (result.tag != u"OptimumResultTable")
                continue;
            TrickTable table;
            for (const formats::TableRow &row : result.rows) {
                const QString strain = result.cell(row, u"Denomination");
                table.at(seatOf(result.cell(row, u"Declarer")), strainOf(strain))
                    = result.cell(row, u"Result").toInt();
            }
            tables.insert(*game.board, table);
        }
    });
    return tables;
}

} // namespace

// Each test builds its boards through the helpers above, from short descriptions of results,
// tables and leads.
class TestSessionSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flags_data()
    {
        // Only North's hand is ever set, for the shape and strength flags.
        QTest::addColumn<QString>("north"); // North's hand, empty when not known
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<deal::Vulnerability>("vulnerable");
        QTest::addColumn<QString>("table"); // "-" before the solver answers
        QTest::addColumn<int>("par");
        QTest::addColumn<QString>("leads");
        QTest::addColumn<QStringList>("expected");

        const auto none = deal::Vulnerability::None;
        const auto both = deal::Vulnerability::Both;
        // One table's 3♠ by North making nine tricks, +140: nothing there is a flag by itself.
        const QStringList quiet { u"3S N 9 140"_s };
        // par belongs to North-South (+140, a part score: no par to miss); their slam is the flag
        QTest::newRow("twelve tricks for par's side, nobody bid them")
            << QString() << quiet << none << u"N S 9, N NT 12"_s << 140 << QString()
            << QStringList { u"slam"_s };
        // Twelve tricks belong to West, but par's +140 is North-South's, so no slam flag is
        // raised.
        QTest::newRow("twelve tricks for the side without par")
            << QString() << quiet << none << u"N S 9, W NT 12"_s << 140 << QString() << QStringList();
        QTest::newRow("eleven tricks are none")
            << QString() << quiet << none << u"N S 9, N NT 11"_s << 140 << QString() << QStringList();
        // 990 against 140 is 850 apart, past the game bonus, so swing is added. With one of two
        // tables in the slam it is still flagged as missed.
        QTest::newRow("half the tables bid the slam")
            << QString() << QStringList { u"6NT N 12 990"_s, u"3S N 9 140"_s } << none << u"N S 9, N NT 12"_s
            << 140 << QString() << QStringList { u"slam"_s, u"swing"_s };
        // Two of three tables bid it, so the slam counts as found and only swing stays.
        QTest::newRow("most tables bid the slam")
            << QString() << QStringList { u"6NT N 12 990"_s, u"6NT N 12 990"_s, u"3S N 9 140"_s } << none
            << u"N S 9, N NT 12"_s << 140 << QString() << QStringList { u"swing"_s };
        QTest::newRow("no slam flag before the solver answers")
            << QString() << quiet << none << u"-"_s << 0 << QString() << QStringList();

        // par 4♠ by South, +420: three tables of four stopped in 3♠, 280 below
        QTest::newRow("three quarters of the tables below North-South's par")
            << QString()
            << QStringList { u"3S N 9 140"_s, u"3S N 9 140"_s, u"3S N 9 140"_s, u"4S S 10 420"_s } << none
            << u"N S 9, S S 10"_s << 420 << QString() << QStringList { u"par-missed"_s };
        QTest::newRow("two thirds of the tables below par are not enough")
            << QString() << QStringList { u"3S N 9 140"_s, u"3S N 9 140"_s, u"4S S 10 420"_s } << none
            << u"N S 9, S S 10"_s << 420 << QString() << QStringList();
        // East-West's par is the negative figure; their three tables at −140 fall short of it just
        // as North-South's did.
        QTest::newRow("three quarters below East-West's par")
            << QString()
            << QStringList { u"3S E 9 -140"_s, u"3S E 9 -140"_s, u"3S E 9 -140"_s, u"4S W 10 -420"_s } << none
            << u"E S 9, W S 10"_s << -420 << QString() << QStringList { u"par-missed"_s };
        // 3UT +400 against par 4♠ +420 is 20 points, no IMPs worth a column
        QTest::newRow("below par by less than 5 IMPs")
            << QString()
            << QStringList { u"3NT N 9 400"_s, u"3NT N 9 400"_s, u"3NT N 9 400"_s, u"4S S 10 420"_s } << none
            << u"N NT 9, S S 10"_s << 420 << QString() << QStringList();
        // A par of +140 is only a part score, so scoring 80 misses no game or slam.
        QTest::newRow("par a part score is none to miss")
            << QString() << QStringList { u"1S N 7 80"_s, u"1S N 7 80"_s } << none << u"N S 9"_s << 140
            << QString() << QStringList();
        // par 0, passed out, belongs to neither side
        QTest::newRow("a board passed out at par has no side's par to miss")
            << QString() << QStringList { u"1S N 6 -50"_s, u"1S N 6 -50"_s, u"Pass"_s } << none << u"N S 6"_s
            << 0 << QString() << QStringList();

        // a game's bonus, 300, when not both sides are vulnerable
        QTest::newRow("scores exactly 300 apart")
            << QString() << QStringList { u"4S S 10 420"_s, u"1NT N 7 120"_s } << none << u"-"_s << 0
            << QString() << QStringList { u"swing"_s };
        QTest::newRow("scores 299 apart") << QString() << QStringList { u"4S S 10 420"_s, u"1NT N 7 121"_s }
                                          << none << u"-"_s << 0 << QString() << QStringList();
        // both vulnerable, the bonus is 500
        QTest::newRow("vulnerable scores exactly 500 apart")
            << QString() << QStringList { u"4S S 10 620"_s, u"1NT N 7 120"_s } << both << u"-"_s << 0
            << QString() << QStringList { u"swing"_s };
        QTest::newRow("vulnerable scores 499 apart")
            << QString() << QStringList { u"4S S 10 620"_s, u"1NT N 7 121"_s } << both << u"-"_s << 0
            << QString() << QStringList();
        // a quarter of eight tables left off at either end: one wild table is no swing
        QTest::newRow("one table of eight far off")
            << QString()
            << QStringList { u"4S S 10 420"_s, u"4S S 10 420"_s, u"4S S 10 420"_s, u"4S S 10 420"_s,
                   u"4S S 10 420"_s, u"4S S 10 420"_s, u"4S S 10 420"_s, u"4S S 8 -100"_s }
            << none << u"-"_s << 0 << QString() << QStringList();
        // 300 points bring 7 IMPs, 500 bring 11
        QTest::newRow("the file's IMPs of a game")
            << QString() << QStringList { u"3S N 9 140 imps=-7"_s } << none << u"-"_s << 0 << QString()
            << QStringList { u"swing"_s };
        QTest::newRow("the file's IMPs short of a game")
            << QString() << QStringList { u"3S N 9 140 imps=6"_s } << none << u"-"_s << 0 << QString()
            << QStringList();
        QTest::newRow("the file's IMPs of a vulnerable game")
            << QString() << QStringList { u"3S N 9 140 imps=11"_s } << both << u"-"_s << 0 << QString()
            << QStringList { u"swing"_s };
        QTest::newRow("the file's IMPs short of a vulnerable game")
            << QString() << QStringList { u"3S N 9 140 imps=-10"_s } << both << u"-"_s << 0 << QString()
            << QStringList();

        // 4♠ by South fails double dummy (9 tricks), but made after the ♦3 lead, which lets it make
        QTest::newRow("lead that gave the contract away")
            << QString() << QStringList { u"4S S 10 420 D3"_s } << none << u"S S 9"_s << -50
            << u"D3=10 H5=9"_s << QStringList { u"lead"_s, u"tricks"_s };
        // Declarer's nine tricks equal the double-dummy count, so neither the lead nor the play
        // stands out.
        QTest::newRow("lead that let it make, and declarer went down all the same")
            << QString() << QStringList { u"4S S 9 -50 D3"_s } << none << u"S S 9"_s << -50 << u"D3=10 H5=9"_s
            << QStringList();
        // The ♦3 still holds declarer to nine tricks, so the lead cost nothing.
        QTest::newRow("lead that kept the contract down")
            << QString() << QStringList { u"4S S 9 -50 D3"_s } << none << u"S S 9"_s << -50 << u"D3=9 H5=9"_s
            << QStringList();
        // 4♠ by South fails double dummy, but only a heart beats it: the table found the one suit
        QTest::newRow("lead that alone beat the contract")
            << QString() << QStringList { u"4S S 9 -50 H5"_s } << none << u"S S 9"_s << -50
            << u"S2=10 H5=9 H4=9 D3=10 C2=10"_s << QStringList { u"lead"_s };
        QTest::newRow("lead that beat the contract with another suit's")
            << QString() << QStringList { u"4S S 9 -50 H5"_s } << none << u"S S 9"_s << -50
            << u"S2=10 H5=9 D3=10 C2=9"_s << QStringList();
        // against a contract that makes double dummy no lead beats it, whatever the leads list says
        QTest::newRow("lead against a contract that makes")
            << QString() << QStringList { u"4S S 10 420 H5"_s } << none << u"S S 10"_s << 420
            << u"S2=10 H5=10 D3=10 C2=10"_s << QStringList();
        QTest::newRow("lead not known") << QString() << QStringList { u"4S S 9 -50"_s } << none << u"S S 9"_s
                                        << -50 << u"D3=10"_s << QStringList();

        // an overtrick is no change of the result
        QTest::newRow("a trick more than double dummy")
            << QString() << QStringList { u"4S S 11 450"_s } << none << u"S S 10"_s << 420 << QString()
            << QStringList();
        QTest::newRow("made where double dummy beats it")
            << QString() << QStringList { u"4S S 10 420"_s } << none << u"S S 9"_s << -50 << QString()
            << QStringList { u"tricks"_s };
        // One table down where double dummy makes it puts every table below par 420, so par-missed
        // is raised along with tricks.
        QTest::newRow("down where double dummy makes it")
            << QString() << QStringList { u"4S S 9 -50"_s } << none << u"S S 10"_s << 420 << QString()
            << QStringList { u"par-missed"_s, u"tricks"_s };
        // one table of three is a third; of four, less (and the middle two tables agree: no swing)
        QTest::newRow("down at a third of the tables")
            << QString() << QStringList { u"4S S 9 -50"_s, u"4S S 10 420"_s, u"4S S 10 420"_s } << none
            << u"S S 10"_s << 420 << QString() << QStringList { u"swing"_s, u"tricks"_s };
        QTest::newRow("down at a quarter of the tables")
            << QString()
            << QStringList { u"4S S 9 -50"_s, u"4S S 10 420"_s, u"4S S 10 420"_s, u"4S S 10 420"_s } << none
            << u"S S 10"_s << 420 << QString() << QStringList();
        QTest::newRow("the double-dummy tricks") << QString() << QStringList { u"4S S 10 420"_s } << none
                                                 << u"S S 10"_s << 420 << QString() << QStringList();

        // Shape is flagged for an eight-card suit, 7-5, 6-6 and a seven-card suit with a void. A
        // bare seven, 6-5 and 4-4-4-1 raise nothing.
        QTest::newRow("eight-card suit") << u"AKQJT987.32.32.2"_s << QStringList() << none << u"-"_s << 0
                                         << QString() << QStringList { u"shape"_s };
        QTest::newRow("seven-card suit")
            << u"AKQJT98.32.32.32"_s << QStringList() << none << u"-"_s << 0 << QString() << QStringList();
        QTest::newRow("seven-five") << u"AKQJT98.98765.2."_s << QStringList() << none << u"-"_s << 0
                                    << QString() << QStringList { u"shape"_s };
        QTest::newRow("six-six") << u"AKQJT9.987654.2."_s << QStringList() << none << u"-"_s << 0 << QString()
                                 << QStringList { u"shape"_s };
        QTest::newRow("seven and a void") << u"AKQJT98.432.432."_s << QStringList() << none << u"-"_s << 0
                                          << QString() << QStringList { u"shape"_s };
        QTest::newRow("six-five") << u"AKQJT9.98765.32."_s << QStringList() << none << u"-"_s << 0
                                  << QString() << QStringList();
        QTest::newRow("four-four-four-one")
            << u"9876.9876.9876.2"_s << QStringList() << none << u"-"_s << 0 << QString() << QStringList();
        // Two suits of AKQJ give 20 points and the strength flag. With the ♥J swapped for the 2
        // the hand has 19, and no flag.
        QTest::newRow("twenty points") << u"AKQJ.AKQJ.32.32"_s << QStringList() << none << u"-"_s << 0
                                       << QString() << QStringList { u"strength"_s };
        QTest::newRow("nineteen points")
            << u"AKQJ.AKQ2.32.32"_s << QStringList() << none << u"-"_s << 0 << QString() << QStringList();
    }

    // The interest of a board and its reasons, each weighed as the weights say.
    void interest_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("table"); // "-" before the solver answers
        QTest::addColumn<int>("par");
        QTest::addColumn<QString>("leads");
        QTest::addColumn<QString>("reason");
        // score −1 means the reason is checked and the score is not.
        QTest::addColumn<int>("score");

        const QStringList quiet { u"3S N 9 140"_s };
        QTest::newRow("a slam nobody bid") << quiet << u"N S 9, N NT 12"_s << 140 << QString()
                                           << u"lilleslem står, ingen meldte den"_s << Weights.slamMissed;
        QTest::newRow("a grand slam nobody bid")
            << quiet << u"N S 9, N NT 13"_s << 140 << QString() << u"storslem står, ingen meldte den"_s
            << Weights.slamMissed;
        // 500 against -600 is 1,100 points, 15 IMPs
        QTest::newRow("a swing") << QStringList { u"5DX S 11 500"_s, u"4SX E 10 -600"_s } << u"-"_s << 0
                                 << QString() << u"sving på 1.100"_s << 15 * Weights.perImpOfSpread;
        QTest::newRow("one down where double dummy makes it")
            << QStringList { u"4S S 9 -50"_s, u"4S S 10 420"_s } << u"S S 10"_s << 420 << QString()
            << u"4♠ gik en ned ved 1 af 2 borde, dobbelt dummy står den"_s << -1;
        // played from both hands of the side: each reason says whose hand
        QTest::newRow("one down from one hand, made from the other")
            << QStringList { u"4S S 9 -50"_s, u"4S N 10 420"_s } << u"S S 10, N S 10"_s << 420 << QString()
            << u"4♠S gik en ned ved det ene bord, dobbelt dummy står den"_s << -1;
        QTest::newRow("the lead gave it away")
            << QStringList { u"4S S 10 420 D3"_s } << u"S S 9"_s << -50 << u"D3=10 H5=9"_s
            << u"udspillet ♦3 gav 4♠ væk ved ét bord"_s << -1;
        // With no reasons the score must be 0.
        QTest::newRow("a quiet board") << quiet << u"N S 9"_s << 140 << QString() << QString() << 0;
    }

    void interest()
    {
        QFETCH(QStringList, results);
        QFETCH(QString, table);
        QFETCH(int, par);
        QFETCH(QString, leads);
        QFETCH(QString, reason);
        QFETCH(int, score);

        // Every interest row is set non-vulnerable, since the thresholds there do not depend on
        // it.
        const formats::SessionBoard board = boardOf(results, deal::Vulnerability::None);
        BoardAnalysis analysis;
        // "-" leaves out the double-dummy analysis, and with it any leads.
        if (table != u"-") {
            analysis.doubleDummy = DoubleDummy { tableOf(table), ParResult { par, {} } };
            if (!leads.isEmpty())
                analysis.leads << leadsOf(leads, *board.results[0].contract);
        }
        const BoardInterest interest = InterestOf(board, analysis);
        if (reason.isEmpty())
            QVERIFY2(interest.reasons.isEmpty(), qPrintable(interest.reasons.join(u"; "_s)));
        else
            QVERIFY2(interest.reasons.contains(reason), qPrintable(interest.reasons.join(u"; "_s)));
        // A negative expected score skips the comparison.
        if (score >= 0)
            QCOMPARE(interest.score, score);
        // the board of more interest ranks first, ties in the file's order
        QCOMPARE(
            RankedBoards({ BoardInterest { 1, {} }, interest, BoardInterest { interest.score, {} } }).front(),
            interest.score > 1 ? 1 : 0);
    }

    void flags()
    {
        QFETCH(QString, north);
        QFETCH(QStringList, results);
        QFETCH(deal::Vulnerability, vulnerable);
        QFETCH(QString, table);
        QFETCH(int, par);
        QFETCH(QString, leads);
        QFETCH(QStringList, expected);

        formats::SessionBoard board = boardOf(results, vulnerable);
        // Only North's hand is filled; the other hands stay empty.
        if (!north.isEmpty())
            board.deal.hand(deal::Seat::North) = handOf(north);
        BoardAnalysis analysis;
        if (table != u"-") {
            analysis.doubleDummy = DoubleDummy { tableOf(table), ParResult { par, {} } };
            if (!leads.isEmpty())
                analysis.leads << leadsOf(leads, *board.results[0].contract);
        }
        const SessionRow row = SummariseBoard(board, analysis);
        QCOMPARE(codesOf(row.flags), expected);
        // Every flag's code must read back as the same flag.
        for (const BoardFlag flag : BoardFlags)
            QCOMPARE(FlagOfCode(FlagCode(flag)), flag);
    }

    void contractsPlayed()
    {
        // five 4♥ by North, two 3UT by South, one 5♦ doubled by East, one passed out, one artificial
        const QStringList specs { u"4H N 10 420"_s, u"3NT S 9 400"_s, u"4H N 10 420"_s, u"5DX E 11 -550"_s,
            u"4H N 11 450"_s, u"4H N 9 -50"_s, u"3NT S 10 430"_s, u"4H N 10 420"_s, u"Pass"_s };
        // The 4♥ by North results differ in tricks and score but count together as one contract,
        // five times.
        formats::SessionBoard board = boardOf(specs, deal::Vulnerability::None);
        formats::SessionResult artificial;
        artificial.artificial = u"A+"_s;
        // An artificial result and one whose line could not be read are added after the played
        // ones. Only the unread one shows up in unreadResults, and neither appears among the
        // contracts.
        board.results << artificial;
        formats::SessionResult unread;
        unread.line = u"4Z S 10"_s;
        unread.reason = u"kontrakten kan ikke læses"_s;
        board.results << unread;

        const SessionRow row = SummariseBoard(board, {});
        // Contracts come by count, most first. Danish text writes doubled as D, East as Ø and
        // notrump as UT; English writes X, E and NT.
        QCOMPARE(ContractsText(row), u"4♥N ×5, 3UTS ×2, 5♦DØ ×1, pas ×1"_s);
        QCOMPARE(ContractsText(row, deal::Language::English), u"4♥N ×5, 3NTS ×2, 5♦XE ×1, Pass ×1"_s);
        // The spread covers the played scores, the lowest −550 and the highest +450.
        QCOMPARE(SpreadText(row), u"-550 .. +450"_s);
        QCOMPARE(row.unreadResults, 1);
        QCOMPARE(row.slamTables, 0);

        // The block lists results by North-South score, highest first, with equal contract, tricks
        // and score merged. For example, the three 4♥N making ten show as +420 ×3. Par closes the
        // block.
        QCOMPARE(ResultsBlock(board, ParResult { 420, { { 4, deal::Strain::Hearts, Declarers::North, 0 } } }),
            (QStringList { u"<pre>"_s, u" Spil 1"_s, u" 4♥N   11  +450  ×1"_s, u" 3UTS  10  +430  ×1"_s,
                u" 4♥N   10  +420  ×3"_s, u" 3UTS   9  +400  ×1"_s, u" pas          0  ×1"_s,
                u" 4♥N    9   -50  ×1"_s, u" 5♦DØ  11  -550  ×1"_s, u" Par: 4♥ N, +420"_s, u"</pre>"_s }));
    }

    void parBesideTheFile()
    {
        formats::SessionBoard board = boardOf({}, deal::Vulnerability::None);
        board.optimumScoreNorthSouth = 450;
        const ParResult par { 420, { { 4, deal::Strain::Spades, Declarers::NorthSouth, 0 } } };
        const SessionRow before = SummariseBoard(board, {});
        // With no double-dummy answer yet, the par shows as "?" beside the file's +450.
        QCOMPARE(ParText(before), u"? ≠ +450"_s);
        const SessionRow differs = SummariseBoard(board, { DoubleDummy { {}, par }, {} });
        QVERIFY(differs.parDiffers());
        // The computed +420 differs from the file's +450, so both are shown.
        QCOMPARE(ParText(differs), u"4♠ NS, +420 ≠ +450"_s);
        board.optimumScoreNorthSouth = 420;
        const SessionRow same = SummariseBoard(board, { DoubleDummy { {}, par }, {} });
        QVERIFY(!same.parDiffers());
        // Once they agree, only the computed par is shown, here in English.
        QCOMPARE(ParText(same, deal::Language::English), u"4♠ NS, +420"_s);
    }

    void handsInShort()
    {
        formats::SessionBoard board = boardOf({}, deal::Vulnerability::None);
        board.deal.hand(deal::Seat::North) = handOf(u"AKJ.Q9876.T5.K32"_s);
        board.deal.hand(deal::Seat::East) = handOf(u"QT98.AJ.AK4.QJ54"_s);
        board.deal.hand(deal::Seat::South) = handOf(u"765.32.QJ9876.A9"_s);
        const SessionRow row = SummariseBoard(board, {});
        // Each known hand shows its longest suit, both fours for East, and its points: North 13,
        // East 17, South 7. West's empty hand shows "?".
        QCOMPARE(HandsText(row), u"N 5♥ 13 · Ø 4♠ 4♣ 17 · S 6♦ 7 · V ?"_s);
        QCOMPARE(HandsText(row, deal::Language::English), u"N 5♥ 13 · E 4♠ 4♣ 17 · S 6♦ 7 · W ?"_s);
    }

    void cacheByTheDeal()
    {
        deal::Deal dealt;
        dealt.hand(deal::Seat::North) = handOf(u"AKJ.Q9876.T5.K32"_s);
        dealt.dealer = deal::Seat::North;
        dealt.vulnerable = deal::Vulnerability::None;
        DoubleDummyCache cache;
        QVERIFY(!cache.find(dealt));
        cache.insert(dealt, DoubleDummy { {}, ParResult { 420, {} } });
        deal::Deal again = dealt;
        // The board number is not part of the key, so another board of the same deal finds the
        // entry.
        again.board = 17; // another board of the same deal
        QCOMPARE(cache.find(again)->par.score, 420);
        // par counts by the vulnerability
        again.vulnerable = deal::Vulnerability::Both;
        // A change of vulnerability misses the cache, and nothing is added by the miss.
        QVERIFY(!cache.find(again));
        QCOMPARE(cache.size(), 1);
    }

    void contractsWithLeads()
    {
        // 4♠ by South twice with a lead (one doubled), 3UT by North without one: one search
        const formats::SessionBoard board = boardOf(
            { u"4S S 10 420 H5"_s, u"4SX S 9 -100 D3"_s, u"3NT N 9 400"_s }, deal::Vulnerability::None);
        // The 4♠ and the doubled 4♠ by South merge into one undoubled contract. 3UT without a lead
        // is left out.
        const QList<deal::Contract> contracts = ContractsWithLeads(board);
        QCOMPARE(contracts.size(), 1);
        QCOMPARE(contracts[0], (deal::Contract { 4, deal::Strain::Spades, 0, deal::Seat::South }));
    }

    // The real files ranked with their own double-dummy figures and optimum scores (no leads: the
    // files do not say what each lead gives): each file's top five boards with their first reason,
    // and how many boards carry each flag, none on more than a third of the file's boards.
    void realFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QString>("flags");

        // the counts are those the solver's own tables give too, less the leads
        QTest::newRow("Nordic pairs")
            << u"fi_sm2.pbn"_s
            << QStringList { u"69 90: sving på 2.040"_s, u"99 76: storslem står, ingen meldte den"_s,
                   u"73 74: lilleslem står, meldt ved 1 af 18 borde"_s,
                   u"90 74: lilleslem står, meldt ved 2 af 18 borde"_s, u"87 62: sving på 1.470"_s }
            << u"slam 4, par-missed 9, swing 8, lead 0, tricks 5, shape 4, strength 1"_s;
        QTest::newRow("French pairs")
            << u"mcf_open2dn1_s1.pbn"_s
            << QStringList { u"4 87: lilleslem står, meldt ved 1 af 22 borde"_s,
                   u"30 76: lilleslem står, meldt ved 2 af 22 borde"_s,
                   u"28 75: lilleslem står, ingen meldte den"_s, u"17 72: storslem står, ingen meldte den"_s,
                   u"27 66: lilleslem står, ingen meldte den"_s }
            << u"slam 7, par-missed 7, swing 7, lead 0, tricks 0, shape 0, strength 2"_s;
        // the seats that sat boards out are no results: no passed-out tables, no false swings
        QTest::newRow("online teams")
            << u"realbridge_example2.pbn"_s
            << QStringList { u"13 58: sving på 800"_s, u"12 50: sving på 990"_s, u"17 47: sving på 690"_s,
                   u"20 44: sving på 860"_s, u"14 39: sving på 1.150"_s }
            << u"slam 0, par-missed 2, swing 1, lead 0, tricks 1, shape 1, strength 1"_s;
    }

    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, top);
        QFETCH(QString, flags);
        // VEDHOLT_SESSION_FILES names the folder of the real files; the test is skipped where the
        // file cannot be opened.
        QFile in(QStringLiteral(VEDHOLT_SESSION_FILES) + u'/' + file);
        if (!in.open(QIODevice::ReadOnly))
            QSKIP("the real session files are not on this machine");
        const QByteArray bytes = in.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        // Bytes that are not valid UTF-8 are read as Latin-1 instead.
        if (utf8.hasError())
            text = QString::fromLatin1(bytes);
        const formats::Session session = formats::ReadSession(text);
        const QHash<int, TrickTable> tables = filesTables(text);
        QList<BoardInterest> interests;
        std::array<int, BoardFlags.size()> counts {};
        for (const formats::SessionBoard &board : session.boards) {
            BoardAnalysis analysis;
            // A board gets an analysis only when the file has both its table and its optimum
            // score. Par's contract list stays empty.
            if (board.number() && tables.contains(*board.number()) && board.optimumScoreNorthSouth)
                analysis.doubleDummy = DoubleDummy { tables[*board.number()],
                    ParResult { *board.optimumScoreNorthSouth, {} } };
            interests << InterestOf(board, analysis);
            for (const BoardFlag flag : SummariseBoard(board, analysis).flags)
                ++counts[static_cast<std::size_t>(flag)];
        }
        QStringList best;
        // Taking the first five needs at least five boards in the file.
        for (const qsizetype place : RankedBoards(interests).first(5)) {
            // Each line is the board number, its score, and its first reason or an empty one.
            best << QString::number(*session.boards[place].number()) + u" "_s
                    + QString::number(interests[place].score) + u": "_s + interests[place].reasons.value(0);
        }
        QStringList counted;
        for (const BoardFlag flag : BoardFlags) {
            const int count = counts[static_cast<std::size_t>(flag)];
            counted << FlagCode(flag) + u' ' + QString::number(count);
            // No flag may sit on more than a third of the boards: 3 × count ≤ boards.
            QVERIFY2(3 * count <= session.boards.size(), qPrintable(FlagCode(flag)));
        }
        QCOMPARE(best, top);
        QCOMPARE(counted.join(u", "_s), flags);
    }
};

// QTEST_APPLESS_MAIN runs these tests without any application object.
QTEST_APPLESS_MAIN(TestSessionSummary)
#include "tst_sessionsummary.moc"
