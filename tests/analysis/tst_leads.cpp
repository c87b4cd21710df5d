// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/leads.h"
#include "analysis/leadtricks.h"
#include "formats/exampledeal.h"

#include <QTest>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

// The example deal's fields (board 14, East deals, nobody vulnerable) with its auction: South plays 3UT.
deal::DealFields exampleFields()
{
    deal::DealFields fields;
    // Each assignment pairs a field number (edit) with its text, so copying them all fills in the
    // example's board and hands before any auction is set.
    for (const deal::FieldAssignment &field : testing::exampleBoardAndHoldings())
        fields[field.edit] = field.text;
    // The auction is set last so the fields start as 3UT by South. dealForLeads overwrites it
    // again for every row, even with an empty string.
    fields.auction = u"2♥ pas pas D pas 3UT pas pas pas"_s;
    return fields;
}

using testing::leadsOf;

// West's leads against 3UT by South in the example, as the solver gives them.
const LeadResult example { { 3, Strain::NoTrump, 0, deal::Seat::South },
    leadsOf(u"♠B=5 ♠T=5 ♠9=5 ♠4=5 ♦E=5 ♦K=5 ♦5=4 ♦3=4 ♣D=6 ♣8=6 ♣5=6 ♣4=6 ♣3=6"_s) };

// Field number and new text.
using Changes = QList<std::pair<int, QString>>;

} // namespace

