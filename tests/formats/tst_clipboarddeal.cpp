// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/fieldassignments.h"
#include "formats/clipboarddeal.h"

#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

namespace {

using Assignments = QList<FieldAssignment>;

// The assignments of a text whose first kept line is "1", whose second is secondLine, and whose
// third, when given, is Edit17's line.
QString boardAndDealer(const QString &secondLine, const QString &northSpades = QString())
{
    return u"1\r\n"_s + secondLine + u"\r\n"_s + northSpades;
}

} // namespace

class TestClipboardDeal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Assignments>("expected");

        // Line 3 is empty and line 16 holds two blanks; "♥" alone is a void; "e62" is upper-cased.
        QTest::newRow("copied diagram")
            << u"14\r\nØst / -\r\n\r\n♠ KD5\r\n♥ E843\r\n♦ T72\r\n♣ K96\r\n♠ BT94\r\n♥\r\n♦ EK53\r\n"
               "♣ D8543\r\n♠ 873\r\n♥ KDBT62\r\n♦ D9\r\n♣ E7\r\n  \r\n♠ e62\r\n♥ 975\r\n♦ B864\r\n♣ BT2\r\n"_s
            << Assignments { { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s },
                   { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"-"_s }, { 23, u"EK53"_s },
                   { 24, u"D8543"_s }, { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s },
                   { 28, u"E7"_s }, { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } };
        QTest::newRow("empty text") << QString() << Assignments();
        QTest::newRow("blank lines only") << u"\r\n  \r\n\t\r\n\u0000 \r\n"_s << Assignments();
        QTest::newRow("blank and whitespace lines do not count")
            << u"\r\n \t\r\n14\r\n\r\n\t \r\nnord\r\n  \r\n♠ KD5"_s
            << Assignments { { 37, u"14"_s }, { 38, u"N/"_s }, { 17, u"KD5"_s } };
        // The board number is stored as it stands, word and blanks included: entering Edit38 will
        // then fail to read it, as it would for the same text typed by hand.
        QTest::newRow("first kept line stored whole with its blanks")
            << u"  spil 14 \r\nnord"_s << Assignments { { 37, u"  SPIL 14 "_s }, { 38, u"N/"_s } };
        QTest::newRow("no-break space is not blank")
            << u"\u00a0\r\nnord"_s << Assignments { { 37, u"\u00a0"_s }, { 38, u"N/"_s } };
        QTest::newRow("first kept line of one character is not extended")
            << u"7"_s << Assignments { { 37, u"7"_s } };
        QTest::newRow("lone CR breaks lines")
            << u"14\rvest\r♠ KD5\r"_s << Assignments { { 37, u"14"_s }, { 38, u"V/"_s }, { 17, u"KD5"_s } };
        QTest::newRow("lone LF breaks lines")
            << u"14\nvest\n♠ KD5"_s << Assignments { { 37, u"14"_s }, { 38, u"V/"_s }, { 17, u"KD5"_s } };
        // LF CR is two breaks with an empty line between, which is skipped like any blank line.
        QTest::newRow("LF CR is two breaks")
            << u"14\n\rvest\n\r♠ KD5"_s << Assignments { { 37, u"14"_s }, { 38, u"V/"_s }, { 17, u"KD5"_s } };

        QString twentyFive;
        Assignments firstNineteen { { 37, u"LINE 1"_s }, { 38, u""_s } };
        for (int line = 1; line <= 25; ++line) {
            twentyFive += u"\r\n"_s + (line <= 2 ? u"line "_s : u"♠ x"_s) + QString::number(line);
            if (line >= 3 && line <= 19) // holdings, then the date in Edit33
                firstNineteen.append({ 14 + line, u"X"_s + QString::number(line) });
        }
        QTest::newRow("kept lines after the 19th are ignored") << twentyFive << firstNineteen;
    }

    void parse()
    {
        QFETCH(QString, clipboard);
        QFETCH(Assignments, expected);
        QCOMPARE(ParseClipboardDeal(clipboard), expected);
    }

    void dealerVulnerability_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        QTest::newRow("dealer and hyphen") << u"Øst / -"_s << u"Ø/Ingen"_s;
        QTest::newRow("any letter case") << u"vEsT aLLe"_s << u"V/Alle"_s;
        QTest::newRow("Ingen without hyphen gives no vulnerability") << u"Syd Ingen"_s << u"S/"_s;
        QTest::newRow("hyphen beats NS, ØV and ALLE") << u"Nord NS ØV Alle -"_s << u"N/Ingen"_s;
        QTest::newRow("NS beats ØV") << u"Vest ØV NS"_s << u"V/NS"_s;
        QTest::newRow("ØV beats ALLE") << u"Syd alle øv"_s << u"S/ØV"_s;
        QTest::newRow("NORD beats SYD after it") << u"Syd Nord"_s << u"N/"_s;
        QTest::newRow("ØST beats VEST before it") << u"Vest Øst"_s << u"Ø/"_s;
        QTest::newRow("words inside other words count") << u"Nordvest"_s << u"N/"_s;
        QTest::newRow("vulnerability without dealer has no slash") << u"zone: alle"_s << u"Alle"_s;
        QTest::newRow("hyphen alone") << u"-"_s << u"Ingen"_s;
        QTest::newRow("nothing recognised") << u"Giver/zone"_s << u""_s;
        QTest::newRow("one character is not extended") << u"N"_s << u""_s;
    }

    void dealerVulnerability()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(
            ParseClipboardDeal(boardAndDealer(line)), (Assignments { { 37, u"1"_s }, { 38, expected } }));
    }

    void holding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        QTest::newRow("suit sign and blank dropped") << u"♠ KD5"_s << u"KD5"_s;
        QTest::newRow("lower-case honours upper-cased") << u"♠ ekdbt"_s << u"EKDBT"_s;
        QTest::newRow("inner and trailing blanks stay") << u"♠ K D 5  "_s << u"K D 5  "_s;
        QTest::newRow("no blank after the sign keeps every card") << u"♠KD5"_s << u"KD5"_s;
        QTest::newRow("only one blank after the sign is dropped") << u"♠  KD5"_s << u" KD5"_s;
        QTest::newRow("one leading blank before the sign") << u" ♠ KD5"_s << u"KD5"_s;
        QTest::newRow("two leading blanks before the sign") << u"  ♠ KD5"_s << u"KD5"_s;
        QTest::newRow("tab before the sign") << u"\t♦KD5"_s << u"KD5"_s;
        QTest::newRow("lone suit sign is a void") << u"♥"_s << u"-"_s;
        QTest::newRow("suit sign after blanks alone is a void") << u" ♥"_s << u"-"_s;
        QTest::newRow("suit sign and blank give nothing") << u"♥ "_s << u""_s;
        QTest::newRow("suit sign between blanks gives nothing") << u" ♥ "_s << u""_s;
        // Without a suit sign in front the line keeps its two-character prefix.
        QTest::newRow("letter prefix dropped") << u"S KD5"_s << u"KD5"_s;
        QTest::newRow("two blanks dropped") << u"  KD5"_s << u"KD5"_s;
        QTest::newRow("sign after a letter is no sign in front") << u"x♠KD5"_s << u"KD5"_s;
        QTest::newRow("any lone character is a void") << u"x"_s << u"-"_s;
        QTest::newRow("exactly two characters give nothing") << u"x-"_s << u""_s;
        QTest::newRow("surrogate pair is two characters") << u"\U0001F0A1"_s << u""_s;
    }

    void holding()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(ParseClipboardDeal(boardAndDealer(u"Nord"_s, line)),
            (Assignments { { 37, u"1"_s }, { 38, u"N/"_s }, { 17, expected } }));
    }

    // The deal is read only as far as it goes, so a huge clipboard costs no more than its blank
    // lines before the deal.
    void hugeTextAfterTheDeal()
    {
        QString text = u"14\nNord\n"_s;
        for (int line = 3; line <= 19; ++line)
            text += u"♣ 2\n"_s;
        text += QString(20'000'000, u'x');
        const Assignments assignments = ParseClipboardDeal(text);
        QCOMPARE(assignments.size(), 19);
        QCOMPARE(assignments.last(), (FieldAssignment { 33, u"2"_s }));
    }

    // The date line is no holding: a suit sign in front of it is a prefix like any other.
    void dateLineKeepsItsPrefix()
    {
        QString text = u"14\nNord\n"_s;
        for (int line = 3; line <= 18; ++line)
            text += u"♣ 2\n"_s;
        const auto date
            = [&](const QString &line) { return ParseClipboardDeal(QString(text + line)).last(); };
        QCOMPARE(date(u"♠21.11.2026"_s), (FieldAssignment { 33, u"1.11.2026"_s }));
        QCOMPARE(date(u"  ♠ 21.11.2026"_s), (FieldAssignment { 33, u"♠ 21.11.2026"_s }));
        QCOMPARE(date(u"♠"_s), (FieldAssignment { 33, u"-"_s }));
    }
};

QTEST_APPLESS_MAIN(TestClipboardDeal)
#include "tst_clipboarddeal.moc"
