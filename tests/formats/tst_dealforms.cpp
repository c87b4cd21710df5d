// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/exampledeal.h"

#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace vedholt::testing;
using namespace Qt::StringLiterals;

namespace {

using Assignments = QList<FieldAssignment>;

// The hand viewer's text starts with this address, followed by a question mark and the query.
const QString base = u"https://example.org/viewer"_s;

// Field 35's "Niels - Sofie" splits at the " - " into North and South, and field 36's into East
// and West, as exportExample's name tags show; PBN writes the date 21.11.2026 as 2026.11.21.
const Assignments exampleEvent { { 33, u"21.11.2026"_s }, { 34, u"Klubaften"_s }, { 35, u"Niels - Sofie"_s },
    { 36, u"Ole - Vera"_s } };

} // namespace

// DealForm is a QTest column type in exportExample_data, so it must be registered as a metatype;
// the other tests pass their enums as int and cast them back.
Q_DECLARE_METATYPE(DealForm)

class TestDealForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A reader says what kind of failure it met and why; the message names where the text came from.
    void failureMessages_data()
    {
        // The failure kind and the text origin travel as int columns and are cast back to their
        // enums in failureMessages.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("message");
        const int notADeal = int(ReadingFailure::Kind::NotADeal),
                  unusable = int(ReadingFailure::Kind::DealUnusable);
        const int clipboard = int(TextOrigin::Clipboard), file = int(TextOrigin::File),
                  standardInput = int(TextOrigin::StandardInput);
        // The sentence is chosen by kind and origin and followed by a colon and the reason as
        // given: NotADeal gives "Teksten … er ikke et spil", DealUnusable gives "Spillet … kan
        // ikke bruges".
        QTest::newRow("no deal on the clipboard")
            << notADeal << clipboard << u"Teksten på clipboardet er ikke et spil: grund"_s;
        QTest::newRow("no deal in the file")
            << notADeal << file << u"Teksten i filen er ikke et spil: grund"_s;
        QTest::newRow("a deal on the clipboard")
            << unusable << clipboard << u"Spillet på clipboardet kan ikke bruges: grund"_s;
        QTest::newRow("a deal in the file")
            << unusable << file << u"Spillet i filen kan ikke bruges: grund"_s;
        QTest::newRow("no deal on the command line's standard input")
            << notADeal << standardInput << u"Teksten fra standardinput er ikke et spil: grund"_s;
        QTest::newRow("a deal on the command line's standard input")
            << unusable << standardInput << u"Spillet fra standardinput kan ikke bruges: grund"_s;
    }
    void failureMessages()
    {
        QFETCH(int, kind);
        QFETCH(int, origin);
        QFETCH(QString, message);
        QCOMPARE(FailureMessage({ ReadingFailure::Kind(kind), u"grund"_s }, TextOrigin(origin)), message);
    }

    // A text in none of the forms is read line by line when its holdings are cards, and refused with
    // the first holding that is not, before any field changes.
    void copiedText_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Assignments>("expected");
        QTest::addColumn<QString>("message");

        QTest::newRow("the worked example reads as before")
            << u"14\r\nØst / -\r\n\r\n♠ KD5\r\n♥ E843\r\n♦ T72\r\n♣ K96\r\n♠ BT94\r\n♥\r\n♦ EK53\r\n"
               "♣ D8543\r\n♠ 873\r\n♥ KDBT62\r\n♦ D9\r\n♣ E7\r\n  \r\n♠ e62\r\n♥ 975\r\n♦ B864\r\n♣ BT2\r\n"_s
            << exampleBoardAndHoldings() << QString();
        // The letters A, K, Q, J and x are upper-cased, 10 stays 10, and a blank, tab or no-break
        // space between cards is allowed; "-" and a lone ♣ are voids, while "♠ " leaves field 21
        // empty.
        QTest::newRow("English letters, 10, x for small cards and blanks are cards")
            << u"3\r\nSyd\r\n♠ A K 10 x\r\n♥ qjx\r\n♦ -\r\n♣\r\n♠ \r\n♥ 9\t8\u00a07 \r\n"_s
            << Assignments { { 37, u"3"_s }, { 38, u"S/"_s }, { 17, u"A K 10 X"_s }, { 18, u"QJX"_s },
                   { 19, u"-"_s }, { 20, u"-"_s }, { 21, QString() }, { 22, u"9\t8\u00a07 "_s } }
            << QString();
        // Any two lines fill the board and dealer fields: the board text is upper-cased, the
        // dealer line names nothing known and is emptied, and with no holding line there is
        // nothing to refuse.
        QTest::newRow("a board and a dealer line alone fill those two")
            << u"Hej Ole,\r\nher er spillet\r\n"_s << Assignments { { 37, u"HEJ OLE,"_s }, { 38, QString() } }
            << QString();
        // Once the blank line is skipped, "Jeg sender spillet fra i går." is the dealer line and
        // "Med venlig hilsen" is North's spades; its prefix "Me" is dropped and the rest is
        // upper-cased to "D VENLIG HILSEN", which is not cards, so no field is assigned at all.
        QTest::newRow("an e-mail")
            << u"HEJ OLE,\r\n\r\nJeg sender spillet fra i går.\r\nMed venlig hilsen\r\nNiels\r\n"_s
            << Assignments() << u"Teksten på clipboardet er ikke et spil: Nord ♠ 'D VENLIG HILSEN'"_s;
        // The three lines fill board, dealer and North's spades; the spades line loses its first
        // two characters "<t", and the rest is quoted upper-cased.
        QTest::newRow("an HTML fragment")
            << u"<table class=\"deal\">\n<tr><td>14</td></tr>\n<tr><td>♠ KD5</td></tr>\n</table>\n"_s
            << Assignments() << u"Teksten på clipboardet er ikke et spil: Nord ♠ 'R><TD>♠ KD5</TD></TR>'"_s;
        // Holding lines run North, West, East, South, with four suits each, so the tenth is East's
        // hearts; "(6)" is not cards, and the whole reading is refused, so the good earlier
        // holdings are not assigned either.
        QTest::newRow("a letter among the cards of a later hand")
            << u"14\nNord\n♠ KD5\n♥ E843\n♦ T72\n♣ K96\n♠ BT94\n♥ -\n♦ EK53\n♣ D8543\n♠ 873\n♥ KDBT62 (6)\n"_s
            << Assignments() << u"Teksten på clipboardet er ikke et spil: Øst ♥ 'KDBT62 (6)'"_s;
        // The quote keeps the 59 A's, leaves out the emoji whole instead of splitting its two
        // UTF-16 units, and ends with an ellipsis.
        QTest::newRow("a long line is quoted in part, never half a character")
            << u"14\nNord\n♠ "_s + QString(59, u'A') + u"\U0001F600 og mere\n"_s << Assignments()
            << u"Teksten på clipboardet er ikke et spil: Nord ♠ '"_s + QString(59, u'A') + u"…'"_s;
        // A hyphen is a void only when it stands alone, not among cards.
        QTest::newRow("a hyphen among cards") << u"14\nNord\n♠ KD5-\n"_s << Assignments()
                                              << u"Teksten på clipboardet er ikke et spil: Nord ♠ 'KD5-'"_s;
        // Only 10 is a ten; the 1 in K1 is no card on its own.
        QTest::newRow("a one alone is no ten") << u"14\nNord\n♠ K1\n"_s << Assignments()
                                               << u"Teksten på clipboardet er ikke et spil: Nord ♠ 'K1'"_s;
        // The sixteen lone ♣ lines become voids in fields 17 to 32; the next line is the date in
        // field 33, which loses its first two characters "♠ " like any prefix, is upper-cased and
        // is not checked as cards.
        QTest::newRow("the date line is no holding")
            << u"14\nNord\n"_s + QString(u"♣\n"_s).repeated(16) + u"♠ 21. november\n"_s
            << Assignments { { 37, u"14"_s }, { 38, u"N/"_s }, { 17, u"-"_s }, { 18, u"-"_s }, { 19, u"-"_s },
                   { 20, u"-"_s }, { 21, u"-"_s }, { 22, u"-"_s }, { 23, u"-"_s }, { 24, u"-"_s },
                   { 25, u"-"_s }, { 26, u"-"_s }, { 27, u"-"_s }, { 28, u"-"_s }, { 29, u"-"_s },
                   { 30, u"-"_s }, { 31, u"-"_s }, { 32, u"-"_s }, { 33, u"21. NOVEMBER"_s } }
            << QString();
    }

    void copiedText()
    {
        QFETCH(QString, clipboard);
        QFETCH(Assignments, expected);
        QFETCH(QString, message);
        // compareReading reads with no board and checks both the assigned fields and the message.
        compareReading(clipboard, std::nullopt, expected, message);
    }

    void exportExample_data()
    {
        QTest::addColumn<DealForm>("form");
        QTest::addColumn<QString>("expected");

        // Site and Scoring are written as ?, the Deal lists the hands starting with East, the
        // dealer, and the vulnerability Ingen becomes None.
        QTest::newRow("pbn: the fifteen tags in their order, the deal from the dealer, CR LF")
            << DealForm::Pbn
            << u"[Event \"Klubaften\"]\r\n[Site \"?\"]\r\n[Date \"2026.11.21\"]\r\n[Board \"14\"]\r\n"
               u"[West \"Vera\"]\r\n[North \"Niels\"]\r\n[East \"Ole\"]\r\n[South \"Sofie\"]\r\n"
               u"[Dealer \"E\"]\r\n[Vulnerable \"None\"]\r\n"
               u"[Deal \"E:873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543 KQ5.A843.T72.K96\"]\r\n"
               u"[Scoring \"?\"]\r\n[Declarer \"?\"]\r\n[Contract \"?\"]\r\n[Result \"?\"]\r\n"_s;
        // pn names the players from South round to East, md gives the hands in that same order,
        // and ah carries the board number.
        QTest::newRow("lin: names and hands from South, East deals as 4")
            << DealForm::Lin << u"pn|Sofie,Vera,Niels,Ole|md|4"_s + exampleLinDeal + u"|sv|o|ah|Board 14|"_s;
        // The hands go lower-case by seat, then the dealer, the vulnerability as -, the board and
        // the four names; the date and event are not written.
        QTest::newRow("hand viewer: the base address and the query") << DealForm::HandViewer
                                                                     << base
                + u"?n=skq5ha843dt72ck96&e=s873hkqjt62dq9ca7&s=sa62h975dj864cjt2&w=sjt94hdak53cq8543&d=e&v=-&"
                  u"b=14"
                  "&nn=Niels&en=Ole&sn=Sofie&wn=Vera"_s;
    }

    void exportExample()
    {
        QFETCH(DealForm, form);
        QFETCH(QString, expected);
        // The example's board, dealer, holdings and event; the export must give no message and
        // exactly the expected text.
        const DealExport written
            = ExportDeal(dealFieldsWith(exampleBoardAndHoldings() + exampleEvent), form, base);
        QCOMPARE(written.message, std::nullopt);
        QCOMPARE(written.text, expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<Assignments>("fields");
        QTest::addColumn<Assignments>("readBack");

        const Assignments example = exampleBoardAndHoldings() + exampleEvent;
        // Every field the example sets reads back unchanged; for LIN and the viewer, roundTrip
        // clears the date and event in the expectation first.
        QTest::newRow("the example deal with every field") << example << example;
        // Blanks are dropped, lower case is upper-cased, English Q, A and J become D, E and B, 10
        // becomes T, and the empty field 22 comes back as "-", which gives exactly
        // exampleHoldings.
        QTest::newRow("holdings typed loosely come back in the page's letters")
            << Assignments { { 17, u"k d 5"_s }, { 18, u"e 8 4 3"_s }, { 19, u"10 7 2"_s }, { 20, u"K96 "_s },
                   { 21, u"bt94"_s }, { 22, QString() }, { 23, u"EK53"_s }, { 24, u"D8543"_s },
                   { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"Q9"_s }, { 28, u"A7"_s },
                   { 29, u"E 6 2"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"J102"_s } }
            << exampleHoldings();
        // North and South hold one card each, so their other suits come back as "-", East and West
        // stay absent, the board and dealer texts do not come back, and the lone name Niels
        // returns in field 35.
        QTest::newRow("end position of two hands, a lone name, no board")
            << Assignments { { 17, u"K"_s }, { 18, u"-"_s }, { 29, u"E"_s }, { 35, u"Niels"_s },
                   { 37, u"Spil nummer"_s }, { 38, u"Giver/zone"_s } }
            << Assignments { { 17, u"K"_s }, { 18, u"-"_s }, { 19, u"-"_s }, { 20, u"-"_s }, { 29, u"E"_s },
                   { 30, u"-"_s }, { 31, u"-"_s }, { 32, u"-"_s }, { 35, u"Niels"_s } };
        // Every form carries any name: a page's entities, quotes and backslashes, another form's marks.
        const Assignments oddNames { { 34, u"R&D <1> &amp; ;{%} \\ \"Esset\""_s },
            { 35, u"&quot;]{ - \"Bo\" \\\""_s },
            { 36, u"[Deal \"N:AKQ... - - -\"] - https://x.org/?n=sa"_s } };
        QTest::newRow("names and event holding what the forms use themselves")
            << exampleBoardAndHoldings() + oddNames << exampleBoardAndHoldings() + oddNames;
        // A vulnerability without a dealer reads back as Ingen, without the slash.
        QTest::newRow("a vulnerability without a dealer, as the paste writes it")
            << Assignments { { 38, u"Ingen"_s } } + exampleHoldings()
            << Assignments { { 38, u"Ingen"_s } } + exampleHoldings();
        // Board 7 with no dealer text is written with the dealer and vulnerability its number
        // gives, and these read back as S/Alle.
        QTest::newRow("a board without dealer text gets the cycle's")
            << Assignments { { 37, u"7"_s } } + exampleHoldings()
            << Assignments { { 37, u"7"_s }, { 38, u"S/Alle"_s } } + exampleHoldings();
    }

    // What a form writes, read back as a paste into empty fields, gives the fields it carries.
    void roundTrip()
    {
        QFETCH(Assignments, fields);
        QFETCH(Assignments, readBack);
        // Each form is written and then read back into empty fields; both sides are compared as
        // DealFields built by dealFieldsWith.
        for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer }) {
            const DealExport written = ExportDeal(dealFieldsWith(fields), form, base);
            QCOMPARE(written.message, std::nullopt);
            const ClipboardDealReading reading = ReadClipboardDeal(written.text, std::nullopt);
            QCOMPARE(reading.message(), std::nullopt);
            DealFields expected = dealFieldsWith(readBack);
            if (form != DealForm::Pbn) // only the portable notation carries the date and the event
                expected[33] = expected[34] = QString();
            QCOMPARE(dealFieldsWith(reading.fields), expected);
        }
    }

    // A deal pasted in one form and copied in another reads back: names such as "&quot;]{" that a
    // page's source would write for a quote are the names themselves.
    void pasteThenCopy_data()
    {
        QTest::addColumn<QString>("pasted");
        // A LIN record with one name and only the spade ace in md.
        QTest::newRow("a LIN record whose name holds an entity") << u"pn|&quot;]{|md|SA|"_s;
        // The quotes inside the PBN tag values are escaped with backslashes, and the South name is
        // itself a Deal tag.
        QTest::newRow("a PBN game whose names hold entities and a tag")
            << u"[North \"&quot;\"]\n[South \"[Deal \\\"N:- - - -\\\"]\"]\n[Event \"&amp;\"]\n[Deal \""_s
                + examplePbnDeal + u"\"]\n"_s;
        // The names are percent-encoded: North's decodes to &quot; and South's to a PBN Deal tag.
        QTest::newRow("a viewer address whose name holds an entity")
            << u"https://example.org/v?n=sa&s=sk&nn=%26quot%3B&sn=%5BDeal%20%22N%3A-%20-%20-%20-%22%5D"_s;
    }

    void pasteThenCopy()
    {
        QFETCH(QString, pasted);
        // The paste goes through ReadClipboardDeal and then PageChange, and the fields it gives
        // are the source for every export below.
        const ClipboardDealReading first = PageChange(ReadClipboardDeal(pasted, std::nullopt));
        QCOMPARE(first.message(), std::nullopt);
        DealFields fields = dealFieldsWith(first.fields);
        for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer }) {
            const DealExport written = ExportDeal(fields, form, base);
            QCOMPARE(written.message, std::nullopt);
            // Each export takes the same path back, and its fields must equal the first paste's,
            // apart from the date and event outside PBN.
            const ClipboardDealReading again = PageChange(ReadClipboardDeal(written.text, std::nullopt));
            QCOMPARE(again.message(), std::nullopt);
            DealFields expected = fields;
            if (form != DealForm::Pbn) // only the portable notation carries the date and the event
                expected[33] = expected[34] = QString();
            QCOMPARE(dealFieldsWith(again.fields), expected);
        }
    }

    // A LIN record has no way to write a bar or a comma inside a name: each becomes a blank.
    void linNamesLoseBarsAndCommas()
    {
        // Field 35 splits at " - " into North "A|B" and South "C,D".
        const DealExport written = ExportDeal(
            dealFieldsWith(exampleHoldings() + Assignments { { 35, u"A|B - C,D"_s } }), DealForm::Lin, base);
        // pn lists South, West, North, East: "C,D" becomes "C D", West and East are empty, and
        // "A|B" becomes "A B".
        QVERIFY(written.text.startsWith(u"pn|C D,,A B,|"_s));
        const ClipboardDealReading reading = ReadClipboardDeal(written.text, std::nullopt);
        // Reading joins North and South again with " - ", so the name comes back with blanks where
        // the bar and the comma stood.
        QCOMPARE(dealFieldsWith(reading.fields)[35], u"A B - C D"_s);
    }

    void exportFailure_data()
    {
        QTest::addColumn<Assignments>("fields");
        QTest::addColumn<QString>("message");

        // E in North's spades and e in West's are the same card, printed ♠E, so the deal is
        // refused.
        QTest::newRow("a card twice") << Assignments { { 17, u"E"_s }, { 21, u"e"_s } }
                                      << u"Spillet kan ikke skrives ud: ♠E står to gange"_s;
        // The message names the letter X and the seat that holds it.
        QTest::newRow("a letter that is no card")
            << Assignments { { 17, u"EX"_s } } << u"Spillet kan ikke skrives ud: ukendt kort 'X' hos Nord"_s;
        // North holds two cards and East one; the message gives East's count.
        QTest::newRow("hands of different sizes") << Assignments { { 17, u"EK"_s }, { 25, u"D"_s } }
                                                  << u"Spillet kan ikke skrives ud: Øst har 1 kort"_s;
        // A board number alone gives no cards, so there is nothing to write.
        QTest::newRow("no cards") << Assignments { { 37, u"14"_s } }
                                  << u"Spillet kan ikke skrives ud: der er ingen kort i spillet"_s;
    }

    void exportFailure()
    {
        QFETCH(Assignments, fields);
        QFETCH(QString, message);
        for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer }) {
            const DealExport written = ExportDeal(dealFieldsWith(fields), form, base);
            // Every form gives the same message and an empty text.
            QCOMPARE(written.message, message);
            QCOMPARE(written.text, QString());
        }
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestDealForms)
#include "tst_dealforms.moc"
