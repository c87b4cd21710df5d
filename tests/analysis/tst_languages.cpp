// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked example printed in each language the column is written in: its diagram block with the
// auction and the lead, its double-dummy table with the par line, and its lead table. The fixtures
// were written from each country's printed conventions (ranks, seats, calls, notrump, vulnerability,
// the lead's word), not from the program's output.

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/leadtricks.h"
#include "article/suitsymbols.h"
#include "deal/diagramblock.h"
#include "formats/exampledeal.h"

#include <QTest>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

// Board 14, East deals, nobody vulnerable; East opens 2♥, North doubles, South plays 3UT; West leads
// a low diamond. Typed as a Danish writer types it.
deal::DealFields exampleFields()
{
    // The board and holdings come from testing::exampleBoardAndHoldings(), each entry naming its
    // field number and text. The auction and lead are then typed as short letters; the lead "r3"
    // prints as ♦3 in every language below.
    deal::DealFields fields;
    for (const deal::FieldAssignment &field : testing::exampleBoardAndHoldings())
        fields[field.edit] = field.text;
    // Calls are typed as short letters separated by blanks. Every printed auction below starts
    // with East, the dealer, pads each call to eight characters and puts the last pass alone on
    // its own line.
    fields.auction = u"2h p p x p 3nt p p p"_s;
    fields.lead = u"r3"_s;
    return fields;
}

// Rows N, S, E, W; columns notrump, spades, hearts, diamonds, clubs: the solver's table of the deal.
TrickTable exampleTable()
{
    // These are the same counts as the double-dummy tests' table: West takes 8 tricks in notrump,
    // East and West 9 in hearts.
    const int rows[4][5] = { { 4, 4, 4, 5, 5 }, { 4, 4, 4, 6, 5 }, { 7, 8, 9, 7, 8 }, { 8, 8, 9, 7, 8 } };
    TrickTable table;
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 5; ++c)
            table.at(TableSeats[r], TableStrains[c]) = rows[r][c];
    }
    return table;
}

// East-West make 1♥ with two overtricks, -140 from North-South's side. Every language prints it as
// 1♥+2, with the pair in its own letters.
const ParResult examplePar { -140, { { 1, Strain::Hearts, Declarers::EastWest, 2 } } };

// West's leads against 3UT by South, as the solver gives them.
const LeadResult exampleLeads { { 3, Strain::NoTrump, 0, deal::Seat::South },
    testing::leadsOf(u"♠B=5 ♠T=5 ♠9=5 ♠4=5 ♦E=5 ♦K=5 ♦5=4 ♦3=4 ♣D=6 ♣8=6 ♣5=6 ♣4=6 ♣3=6"_s) };

// Where the suit sign of a line stands, or -1.
qsizetype signAt(const QString &line, qsizetype from = 0)
{
    // Each character from `from` onward is checked against the four suit signs. Each sign is a
    // single UTF-16 unit, so comparing one QChar at a time finds it, and the first match wins.
    for (qsizetype i = from; i < line.size(); ++i) {
        if (QStringView(u"♠♥♦♣").contains(line[i]))
            return i;
    }
    // A line with no sign gives -1, so a comparison with a column found elsewhere fails.
    return -1;
}

} // namespace

