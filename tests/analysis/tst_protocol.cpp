// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/leadtricks.h"
#include "analysis/protocol.h"
#include "formats/dealstring.h"

#include <QTest>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;
using testing::leadsOf;

namespace {

// The example deal: board 14, East deals, nobody vulnerable.
deal::Deal exampleDeal()
{
    deal::Deal dealt
        = *formats::ReadDealString(u"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543"_s)
               .deal;
    // The deal string carries only the hands, so dealer and vulnerability are set after it is
    // read.
    dealt.dealer = deal::Seat::East;
    dealt.vulnerable = deal::Vulnerability::None;
    return dealt;
}

// The example's table, rows N, S, E, W; columns notrump, spades, hearts, diamonds, clubs.
TrickTable exampleTable()
{
    // Each row is laid out in the order the comment above gives, and is placed through TableSeats
    // and TableStrains for its row and column.
    const int rows[4][5] = { { 4, 4, 4, 5, 5 }, { 4, 4, 4, 6, 5 }, { 7, 8, 9, 7, 8 }, { 8, 8, 9, 7, 8 } };
    TrickTable table;
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 5; ++c)
            table.at(TableSeats[r], TableStrains[c]) = rows[r][c];
    }
    return table;
}

// On the wire the tricks go seat by seat as North, East, South, West, each as spades, hearts,
// diamonds, clubs and notrump last. North's 4 4 4 5 5 in the table's order therefore comes out as
// 4 4 5 5 4.
const QByteArray exampleTricks = "tricks 4 4 5 5 4 8 9 7 8 7 4 4 6 5 4 8 9 7 8 8\n";

} // namespace

// Answer has to be registered as a metatype before it can be a QTest column.
Q_DECLARE_METATYPE(Answer)

class TestProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestsAsData()
    {
        const deal::Deal dealt = exampleDeal();
        // A request is a keyword line, the deal from East (the dealer here) round the table, then
        // the dealer and vulnerability lines, and a blank line to end it.
        const QByteArray table = WriteRequest(TableRequest { dealt });
        QCOMPARE(table,
            "table\ndeal E:873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543 KQ5.A843.T72.K96\n"
            "dealer E\nvulnerable None\n\n");
        const QByteArray leads
            = WriteRequest(LeadsRequest { dealt, { 3, deal::Strain::NoTrump, 1, deal::Seat::South } });
        QVERIFY(leads.endsWith("vulnerable None\ncontract 3 NT 1 S\n\n"));

        // Reading back gives a TableRequest whose hands, dealer and vulnerability match those
        // written.
        const auto readTable = ReadRequest(table);
        QVERIFY(readTable && std::holds_alternative<TableRequest>(*readTable));
        const deal::Deal &back = std::get<TableRequest>(*readTable).deal;
        for (const deal::Seat seat : deal::Seats)
            QCOMPARE(back.hand(seat)->suits, dealt.hand(seat)->suits);
        QCOMPARE(back.dealer, dealt.dealer);
        QCOMPARE(back.vulnerable, dealt.vulnerable);

        // a session's boards in one request, and none
        deal::Deal second = dealt;
        second.dealer = deal::Seat::West;
        // Both is written as "All", as the endsWith check shows.
        second.vulnerable = deal::Vulnerability::Both;
        // The count comes after the keyword, and each deal is written with its own deal, dealer
        // and vulnerability lines.
        const QByteArray tables = WriteRequest(TablesRequest { { dealt, second } });
        QVERIFY(tables.startsWith("tables 2\ndeal E:"));
        QVERIFY(tables.endsWith("dealer W\nvulnerable All\n\n"));
        const auto readTables = ReadRequest(tables);
        QVERIFY(readTables && std::holds_alternative<TablesRequest>(*readTables));
        const QList<deal::Deal> &deals = std::get<TablesRequest>(*readTables).deals;
        QCOMPARE(deals.size(), 2);
        QCOMPARE(deals[1].hand(deal::Seat::West)->suits, dealt.hand(deal::Seat::West)->suits);
        QCOMPARE(deals[1].dealer, deal::Seat::West);
        QCOMPARE(deals[1].vulnerable, deal::Vulnerability::Both);
        // An empty list writes count 0 with no deals, and that still reads back.
        QCOMPARE(WriteRequest(TablesRequest {}), QByteArray("tables 0\n\n"));
        QVERIFY(ReadRequest(WriteRequest(TablesRequest {})));

        const auto readLeads = ReadRequest(leads);
        QVERIFY(readLeads && std::holds_alternative<LeadsRequest>(*readLeads));
        // Contract comparisons use the struct as a whole, which is why it is wrapped in
        // parentheses inside the macro.
        QCOMPARE(std::get<LeadsRequest>(*readLeads).contract,
            (deal::Contract { 3, deal::Strain::NoTrump, 1, deal::Seat::South }));
    }

    void requestRefused_data()
    {
        QTest::addColumn<QByteArray>("lines");
        const QByteArray deal
            = "deal N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\n";
        QTest::newRow("empty") << QByteArray();
        // The old deal-field form has no keyword that the reader knows.
        QTest::newRow("the deal fields of old") << QByteArray("dd\nEdit17=KD5\n\n");
        QTest::newRow("unknown calculation") << "par\n" + deal + "dealer N\nvulnerable None\n\n";
        QTest::newRow("no deal") << QByteArray("table\ndealer N\nvulnerable None\n\n");
        QTest::newRow("no deal string") << QByteArray("table\ndeal 52 cards\ndealer N\nvulnerable None\n\n");
        // Dealer letters are English; Ø is refused.
        QTest::newRow("Danish dealer") << "table\n" + deal + "dealer Ø\nvulnerable None\n\n";
        // The vulnerability word for both sides is "All"; "Both" is refused.
        QTest::newRow("unknown vulnerability") << "table\n" + deal + "dealer N\nvulnerable Both\n\n";
        QTest::newRow("leads without contract") << "leads\n" + deal + "dealer N\nvulnerable None\n\n";
        QTest::newRow("contract at level 8")
            << "leads\n" + deal + "dealer N\nvulnerable None\ncontract 8 NT 0 S\n\n";
        QTest::newRow("contract trebled")
            << "leads\n" + deal + "dealer N\nvulnerable None\ncontract 3 NT 3 S\n\n";
        // A table request must not carry a contract line.
        QTest::newRow("a table with a contract")
            << "table\n" + deal + "dealer N\nvulnerable None\ncontract 3 NT 0 S\n\n";
        // The count says two but only one deal follows.
        QTest::newRow("tables one deal short") << "tables 2\n" + deal + "dealer N\nvulnerable None\n\n";
        QTest::newRow("tables without a count") << "tables\n" + deal + "dealer N\nvulnerable None\n\n";
        QTest::newRow("tables of a negative count") << QByteArray("tables -1\n\n");
        // Each deal needs its dealer line as well.
        QTest::newRow("tables with a deal's line missing") << "tables 1\n" + deal + "vulnerable None\n\n";
    }
    void requestRefused()
    {
        QFETCH(QByteArray, lines);
        QVERIFY(!ReadRequest(lines));
    }

    // Each answer written and read back; the table's is given in full, as the calculator writes it.
    void answerRoundTrip_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("lines");
        // par is North-South's score. A contract line holds level, strain, the declaring side or
        // seat and the tricks over the contract. For example, 1 H EW 2 makes 140 for East-West,
        // hence par −140.
        QTest::newRow("the example's table") << Answer {
            DoubleDummy { exampleTable(), { -140, { { 1, deal::Strain::Hearts, Declarers::EastWest, 2 } } } }
        } << exampleTricks + "par -140\ncontract 1 H EW 2\n\n";
        // A negative last figure is tricks down: 5♠ by South two down beside 4UT by West made
        // exactly.
        QTest::newRow("a sacrifice beside a game")
            << Answer { DoubleDummy { exampleTable(),
                   { 100,
                       { { 5, deal::Strain::Spades, Declarers::South, -2 },
                           { 4, deal::Strain::NoTrump, Declarers::West, 0 } } } } }
            << exampleTricks + "par 100\ncontract 5 S S -2\ncontract 4 NT W 0\n\n";
        // A board passed out has par 0 and no contract lines.
        QTest::newRow("passed out") << Answer { DoubleDummy { exampleTable(), { 0, {} } } }
                                    << exampleTricks + "par 0\n\n";
        // Lead cards are written with English letters, so ♠B becomes SJ and ♦E becomes DA, each
        // followed by its tricks.
        QTest::newRow("the example's leads")
            << Answer { LeadResult {
                   { 3, deal::Strain::NoTrump, 0, deal::Seat::South }, leadsOf(u"♠B=5 ♠T=5 ♦E=5 ♣3=6"_s) } }
            << QByteArray("contract 3 NT 0 S\nlead SJ 5\nlead ST 5\nlead DA 5\nlead C3 6\n\n");
        QTest::newRow("redoubled, every trick")
            << Answer { LeadResult { { 7, deal::Strain::Clubs, 2, deal::Seat::West }, leadsOf(u"♥T=13"_s) } }
            << QByteArray("contract 7 C 2 W\nlead HT 13\n\n");
        // A tables answer puts the count first, then each table's tricks and par lines in turn,
        // with only one blank line at the very end.
        QTest::newRow("the tables of two deals") << Answer {
            TablesAnswer { { DoubleDummy { exampleTable(),
                                 { -140, { { 1, deal::Strain::Hearts, Declarers::EastWest, 2 } } } },
                DoubleDummy { exampleTable(), { 0, {} } } } }
        } << "tables 2\n" + exampleTricks + "par -140\ncontract 1 H EW 2\n" + exampleTricks + "par 0\n\n";
        QTest::newRow("the tables of none") << Answer { TablesAnswer {} } << QByteArray("tables 0\n\n");
        // The failure text is written as UTF-8 on a single line.
        QTest::newRow("a failure") << Answer {
            CalculationFailure { u"Dobbelt dummy-beregningen mislykkedes"_s }
        } << "failure " + u"Dobbelt dummy-beregningen mislykkedes"_s.toUtf8() + "\n\n";
    }
    void answerRoundTrip()
    {
        QFETCH(Answer, answer);
        QFETCH(QByteArray, lines);
        // Both directions are checked: the exact bytes written, and an equal Answer read back.
        QCOMPARE(WriteAnswer(answer), lines);
        QCOMPARE(ReadAnswer(lines), std::optional(answer));
    }

    void answerRefused_data()
    {
        QTest::addColumn<QByteArray>("lines");
        // A valid tricks line of twenty figures, shared by the rows after the par line.
        const QByteArray twenty = "tricks 4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8\n";
        QTest::newRow("empty") << QByteArray();
        // Without the tricks keyword, the old display text is refused.
        QTest::newRow("the display text of old")
            << QByteArray("4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8\nPar: pas, 0\n\n");
        QTest::newRow("19 numbers") << QByteArray("tricks 4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7\npar 0\n\n");
        // No side can take fourteen tricks.
        QTest::newRow("14 tricks") << QByteArray(
            "tricks 14 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8\npar 0\n\n");
        QTest::newRow("a letter") << QByteArray("tricks x 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8\npar 0\n\n");
        QTest::newRow("no par line") << twenty + "\n";
        // SW is neither a seat nor a pair.
        QTest::newRow("par contract of no pair") << twenty + "par 420\ncontract 4 H SW 0\n\n";
        QTest::newRow("no cards") << QByteArray("contract 3 NT 0 S\nlead\n\n");
        QTest::newRow("level 8") << QByteArray("contract 8 NT 0 S\nlead SJ 5\n\n");
        QTest::newRow("no strain") << QByteArray("contract 3 0 S\nlead SJ 5\n\n");
        QTest::newRow("unknown declarer") << QByteArray("contract 3 NT 0 X\nlead SJ 5\n\n");
        QTest::newRow("14 tricks after a lead") << QByteArray("contract 3 NT 0 S\nlead SJ 14\n\n");
        QTest::newRow("a card twice") << QByteArray("contract 3 NT 0 S\nlead SJ 5\nlead SJ 5\n\n");
        // Leads must follow the suit order that WriteAnswer uses; a club before a spade is
        // refused.
        QTest::newRow("out of order") << QByteArray("contract 3 NT 0 S\nlead C3 5\nlead SJ 5\n\n");
        // J, not B, is the jack on the wire.
        QTest::newRow("a Danish card") << QByteArray("contract 3 NT 0 S\nlead SB 5\n\n");
        // A failure's text must fit on one line.
        QTest::newRow("a failure of two lines") << QByteArray("failure one\ntwo\n\n");
        QTest::newRow("tables one short") << "tables 2\n" + twenty + "par 0\n\n";
        QTest::newRow("tables one over") << "tables 1\n" + twenty + "par 0\n" + twenty + "par 0\n\n";
        // A bad table inside a tables answer refuses the whole answer.
        QTest::newRow("tables with a table of 19 numbers")
            << QByteArray("tables 1\ntricks 4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7\npar 0\n\n");
    }
    void answerRefused()
    {
        QFETCH(QByteArray, lines);
        QVERIFY(!ReadAnswer(lines));
    }
};

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
