// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/diagramblock.h"
#include "fieldassignments.h"

#include <QTest>

#include <climits>
#include <tuple>

// These declarations let the three types serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(vedholt::deal::Deal)
Q_DECLARE_METATYPE(vedholt::deal::DealFields)
Q_DECLARE_METATYPE(vedholt::deal::Language)

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

// An empty header stands for blocks of 18 lines that have no auction header line.
const QString noHeader; // no auction header line expected

// Board 14, East deals, nobody vulnerable, with no date, event or names.
DealFields exampleFields()
{
    // Fields 37 and 38 hold the board and dealer/vulnerability. Fields 17–20, 21–24, 25–28 and
    // 29–32 hold the spades, hearts, diamonds and clubs of North, West, East and South. A "-"
    // marks an empty suit.
    return dealFieldsWith({ { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s },
        { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"-"_s }, { 23, u"EK53"_s },
        { 24, u"D8543"_s }, { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s }, { 28, u"E7"_s },
        { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } });
}

// The worked example of board 14: every hand has cards of its own, so a hand that shows where it
// should not is seen.
const QList<FieldAssignment> board14 { { 33, u"22.08.2021"_s }, { 34, u"Klubaften"_s }, { 35, u"Par 3"_s },
    { 36, u"Par 6"_s }, { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s },
    { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"K5"_s }, { 23, u"EK3"_s },
    { 24, u"D853"_s }, { 25, u"873"_s }, { 26, u"DBT62"_s }, { 27, u"D9"_s }, { 28, u"E74"_s },
    { 29, u"E62"_s }, { 30, u"97"_s }, { 31, u"B8654"_s }, { 32, u"BT2"_s } };

} // namespace

class TestDiagramBlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Zero and negative counts give an empty text.
    void numberOfBlanks_data()
    {
        QTest::addColumn<int>("noB");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative") << -1 << QString();
        QTest::newRow("smallest int") << INT_MIN << QString();
        QTest::newRow("zero") << 0 << QString();
        QTest::newRow("three") << 3 << u"   "_s;
    }

    void numberOfBlanks()
    {
        QFETCH(int, noB);
        QFETCH(QString, expected);
        QCOMPARE(NumberOfBlanks(noB), expected);
    }

    void wholeBlock_data()
    {
        QTest::addColumn<QList<FieldAssignment>>("fields");
        QTest::addColumn<QStringList>("expected");

        // The lines run: <pre>, date and event, NS names, ØV names, then North's four lines, with
        // "14" and "Ø/Ingen" padded to column 8. Next come four West/East lines, with East at
        // column 16 ("♠ BT94" is 6 characters, plus 10 blanks). Then South's four lines, an empty
        // line, the header starting from dealer East, two empty lines, the lead and </pre>.
        QTest::newRow("article example with every optional line")
            << QList<FieldAssignment> { { 33, u"22.08.2021"_s }, { 34, u"Klubaften"_s }, { 35, u"Par 3"_s },
                   { 36, u"Par 6"_s }, { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s },
                   { 18, u"E843"_s }, { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"K5"_s },
                   { 23, u"EK3"_s }, { 24, u"D853"_s }, { 25, u"873"_s }, { 26, u"DBT62"_s }, { 27, u"D9"_s },
                   { 28, u"E74"_s }, { 29, u"E62"_s }, { 30, u"97"_s }, { 31, u"B8654"_s }, { 32, u"BT2"_s } }
            << QStringList { u"<pre>"_s, u"22.08.2021 Klubaften"_s, u"NS:Par 3"_s, u"ØV:Par 6"_s,
                   u"14      ♠ KD5"_s, u"Ø/Ingen ♥ E843"_s, u"        ♦ T72"_s, u"        ♣ K96"_s,
                   u"♠ BT94          ♠ 873"_s, u"♥ K5            ♥ DBT62"_s, u"♦ EK3           ♦ D9"_s,
                   u"♣ D853          ♣ E74"_s, u"        ♠ E62"_s, u"        ♥ 97"_s, u"        ♦ B8654"_s,
                   u"        ♣ BT2"_s, QString(), u"Ø       S       V       N"_s, QString(), QString(),
                   u"Udspil: "_s, u"</pre>"_s };

        // Empty holdings leave each line ending in the suit prefix's blank.
        QTest::newRow("all fields empty")
            << QList<FieldAssignment>()
            << QStringList { u"<pre>"_s, u"        ♠ "_s, u"        ♥ "_s, u"        ♦ "_s, u"        ♣ "_s,
                   u"♠               ♠ "_s, u"♥               ♥ "_s, u"♦               ♦ "_s,
                   u"♣               ♣ "_s, u"        ♠ "_s, u"        ♥ "_s, u"        ♦ "_s,
                   u"        ♣ "_s, QString(), QString(), QString(), u"Udspil: "_s, u"</pre>"_s };
    }

    // dealFieldsWith turns the list of field number and text pairs into a DealFields.
    void wholeBlock()
    {
        QFETCH(QList<FieldAssignment>, fields);
        QFETCH(QStringList, expected);
        QCOMPARE(BuildDiagramBlock(dealFieldsWith(fields)).lines(), expected);
    }

    // Lines from `first` on, in a block of `count` lines, for fields that change only a few lines.
    void someLines_data()
    {
        QTest::addColumn<QList<FieldAssignment>>("fields");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("expected");

        // "Spil nummer" is 11 characters and "Giver/zone" is 10, both past the 8-column margin, so
        // no blanks follow them. "Giver/zone" names no seat, so the block has no header and 18
        // lines.
        QTest::newRow("initial prompts get no pad and no header") << QList<FieldAssignment> {
            { 37, u"Spil nummer"_s }, { 38, u"Giver/zone"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s }
        } << 18 << 1 << QStringList { u"Spil nummer♠ KD5"_s, u"Giver/zone♥ E843"_s };
        // Seven characters plus one blank reach column 8, where North's suit sign starts.
        QTest::newRow("board number of 7 characters gets one blank")
            << QList<FieldAssignment> { { 37, u"1234567"_s } } << 18 << 1 << QStringList { u"1234567 ♠ "_s };
        // Text that already fills the margin is followed directly by the sign, with no blank.
        QTest::newRow("board number of 8 characters gets none")
            << QList<FieldAssignment> { { 37, u"12345678"_s } } << 18 << 1 << QStringList { u"12345678♠ "_s };
        QTest::newRow("V/Alle gets two blanks") << QList<FieldAssignment> { { 38, u"V/Alle"_s },
            { 18, u"K5"_s } } << 19 << 2 << QStringList { u"V/Alle  ♥ K5"_s };
        // The emoji is two UTF-16 code units, so six blanks follow it.
        QTest::newRow("lengths count UTF-16 code units")
            << QList<FieldAssignment> { { 37, u"\U0001F0A1"_s } } << 18 << 1
            << QStringList { u"\U0001F0A1      ♠ "_s };
        // "♠ " plus the 14 characters reach column 16, so no blank comes before East's sign.
        QTest::newRow("West holding of 14 characters meets East's sign")
            << QList<FieldAssignment> { { 21, u"E K D B T 9 87"_s }, { 25, u"5"_s } } << 18 << 5
            << QStringList { u"♠ E K D B T 9 87♠ 5"_s };
        // On the heart line "♥ " plus 15 characters end at column 17, and East follows at once.
        // The spade and diamond lines around it still put East at column 16.
        QTest::newRow("West holding of 15 characters shifts East on its line only")
            << QList<FieldAssignment> { { 22, u"E K D B T 9 8 7"_s }, { 26, u"5"_s }, { 23, u"2"_s },
                   { 27, u"3"_s } }
            << 18 << 5
            << QStringList { u"♠               ♠ "_s, u"♥ E K D B T 9 8 7♥ 5"_s, u"♦ 2             ♦ 3"_s };
        // The date and event share one line joined by a blank. With no date, that blank stays in
        // front of the event.
        QTest::newRow("only the event keeps the leading blank")
            << QList<FieldAssignment> { { 34, u"Klubaften"_s } } << 19 << 1
            << QStringList { u" Klubaften"_s };
        QTest::newRow("only the date keeps the trailing blank")
            << QList<FieldAssignment> { { 33, u"22.08.2021"_s } } << 19 << 1
            << QStringList { u"22.08.2021 "_s };
        // Text made only of blanks still counts as given, so the "NS:" line is printed with the
        // blanks after it.
        QTest::newRow("blanks-only NS names count as given")
            << QList<FieldAssignment> { { 35, u"  "_s } } << 19 << 1 << QStringList { u"NS:  "_s };
        // The NS line is left out and the ØV line takes its place, directly before North's spades.
        QTest::newRow("ØV names without NS names") << QList<FieldAssignment> { { 36, u"Par 6"_s } } << 19 << 1
                                                   << QStringList { u"ØV:Par 6"_s, u"        ♠ "_s };
        // Index 9 is South's spade line. The tab, the non-breaking space and the outer blanks are
        // all copied into it as typed.
        QTest::newRow("texts are used unchanged") << QList<FieldAssignment> { { 29, u" e\t6\u00a02 "_s } }
                                                  << 18 << 9 << QStringList { u"        ♠  e\t6\u00a02 "_s };
    }

    void someLines()
    {
        QFETCH(QList<FieldAssignment>, fields);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(QStringList, expected);
        const QStringList block = BuildDiagramBlock(dealFieldsWith(fields)).lines();
        // The count is checked first, because a wrong count means the optional lines and the
        // header were decided wrongly.
        QCOMPARE(block.size(), count);
        QCOMPARE(block.mid(first, expected.size()), expected);
    }

    // The twelve lines of the hands (North, West and East, South) when some hands are left out; the
    // lines around them are the block's as ever.
    void shownHands_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QStringList>("hands");

        QTest::newRow("all four as the block has always been")
            << u"NØSV"_s << BuildDiagramBlock(dealFieldsWith(board14)).lines().mid(4, 12);
        // The West/East lines of hidden hands become empty texts, not blanks.
        QTest::newRow("North and South only: the sides' lines are empty")
            << u"NS"_s
            << QStringList { u"14      ♠ KD5"_s, u"Ø/Ingen ♥ E843"_s, u"        ♦ T72"_s, u"        ♣ K96"_s,
                   QString(), QString(), QString(), QString(), u"        ♠ E62"_s, u"        ♥ 97"_s,
                   u"        ♦ B8654"_s, u"        ♣ BT2"_s };
        // When only East shows, its lines still start after 16 blanks.
        QTest::newRow("West left out: East keeps its column")
            << u"NØS"_s
            << QStringList { u"14      ♠ KD5"_s, u"Ø/Ingen ♥ E843"_s, u"        ♦ T72"_s, u"        ♣ K96"_s,
                   u"                ♠ 873"_s, u"                ♥ DBT62"_s, u"                ♦ D9"_s,
                   u"                ♣ E74"_s, u"        ♠ E62"_s, u"        ♥ 97"_s, u"        ♦ B8654"_s,
                   u"        ♣ BT2"_s };
        // With North hidden, its first two lines keep the board and dealer text without padding.
        // West's lines end right after its cards, and South's lines are empty.
        QTest::newRow("East left out: West's lines end with its cards")
            << u"V"_s
            << QStringList { u"14"_s, u"Ø/Ingen"_s, QString(), QString(), u"♠ BT94"_s, u"♥ K5"_s, u"♦ EK3"_s,
                   u"♣ D853"_s, QString(), QString(), QString(), QString() };
        QTest::newRow("none shown: board and dealer stay in the margin")
            << QString()
            << QStringList { u"14"_s, u"Ø/Ingen"_s, QString(), QString(), QString(), QString(), QString(),
                   QString(), QString(), QString(), QString(), QString() };
    }

    void shownHands()
    {
        QFETCH(QString, letters);
        QFETCH(QStringList, hands);
        // ReadShownHands returns an empty optional for letters it refuses. These rows all give
        // valid letters.
        const auto shown = ReadShownHands(letters);
        QVERIFY(shown);
        const QStringList whole = BuildDiagramBlock(dealFieldsWith(board14)).lines();
        const QStringList block = BuildDiagramBlock(dealFieldsWith(board14), *shown).lines();
        QCOMPARE(block.size(), whole.size());
        QCOMPARE(block.mid(4, 12), hands);
        QCOMPARE(block.first(4), whole.first(4));
        QCOMPARE(block.sliced(16), whole.sliced(16));
    }

    void readShownHands_data()
    {
        QTest::addColumn<QString>("letters");
        // ShownHandsLetters writes the hands in the order N, Ø, S, V, which is why "sn" is
        // expected back as "NS".
        QTest::addColumn<QString>("shown"); // Danish letters of the hands shown; "-" for no reading

        QTest::newRow("Danish letters") << u"NØSV"_s << u"NØSV"_s;
        QTest::newRow("English letters") << u"NESW"_s << u"NØSV"_s;
        QTest::newRow("any order and case") << u"sn"_s << u"NS"_s;
        QTest::newRow("lower-case ø and w") << u"øw"_s << u"ØV"_s;
        QTest::newRow("a letter twice counts once") << u"NNS"_s << u"NS"_s;
        QTest::newRow("empty shows none") << QString() << QString();
        // A single refused character, such as a blank, makes the whole reading fail.
        QTest::newRow("a blank is no seat") << u"N S"_s << u"-"_s;
        QTest::newRow("an unknown letter") << u"NX"_s << u"-"_s;
    }

    void readShownHands()
    {
        QFETCH(QString, letters);
        QFETCH(QString, shown);
        const auto reading = ReadShownHands(letters);
        QCOMPARE(reading ? ShownHandsLetters(*reading) : u"-"_s, shown);
    }

    void auctionHeader_data()
    {
        QTest::addColumn<QString>("dealerVulnerability");
        QTest::addColumn<QString>("header");

        // The header lists the four seats starting with the dealer, each in a column 8 wide.
        QTest::newRow("North") << u"N/Ingen"_s << u"N       Ø       S       V"_s;
        QTest::newRow("East") << u"Ø/NS"_s << u"Ø       S       V       N"_s;
        QTest::newRow("South") << u"S/ØV"_s << u"S       V       N       Ø"_s;
        QTest::newRow("West") << u"V/Alle"_s << u"V       N       Ø       S"_s;
        // Only the first character picks the dealer, so the rest of the field may be anything.
        QTest::newRow("only the first character counts") << u"Nonsense"_s << u"N       Ø       S       V"_s;
        QTest::newRow("seat letter alone") << u"S"_s << u"S       V       N       Ø"_s;
        // Only the upper-case letters N, Ø, S and V name a dealer.
        QTest::newRow("lower-case letter gives none") << u"n/ingen"_s << noHeader;
        QTest::newRow("lower-case ø gives none") << u"ø/NS"_s << noHeader;
        QTest::newRow("initial prompt gives none") << u"Giver/zone"_s << noHeader;
        QTest::newRow("leading blank gives none") << u" N/Ingen"_s << noHeader;
        QTest::newRow("seat letter later gives none") << u"/N"_s << noHeader;
        QTest::newRow("empty gives none") << QString() << noHeader;
        // The first character is here half of a surrogate pair, not a seat letter, so there is no
        // header.
        QTest::newRow("surrogate pair first gives none") << u"\U0001F0A1N"_s << noHeader;
    }

    void auctionHeader()
    {
        QFETCH(QString, dealerVulnerability);
        QFETCH(QString, header);
        // Only field 38 is set, so the block has no date or name lines, and the header, when there
        // is one, falls at index 14.
        const QStringList block = BuildDiagramBlock(dealFieldsWith({ { 38, dealerVulnerability } })).lines();
        // The header stands between the empty line after South and the two before "Udspil: ".
        if (header.isEmpty()) {
            QCOMPARE(block.size(), 18);
            QCOMPARE(block.mid(13, 3), (QStringList { QString(), QString(), QString() }));
        } else {
            QCOMPARE(block.size(), 19);
            QCOMPARE(block.mid(13, 4), (QStringList { QString(), header, QString(), QString() }));
        }
    }

    void auctionRows_data()
    {
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QStringList>("rows");
        // The letter after the level becomes the suit sign: h is ♥, s is ♠ and k is ♣.
        QTest::newRow("one call") << u"1h"_s << QStringList { u"1♥"_s };
        QTest::newRow("three calls") << u"p 1s p"_s << QStringList { u"pas     1♠      pas"_s };
        QTest::newRow("a row ending exactly at four")
            << u"1k p 1h p"_s << QStringList { u"1♣      pas     1♥      pas"_s };
        // The fifth call starts a second row, and "1ut" comes out as "1UT".
        QTest::newRow("five calls") << u"1k p 1h p 1ut"_s
                                    << QStringList { u"1♣      pas     1♥      pas"_s, u"1UT"_s };
        QTest::newRow("eight calls, two whole rows")
            << u"1k p 1h p 1ut p 3ut p"_s
            << QStringList { u"1♣      pas     1♥      pas"_s, u"1UT     pas     3UT     pas"_s };
        QTest::newRow("passed out") << u"p p p p"_s << QStringList { u"pas     pas     pas     pas"_s };
        // "Stayman" is 7 characters and gets one blank to reach column 8. "x" is printed as "D".
        QTest::newRow("a call of seven characters is padded")
            << u"Stayman x"_s << QStringList { u"Stayman D"_s };
        // replace changes only the final lower-case s, which gives the eight-character "StaymanS".
        // It still gets one blank before the next call.
        QTest::newRow("a call of eight characters gets one blank")
            << u"Staymans x"_s.replace(u's', u'S') << QStringList { u"StaymanS D"_s };
        // "Transfermelding" runs past its column but ends the row, so nothing follows it. The
        // fifth call, "pas", starts the next row.
        QTest::newRow("a long call ending a row gets no blank")
            << u"p p p Transfermelding p"_s
            << QStringList { u"pas     pas     pas     Transfermelding"_s, u"pas"_s };
    }

    void auctionRows()
    {
        QFETCH(QString, auction);
        QFETCH(QStringList, rows);
        QCOMPARE(AuctionRows(auction), rows);
    }

    // One to twenty calls under each dealer: four calls a row, the first under the dealer, who
    // heads the header, every column eight wide, the header kept.
    void diagramAuction_data()
    {
        // Each of the five dealer texts is paired with 1 to 20 calls, which makes 100 rows.
        // "Giver/zone" stands for a dealer field that gives no header.
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<int>("calls");
        for (const QString &dealer : { u"N/Ingen"_s, u"Ø/NS"_s, u"S/ØV"_s, u"V/Alle"_s, u"Giver/zone"_s }) {
            for (int calls = 1; calls <= 20; ++calls)
                QTest::addRow("%s, %d calls", qPrintable(dealer), calls) << dealer << calls;
        }
    }

    void diagramAuction()
    {
        QFETCH(QString, dealer);
        QFETCH(int, calls);
        DealFields fields = exampleFields();
        fields[38] = dealer;
        QStringList typed;
        for (int i = 0; i < calls; ++i)
            typed << (i % 2 ? u"p"_s : u"%1h"_s.arg(i % 7 + 1));
        fields.auction = typed.join(u' ');
        const QStringList block = BuildDiagramBlock(fields).lines();
        // The same fields with the auction cleared give the lines the block must share before the
        // auction rows.
        fields.auction.clear();
        const QStringList empty = BuildDiagramBlock(fields).lines();

        // "<pre>", the 12 hand lines and an empty line come first, as without an auction
        const bool header = dealer != u"Giver/zone";
        // The rows start after <pre>, the 12 hand lines and one empty line, at index 14, or at
        // index 15 when the header is there.
        const qsizetype rowsAt = 14 + (header ? 1 : 0);
        QCOMPARE(block.mid(0, rowsAt), empty.mid(0, rowsAt));
        if (header)
            QCOMPARE(block[14].front(), dealer.front());
        // Four calls fit in a row, rounded up: for example, 5 calls need 2 rows.
        const int rowCount = (calls + 3) / 4;
        for (int row = 0; row < rowCount; ++row) {
            QString expected;
            for (int i = row * 4; i < std::min(calls, row * 4 + 4); ++i) {
                const QString call = i % 2 ? u"pas"_s : QString::number(i % 7 + 1) + u"♥"_s;
                // Each call is padded to its column's start at 8, 16 or 24. For example, after
                // "1♥" (2 characters) come 6 blanks and "pas", and after those 11 characters come
                // 5 blanks before the next call.
                expected += NumberOfBlanks(8 * (i - row * 4) - int(expected.size())) + call;
            }
            QCOMPARE(block[rowsAt + row], expected);
        }
        // The auction rows take the place of the first of the two empty lines that follow the
        // header in a block without calls.
        QCOMPARE(block.mid(rowsAt + rowCount), (QStringList { QString(), u"Udspil: "_s, u"</pre>"_s }));
    }

    void diagramWithoutAuctionStaysAsItWas()
    {
        DealFields fields = exampleFields();
        const QStringList before = BuildDiagramBlock(fields).lines();
        // Blanks and a comma give no calls, so the block must not change.
        fields.auction = u" ,  "_s;
        QCOMPARE(BuildDiagramBlock(fields).lines(), before);
        // Without calls, the block ends with two empty lines before the lead line.
        QCOMPARE(before.mid(before.size() - 4),
            (QStringList { QString(), QString(), u"Udspil: "_s, u"</pre>"_s }));
    }

    // The lead line is the next-to-last line, just before </pre>.
    void diagramLead()
    {
        DealFields fields = exampleFields();
        // "h3" reads as a card and is printed with the heart sign.
        fields.lead = u"h3"_s;
        QCOMPARE(
            BuildDiagramBlock(fields).lines().at(BuildDiagramBlock(fields).Count() - 2), u"Udspil: ♥3"_s);
        // A lead that is no card is printed as typed.
        fields.lead = u"hjerter"_s;
        QCOMPARE(BuildDiagramBlock(fields).lines().at(BuildDiagramBlock(fields).Count() - 2),
            u"Udspil: hjerter"_s);
    }
    // A deal put on the page prints the same from its data as from the fields it fills, in every
    // language: the fields are DealFieldsOf(deal), so both paths must agree byte for byte.
    void dealPrintsAsItsFields_data()
    {
        // A Deal parameter holds whatever DealOfFields read from each case's fields.
        QTest::addColumn<Deal>("deal");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Language>("language");

        DealFields auctioned = exampleFields();
        auctioned.auction = u"1K pas 1UT pas 3UT pas pas pas"_s;
        auctioned.lead = u"S5"_s;
        DealFields doubled = dealFieldsWith(board14);
        doubled.auction = u"2h p p x p 3nt p p p"_s; // the English words the page takes as well
        doubled.lead = u"r3"_s;
        // Each case holds a row name, the fields and the letters of the hands shown.
        const QList<std::tuple<const char *, DealFields, QString>> cases {
            { "whole deal with date, event and names", dealFieldsWith(board14), u"NØSV"_s },
            { "void in West's hearts", exampleFields(), u"NØSV"_s },
            { "auction and lead", auctioned, u"NØSV"_s },
            { "auction in other words", doubled, u"NØSV"_s },
            { "North and South shown", dealFieldsWith(board14), u"NS"_s },
            { "no hand shown", dealFieldsWith(board14), QString() },
            { "partial deal: North only",
                dealFieldsWith({ { 37, u"3"_s }, { 38, u"S/ØV"_s }, { 17, u"ET2"_s }, { 18, u"D854"_s },
                    { 19, u"K86"_s }, { 20, u"974"_s } }),
                u"NØSV"_s },
            { "names of one pair, one name",
                dealFieldsWith(
                    { { 36, u"Hansen - Berg"_s }, { 35, u"Jensen"_s }, { 37, u"16"_s }, { 38, u"V/ØV"_s } }),
                u"NØSV"_s },
            { "date without event, no board", dealFieldsWith({ { 33, u"01.02.2026"_s } }), u"NØSV"_s },
            { "a suit of thirteen cards",
                dealFieldsWith({ { 17, u"EKDBT98765432"_s }, { 18, u"-"_s }, { 19, u"-"_s }, { 20, u"-"_s },
                    { 37, u"7"_s }, { 38, u"S/Alle"_s } }),
                u"NØSV"_s },
        };
        for (const auto &[name, fields, shown] : cases) {
            // Each case's fields must read back as a deal, or the comparison below would have no
            // deal to start from.
            const std::optional<Deal> deal = DealOfFields(fields);
            QVERIFY2(deal, name); // each case must be fields as a deal writes them
            // Every case is added once for each entry in Languages.
            for (const Language language : Languages)
                QTest::addRow("%s, %s", name, qPrintable(LanguageCode(language)))
                    << *deal << shown << language;
        }
    }

    void dealPrintsAsItsFields()
    {
        QFETCH(Deal, deal);
        QFETCH(QString, shown);
        QFETCH(Language, language);
        // The letters were read without problems in the data function's cases, so the optional is
        // dereferenced directly.
        const ShownHands hands = *ReadShownHands(shown);
        const DealFields fields = DealFieldsOf(deal);
        // The block built from the fields is the reference that the two other paths must match
        // line for line.
        const QStringList fromFields = BuildDiagramBlock(fields, hands, language).lines();
        // The block built straight from the deal data must match it.
        QCOMPARE(BuildDiagramBlock(deal, hands, language).lines(), fromFields);
        // DiagramBlockOf, given fields that read as a deal, must match it as well.
        QCOMPARE(DiagramBlockOf(fields, hands, language).lines(), fromFields);
    }

    // Fields that say more than a deal holds are printed as typed, never as the deal read from them.
    void fieldsThatAreNoDealPrintAsTyped_data()
    {
        QTest::addColumn<DealFields>("fields");

        // Each row's fields are refused by DealOfFields, as the test function checks.
        QTest::newRow("holding in small letters")
            << dealFieldsWith({ { 17, u"ekd"_s }, { 37, u"14"_s }, { 38, u"Ø/Ingen"_s } });
        QTest::newRow("holding out of order") << dealFieldsWith({ { 17, u"5DK"_s } });
        QTest::newRow("ten as 10") << dealFieldsWith({ { 17, u"E1032"_s } });
        QTest::newRow("hand field that is no holding") << dealFieldsWith({ { 21, u"se ovenfor"_s } });
        // A leading zero on the board number is refused as a deal.
        QTest::newRow("board with a leading zero")
            << dealFieldsWith({ { 37, u"014"_s }, { 38, u"Ø/Ingen"_s } });
        // A board number without a dealer field does not read as a deal.
        QTest::newRow("board without Giver/zone") << dealFieldsWith({ { 37, u"14"_s } });
        QTest::newRow("Giver/zone prompt") << dealFieldsWith({ { 38, u"Giver/zone"_s } });
        QTest::newRow("name with blanks around it") << dealFieldsWith({ { 35, u" Par 3"_s } });
    }

    // When the fields are no deal, DiagramBlockOf must give exactly the block built from the
    // fields as typed, in every language.
    void fieldsThatAreNoDealPrintAsTyped()
    {
        QFETCH(DealFields, fields);
        QVERIFY(!DealOfFields(fields));
        for (const Language language : Languages)
            QCOMPARE(DiagramBlockOf(fields, {}, language).lines(),
                BuildDiagramBlock(fields, {}, language).lines());
    }
};

// No application object is created, and the tests use no event loop.
QTEST_APPLESS_MAIN(TestDiagramBlock)
#include "tst_diagramblock.moc"
