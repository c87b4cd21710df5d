// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handimport/conversion.h"
#include "handimport/conversion_p.h"

#include "support/workedexamples.h"
#include "text/linelist.h"

#include <QTest>

using namespace vedholt::handimport;
using namespace Qt::StringLiterals;

namespace {

// One deal written in each layout the converter reads; every form gives exampleDiagram().

QStringList exampleLineOrder()
{
    // The twelve-line form of the example. It serves both line orders in wholeDeal: lines with one
    // hand's suit go through unchanged, and a line that holds West and East together is split at
    // its last suit sign.
    return vedholt::testing::lineOrderWorkedExample();
}

// The diagram form of the example, with exactly twelve lines that have content. On a line shared
// by West and East, a tab or a pair of blanks separates the two holdings.
QStringList exampleDiagramLayout()
{
    return vedholt::testing::diagramWorkedExample();
}

// Each hand is four lines whose suit is set by position, spades to clubs. The sixteen-line rows
// join them in either order, and separateHands uses them alone or in pairs.
const QStringList northLines = vedholt::testing::workedExampleHands().north;
const QStringList eastLines = vedholt::testing::workedExampleHands().east;
const QStringList southLines = vedholt::testing::workedExampleHands().south;
const QStringList westLines = vedholt::testing::workedExampleHands().west;

// A hand record as copied from the table view: one card to a line under each suit sign, the hands
// South, West, North, East, each from clubs up, with headings and seat names around them.
QString exampleBbo(QChar everySymbol = QChar())
{
    // The hands are listed South, West, North, East, and each lists its suits clubs first. This is
    // the reverse of the diagram's order, yet the conversion must still give exampleHoldings.
    const QStringList hands = {
        u"Syd|♣ J 10 7 6 5|♦ Q 5 4|♥ J 4 3|♠ A 6 2"_s,
        u"Vest|♣ K 9|♦ A 10 3|♥ K 6 5 2|♠ 10 9 8 4"_s,
        u"Nord|♣ A Q 4 3|♦ J 7 2|♥ A 10 9 8|♠ K Q 5"_s,
        u"Øst|♣ J 8 6|♦ K Q 9 8 6|♥ Q 7|♠ A J 7 3"_s,
    };
    // These heading lines hold no suit sign, so BboRuns passes over them and they open no run.
    QStringList lines = { u"Spil 1"_s, u"Giver Nord"_s, QString() };
    for (const QString &hand : hands) {
        // The first field is the seat name. It is taken out so that what remains is exactly four
        // suit fields.
        QStringList parts = hand.split(u'|');
        lines.append(parts.takeFirst());
        for (const QString &suit : parts) {
            // Splitting at blanks puts the sign and every rank on lines of their own. For example,
            // "♣ J 10 7 6 5" becomes the six lines ♣, J, 10, 7, 6 and 5, which is the shape
            // BboRuns reads as one run.
            QStringList cards = suit.split(u' ');
            // Overwriting each run's opening sign leaves only the order of the runs to decide
            // which slot each one fills.
            if (!everySymbol.isNull())
                cards.first() = everySymbol;
            lines.append(cards);
        }
        // A blank line ends the hand's last run before the next seat name.
        lines.append(QString());
    }
    // The lead line trails the hands. wholeDeal still expects exampleDiagram, so this line must
    // leave the sixteen runs untouched.
    lines.append(u"Udspil: ♥4"_s);
    return vedholt::text::joinLines(lines);
}

QStringList exampleDiagram()
{
    return vedholt::testing::convertedWorkedExample();
}

// The example's holdings in table order: North, East, South, West, each spades to clubs.
QStringList exampleHoldings()
{
    // Sixteen entries in HoldingIndex order. North's spades come first, so the BBO text's "♠ K Q
    // 5" ends up as "KD5".
    return {
        u"KD5"_s, u"ET98"_s, u"B72"_s, u"ED43"_s, // North
        u"EB73"_s, u"D7"_s, u"KD986"_s, u"B86"_s, // East
        u"E62"_s, u"B43"_s, u"D54"_s, u"BT765"_s, // South
        u"T984"_s, u"K652"_s, u"ET3"_s, u"K9"_s, // West
    };
}

// Copies the holdings into a QStringList so that QCOMPARE can compare them with exampleHoldings
// element by element.
QStringList toList(const Holdings &holdings)
{
    return QStringList(holdings.begin(), holdings.end());
}

// The import editor's text when the program starts: nine lines with text and an empty tenth.
const QStringList instructionLines = {
    u"Indsæt kortfordeling/hånd/NS/ØV"_s,
    u"Ialt 4, 8, 12 eller 16 linier"_s,
    u"Alle andre linier fjernes. Blanke linier dog "_s,
    u"ligegyldige"_s,
    u"Tekst forud for kortfordelingen fjernes, f.eks "_s,
    u"hvis der "_s,
    u"er angivet spilnummer, giver og zonestilling"_s,
    u"på 1. og 2. linie i diagrammet"_s,
    u"Tryk Konvertér"_s,
    QString(),
};

// The whole text is built from the lines themselves, so the two arguments of
// ConvertCardDistribution always describe the same editor content.
ConversionResult convertLines(const QStringList &lines, InputLayout layout)
{
    return ConvertCardDistribution(lines, vedholt::text::joinLines(lines), layout);
}

// The reverse of convertLines: the text is taken as given and the lines come from splitting it.
// This suits pasted BBO text.
ConversionResult convertText(const QString &text, InputLayout layout)
{
    return ConvertCardDistribution(vedholt::text::splitLines(text), text, layout);
}

// A row for the columns editorLines, wholeText and layout: the import editor holding these lines.
QTestData &editorRow(const char *name, const QStringList &lines, InputLayout layout)
{
    // Returns the row so that refused_data can stream its message column onto it.
    return QTest::newRow(name) << lines << vedholt::text::joinLines(lines) << layout;
}

// The same for a text pasted in the BBO layout.
QTestData &bboRow(const char *name, const QString &text)
{
    // The lines are split from the very text that is passed whole, which matches what the editor
    // would hold after the paste.
    return QTest::newRow(name) << vedholt::text::splitLines(text) << text << InputLayout::Bbo;
}

// The gap rules as edits repeated until none applies, to check the single pass against.
QString cleanedByRepeatedEdits(const QString &line)
{
    // This first pass turns every tab, and every pair of adjacent blanks, into ";". A run of three
    // blanks therefore leaves ";" followed by one blank.
    QString s;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\t') {
            s += u';';
        } else if (line[i] == u' ' && i + 1 < line.size() && line[i + 1] == u' ') {
            s += u';';
            ++i;
        } else {
            s += line[i];
        }
    }
    // The search restarts from the front after each removal, and the first ";" of a pair is the
    // one kept. For example, ";;;" takes two rounds to become ";".
    for (qsizetype at = s.indexOf(u";;"_s); at >= 0; at = s.indexOf(u";;"_s))
        s.remove(at + 1, 1);
    // A blank right after a ";" goes only once the merging is over. So "a; ;b" becomes "a;;b", and
    // two gaps kept apart by a blank stay two.
    for (qsizetype at = s.indexOf(u"; "_s); at >= 0; at = s.indexOf(u"; "_s))
        s.remove(at + 1, 1);
    // Any blank still left, including one just before a gap, is dropped last.
    s.remove(u' ');
    return s;
}

} // namespace

