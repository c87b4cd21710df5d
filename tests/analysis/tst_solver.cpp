// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/solver.h"

#include "deal/auction.h"
#include "deal/dealcheck.h"
#include "formats/pbn.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

// A deal of ddtables.txt ("N:KQ5.A843.T72.K96 ...") as the solver takes it, with dealer and
// vulnerability as "Giver/zone" writes them ("Ø/Ingen").
deal::Deal dealOf(const QString &pbn, const QString &dealerVulnerability = u"N/Ingen"_s)
{
    std::optional<deal::Deal> read
        = formats::ReadPbn(QString(u"[Deal \""_s + pbn + u"\"]\n"_s), std::nullopt).deal;
    if (!read || deal::CheckDeal(*read))
        qFatal("not a whole deal");
    const QStringView dealers = u"NØSV";
    static const QStringList zones { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s };
    read->dealer = static_cast<deal::Seat>(dealers.indexOf(dealerVulnerability.front()));
    read->vulnerable = static_cast<deal::Vulnerability>(zones.indexOf(dealerVulnerability.sliced(2)));
    return *read;
}

// The lines of ddtables.txt: name, deal, tricks.
QList<QStringList> tableFixtures()
{
    QFile file(QStringLiteral(VEDHOLT_DD_TABLES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the table fixtures");
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows.append(line.split(u'|'));
    }
    return rows;
}

QString tricksText(const TrickTable &table)
{
    QStringList numbers;
    for (const deal::Seat seat : TableSeats) {
        for (const Strain strain : TableStrains)
            numbers.append(QString::number(table.at(seat, strain)));
    }
    return numbers.join(u' ');
}

const QString example = u"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543"_s;
const QString sacrificeOrNotrump = u"N:AT98752.8.AKT.A9 .AQ976.QJ4.QJ532 J4.JT54.98763.T7 KQ63.K32.52.K864"_s;
const QString gameOrTwoSacrifices
    = u"N:AJ854.J84.876.KQ 62.T9653.Q532.65 KT7.Q2.KJT.JT984 Q93.AK7.A94.A732"_s;

// Field number and new text.
using Changes = QList<std::pair<int, QString>>;

// A deal of a fixed shuffle, the same for the same number.
deal::Deal randomDeal(int number)
{
    std::mt19937 random(20261213 + static_cast<unsigned>(number));
    std::array<int, 52> cards {};
    std::iota(cards.begin(), cards.end(), 0);
    std::shuffle(cards.begin(), cards.end(), random);
    deal::Deal dealt;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        deal::Hand hand;
        std::sort(cards.begin() + seat * 13, cards.begin() + seat * 13 + 13);
        for (std::size_t i = seat * 13; i < seat * 13 + 13; ++i)
            hand.suits[static_cast<std::size_t>(cards[i] / 13)] += deal::Ranks[cards[i] % 13];
        dealt.hands[seat] = hand;
    }
    dealt.dealer = deal::Seat::North;
    dealt.vulnerable = deal::Vulnerability::None;
    return dealt;
}

// How many random deals the lead invariant takes on request (tests/analysis/leadinvariant.sh), every
// declarer in every strain on each; none in the test run, which takes the fixtures' deals instead.
int invariantDeals()
{
    return qEnvironmentVariableIntValue("VEDHOLT_LEAD_DEALS");
}

// The tricks of ddtables.txt as a table: rows N, S, E, W; columns notrump, spades .. clubs.
TrickTable tableOf(const QString &tricks)
{
    const QStringList numbers = tricks.split(u' ');
    TrickTable table;
    qsizetype i = 0;
    for (const deal::Seat seat : TableSeats) {
        for (const Strain strain : TableStrains)
            table.at(seat, strain) = numbers.value(i++).toInt();
    }
    return table;
}

} // namespace

Q_DECLARE_METATYPE(LeadContract)
Q_DECLARE_METATYPE(deal::Deal)
Q_DECLARE_METATYPE(TrickTable)

