// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exampledeal.h"

#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::testing;
using namespace Qt::StringLiterals;

namespace {

using Assignments = QList<FieldAssignment>;

} // namespace

class TestLin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Assignments>("expected");
        QTest::addColumn<QString>("message");

        // pn lists South, West, North, East, so Niels and Sofie make the North-South pair in field
        // 35 and Ole and Vera the East-West pair in 36; the st, rh and pg keys assign nothing.
        QTest::newRow("names, deal, vulnerability and board")
            << u"pn|Sofie,Vera,Niels,Ole|st||md|4"_s + exampleLinDeal + u"|rh||ah|Board 14|sv|o|pg||"_s
            << exampleBoardAndHoldings() + Assignments { { 35, u"Niels - Sofie"_s }, { 36, u"Ole - Vera"_s } }
            << QString();
        // East is left out, as play records often do; the check fills in the 13 cards left.
        QTest::newRow("fourth hand left out is filled in")
            << u"md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,|ah|Board 14|sv|0|"_s
            << exampleBoardAndHoldings() + noNames() << QString();
        // Digit 1 gives dealer South and sv|b both vulnerable; lower case, line breaks and 10 for
        // the ten are all read.
        QTest::newRow("lines between pairs, lower case and 10, dealer South, both vulnerable")
            << u"md|1sa62h975dj864cj102,sjt94hdak53cq8543,skq5ha843d1072ck96,s873hkqjt62dq9ca7|\nsv|b|\n"_s
            << Assignments { { 38, u"S/Alle"_s } } + exampleHoldings() + noNames() << QString();
        // Without a dealer digit, board 7's dealer South and all vulnerable come from the cycle.
        QTest::newRow("no dealer digit, board without its word, vulnerability from the cycle")
            << u"ah|7|md|"_s + exampleLinDeal + u"|"_s
            << Assignments { { 37, u"7"_s }, { 38, u"S/Alle"_s } } + exampleHoldings() + noNames()
            << QString();
        // md|2 is West and sv|n North-South; with only North named, field 35 holds Niels alone and
        // field 36 is not set.
        QTest::newRow("dealer West, North-South vulnerable, empty names skipped")
            << u"pn|,,Niels,|md|2"_s + exampleLinDeal + u"|sv|n|"_s
            << Assignments { { 38, u"V/NS"_s } } + exampleHoldings() + Assignments { { 35, u"Niels"_s } }
            << QString();
        // The key is found after "lin=", as in a web address.
        QTest::newRow("within a web address, key after an equals sign")
            << u"lin=md|3"_s + exampleLinDeal + u"|sv|e|"_s
            << Assignments { { 38, u"N/ØV"_s } } + exampleHoldings() + noNames() << QString();
        // A faulty deal assigns nothing; the message names the card in Danish letters.
        QTest::newRow("a card twice") << u"md|3SA,SA,,|"_s << Assignments()
                                      << u"Spillet på clipboardet kan ikke bruges: ♠E står to gange"_s;
        QTest::newRow("an unknown card")
            << u"md|3SAXK,SQ,SJ,ST|"_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: ukendt kort 'X' hos Syd"_s;
        // This card is in the second hand and is reported for West, as the X above is for South in
        // the first.
        QTest::newRow("a card before any suit letter")
            << u"md|3SA,A,SQ,SJ|"_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: kort 'A' uden farve hos Vest"_s;
        // North's single card is named while every other hand holds two.
        QTest::newRow("hands of different sizes")
            << u"md|3SAK,SQJ,ST,S98|"_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: Nord har 1 kort"_s;
        // Ordinary text with the mark in it is a deal copied as text, read line by line.
        QTest::newRow("md| without a closing bar is copied text")
            << u"14\nSe md|her\n"_s << Assignments { { 37, u"14"_s }, { 38, u""_s } } << QString();
        // The closing bar is there but x is no deal, so the text is read by lines, and here field
        // 38 gets N/Ingen.
        QTest::newRow("md| value that is no deal is copied text")
            << u"14\nnord md|x| -\n"_s << Assignments { { 37, u"14"_s }, { 38, u"N/Ingen"_s } } << QString();
        // Five hands make no deal, so the whole text lands in field 37 in capitals.
        QTest::newRow("five hands are copied text")
            << u"md|3S2,S3,S4,S5,S6|"_s << Assignments { { 37, u"MD|3S2,S3,S4,S5,S6|"_s } } << QString();
        // md| inside cmd| is no key, so the text is read the same way as above.
        QTest::newRow("cmd| is no key")
            << u"cmd|3SA,SK,SQ,SJ|"_s << Assignments { { 37, u"CMD|3SA,SK,SQ,SJ|"_s } } << QString();
    }

    void read()
    {
        QFETCH(QString, clipboard);
        QFETCH(Assignments, expected);
        QFETCH(QString, message);
        // Checks the fields assigned and the message together; rows that read a deal expect an
        // empty message.
        compareReading(clipboard, std::nullopt, expected, message);
    }
};

QTEST_GUILESS_MAIN(TestLin)
#include "tst_lin.moc"