// Data-driven Qt tests: each slot ending in _data fills rows, and the slot of the same name runs
// once per row, reading its columns back with QFETCH.
class TestLeads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only a complete deal with a contract reaches the solver; everything else is the reason the quiet
    // line shows.
    void dealForLeads_data()
    {
        // Columns: edits applied to the example's fields, the auction to read, the reason expected
        // (empty when the deal reaches the solver), and the heading expected when it does.
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("heading");

        const QString example = u"2♥ pas pas D pas 3UT pas pas pas"_s;
        const QString none = u"Ingen kontrakt i meldingen"_s;
        QTest::newRow("the example") << Changes {} << example << QString()
                                     << u"Udspil mod 3UT af Syd (Vest spiller ud)"_s;
        // Field 38 is emptied, so the dealer has to come from board 14's place in the dealer
        // cycle, which is East. The heading comes out as for the example.
        QTest::newRow("dealer from the board's place in the cycle")
            << Changes { { 38, QString() } } << example << QString()
            << u"Udspil mod 3UT af Syd (Vest spiller ud)"_s;
        // With East dealing, the opening 1s is East's, so East declares 1♠ doubled and South, on
        // declarer's left, leads. The short spellings s, p and d are read here as well.
        QTest::newRow("a doubled contract, North leads") << Changes {} << u"1s p p d p p p"_s << QString()
                                                         << u"Udspil mod 1♠ doblet af Øst (Syd spiller ud)"_s;
        // Field 32 is replaced by a two-card holding, which leaves South with twelve cards. The
        // reason names the count even though the auction itself is readable.
        QTest::newRow("an incomplete deal")
            << Changes { { 32, u"BT"_s } } << example << u"Syd har 12 kort"_s << QString();
        // An empty auction, one of blanks only and one passed out all give the same no-contract
        // reason.
        QTest::newRow("no auction") << Changes {} << QString() << none << QString();
        QTest::newRow("blanks only") << Changes {} << u"  "_s << none << QString();
        QTest::newRow("passed out") << Changes {} << u"pas pas pas pas"_s << none << QString();
        // The auction stops on a double with no closing passes, so it has no final contract yet.
        QTest::newRow("not finished")
            << Changes {} << u"2♥ pas pas D"_s << u"Meldingen er ikke slut"_s << QString();
        // The word that cannot be read is quoted in the reason.
        QTest::newRow("a word that is no call")
            << Changes {} << u"2♥ pas pas Dobl"_s << u"Meldingen 'Dobl' kan ikke læses"_s << QString();
        // Both the board number field and the dealer field hold text that gives no dealer, so
        // neither field can place the calls at the table.
        QTest::newRow("no dealer anywhere")
            << Changes { { 37, u"Spil nummer"_s }, { 38, u"Giver/zone"_s } } << example
            << u"Meldingen kan ikke læses uden en giver i Giver/zone"_s << QString();
        // 2♦ is lower than the 2♥ before it. The reason names both bids.
        QTest::newRow("a bid too low")
            << Changes {} << u"2♥ 2♦"_s << u"2♦ kan ikke meldes efter 2♥"_s << QString();
    }
    void dealForLeads()
    {
        QFETCH(Changes, changes);
        QFETCH(QString, auction);
        QFETCH(QString, reason);
        QFETCH(QString, heading);
        deal::DealFields fields = exampleFields();
        // Edits are applied over the example's fields, and a later edit to the same field wins.
        for (const auto &[edit, text] : changes)
            fields[edit] = text;
        fields.auction = auction;
        const LeadDeal ready = DealForLeads(fields);
        QCOMPARE(ready.reason, reason);
        // A deal is present exactly when there is no reason, so the two outcomes exclude each
        // other.
        QCOMPARE(ready.deal.has_value(), reason.isEmpty());
        // The heading is checked only when a deal came back; rows that are refused leave it empty.
        if (ready.deal)
            QCOMPARE(LeadHeading(ready.contract), heading);
    }

    void contractResult_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("tricks");
        QTest::addColumn<QString>("result");
        // The result is tricks less the level plus six. For example, 4 with 11 tricks: 11 − 10 =
        // +1; 7 with 0: 0 − 13 = −13; 1 with 13: 13 − 7 = +6. An exact make is "=".
        QTest::newRow("made exactly") << 4 << 10 << u"="_s;
        QTest::newRow("an overtrick") << 4 << 11 << u"+1"_s;
        QTest::newRow("two down") << 4 << 8 << u"-2"_s;
        QTest::newRow("a grand slam without a trick") << 7 << 0 << u"-13"_s;
        QTest::newRow("a one-level contract with all the tricks") << 1 << 13 << u"+6"_s;
    }
    void contractResult()
    {
        QFETCH(int, level);
        QFETCH(int, tricks);
        QFETCH(QString, result);
        // Strain, doubling and declarer are fixed here because only level and tricks enter the
        // result.
        QCOMPARE(ContractResult({ level, Strain::Spades, 0, deal::Seat::South }, tricks), result);
    }

    void heading_data()
    {
        QTest::addColumn<LeadContract>("contract");
        QTest::addColumn<QString>("heading");
        using deal::Seat;
        // The leader is the seat after declarer: South→West, West→North, North→East, East→South. A
        // doubling value of 1 adds "doblet" and 2 adds "redoblet".
        QTest::newRow("a suit, West leads") << LeadContract { 4, Strain::Spades, 0, Seat::South }
                                            << u"Udspil mod 4♠ af Syd (Vest spiller ud)"_s;
        QTest::newRow("notrump, North leads after West") << LeadContract { 3, Strain::NoTrump, 0, Seat::West }
                                                         << u"Udspil mod 3UT af Vest (Nord spiller ud)"_s;
        QTest::newRow("doubled") << LeadContract { 5, Strain::Diamonds, 1, Seat::North }
                                 << u"Udspil mod 5♦ doblet af Nord (Øst spiller ud)"_s;
        QTest::newRow("redoubled") << LeadContract { 2, Strain::Clubs, 2, Seat::East }
                                   << u"Udspil mod 2♣ redoblet af Øst (Syd spiller ud)"_s;
    }
    void heading()
    {
        QFETCH(LeadContract, contract);
        QFETCH(QString, heading);
        QCOMPARE(LeadHeading(contract), heading);
    }

    // The block in columns: groups of a suit by tricks, the ones that beat the contract marked "*",
    // the typed lead's group between "[" and "]", and the legend of the marks used.
    void block_data()
    {
        QTest::addColumn<LeadResult>("result");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QStringList>("lines");

        // Tricks 5 against 3UT's nine are −4, and 4 are −5. Cards of a suit that give equal tricks
        // share a group, and West's void in hearts shows as "-". R3 is read as the ♦3, so the ♦53
        // group is bracketed in place of its leading blank.
        QTest::newRow("the example, a low diamond led")
            << example << u"R3"_s
            << QStringList { u"<pre>"_s, u"Udspil mod 3UT af Syd (Vest spiller ud)"_s, u" ♠ BT94  5 -4*"_s,
                   u" ♥ -"_s, u" ♦ EK    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ D8543 6 -3*"_s,
                   u"* sætter kontrakten, [ ] er spillet ud"_s, u"</pre>"_s };
        // The surrounding blanks are dropped and "s10" is read as the ♠T, so the bracket opens the
        // spade line itself.
        QTest::newRow("the lead leads a line, in any spelling")
            << example << u" s10 "_s
            << QStringList { u"<pre>"_s, u"Udspil mod 3UT af Syd (Vest spiller ud)"_s, u"[♠ BT94  5 -4*]"_s,
                   u" ♥ -"_s, u" ♦ EK    5 -4*   ♦ 53    4 -5*"_s, u" ♣ D8543 6 -3*"_s,
                   u"* sætter kontrakten, [ ] er spillet ud"_s, u"</pre>"_s };
        // West holds no heart, so no group is bracketed and the legend keeps only the star's part.
        QTest::newRow("no lead typed, or a card West does not hold")
            << example << u"♥E"_s
            << QStringList { u"<pre>"_s, u"Udspil mod 3UT af Syd (Vest spiller ud)"_s, u" ♠ BT94  5 -4*"_s,
                   u" ♥ -"_s, u" ♦ EK    5 -4*   ♦ 53    4 -5*"_s, u" ♣ D8543 6 -3*"_s,
                   u"* sætter kontrakten"_s, u"</pre>"_s };
        // Every lead lets 1UT make, so nothing is marked and there is no legend.
        const LeadResult made { { 1, Strain::NoTrump, 0, deal::Seat::South }, leadsOf(u"♠B=7 ♠T=7 ♥E=8"_s) };
        // 1UT needs seven tricks, so 7 is "=" and 8 is "+1". Nothing is starred, no lead is held,
        // and the legend line is left out entirely.
        QTest::newRow("nothing beats the contract")
            << made << u"♦E"_s
            << QStringList { u"<pre>"_s, u"Udspil mod 1UT af Syd (Vest spiller ud)"_s, u" ♠ BT 7  ="_s,
                   u" ♥ E  8 +1"_s, u" ♦ -"_s, u" ♣ -"_s, u"</pre>"_s };
        // Two digits in the tricks and the result widen their columns for every group.
        const LeadResult grand { { 7, Strain::Hearts, 0, deal::Seat::North },
            leadsOf(u"♠E=13 ♠2=12 ♣K=0 ♣T=13"_s) };
        // 7♥ needs all thirteen tricks, so 12 is −1 and 0 is −13. The two-digit 13 and the
        // three-character −13 widen the columns of every group. East leads against North.
        QTest::newRow("wide columns, a void, groups that make")
            << grand << u"♣K"_s
            << QStringList { u"<pre>"_s, u"Udspil mod 7♥ af Nord (Øst spiller ud)"_s,
                   u" ♠ E 13   =    ♠ 2 12  -1*"_s, u" ♥ -"_s, u" ♦ -"_s, u"[♣ K  0 -13*]  ♣ T 13   ="_s,
                   u"* sætter kontrakten, [ ] er spillet ud"_s, u"</pre>"_s };
    }
    void block()
    {
        QFETCH(LeadResult, result);
        QFETCH(QString, lead);
        QFETCH(QStringList, lines);
        // The typed text is parsed by TypedLead before LeadBlock sees it, so spelling and blanks
        // are handled there.
        QCOMPARE(LeadBlock(result, TypedLead(lead)), lines);
    }

    void rawRoundTrip_data()
    {
        QTest::addColumn<LeadResult>("result");
        QTest::addColumn<QString>("raw");
        // The first line holds the contract and declarer's Danish letter. The second holds the
        // leads spelled as leadsOf reads them, each card=tricks, and it ends with a newline.
        QTest::newRow("the example")
            << example << u"3UT S\n♠B=5 ♠T=5 ♠9=5 ♠4=5 ♦E=5 ♦K=5 ♦5=4 ♦3=4 ♣D=6 ♣8=6 ♣5=6 ♣4=6 ♣3=6\n"_s;
        // Redoubled is written RD after the strain and doubled D, each before declarer's letter.
        QTest::newRow("redoubled, every trick") << LeadResult { { 7, Strain::Clubs, 2, deal::Seat::West },
            leadsOf(u"♥T=13"_s) } << u"7♣RD V\n♥T=13\n"_s;
        QTest::newRow("doubled") << LeadResult { { 4, Strain::Spades, 1, deal::Seat::East },
            leadsOf(u"♦2=9"_s) } << u"4♠D Ø\n♦2=9\n"_s;
    }
    void rawRoundTrip()
    {
        QFETCH(LeadResult, result);
        QFETCH(QString, raw);
        // Only writing is compared here; the raw text is not read back.
        QCOMPARE(RawLeads(result), raw);
    }
};

// QTEST_GUILESS_MAIN gives the tests a QCoreApplication. The .moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestLeads)
#include "tst_leads.moc"
