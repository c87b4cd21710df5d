// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/doubledummy.h"

#include <QTest>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

// The example deal's holding fields (board 14), North, West, East, South; spades to clubs.
deal::DealFields exampleFields()
{
    // The sixteen holdings run North, West, East, South, four suits each, so West's "-" is a heart
    // void. Each hand holds 13 cards.
    const QString holdings[] = { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s,
        u"D8543"_s, u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
    deal::DealFields fields;
    // Field 17 + n takes holding n. Fields 17 to 20 are North's, 21 to 24 West's, 25 to 28 East's
    // and 29 to 32 South's. The rows below name fields by these numbers, as 32 for South's clubs.
    for (int n = 0; n < 16; ++n)
        fields[17 + n] = holdings[n];
    // Field 37 holds the board number and field 38 the dealer and vulnerability; the solver's
    // dealer and zone come from these two.
    fields[37] = u"14"_s;
    fields[38] = u"Ø/Ingen"_s;
    return fields;
}

// Rows N, S, E, W; columns notrump, spades, hearts, diamonds, clubs.
TrickTable tableOf(const std::array<std::array<int, 5>, 4> &rows)
{
    // Row r goes to TableSeats[r] and column c to TableStrains[c], so the nested arrays must be
    // written in those orders. A row in another order would put its tricks under the wrong seat.
    TrickTable table;
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 5; ++c)
            table.at(TableSeats[r], TableStrains[c]) = rows[r][c];
    }
    return table;
}

// West, for example, takes 8 tricks in notrump and East 9 in hearts. The block and raw-text checks
// below read this same table.
const TrickTable exampleTable
    = tableOf({ { { 4, 4, 4, 5, 5 }, { 4, 4, 4, 6, 5 }, { 7, 8, 9, 7, 8 }, { 8, 8, 9, 7, 8 } } });

// Field number and new text.
using Changes = QList<std::pair<int, QString>>;

} // namespace