// survivesSuitSymbols_data reuses workedExample_data, so both tests run on the same fixtures, one
// row per language.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds one language's whole worked example: the diagram, double-dummy and lead
    // lines. It also holds a doubled par line and a redoubled heading that the example itself
    // never prints.
    void workedExample_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QStringList>("diagram");
        QTest::addColumn<QStringList>("doubleDummy");
        QTest::addColumn<QStringList>("leads");
        QTest::addColumn<QString>("sacrifice"); // 4♥ doubled, three down, for North-South
        QTest::addColumn<QString>("redoubledHeading");

        // The ten prints "10" except in Danish, the Swedish and Norwegian jack "Kn": West's place
        // widens to hold thirteen cards and a blank, and North stays halfway to East. The German and
        // French margins hold "O/Keiner" and "E/Personne" and a blank.
        QTest::newRow("danish")
            << deal::Language::Danish
            << QStringList { u"<pre>"_s, u"14      ♠ KD5"_s, u"Ø/Ingen ♥ E843"_s, u"        ♦ T72"_s,
                   u"        ♣ K96"_s, u"♠ BT94          ♠ 873"_s, u"♥ -             ♥ KDBT62"_s,
                   u"♦ EK53          ♦ D9"_s, u"♣ D8543         ♣ E7"_s, u"        ♠ E62"_s,
                   u"        ♥ 975"_s, u"        ♦ B864"_s, u"        ♣ BT2"_s, QString(),
                   u"Ø       S       V       N"_s, u"2♥      pas     pas     D"_s,
                   u"pas     3UT     pas     pas"_s, u"pas"_s, QString(), u"Udspil: ♦3"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"    UT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                   u" S   4  4  4  6  5"_s, u" Ø   7  8  9  7  8"_s, u" V   8  8  9  7  8"_s,
                   u" Par: 1♥+2 ØV, -140"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"Udspil mod 3UT af Syd (Vest spiller ud)"_s, u" ♠ BT94  5 -4*"_s,
                   u" ♥ -"_s, u" ♦ EK    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ D8543 6 -3*"_s,
                   u"* sætter kontrakten, [ ] er spillet ud"_s, u"</pre>"_s }
            << u"Par: 4♥D-3 ØV, +500"_s << u"Udspil mod 3UT redoblet af Syd (Vest spiller ud)"_s;
        // Swedish widens the diagram. West's "♠ Kn1094" pushes East's signs to column 18 and
        // North's to 9, halfway. The lead block pads every holding to the longest, "Kn1094", plus
        // a blank.
        QTest::newRow("swedish")
            << deal::Language::Swedish
            << QStringList { u"<pre>"_s, u"14       ♠ KD5"_s, u"Ö/Ingen  ♥ E843"_s, u"         ♦ 1072"_s,
                   u"         ♣ K96"_s, u"♠ Kn1094          ♠ 873"_s, u"♥ -               ♥ KDKn1062"_s,
                   u"♦ EK53            ♦ D9"_s, u"♣ D8543           ♣ E7"_s, u"         ♠ E62"_s,
                   u"         ♥ 975"_s, u"         ♦ Kn864"_s, u"         ♣ Kn102"_s, QString(),
                   u"Ö       S       V       N"_s, u"2♥      pass    pass    D"_s,
                   u"pass    3NT     pass    pass"_s, u"pass"_s, QString(), u"Utspel: ♦3"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"    NT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                   u" S   4  4  4  6  5"_s, u" Ö   7  8  9  7  8"_s, u" V   8  8  9  7  8"_s,
                   u" Par: 1♥+2 ÖV, -140"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"Utspel mot 3NT av Syd (Väst spelar ut)"_s, u" ♠ Kn1094 5 -4*"_s,
                   u" ♥ -"_s, u" ♦ EK     5 -4*  [♦ 53     4 -5*]"_s, u" ♣ D8543  6 -3*"_s,
                   u"* sätter kontraktet bet, [ ] spelades ut"_s, u"</pre>"_s }
            << u"Par: 4♥D-3 ÖV, +500"_s << u"Utspel mot 3NT redubblat av Syd (Väst spelar ut)"_s;
        // Norwegian prints the same ranks and columns as Swedish. It keeps the Danish seat letters
        // "Ø" and "V", with "NT" for notrump and "D" for the double.
        QTest::newRow("norwegian")
            << deal::Language::Norwegian
            << QStringList { u"<pre>"_s, u"14       ♠ KD5"_s, u"Ø/Ingen  ♥ E843"_s, u"         ♦ 1072"_s,
                   u"         ♣ K96"_s, u"♠ Kn1094          ♠ 873"_s, u"♥ -               ♥ KDKn1062"_s,
                   u"♦ EK53            ♦ D9"_s, u"♣ D8543           ♣ E7"_s, u"         ♠ E62"_s,
                   u"         ♥ 975"_s, u"         ♦ Kn864"_s, u"         ♣ Kn102"_s, QString(),
                   u"Ø       S       V       N"_s, u"2♥      pass    pass    D"_s,
                   u"pass    3NT     pass    pass"_s, u"pass"_s, QString(), u"Utspill: ♦3"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"    NT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                   u" S   4  4  4  6  5"_s, u" Ø   7  8  9  7  8"_s, u" V   8  8  9  7  8"_s,
                   u" Par: 1♥+2 ØV, -140"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"Utspill mot 3NT av Syd (Vest spiller ut)"_s, u" ♠ Kn1094 5 -4*"_s,
                   u" ♥ -"_s, u" ♦ EK     5 -4*  [♦ 53     4 -5*]"_s, u" ♣ D8543  6 -3*"_s,
                   u"* setter kontrakten beit, [ ] ble spilt ut"_s, u"</pre>"_s }
            << u"Par: 4♥D-3 ØV, +500"_s << u"Utspill mot 3NT redoblet av Syd (Vest spiller ut)"_s;
        // English swaps the Danish rank letters E, D, B and T for A, Q, J and 10, and the seat
        // letters for its own. It writes the double as "Dbl" in the auction but "X" in the par
        // line.
        QTest::newRow("english")
            << deal::Language::English
            << QStringList { u"<pre>"_s, u"14      ♠ KQ5"_s, u"E/None  ♥ A843"_s, u"        ♦ 1072"_s,
                   u"        ♣ K96"_s, u"♠ J1094          ♠ 873"_s, u"♥ -              ♥ KQJ1062"_s,
                   u"♦ AK53           ♦ Q9"_s, u"♣ Q8543          ♣ A7"_s, u"        ♠ A62"_s,
                   u"        ♥ 975"_s, u"        ♦ J864"_s, u"        ♣ J102"_s, QString(),
                   u"E       S       W       N"_s, u"2♥      Pass    Pass    Dbl"_s,
                   u"Pass    3NT     Pass    Pass"_s, u"Pass"_s, QString(), u"Lead: ♦3"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"    NT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                   u" S   4  4  4  6  5"_s, u" E   7  8  9  7  8"_s, u" W   8  8  9  7  8"_s,
                   u" Par: 1♥+2 EW, -140"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"Leads against 3NT by South (West on lead)"_s, u" ♠ J1094 5 -4*"_s,
                   u" ♥ -"_s, u" ♦ AK    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ Q8543 6 -3*"_s,
                   u"* defeats the contract, [ ] was led"_s, u"</pre>"_s }
            << u"Par: 4♥X-3 EW, +500"_s << u"Leads against 3NT redoubled by South (West on lead)"_s;
        // German keeps K, D and B but prints the ace as A. Its margin "O/Keiner" is eight
        // characters plus a blank, so North's signs move to column 9 and East's to 18, as in
        // Swedish.
        QTest::newRow("german")
            << deal::Language::German
            << QStringList { u"<pre>"_s, u"14       ♠ KD5"_s, u"O/Keiner ♥ A843"_s, u"         ♦ 1072"_s,
                   u"         ♣ K96"_s, u"♠ B1094           ♠ 873"_s, u"♥ -               ♥ KDB1062"_s,
                   u"♦ AK53            ♦ D9"_s, u"♣ D8543           ♣ A7"_s, u"         ♠ A62"_s,
                   u"         ♥ 975"_s, u"         ♦ B864"_s, u"         ♣ B102"_s, QString(),
                   u"O       S       W       N"_s, u"2♥      Passe   Passe   X"_s,
                   u"Passe   3SA     Passe   Passe"_s, u"Passe"_s, QString(), u"Ausspiel: ♦3"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"    SA  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                   u" S   4  4  4  6  5"_s, u" O   7  8  9  7  8"_s, u" W   8  8  9  7  8"_s,
                   u" Par: 1♥+2 OW, -140"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"Ausspiele gegen 3SA von Süd (West spielt aus)"_s,
                   u" ♠ B1094 5 -4*"_s, u" ♥ -"_s, u" ♦ AK    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ D8543 6 -3*"_s,
                   u"* schlägt den Kontrakt, [ ] wurde ausgespielt"_s, u"</pre>"_s }
            << u"Par: 4♥X-3 OW, +500"_s << u"Ausspiele gegen 3SA rekontriert von Süd (West spielt aus)"_s;
        // French has the widest margin, "E/Personne". North's signs stand at column 11 and East's
        // at 22, twice as far, though West's holdings need less room. "SA" prints for notrump and
        // "EO" for East-West.
        QTest::newRow("french")
            << deal::Language::French
            << QStringList { u"<pre>"_s, u"14         ♠ RD5"_s, u"E/Personne ♥ A843"_s,
                   u"           ♦ 1072"_s, u"           ♣ R96"_s, u"♠ V1094               ♠ 873"_s,
                   u"♥ -                   ♥ RDV1062"_s, u"♦ AR53                ♦ D9"_s,
                   u"♣ D8543               ♣ A7"_s, u"           ♠ A62"_s, u"           ♥ 975"_s,
                   u"           ♦ V864"_s, u"           ♣ V102"_s, QString(), u"E       S       O       N"_s,
                   u"2♥      Passe   Passe   X"_s, u"Passe   3SA     Passe   Passe"_s, u"Passe"_s, QString(),
                   u"Entame: ♦3"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"    SA  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                   u" S   4  4  4  6  5"_s, u" E   7  8  9  7  8"_s, u" O   8  8  9  7  8"_s,
                   u" Par: 1♥+2 EO, -140"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"Entames contre 3SA joué par Sud (Ouest à l'entame)"_s,
                   u" ♠ V1094 5 -4*"_s, u" ♥ -"_s, u" ♦ AR    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ D8543 6 -3*"_s,
                   u"* fait chuter le contrat, [ ] carte entamée"_s, u"</pre>"_s }
            << u"Par: 4♥X-3 EO, +500"_s << u"Entames contre 3SA surcontré joué par Sud (Ouest à l'entame)"_s;
        // Spanish's margin "E/Nadie" fits in eight characters, so North's signs stand at 8. "♠
        // J1094" puts East's at 17, within the one column columnsHold allows. Its double is
        // "Doblo" in the auction and "X" in the par line.
        QTest::newRow("spanish")
            << deal::Language::Spanish
            << QStringList { u"<pre>"_s, u"14      ♠ KQ5"_s, u"E/Nadie ♥ A843"_s, u"        ♦ 1072"_s,
                   u"        ♣ K96"_s, u"♠ J1094          ♠ 873"_s, u"♥ -              ♥ KQJ1062"_s,
                   u"♦ AK53           ♦ Q9"_s, u"♣ Q8543          ♣ A7"_s, u"        ♠ A62"_s,
                   u"        ♥ 975"_s, u"        ♦ J864"_s, u"        ♣ J102"_s, QString(),
                   u"E       S       O       N"_s, u"2♥      Paso    Paso    Doblo"_s,
                   u"Paso    3ST     Paso    Paso"_s, u"Paso"_s, QString(), u"Salida: ♦3"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"    ST  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                   u" S   4  4  4  6  5"_s, u" E   7  8  9  7  8"_s, u" O   8  8  9  7  8"_s,
                   u" Par: 1♥+2 EO, -140"_s, u"</pre>"_s }
            << QStringList { u"<pre>"_s, u"Salidas contra 3ST jugado por Sur (sale Oeste)"_s,
                   u" ♠ J1094 5 -4*"_s, u" ♥ -"_s, u" ♦ AK    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ Q8543 6 -3*"_s,
                   u"* derrota el contrato, [ ] fue la salida"_s, u"</pre>"_s }
            << u"Par: 4♥X-3 EO, +500"_s << u"Salidas contra 3ST redoblado jugado por Sur (sale Oeste)"_s;
    }

    void workedExample()
    {
        QFETCH(deal::Language, language);
        QFETCH(QStringList, diagram);
        QFETCH(QStringList, doubleDummy);
        QFETCH(QStringList, leads);
        QFETCH(QString, sacrifice);
        QFETCH(QString, redoubledHeading);

        // BuildDiagramBlock gets the fields, an empty second argument and the language. Its
        // lines() must match the fixture entry by entry, blank lines included.
        QCOMPARE(deal::BuildDiagramBlock(exampleFields(), {}, language).lines(), diagram);
        // The par line is made in the same language before the block receives it.
        QCOMPARE(DoubleDummyBlock(exampleTable(), ParLine(examplePar, language), language), doubleDummy);
        // TypedLead reads "r3" as the diamond three, so the group ♦53 is bracketed as led. Cards
        // giving declarer the same tricks share a group. For example, ♠BT94 gives 5 tricks, four
        // short of the nine 3UT needs, hence "-4*"; ♦53 gives 4, hence "-5*".
        QCOMPARE(LeadBlock(exampleLeads, TypedLead(exampleFields().lead), language), leads);
        // 4♥ by East-West, doubled and three down, is +500 to North-South. Danish, Swedish and
        // Norwegian write the double as "D", the others as "X".
        const ParResult doubled { 500, { { 4, Strain::Hearts, Declarers::EastWest, -3 } } };
        QCOMPARE(ParLine(doubled, language), sacrifice);
        LeadContract redoubled = exampleLeads.contract;
        // A doubled value of 2 puts the redoubled word after the contract in the heading, as in
        // "3UT redoblet".
        redoubled.doubled = 2;
        QCOMPARE(LeadHeading(redoubled, language), redoubledHeading);
    }

    // Every block we insert is article text that "Indsæt korttegn" in the same language must leave as
    // it is: its calls, notrump, headings and ranks never read as a suit letter before a card.
    void survivesSuitSymbols_data() { workedExample_data(); }

    void survivesSuitSymbols()
    {
        QFETCH(deal::Language, language);
        QFETCH(QStringList, diagram);
        QFETCH(QStringList, doubleDummy);
        QFETCH(QStringList, leads);
        QFETCH(QString, sacrifice);
        QFETCH(QString, redoubledHeading);
        const auto check = [language](const QStringList &block) {
            // Every line, the last included, ends in CRLF. Any change InsertSuitSymbols makes,
            // such as taking a rank or call letter for a suit, fails the comparison.
            const QString text = block.join(u"\r\n"_s) + u"\r\n"_s;
            QCOMPARE(article::InsertSuitSymbols(text, language), text);
        };
        check(diagram);
        check(doubleDummy);
        check(leads);
        check({ sacrifice, redoubledHeading });
        // Every call the language prints, in an auction of its own.
        const deal::Vocabulary &words = deal::Words(language);
        // The calls stand on one line, separated by blanks: a notrump bid, double, redouble, pass
        // and a club bid. This checks each call beside another as well as alone.
        check({ QStringList { words.bid(1, deal::Strain::NoTrump), words.doubled, words.redoubled, words.pass,
            words.bid(2, deal::Strain::Clubs) }
                    .join(u' ') });
    }

    // Whatever the language, no hand's cards run into another hand's column: West's longest holding
    // (all thirteen cards) keeps a blank before East's sign, the longest "Giver/zone" one before
    // North's, and every sign of a hand stands in one column.
    void columnsHold_data()
    {
        QTest::addColumn<deal::Language>("language");
        // There is one row per language in deal::Languages, named by its code.
        for (const deal::Language language : deal::Languages)
            QTest::newRow(qPrintable(deal::LanguageCode(language))) << language;
    }

    void columnsHold()
    {
        QFETCH(deal::Language, language);
        const deal::Vocabulary &words = deal::Words(language);
        // Only four holdings are set: North, East and South get one spade each, and West's spades
        // are all thirteen ranks, the longest holding a hand can have.
        deal::DealFields fields;
        fields[17] = u"5"_s;
        fields[21] = u"EKDBT98765432"_s; // West's spades
        fields[25] = u"K"_s;
        fields[29] = u"2"_s;
        // Each vulnerability is tried because its printed word sets the margin's width. The field
        // is typed in the words Words() gives without a language, with West as dealer. The diagram
        // prints it in the row's language.
        for (const deal::Vulnerability vulnerable : deal::Vulnerabilities) {
            fields[38] = u"V/"_s + deal::Words().vulnerability(vulnerable);
            const QStringList lines = deal::BuildDiagramBlock(fields, {}, language).lines();
            const QString printedDealer
                = words.seatLetter(deal::Seat::West) + u'/' + words.vulnerability(vulnerable);
            // Entry 2, beside North's hearts, starts with the dealer/vulnerability margin in the
            // row's words, which must end in a blank.
            QVERIFY2(lines[2].startsWith(printedDealer + u' '), qPrintable(lines[2]));
            // North's spade sign on entry 1 gives the column that North's hearts on entry 2 and
            // South's spades on entry 9 must share.
            const qsizetype north = signAt(lines[1]);
            QCOMPARE(signAt(lines[2]), north);
            QCOMPARE(signAt(lines[9]), north); // South
            // Entry 5 is West's spade line: the sign, the thirteen ranks in the row's letters,
            // then at least one blank.
            const QString west = u"♠ "_s + deal::PrintedHolding(fields[21], language);
            QVERIFY2(lines[5].startsWith(west + u' '), qPrintable(lines[5]));
            // Searching from 1 skips West's own sign at 0, so the first sign found is East's.
            // Entry 6, the hearts line, must put East's sign in the same column.
            const qsizetype east = signAt(lines[5], 1);
            QCOMPARE(signAt(lines[6], 1), east);
            // North's signs stand halfway between West's and East's, to a column.
            QVERIFY2(qAbs(2 * north - east) <= 1, qPrintable(lines[1] + u'|' + lines[5]));
        }
    }

    void printedHolding_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("printed");
        using enum deal::Language;
        // Danish returns the field as typed, small letters and blanks included. Other languages
        // rewrite Danish or English letters into their own, with T as 10 and small letters as
        // capitals, keeping the blanks.
        QTest::newRow("Danish keeps the field as typed") << Danish << u"e k 10 2"_s << u"e k 10 2"_s;
        QTest::newRow("Danish letters in Swedish") << Swedish << u"EKDBT2"_s << u"EKDKn102"_s;
        QTest::newRow("English letters in French") << French << u"AKQJT2"_s << u"ARDV102"_s;
        QTest::newRow("10 and small letters in English") << English << u"e d 10 9"_s << u"A Q 10 9"_s;
        // A void, or text with no rank in it, comes back unchanged.
        QTest::newRow("a void stays") << German << u"-"_s << u"-"_s;
        QTest::newRow("text that is no holding stays") << Spanish << u"x?"_s << u"x?"_s;
    }

    void printedHolding()
    {
        QFETCH(deal::Language, language);
        QFETCH(QString, field);
        QFETCH(QString, printed);
        QCOMPARE(deal::PrintedHolding(field, language), printed);
    }

    // A hand typed into the compass in the language's letters, read as the file forms keep its ranks.
    void typedHolding_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("ranks");
        using enum deal::Language;
        QTest::newRow("French roi and valet") << French << u"A R D V 10 2"_s << u"AKQJT2"_s;
        QTest::newRow("Swedish jack Kn") << Swedish << u"EKDKn105"_s << u"AKQJT5"_s;
        QTest::newRow("Norwegian jack in small letters") << Norwegian << u"kn9"_s << u"J9"_s;
        QTest::newRow("German letters") << German << u"AKDB"_s << u"AKQJ"_s;
        QTest::newRow("Danish letters in English") << English << u"EKDBT"_s << u"AKQJT"_s;
        QTest::newRow("English letters in Spanish") << Spanish << u"AKQJ"_s << u"AKQJ"_s;
        // R is no rank in Danish: left for the check to name.
        QTest::newRow("the French roi is no Danish rank") << Danish << u"AR"_s << u"AR"_s;
    }

    // suits[0] holds the ranks as single letters A, K, Q, J, T and digits, whatever letters were
    // typed.
    void typedHolding()
    {
        QFETCH(deal::Language, language);
        QFETCH(QString, field);
        QFETCH(QString, ranks);
        deal::DealFields fields;
        fields[17] = field; // North's spades
        // DealFromFields reads the letters of the given language. The French "R" is a king when
        // read as French, but read as Danish it is left as typed.
        const deal::Deal dealt = deal::DealFromFields(fields, language);
        QVERIFY(dealt.hand(deal::Seat::North));
        QCOMPARE(dealt.hand(deal::Seat::North)->suits[0], ranks);
    }

    void printedDealerVulnerability_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("printed");
        using enum deal::Language;
        // Each part of "dealer/zone" is printed in the language's words. In German "x/Alle" stays
        // whole, though "Alle" alone would be rewritten, and the prompt and any Danish field stay
        // too.
        QTest::newRow("dealer and vulnerability") << English << u"Ø/ØV"_s << u"E/EW"_s;
        QTest::newRow("vulnerability alone") << Swedish << u"Alle"_s << u"Alla"_s;
        QTest::newRow("a part that is neither stays") << German << u"x/Alle"_s << u"x/Alle"_s;
        QTest::newRow("the prompt stays") << French << u"Giver/zone"_s << u"Giver/zone"_s;
        QTest::newRow("Danish keeps the field as typed") << Danish << u"n/ingen"_s << u"n/ingen"_s;
    }

    void printedDealerVulnerability()
    {
        QFETCH(deal::Language, language);
        QFETCH(QString, field);
        QFETCH(QString, printed);
        QCOMPARE(deal::PrintedDealerVulnerability(field, language), printed);
    }

    // A number of tricks with its noun, one trick in the singular (and none, in French).
    void tricksWithTheirNoun_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("printed");
        // The noun follows the count. English and German take the plural for every count but 1, so
        // 0 gives "0 tricks", while French keeps 0 singular, "0 levée".
        QTest::newRow("English one") << deal::Language::English << 1 << u"1 trick"_s;
        QTest::newRow("English eight") << deal::Language::English << 8 << u"8 tricks"_s;
        QTest::newRow("English none") << deal::Language::English << 0 << u"0 tricks"_s;
        QTest::newRow("Danish one") << deal::Language::Danish << 1 << u"1 stik"_s;
        QTest::newRow("German one") << deal::Language::German << 1 << u"1 Stich"_s;
        QTest::newRow("German two") << deal::Language::German << 2 << u"2 Stiche"_s;
        QTest::newRow("French none") << deal::Language::French << 0 << u"0 levée"_s;
        QTest::newRow("French two") << deal::Language::French << 2 << u"2 levées"_s;
        QTest::newRow("Spanish one") << deal::Language::Spanish << 1 << u"1 baza"_s;
    }

    void tricksWithTheirNoun()
    {
        QFETCH(deal::Language, language);
        QFETCH(int, count);
        QFETCH(QString, printed);
        QCOMPARE(deal::Words(language).tricks(count), printed);
        // in the position's line as the play panel and the end position show it
        if (language == deal::Language::English && count == 1) {
            const deal::Vocabulary &words = deal::Words(language);
            QCOMPARE(words.positionLine.arg(words.seatName(deal::Seat::North), words.pair(deal::Seat::North),
                         words.tricks(1), words.pair(deal::Seat::East), u"0"_s),
                u"North to lead; NS have 1 trick, EW 0"_s);
        }
    }

    void languageCodes()
    {
        // Every language's code reads back to the same language.
        for (const deal::Language language : deal::Languages)
            QVERIFY(deal::LanguageOfCode(deal::LanguageCode(language)) == language);
        QCOMPARE(deal::LanguageCode(deal::Language::Norwegian), u"nb"_s);
        // Norwegian's code is "nb", so "no" gives nothing; "DA" gives nothing either, since codes
        // match only exactly as written.
        QVERIFY(!deal::LanguageOfCode(u"no"));
        QVERIFY(!deal::LanguageOfCode(u"DA"));
    }
};

// QTEST_APPLESS_MAIN runs the tests without making an application object.
QTEST_APPLESS_MAIN(TestLanguages)

#include "tst_languages.moc"