// Each slot named with _data fills a QTest table, and the slot of the same name without it runs
// once per row of that table.
class TestConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three marks pick the layout. Diagram1 beats the others and FraBBO1 beats NV1.
    void chooseLayout_data()
    {
        QTest::addColumn<bool>("nv1");
        QTest::addColumn<bool>("diagram1");
        QTest::addColumn<bool>("fraBbo1");
        QTest::addColumn<InputLayout>("expected");
        QTest::newRow("NV1 at start") << true << false << false << InputLayout::NorthWestEastSouth;
        // With no mark set, the compass order is the default.
        QTest::newRow("N1 alone") << false << false << false << InputLayout::NorthEastSouthWest;
        QTest::newRow("Diagram1") << false << true << false << InputLayout::Diagram;
        QTest::newRow("FraBBO1") << false << false << true << InputLayout::Bbo;
        QTest::newRow("Diagram1 wins over every other mark") << true << true << true << InputLayout::Diagram;
        QTest::newRow("FraBBO1 wins over NV1") << true << false << true << InputLayout::Bbo;
    }

    void chooseLayout()
    {
        QFETCH(bool, nv1);
        QFETCH(bool, diagram1);
        QFETCH(bool, fraBbo1);
        QFETCH(InputLayout, expected);
        QCOMPARE(ChooseInputLayout(nv1, diagram1, fraBbo1), expected);
    }

    // Every row here must give the same diagram and the same holdings, whatever the layout or the
    // order of its input.
    void wholeDeal_data()
    {
        QTest::addColumn<QStringList>("editorLines");
        QTest::addColumn<QString>("wholeText");
        QTest::addColumn<InputLayout>("layout");

        // The twelve-line form reads the same under both orders. Only the sixteen-line rows below
        // tell the two orders apart.
        editorRow("12 lines, writing order", exampleLineOrder(), InputLayout::NorthWestEastSouth);
        editorRow("12 lines, compass order", exampleLineOrder(), InputLayout::NorthEastSouthWest);

        // The whitespace-only line is inserted first. After the empty line goes in at the front,
        // it sits between North's clubs and the first line shared by West and East. Index 1 is
        // then the original first line, which gets the indentation.
        QStringList padded = exampleLineOrder();
        padded.insert(4, u"  \t "_s);
        padded.insert(0, QString());
        padded[1] = u"\t"_s + padded[1] + u"  "_s;
        padded.append(QString());
        editorRow("12 lines among blank lines, indented", padded, InputLayout::NorthWestEastSouth);

        editorRow("16 lines, writing order N V Ø S", northLines + westLines + eastLines + southLines,
            InputLayout::NorthWestEastSouth);
        editorRow("16 lines, compass order N Ø S V", northLines + eastLines + southLines + westLines,
            InputLayout::NorthEastSouthWest);

        editorRow("diagram layout", exampleDiagramLayout(), InputLayout::Diagram);

        bboRow("BBO layout", exampleBbo());
        // The place of a run in the text decides its slot, not the sign that opens it.
        bboRow("BBO layout, every run opened by ♠", exampleBbo(QChar(0x2660)));
        // The extra run comes after the sixteen runs of the deal, so the expected result stays
        // exactly the example's.
        bboRow("BBO layout, a 17th run is ignored", exampleBbo() + u"♣\r\nA\r\nK\r\n"_s);
    }

    // The conversion has to succeed outright: no message, the full diagram, and holdings that are
    // present.
    void wholeDeal()
    {
        QFETCH(QStringList, editorLines);
        QFETCH(QString, wholeText);
        QFETCH(InputLayout, layout);
        const ConversionResult result = ConvertCardDistribution(editorLines, wholeText, layout);
        QCOMPARE(result.message, std::nullopt);
        QCOMPARE(result.lines, exampleDiagram());
        QVERIFY(result.holdings.has_value());
        QCOMPARE(toList(*result.holdings), exampleHoldings());
    }

    // One line of the example replaced, and the diagram line it ends up on.
    void changedLine_data()
    {
        QTest::addColumn<InputLayout>("layout");
        QTest::addColumn<int>("inputLine");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("outputLine");
        QTest::addColumn<QString>("expected");

        const InputLayout lineOrder = InputLayout::NorthWestEastSouth;
        // NormaliseHolding drops the first character whatever it is, so here the king goes instead
        // of the sign.
        QTest::newRow("line order: a line without its sign loses its first card")
            << lineOrder << 1 << u"K D 5"_s << 1 << u"        ♠ D5"_s;
        // Splitting at the last sign leaves nothing before it, so West's spades come out empty.
        QTest::newRow("line order: sign only once gives the whole line to East")
            << lineOrder << 5 << u"♠ A J 7 3"_s << 5 << u"♠               ♠ EB73"_s;
        // Clubs written as K: the king in East's part is the last K, so East keeps only "J 8".
        QTest::newRow("line order: split at the last occurrence of the sign")
            << lineOrder << 8 << u"K 9 2     K K J 8"_s << 8 << u"♣ 92K           ♣ B8"_s;
        // "♠ " plus 14 characters is 16 characters, so East's sign lands at the index where the
        // empty diagram already puts it.
        QTest::newRow("line order: 14-character West holding meets East at column 17")
            << lineOrder << 5 << u"♠ 2 3 4 5 6 7 8 9 2 3 4 5 6 7 ♠ A"_s << 5 << u"♠ 23456789234567♠ E"_s;
        // With 15 characters the West part reaches index 17. East's sign follows straight on and
        // is pushed one column to the right.
        QTest::newRow("line order: longer West holding runs into East's sign")
            << lineOrder << 5 << u"♠ 2 3 4 5 6 7 8 9 2 3 4 5 6 7 8 ♠ A"_s << 5 << u"♠ 234567892345678♠ E"_s;
        // In "♠ A A 10 10", only the first A becomes E and only the first 10 becomes T.
        QTest::newRow("line order: only the first ace and ten are translated")
            << lineOrder << 1 << u"♠ A A 10 10"_s << 1 << u"        ♠ EAT10"_s;
        // Only the lower-case "kn" is read as the jack.
        QTest::newRow("line order: capital Kn stays")
            << lineOrder << 3 << u"♦ Kn 7 2"_s << 3 << u"        ♦ Kn72"_s;

        const InputLayout diagram = InputLayout::Diagram;
        // A single blank is no gap, so the sign is not split off and stays inside the holding
        // text.
        QTest::newRow("diagram: sign before a single blank stays in the holding")
            << diagram << 1 << u"♠ K D 5"_s << 1 << u"        ♠ ♠KD5"_s;
        // A tab is a gap, so the sign in front of it is cut off as the West part.
        QTest::newRow("diagram: sign before a tab is dropped")
            << diagram << 1 << u"♠\tK D 5"_s << 1 << u"        ♠ KD5"_s;
        QTest::newRow("diagram: sign before two blanks is dropped")
            << diagram << 1 << u"♠  K D 5"_s << 1 << u"        ♠ KD5"_s;
        QTest::newRow("diagram: a line without a gap is all East")
            << diagram << 5 << u"E B 7 3"_s << 5 << u"♠               ♠ EB73"_s;
        // East's part keeps the second ";" and the 9 after it.
        QTest::newRow("diagram: text after a second gap stays with East")
            << diagram << 6 << u"K 6 5 2\tD 7\t9"_s << 6 << u"♥ K652          ♥ D7;9"_s;
        // The lone blank between the two tabs keeps the gaps apart, so East's part opens with ";".
        QTest::newRow("diagram: gaps kept apart by a blank")
            << diagram << 5 << u"10 9 8 4\t \tE B 7 3"_s << 5 << u"♠ T984          ♠ ;EB73"_s;
    }

    // Every row changes one line of the example in the form its layout reads.
    void changedLine()
    {
        QFETCH(InputLayout, layout);
        QFETCH(int, inputLine);
        QFETCH(QString, replacement);
        QFETCH(int, outputLine);
        QFETCH(QString, expected);
        QStringList input = layout == InputLayout::Diagram ? exampleDiagramLayout() : exampleLineOrder();
        input[inputLine - 1] = replacement;
        const ConversionResult result = convertLines(input, layout);
        QCOMPARE(result.message, std::nullopt);
        QCOMPARE(result.lines.size(), 13);
        QCOMPARE(result.lines.at(outputLine), expected);
        // Every other line is the example's.
        QStringList others = result.lines;
        // Taking the changed line out of both lists checks that the replacement affected no other
        // line.
        QStringList expectedOthers = exampleDiagram();
        others.removeAt(outputLine);
        expectedOthers.removeAt(outputLine);
        QCOMPARE(others, expectedOthers);
    }

    void lineOrderRawHoldings()
    {
        const auto raw = LineOrderRawHoldings(KeptLines(exampleLineOrder()), InputLayout::NorthWestEastSouth);
        QVERIFY(raw.has_value());
        // West's part is trimmed; each part keeps its sign for normalisation to drop.
        QCOMPARE(raw->at(HoldingIndex(Hand::West, Suit::Clubs)), u"♣ K 9"_s);
        QCOMPARE(raw->at(HoldingIndex(Hand::East, Suit::Clubs)), u"♣ J 8 6"_s);
        QCOMPARE(raw->at(HoldingIndex(Hand::North, Suit::Spades)), u"♠ K D 5"_s);
    }

    // Each diagram part begins with the ";" of the gap that opened it. NormaliseHolding drops that
    // first character and only then translates 10 to T.
    void diagramRawHoldings()
    {
        const auto raw = DiagramRawHoldings(KeptLines(exampleDiagramLayout()));
        QVERIFY(raw.has_value());
        QCOMPARE(raw->at(HoldingIndex(Hand::North, Suit::Spades)), u";KD5"_s);
        QCOMPARE(raw->at(HoldingIndex(Hand::North, Suit::Hearts)), u";E1098"_s);
        QCOMPARE(raw->at(HoldingIndex(Hand::West, Suit::Diamonds)), u";E103"_s);
        QCOMPARE(raw->at(HoldingIndex(Hand::East, Suit::Diamonds)), u";KD986"_s);
    }

    // Every expected value here also follows from cleanedByRepeatedEdits.
    void cleanDiagramLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two blanks are a gap") << u"K 6 5 2  D 7"_s << u"K652;D7"_s;
        QTest::newRow("three blanks: a gap and a dropped blank") << u"a   b"_s << u"a;b"_s;
        QTest::newRow("four blanks: two gaps merge") << u"a    b"_s << u"a;b"_s;
        QTest::newRow("two tabs merge") << u"a\t\tb"_s << u"a;b"_s;
        QTest::newRow("tab then blank pair merge") << u"a\t  b"_s << u"a;b"_s;
        QTest::newRow("typed semicolons merge with gaps") << u"a;;\tb"_s << u"a;b"_s;
        QTest::newRow("blank after a gap goes") << u"a\t b"_s << u"a;b"_s;
        QTest::newRow("blank before a gap goes") << u"a \tb"_s << u"a;b"_s;
        // The blank between the tabs is dropped only after the gaps have been merged.
        QTest::newRow("gaps kept apart by a blank stay two") << u"a\t \tb"_s << u"a;;b"_s;
        QTest::newRow("three gaps kept apart by blanks") << u"a\t \t \tb"_s << u"a;;;b"_s;
        // Only U+0020 counts as a blank, so the no-break spaces survive.
        QTest::newRow("no-break space is no blank") << u"a\u00a0\u00a0b"_s << u"a\u00a0\u00a0b"_s;
        QTest::newRow("leading gap") << u"\tK"_s << u";K"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void cleanDiagramLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(CleanDiagramLine(line), expected);
    }

    // The gap rules read as repeated edits; every short line of the characters that matter must
    // come out of the single pass as it does from those edits.
    void cleaningMatchesRepeatedEdits()
    {
        // These four characters are enough to make every gap rule apply. Lengths 1 to 7 give
        // 4+16+64+256+1024+4096+16384 = 21844 lines.
        const QString alphabet = u"a \t;"_s;
        QStringList lines = { QString() };
        for (int length = 1; length <= 7; ++length) {
            QStringList longer;
            // Each round extends every line by each character in turn, so lines always holds every
            // string of the current length.
            for (const QString &line : std::as_const(lines))
                for (const QChar c : alphabet)
                    longer.append(line + c);
            for (const QString &line : std::as_const(longer))
                QCOMPARE(CleanDiagramLine(line), cleanedByRepeatedEdits(line));
            lines = longer;
        }
    }

    // After the first character is dropped, capital A, Q and J and a ten become the Danish E, D, B
    // and T.
    void normaliseHolding_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("honours and ten") << u"♠ A Q J 10 2"_s << u"EDBT2"_s;
        QTest::newRow("kn is the jack") << u"♦ kn 7 2"_s << u"B72"_s;
        QTest::newRow("capital Kn stays") << u"♣ Kn 7 2"_s << u"Kn72"_s;
        QTest::newRow("lower-case a q j stay") << u"♥ a q j"_s << u"aqj"_s;
        QTest::newRow("only the first ten") << u"♠ 10 10"_s << u"T10"_s;
        QTest::newRow("only the first ace") << u"♠AA"_s << u"EA"_s;
        // The blank inside "1 0" keeps it from counting as a ten, even though the blank itself is
        // gone from the result.
        QTest::newRow("split ten is no ten") << u"♠1 0"_s << u"10"_s;
        QTest::newRow("Danish letters pass") << u"♠EKDBT"_s << u"EKDBT"_s;
        QTest::newRow("first character dropped whatever it is") << u"K D 5"_s << u"D5"_s;
        QTest::newRow("gap marker alone") << u";"_s << QString();
        QTest::newRow("empty stays empty") << QString() << QString();
    }

    void normaliseHolding()
    {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(NormaliseHolding(raw), expected);
    }

    // A run opens at a line holding exactly one sign, with blanks and tabs allowed. It then takes
    // each following line that is one English rank. Any other line ends it.
    void bboRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("sign followed by no rank is a void")
            << u"♠\r\nNord\r\n♥\r\nA"_s << QStringList { u"♠"_s, u"♥A"_s };
        QTest::newRow("rank line with a blank ends the run")
            << u"♣\r\nJ\r\n 10\r\n7"_s << QStringList { u"♣J"_s };
        QTest::newRow("rank line with a trailing blank ends the run")
            << u"♣\r\nJ\r\n10 \r\n7"_s << QStringList { u"♣J"_s };
        QTest::newRow("sign line may carry blanks and tabs") << u" \t♦  \r\nQ"_s << QStringList { u"♦Q"_s };
        QTest::newRow("text ending in a rank") << u"♣\r\nJ\r\n10"_s << QStringList { u"♣J10"_s };
        QTest::newRow("text ending in a sign") << u"♣\r\nJ\r\n♦"_s << QStringList { u"♣J"_s, u"♦"_s };
        // CR LF, a lone LF and a lone CR each end a line.
        QTest::newRow("sign line ends one run and opens the next")
            << u"♣\r\n5\r\n♦\r\n4\n♥\r3"_s << QStringList { u"♣5"_s, u"♦4"_s, u"♥3"_s };
        QTest::newRow("ranks outside a run are passed over")
            << u"A\r\nK\r\n♠\r\nQ"_s << QStringList { u"♠Q"_s };
        QTest::newRow("Danish and lower-case ranks are no ranks")
            << u"♠\r\nE\r\n♥\r\nq"_s << QStringList { u"♠"_s, u"♥"_s };
        QTest::newRow("ten written as T is no rank") << u"♠\r\nT"_s << QStringList { u"♠"_s };
        QTest::newRow("two signs on a line open nothing") << u"♠♥\r\nA"_s << QStringList();
        QTest::newRow("empty text") << QString() << QStringList();
    }

    void bboRuns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QCOMPARE(BboRuns(text), runs);
    }

    // The expected messages are in Danish, as the program shows them.
    void refused_data()
    {
        QTest::addColumn<QStringList>("editorLines");
        QTest::addColumn<QString>("wholeText");
        QTest::addColumn<InputLayout>("layout");
        QTest::addColumn<QString>("message");

        const QString diagram = u"Et diagram skal indeholde præcis 12 linier med indhold"_s;
        const QString lineOrder = u"Indsæt 4, 8, 12 eller 16 linier med indhold"_s;
        const InputLayout writing = InputLayout::NorthWestEastSouth;

        editorRow("diagram: the instruction text", instructionLines, InputLayout::Diagram) << diagram;
        // Dropping the first line leaves 11 lines, and appending "x" gives 13. Both miss the
        // twelve exactly.
        editorRow("diagram: 11 lines", exampleDiagramLayout().mid(1), InputLayout::Diagram) << diagram;
        editorRow("diagram: 13 lines", exampleDiagramLayout() << u"x"_s, InputLayout::Diagram) << diagram;
        // Sixteen lines are enough for a whole deal in line order but are refused here.
        editorRow("diagram: 16 lines", northLines + eastLines + southLines + westLines, InputLayout::Diagram)
            << diagram;

        // The instructions promise 4, 8, 12 or 16 lines and have nine themselves.
        editorRow("writing order: the instruction text (9 lines)", instructionLines, writing) << lineOrder;
        editorRow("compass order: the instruction text (9 lines)", instructionLines,
            InputLayout::NorthEastSouthWest)
            << lineOrder;
        editorRow("line order: empty editor", QStringList(), writing) << lineOrder;
        editorRow("line order: blank lines only", QStringList { u"  "_s, u"\t"_s }, writing) << lineOrder;
        editorRow("line order: 13 lines", exampleLineOrder() << u"x"_s, writing) << lineOrder;
        // The reading stops at the 17th kept line, so the boundary must still refuse.
        editorRow("line order: 17 lines, a whole deal and one more",
            northLines + eastLines + southLines + westLines << u"x"_s, writing)
            << lineOrder;

        // The text holds no run at all, so the count in the message is 0.
        bboRow("BBO: no runs", u"Spil 1"_s) << u"Fra BBO: fandt kun 0 af 16 farver"_s;
        const QStringList bbo = vedholt::text::splitLines(exampleBbo());
        // Cut inside North's hearts ("♥", "A", "10" kept): North's clubs and diamonds are runs 9 and 10.
        const qsizetype northHeartsTen = bbo.indexOf(u"Nord"_s) + 5 + 4 + 3;
        bboRow("BBO: 11 runs", vedholt::text::joinLines(bbo.first(northHeartsTen + 1)))
            << u"Fra BBO: fandt kun 11 af 16 farver"_s;
        // Cut after East's clubs.
        const qsizetype eastClubsLast = bbo.indexOf(u"Øst"_s) + 4;
        bboRow("BBO: 13 runs", vedholt::text::joinLines(bbo.first(eastClubsLast + 1)))
            << u"Fra BBO: fandt kun 13 af 16 farver"_s;
        // Cut after East's hearts, the last "♥" line.
        const qsizetype eastHeartsLast = bbo.lastIndexOf(u"♥"_s) + 2;
        bboRow("BBO: 15 runs", vedholt::text::joinLines(bbo.first(eastHeartsLast + 1)))
            << u"Fra BBO: fandt kun 15 af 16 farver"_s;
    }

    // A refusal gives a message, no lines and no holdings.
    void refused()
    {
        QFETCH(QStringList, editorLines);
        QFETCH(QString, wholeText);
        QFETCH(InputLayout, layout);
        QFETCH(QString, message);
        const ConversionResult result = ConvertCardDistribution(editorLines, wholeText, layout);
        QCOMPARE(result.message, message);
        QCOMPARE(result.lines, QStringList());
        QCOMPARE(result.holdings, std::nullopt);
    }

    // With only four or eight lines, each hand is written on its own under one empty line, in the
    // order it was given, whatever the layout.
    void separateHands_data()
    {
        QTest::addColumn<QStringList>("editorLines");
        QTest::addColumn<InputLayout>("layout");
        QTest::addColumn<QStringList>("expected");

        const QStringList north = {
            u"        ♠ KD5"_s,
            u"        ♥ ET98"_s,
            u"        ♦ B72"_s,
            u"        ♣ ED43"_s,
        };
        const QStringList west = {
            u"        ♠ T984"_s,
            u"        ♥ K652"_s,
            u"        ♦ ET3"_s,
            u"        ♣ K9"_s,
        };
        QTest::newRow("one hand") << northLines << InputLayout::NorthWestEastSouth
                                  << (QStringList { QString() } + north);
        QTest::newRow("one hand, compass order")
            << northLines << InputLayout::NorthEastSouthWest << (QStringList { QString() } + north);
        QTest::newRow("one hand among blank lines")
            << (QStringList { QString(), u" "_s } + northLines + QStringList { u"\t"_s })
            << InputLayout::NorthWestEastSouth << (QStringList { QString() } + north);
        QTest::newRow("a partnership, in the order given")
            << (northLines + westLines) << InputLayout::NorthEastSouthWest
            << (QStringList { QString() } + north + west);
        // The suit follows the line's place, whatever the line starts with.
        QTest::newRow("suit by place, not by sign")
            << QStringList { u"♣ A"_s, u"♣ K"_s, u"♣ Q"_s, u"♣ J"_s } << InputLayout::NorthWestEastSouth
            << QStringList { QString(), u"        ♠ E"_s, u"        ♥ K"_s, u"        ♦ D"_s,
                   u"        ♣ B"_s };
    }

    // A part of a deal still gives diagram lines, but never any holdings.
    void separateHands()
    {
        QFETCH(QStringList, editorLines);
        QFETCH(InputLayout, layout);
        QFETCH(QStringList, expected);
        const ConversionResult result = convertLines(editorLines, layout);
        QCOMPARE(result.message, std::nullopt);
        QCOMPARE(result.lines, expected);
        // Not a whole deal: the table of the last deal is left as it is.
        QCOMPARE(result.holdings, std::nullopt);
    }

    void formatConvertedDiagram()
    {
        // With every holding empty the diagram still has its signs and columns.
        const QStringList lines = FormatConvertedDiagram(Holdings());
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(0), QString());
        QCOMPARE(lines.at(1), u"        ♠ "_s);
        QCOMPARE(lines.at(8), u"♣               ♣ "_s);
        QCOMPARE(lines.at(12), u"        ♣ "_s);
    }

    // Each piece is 14 UTF-16 units, counting the surrogate pair as two, so every one of the
    // twelve lines holds 560000 units.
    void anyTextIsRead()
    {
        // A megabyte of tabs, blanks, NULs and surrogate pairs in every layout, without a hang.
        QString noise;
        for (int i = 0; i < 40000; ++i)
            noise += u"\t  ;\u0000🂡 \u00a0A10kn"_s;
        // Twelve lines pass the count check in all three layouts, so the whole conversion runs on
        // the noise.
        const QStringList lines(12, noise);
        for (const InputLayout layout :
            { InputLayout::NorthWestEastSouth, InputLayout::NorthEastSouthWest, InputLayout::Diagram }) {
            const ConversionResult result = convertLines(lines, layout);
            QCOMPARE(result.lines.size(), 13);
        }
        // This gives 200000 identical runs. Only sixteen fill slots; the rest are extra runs.
        QString bbo;
        for (int i = 0; i < 200000; ++i)
            bbo += u"♠\r\n10\r\n"_s;
        const ConversionResult result = convertText(bbo, InputLayout::Bbo);
        // Every run is "♠10", so every holding is a ten.
        QCOMPARE(result.lines.at(1), u"        ♠ T"_s);
    }
};

QTEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