class TestDoubleDummy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only four hands of 13 different known cards reach the solver, which crashes on a hand of 12 and
    // reads "10" as nothing; everything else is the reason the window's quiet line shows.
    void dealForSolver_data()
    {
        // Each row edits the example fields. It then names the reason DealForSolver must give,
        // empty when the deal can be solved, and for a solvable deal the dealer and zone as seat
        // letter, slash and zone word.
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("dealerVulnerability");

        QTest::newRow("the example") << Changes {} << QString() << u"Ø/Ingen"_s;
        // North's diamonds and East's hearts rewritten with "10" still make 13 cards each, so the
        // ten must be read as a card and not dropped.
        QTest::newRow("tens written 10")
            << Changes { { 19, u"1072"_s }, { 26, u"KDB1062"_s } } << QString() << u"Ø/Ingen"_s;
        // Dropping ♣2 from South's clubs leaves South 12 cards. A failed row expects no dealer
        // line, so its last column is empty.
        QTest::newRow("a hand of 12") << Changes { { 32, u"BT"_s } } << u"Syd har 12 kort"_s << QString();
        // North gains the ♣2 that South loses, so two hands are wrong at once. The reason names
        // only North's 14.
        QTest::newRow("a hand of 14")
            << Changes { { 20, u"K962"_s }, { 32, u"BT"_s } } << u"Nord har 14 kort"_s << QString();
        // South's ♣2 becomes ♣K while North keeps ♣K96. Every hand still counts 13, so the
        // duplicate itself is what gets reported.
        QTest::newRow("a card twice")
            << Changes { { 32, u"BTK"_s }, { 20, u"K96"_s } } << u"♣K står to gange"_s << QString();
        // 'X' is no rank, and South's diamonds lose the 4 as well. The reason is still the unknown
        // letter, not the count.
        QTest::newRow("an unknown letter")
            << Changes { { 32, u"BTX"_s }, { 31, u"B86"_s } } << u"Ukendt kort 'X' hos Syd"_s << QString();
        // A "1" not followed by "0" is an unknown card, not a ten.
        QTest::newRow("a one without its zero")
            << Changes { { 32, u"B12"_s } } << u"Ukendt kort '1' hos Syd"_s << QString();
        // With South's four suits empty the deal still solves: South is given the 13 cards the
        // other hands leave, and the loop below finds 13 in each hand.
        QTest::newRow("one hand unknown is filled in")
            << Changes { { 29, QString() }, { 30, QString() }, { 31, QString() }, { 32, QString() } }
            << QString() << u"Ø/Ingen"_s;
        // With East and South both empty nothing is filled in, and the reason names East.
        QTest::newRow("two hands unknown")
            << Changes { { 29, QString() }, { 30, QString() }, { 31, QString() }, { 32, QString() },
                   { 25, QString() }, { 26, QString() }, { 27, QString() }, { 28, QString() } }
            << u"Øst har ingen kort"_s << QString();
        // One card each is an end position, but only full hands go to the solver, so the reason is
        // North's count of 1.
        QTest::newRow("an end position of one card each") << Changes { { 17, u"K"_s }, { 18, QString() },
            { 19, QString() }, { 20, QString() }, { 21, u"B"_s }, { 22, QString() }, { 23, QString() },
            { 24, QString() }, { 25, u"8"_s }, { 26, QString() }, { 27, QString() }, { 28, QString() },
            { 29, u"E"_s }, { 30, QString() }, { 31, QString() }, { 32, QString() } }
                                                          << u"Nord har 1 kort"_s << QString();
        // Field 38 still showing its prompt "Giver/zone" counts as empty. Board 3 then gives South
        // as dealer and East-West vulnerable.
        QTest::newRow("dealer from the board when the field says nothing")
            << Changes { { 38, u"Giver/zone"_s }, { 37, u"3"_s } } << QString() << u"S/ØV"_s;
        QTest::newRow("North and nobody vulnerable when nothing says")
            << Changes { { 38, QString() }, { 37, QString() } } << QString() << u"N/Ingen"_s;
    }
    void dealForSolver()
    {
        QFETCH(Changes, changes);
        QFETCH(QString, reason);
        QFETCH(QString, dealerVulnerability);

        deal::DealFields fields = exampleFields();
        for (const auto &[edit, text] : changes)
            fields[edit] = text;
        const SolverDeal ready = DealForSolver(fields);
        QCOMPARE(ready.reason, reason);
        // A deal comes back exactly when no reason does.
        QCOMPARE(ready.deal.has_value(), reason.isEmpty());
        if (!ready.deal)
            return;
        for (const deal::Seat seat : deal::Seats) {
            QVERIFY(ready.deal->hand(seat));
            QCOMPARE(ready.deal->hand(seat)->cardCount(), 13);
        }
        // Both arrays are indexed by the enums' values, so their orders must follow the enums'
        // orders of seats and zones.
        static const QString dealers[] = { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s };
        static const QString zones[] = { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s };
        QCOMPARE(dealers[static_cast<int>(*ready.deal->dealer)] + u'/'
                + zones[static_cast<int>(*ready.deal->vulnerable)],
            dealerVulnerability);
    }

    // A par result is a score from North-South's side plus its contracts as level, strain,
    // declarers and a last number. Above zero that number is overtricks; below zero it is tricks
    // down doubled, printed as "4♥D-3".
    void parLine_data()
    {
        QTest::addColumn<ParResult>("par");
        QTest::addColumn<QString>("line");

        using enum Strain;
        using enum Declarers;
        QTest::newRow("a game") << ParResult { 420, { { 4, Spades, NorthSouth, 0 } } }
                                << u"Par: 4♠ NS, +420"_s;
        QTest::newRow("notrump for East-West")
            << ParResult { -400, { { 3, NoTrump, EastWest, 0 } } } << u"Par: 3UT ØV, -400"_s;
        QTest::newRow("one declarer only")
            << ParResult { -400, { { 3, NoTrump, West, 0 } } } << u"Par: 3UT V, -400"_s;
        QTest::newRow("two contracts")
            << ParResult { 420, { { 4, Spades, North, 0 }, { 4, Hearts, North, 0 } } }
            << u"Par: 4♠ N, 4♥ N, +420"_s;
        QTest::newRow("doubled sacrifices")
            << ParResult { 500, { { 4, Hearts, EastWest, -3 }, { 4, Diamonds, EastWest, -3 } } }
            << u"Par: 4♥D-3 ØV, 4♦D-3 ØV, +500"_s;
        QTest::newRow("a partscore with overtricks")
            << ParResult { -140, { { 1, Hearts, EastWest, 2 } } } << u"Par: 1♥+2 ØV, -140"_s;
        // The other side would outbid 1♥ and 2♥: the level the solver gives stands, overtrick and all.
        QTest::newRow("a partscore above the one level")
            << ParResult { 140, { { 3, Hearts, NorthSouth, 0 } } } << u"Par: 3♥ NS, +140"_s;
        QTest::newRow("a partscore above the one level with an overtrick")
            << ParResult { 110, { { 2, Clubs, North, 1 } } } << u"Par: 2♣+1 N, +110"_s;
        // 3UT+1 and 4UT both score +630, and each prints at the level it was given.
        QTest::newRow("a game with an overtrick")
            << ParResult { 630, { { 3, NoTrump, NorthSouth, 1 } } } << u"Par: 3UT+1 NS, +630"_s;
        QTest::newRow("a game above game level")
            << ParResult { 630, { { 4, NoTrump, NorthSouth, 0 } } } << u"Par: 4UT NS, +630"_s;
        QTest::newRow("a minor game")
            << ParResult { 400, { { 5, Clubs, South, 0 } } } << u"Par: 5♣ S, +400"_s;
        QTest::newRow("a small slam keeps its level")
            << ParResult { 1460, { { 6, Spades, NorthSouth, 1 } } } << u"Par: 6♠+1 NS, +1460"_s;
        QTest::newRow("a grand slam")
            << ParResult { -1520, { { 7, NoTrump, East, 0 } } } << u"Par: 7UT Ø, -1520"_s;
        // A result with no contract prints as passed out, with a score of 0 and no sign.
        QTest::newRow("passed out") << ParResult {} << u"Par: pas, 0"_s;
    }
    void parLine()
    {
        QFETCH(ParResult, par);
        QFETCH(QString, line);
        // ParLine called without a language gives the Danish words every expected line here uses.
        QCOMPARE(ParLine(par), line);
    }

    void block()
    {
        // The table sits under a heading of the five strains, one row per seat in the order N, S,
        // Ø, V. Each count is right-aligned so that it ends under its heading; the given par line
        // follows, indented one space. All of it stands between <pre> and </pre>.
        const QStringList expected { u"<pre>"_s, u"    UT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
            u" S   4  4  4  6  5"_s, u" Ø   7  8  9  7  8"_s, u" V   8  8  9  7  8"_s,
            u" Par: 1♥+2 ØV, -140"_s, u"</pre>"_s };
        QCOMPARE(DoubleDummyBlock(exampleTable, u"Par: 1♥+2 ØV, -140"_s), expected);
        // Two digits fill their column.
        const TrickTable thirteen = tableOf(
            { { { 13, 13, 0, 0, 0 }, { 13, 13, 0, 0, 0 }, { 0, 0, 13, 13, 13 }, { 0, 0, 13, 13, 13 } } });
        // Entry 2 is North's row. A 13 ends in the same column as a single digit, so rows of 13
        // and 0 still line up.
        QCOMPARE(DoubleDummyBlock(thirteen, u"Par: 7UT NS, +1520"_s).at(2), u" N  13 13  0  0  0"_s);
    }

    void rawRoundTrip()
    {
        const DoubleDummy result { exampleTable,
            { -140, { { 1, Strain::Hearts, Declarers::EastWest, 2 } } } };
        const QString raw = RawResult(result);
        // The raw text holds the twenty counts row by row (North, South, East, West, each notrump
        // to clubs) on one line with single blanks. The par line follows, and each line ends in a
        // newline.
        QCOMPARE(raw, u"4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8\nPar: 1♥+2 ØV, -140\n"_s);
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication for the run, without a GUI.
QTEST_GUILESS_MAIN(TestDoubleDummy)
#include "tst_doubledummy.moc"