class TestSolver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each table was computed by an independent solver too (crosscheck.sh).
    void table_data()
    {
        QTest::addColumn<QString>("pbn");
        QTest::addColumn<QString>("tricks");
        for (const QStringList &row : tableFixtures())
            QTest::newRow(row[0].toUtf8().constData()) << row[1] << row[2];
    }
    void table()
    {
        QFETCH(QString, pbn);
        QFETCH(QString, tricks);
        QCOMPARE(tricksText(Solve(dealOf(pbn)).table), tricks);
    }

    // The batch call gives each deal what the call for one gives it, across the bound of tables a
    // call takes (the header's), with the par on each deal's own dealer and vulnerability.
    void tablesInBatches_data()
    {
        QTest::addColumn<int>("deals");
        QTest::newRow("one") << 1;
        QTest::newRow("as many as a call takes") << MaxTablesPerCall;
        QTest::newRow("one more than a call takes") << MaxTablesPerCall + 1;
    }
    void tablesInBatches()
    {
        QFETCH(int, deals);
        const QList<QStringList> fixtures = tableFixtures();
        static const QStringList zones { u"N/Ingen"_s, u"Ø/NS"_s, u"S/ØV"_s, u"V/Alle"_s };
        QList<deal::Deal> asked;
        for (int i = 0; i < deals; ++i)
            asked << dealOf(fixtures[i % fixtures.size()][1], zones[(i / fixtures.size() + i) % 4]);
        QList<qsizetype> progress;
        const QList<DoubleDummy> solved
            = SolveTables(asked, [&progress](qsizetype done) { progress << done; });
        QCOMPARE(solved.size(), deals);
        for (int i = 0; i < deals; ++i)
            QCOMPARE(solved[i], Solve(asked[i]));
        QCOMPARE(progress.size(), (deals + MaxTablesPerCall - 1) / MaxTablesPerCall);
        QCOMPARE(progress.back(), deals);
    }

    // The par depends on the vulnerability (a sacrifice pays or not) and, in principle, on the dealer.
    void par_data()
    {
        QTest::addColumn<QString>("pbn");
        QTest::addColumn<QString>("dealerVulnerability");
        QTest::addColumn<QString>("line");

        const QString dealers[] = { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s };
        for (const QString &dealer : dealers) {
            for (const QString &zone : { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s }) {
                QTest::addRow("example %s/%s", qUtf8Printable(dealer), qUtf8Printable(zone))
                    << example << dealer + u'/' + zone << u"Par: 1♥+2 ØV, -140"_s;
            }
            QTest::addRow("sacrifice %s/Ingen", qUtf8Printable(dealer))
                << sacrificeOrNotrump << dealer + u"/Ingen"_s << u"Par: 4♠D-2 NS, -300"_s;
            QTest::addRow("sacrifice %s/NS", qUtf8Printable(dealer))
                << sacrificeOrNotrump << dealer + u"/NS"_s << u"Par: 3UT V, -400"_s;
            QTest::addRow("sacrifice %s/ØV", qUtf8Printable(dealer))
                << sacrificeOrNotrump << dealer + u"/ØV"_s << u"Par: 4♠D-2 NS, -300"_s;
            QTest::addRow("sacrifice %s/Alle", qUtf8Printable(dealer))
                << sacrificeOrNotrump << dealer + u"/Alle"_s << u"Par: 4♠D-2 NS, -500"_s;
            QTest::addRow("two sacrifices %s/Ingen", qUtf8Printable(dealer))
                << gameOrTwoSacrifices << dealer + u"/Ingen"_s << u"Par: 3UT NS, +400"_s;
            QTest::addRow("two sacrifices %s/NS", qUtf8Printable(dealer))
                << gameOrTwoSacrifices << dealer + u"/NS"_s << u"Par: 4♥D-3 ØV, 4♦D-3 ØV, +500"_s;
            QTest::addRow("two sacrifices %s/ØV", qUtf8Printable(dealer))
                << gameOrTwoSacrifices << dealer + u"/ØV"_s << u"Par: 3UT NS, +400"_s;
            QTest::addRow("two sacrifices %s/Alle", qUtf8Printable(dealer))
                << gameOrTwoSacrifices << dealer + u"/Alle"_s << u"Par: 3UT NS, +600"_s;
        }

        // Deals that Debian's deal dealt, whose par its own bidding ladder (parscore) reaches at the
        // same level, strain and score (parcheck.sh); the level both sides would really bid to.
        QTest::newRow("two part scores the other side pushes to the three level")
            << u"N:K653.85.QT86.J53 QJ87.JT73.95.Q97 .K962.A432.AK842 AT942.AQ4.KJ7.T6"_s << u"Ø/Alle"_s
            << u"Par: 3♦ NS, 3♣ NS, +110"_s;
        QTest::newRow("three spades, not one with two overtricks")
            << u"N:A963.63.KJ5.9742 82.AK742.64.KQT5 K754.985.AT983.8 QJT.QJT.Q72.AJ63"_s << u"N/ØV"_s
            << u"Par: 3♠ NS, +140"_s;
        QTest::newRow("a game above game level")
            << u"N:AKT96.4.QJ973.Q5 75.AKJ9876.K84.7 QJ2.T3.A52.AJ842 843.Q52.T6.KT963"_s << u"V/NS"_s
            << u"Par: 5♠ NS, +650"_s;
        QTest::newRow("an overtrick at the two level, two contracts")
            << u"N:QT4.A43.J9653.T6 A8632.KT8.K.AKJ9 97.Q96.A742.Q542 KJ5.J752.QT8.873"_s << u"N/Ingen"_s
            << u"Par: 2♠+1 ØV, 2♥+1 Ø, -140"_s;
        QTest::newRow("five of a major over a sacrifice")
            << u"N:A82.T8.43.AK9854 J.Q743.KJ962.732 KQ73.J5.T875.QJ6 T9654.AK962.AQ.T"_s << u"N/Ingen"_s
            << u"Par: 5♥ ØV, -450"_s;
        QTest::newRow("a sacrifice only one player can make")
            << u"N:43.QJ2.987.Q9876 AJ875.K5.T.KJT52 KQ6.A874.KQJ53.A T92.T963.A642.43"_s << u"S/Ingen"_s
            << u"Par: 3♠D-1 Ø, +100"_s;
    }
    void par()
    {
        QFETCH(QString, pbn);
        QFETCH(QString, dealerVulnerability);
        QFETCH(QString, line);
        QCOMPARE(ParLine(Solve(dealOf(pbn, dealerVulnerability)).par), line);
    }

    // Leads worked out by hand, each card with declarer's tricks.
    void leads_data()
    {
        QTest::addColumn<QString>("pbn");
        QTest::addColumn<LeadContract>("contract");
        QTest::addColumn<QString>("leads");

        using deal::Seat;
        // West holds spades and clubs, nothing else. A club lead takes seven tricks at once, and North's
        // spades the last six: 3UT three down. After a spade North takes all thirteen, spades and
        // diamonds, while South's hearts never see a trick.
        QTest::newRow("only clubs beat 3UT, two voids")
            << u"N:AKQJT98..AKQJT9. .765432.2.765432 .AKQJT98.876543. 765432...AKQJT98"_s
            << LeadContract { 3, Strain::NoTrump, 0, Seat::South }
            << u"♠7=13 ♠6=13 ♠5=13 ♠4=13 ♠3=13 ♠2=13 ♣E=6 ♣K=6 ♣D=6 ♣B=6 ♣T=6 ♣9=6 ♣8=6"_s;
        // West's diamonds and clubs are all winners, led in any order: declarer never wins a trick.
        QTest::newRow("every lead the same against 7UT")
            << u"N:AKQJT98765432... ..8765432.765432 .AKQJT98765432.. ..AKQJT9.AKQJT98"_s
            << LeadContract { 7, Strain::NoTrump, 0, Seat::South }
            << u"♦E=0 ♦K=0 ♦D=0 ♦B=0 ♦T=0 ♦9=0 ♣E=0 ♣K=0 ♣D=0 ♣B=0 ♣T=0 ♣9=0 ♣8=0"_s;
        // East holds only hearts; North ruffs the lead and every trick after it.
        QTest::newRow("a trump contract, three voids")
            << u"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"_s
            << LeadContract { 7, Strain::Spades, 0, Seat::North }
            << u"♥E=13 ♥K=13 ♥D=13 ♥B=13 ♥T=13 ♥9=13 ♥8=13 ♥7=13 ♥6=13 ♥5=13 ♥4=13 ♥3=13 ♥2=13"_s;
    }
    void leads()
    {
        QFETCH(QString, pbn);
        QFETCH(LeadContract, contract);
        QFETCH(QString, leads);
        const LeadResult result = SolveLeads(dealOf(pbn), contract);
        QCOMPARE(result.contract, contract);
        QCOMPARE(RawLeads(result).split(u'\n').at(1), leads);
    }

    // Declarer's tricks before the lead and after each card. South plays 1UT; North holds twelve spades
    // and the ♣2, West twelve clubs and the ♠2, East the hearts and South the diamonds. West running
    // the clubs keeps North out until the ♠2 of the last trick: one trick, whatever is discarded. The
    // last trick is forced, one card a hand, and its cards keep the value the twelfth trick left.
    void play_data()
    {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QList<int>>("values");
        QStringList clubsRun { u"CA"_s, u"C2"_s, u"H2"_s, u"D2"_s };
        const QString low = u"3456789TJQK"_s;
        const QString clubs = u"KQJT9876543"_s;
        for (qsizetype i = 0; i < clubs.size(); ++i)
            clubsRun << u"C"_s + clubs[i] << u"S"_s + low[i] << u"H"_s + low[i] << u"D"_s + low[i];
        clubsRun << u"S2"_s << u"SA"_s << u"HA"_s << u"DA"_s;
        QTest::newRow("the clubs run to the last trick, all 52 cards") << clubsRun << QList<int>(53, 1);
        QTest::newRow("a play that stops in the last trick") << clubsRun.mid(0, 50) << QList<int>(51, 1);
        QTest::newRow("the ♠2 led gives declarer twelve")
            << QStringList { u"S2"_s, u"SA"_s, u"H2"_s, u"D2"_s } << QList<int> { 1, 12, 12, 12, 12 };
    }
    void play()
    {
        QFETCH(QStringList, cards);
        QFETCH(QList<int>, values);
        PlayQuestion question {
            dealOf(u"N:AKQJT9876543...2 .AKQJT98765432.. ..AKQJT98765432. 2...AKQJT9876543"_s),
            { 1, Strain::NoTrump, 0, deal::Seat::South }, {}
        };
        for (const QString &code : cards)
            question.cards << *deal::ReadCard(code);
        const PlayValues solved = SolvePlay(question);
        QCOMPARE(solved.contract, question.contract);
        QCOMPARE(solved.tricks, values);
    }

    // The best lead for the defence gives declarer exactly the tricks of the table's cell, and no lead
    // gives fewer; every card of the leader has its tricks. In the test run on the fixtures' deals, whose
    // tables an independent solver gave too, one contract each, declarers and strains in turn (a search
    // of every lead takes up to a second on a hard deal); on request on as many random deals as asked,
    // every declarer in every strain.
    void leadsAgreeWithTable_data()
    {
        QTest::addColumn<deal::Deal>("dealt");
        QTest::addColumn<TrickTable>("table"); // empty: calculated
        QTest::addColumn<int>("pair"); // declarer and strain in turn; -1 every pair
        if (invariantDeals() > 0) {
            for (int number = 1; number <= invariantDeals(); ++number)
                QTest::addRow("random deal %d", number) << randomDeal(number) << TrickTable {} << -1;
            return;
        }
        int pair = 0;
        for (const QStringList &row : tableFixtures())
            QTest::newRow(row[0].toUtf8().constData()) << dealOf(row[1]) << tableOf(row[2]) << pair++;
    }
    void leadsAgreeWithTable()
    {
        QFETCH(deal::Deal, dealt);
        QFETCH(TrickTable, table);
        QFETCH(int, pair);
        if (pair < 0)
            table = Solve(dealt).table;
        for (const deal::Seat declarer : deal::Seats) {
            for (const Strain strain : TableStrains) {
                if (pair >= 0
                    && (static_cast<int>(declarer) != pair % 4 || static_cast<int>(strain) != pair % 5))
                    continue;
                const LeadContract contract { 1, strain, 0, declarer };
                const LeadResult result = SolveLeads(dealt, contract);
                QCOMPARE(result.leads.size(), 13);
                const auto fewest = std::min_element(result.leads.begin(), result.leads.end(),
                    [](const LeadTricks &a, const LeadTricks &b) { return a.tricks < b.tricks; });
                QCOMPARE(fewest->tricks, table.at(declarer, strain));
                // a few cards searched one by one give what the search of every card gives them; a
                // card the leader does not hold is left out
                QList<deal::Card> some;
                QList<LeadTricks> expected;
                for (qsizetype i = result.leads.size() - 1; i >= 0; i -= 5) {
                    some << result.leads[i].card;
                    expected << result.leads[i];
                }
                const deal::Hand &declarers = *dealt.hand(declarer);
                for (const deal::Suit suit : deal::Suits) {
                    const QString &cards = declarers.suits[deal::IndexOf(suit)];
                    if (!cards.isEmpty()) {
                        some.insert(1, { suit, static_cast<int>(deal::Ranks.indexOf(cards.front())) });
                        break;
                    }
                }
                QCOMPARE(SolveLeads(dealt, contract, some).leads, expected);
            }
        }
    }

    // The deal fields reach the solver through the check and our own writer: tens written "10" count
    // (the library would pass over the letters), and the hand left empty is filled in.
    void fromFields_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::newRow("as the example fills them") << Changes {};
        QTest::newRow("tens written 10") << Changes { { 19, u"1072"_s }, { 26, u"kdb1062"_s } };
        QTest::newRow("English letters and blanks") << Changes { { 17, u"K Q 5"_s }, { 18, u"A843"_s } };
        QTest::newRow("South left for the check to fill in")
            << Changes { { 29, QString() }, { 30, QString() }, { 31, QString() }, { 32, QString() } };
    }
    void fromFields()
    {
        QFETCH(Changes, changes);
        const QString holdings[] = { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s,
            u"D8543"_s, u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
        deal::DealFields fields;
        for (int n = 0; n < 16; ++n)
            fields[17 + n] = holdings[n];
        fields[38] = u"Ø/Ingen"_s;
        for (const auto &[edit, text] : changes)
            fields[edit] = text;
        const SolverDeal ready = DealForSolver(fields);
        QVERIFY(ready.deal);
        const DoubleDummy solved = Solve(*ready.deal);
        QCOMPARE(tricksText(solved.table), u"4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8"_s);
        QCOMPARE(ParLine(solved.par), u"Par: 1♥+2 ØV, -140"_s);
    }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
