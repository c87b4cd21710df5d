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

// The four hands of one deal in the viewer's query form, for North, East, South and West. Each
// hand gives a suit letter and then that suit's cards in lower case; a suit with no cards is left
// empty, as West's hearts are.
const QString hands = u"n=skq5ha843dt72ck96&e=s873hkqjt62dq9ca7&s=sa62h975dj864cjt2&w=sjt94hdak53cq8543"_s;

} // namespace

// Tests how a hand viewer address on the clipboard is read into the editor's fields.
class TestHandViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the clipboard text, the fields it fills and the message it gives (empty when
    // the reading succeeds). The rows use field 35 for North-South's names, 36 for East-West's, 37
    // for the board and 38 for dealer and vulnerability. Fields 17 to 32 take the hands, four
    // suits at a time: North at 17, West at 21, East at 25 and South at 29.
    void read_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Assignments>("expected");
        QTest::addColumn<QString>("message");

        // Names read "+" as a blank and "%C3%98" as "Ø". The trailing "\r\n" is dropped.
        QTest::newRow("four hands, dealer, vulnerability, board, names") << u"https://example.org/viewer?"_s
                + hands + u"&d=e&v=-&b=14&nn=Niels&sn=Sofie+B.&en=%C3%98rn&wn=Vera\r\n"_s
                                                                         << exampleBoardAndHoldings()
                + Assignments { { 35, u"Niels - Sofie B."_s }, { 36, u"Ørn - Vera"_s } }
                                                                         << QString();
        // Only North and South are given here, so West and East stay unknown. With no d, field 38
        // holds the vulnerability alone.
        QTest::newRow("blanks around, upper-case names, a fragment after the query")
            << u"  HTTP://example.org/v?N=skq5ha843dt72ck96&S=sa62h975dj864cjt2&V=Both#top \n"_s
            << Assignments { { 38, u"Alle"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s }, { 19, u"T72"_s },
                   { 20, u"K96"_s } }
                + unknownHand(21) + unknownHand(25)
                + Assignments { { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } }

            << QString();
        // Three known hands of 13 cards fix the fourth. The d and v values combine as
        // dealer/vulnerability, here "V/NS".
        QTest::newRow("three hands of 13: the fourth is filled in, v by its first letter")
            << u"http://example.org/?n=skq5ha843dt72ck96&e=s873hkqjt62dq9ca7&s=sa62h975dj864cjt2&v=ns&d=w"_s
            << Assignments { { 38, u"V/NS"_s } } + exampleHoldings() << QString();
        // With North empty, two hands are unknown, so West cannot be filled in either.
        QTest::newRow("an empty hand is unknown and empties its fields")
            << u"http://example.org/?n=&e=s873hkqjt62dq9ca7&s=sa62h975dj864cjt2&v=o"_s
            << Assignments { { 38, u"Ingen"_s } } + unknownHand(17) + unknownHand(21)
                + Assignments { { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s }, { 28, u"E7"_s },
                      { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } }

            << QString();
        // Page sources write the blanks of a value raw; they read as the "%20" a browser sends.
        QTest::newRow("an address with raw blanks in its values")
            << u" https://example.org/v?"_s + hands + u"&nn=Ann Lee&sn=Bo%20Ek&wn= Vera &b=14 \n"_s
            << Assignments { { 37, u"14"_s }, { 38, u"Ø/Ingen"_s } } + exampleHoldings()
                + Assignments { { 35, u"Ann Lee - Bo Ek"_s }, { 36, u"Vera"_s } }
            << QString();
        // Each "&amp;" is read as "&".
        QTest::newRow("a page source's &amp; between the parameters")
            << u"https://example.org/"
               u"v?n=skq5ha843dt72ck96&amp;e=s873hkqjt62dq9ca7&amp;s=sa62h975dj864cjt2&amp;"
               u"w=sjt94hdak53cq8543&amp;b=14"_s
            << exampleBoardAndHoldings() << QString();
        // The line break ends the address, so the text is read as a deal copied as text instead.
        QTest::newRow("an address over two lines is no hand viewer address")
            << u"https://example.org/v?n=sakq\n&s=s2"_s
            << Assignments { { 37, u"HTTPS://EXAMPLE.ORG/V?N=SAKQ"_s }, { 38, QString() } } << QString();
        // A "%" not followed by two hex digits stays as it is: "100%", "%zz", "%4".
        QTest::newRow("a percent that starts no escape stays")
            << u"https://example.org/v?"_s + hands + u"&nn=100%&sn=%zz%4"_s
            << exampleHoldings() + Assignments { { 35, u"100% - %zz%4"_s } } << QString();
        // The lin names run South, West, North, East, so Sofie,Vera,Niels,Ole become NS "Niels -
        // Sofie" and EW "Ole - Vera".
        QTest::newRow("a play record string in lin, percent-encoded")
            << u"https://example.org/v?lin=pn%7CSofie%2CVera%2CNiels%2COle%7Cmd%7C4"_s + exampleLinDeal
                + u"%7Csv%7Co%7Cah%7CBoard%2014%7C"_s
            << exampleBoardAndHoldings() + Assignments { { 35, u"Niels - Sofie"_s }, { 36, u"Ole - Vera"_s } }
            << QString();
        // A bad hand fills no field and gives only the message.
        QTest::newRow("a hand of 14 cards")
            << u"https://example.org/v?n=sakqjt98765432h2&s="_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: Nord har 14 kort"_s;
        QTest::newRow("an unknown card")
            << u"https://example.org/v?n=sakq&w=s2h3dx"_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: ukendt kort 'X' hos Vest"_s;
        // Not the form: read as a deal copied as text, line by line.
        QTest::newRow("one hand only is no hand viewer address")
            << u"https://example.org/v?n=sakq&d=n"_s
            << Assignments { { 37, u"HTTPS://EXAMPLE.ORG/V?N=SAKQ&D=N"_s } } << QString();
        // A lin value without an md| deal is not taken as a viewer address.
        QTest::newRow("a lin value without a deal is no hand viewer address")
            << u"https://example.org/v?lin=pn%7Cx%7C"_s
            << Assignments { { 37, u"HTTPS://EXAMPLE.ORG/V?LIN=PN%7CX%7C"_s } } << QString();
        // The address must be the whole clipboard text.
        QTest::newRow("an address among other words is no hand viewer address")
            << u"Se https://example.org/v?n=sakq&s=s2"_s
            << Assignments { { 37, u"SE HTTPS://EXAMPLE.ORG/V?N=SAKQ&S=S2"_s } } << QString();
    }

    void read()
    {
        QFETCH(QString, clipboard);
        QFETCH(Assignments, expected);
        QFETCH(QString, message);
        compareReading(clipboard, std::nullopt, expected, message);
    }
};

QTEST_GUILESS_MAIN(TestHandViewer)
#include "tst_handviewer.moc"
