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

} // namespace

// Data-driven checks of reading LIN text from the clipboard: read() covers single deals and
// refusals, and record() covers records of several boards picked by a typed board.
class TestLin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        // Each row gives the pasted text, the field assignments the reading must produce, and the
        // refusal message; the message is empty when the text must be accepted, and a refused row
        // expects no assignments.
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Assignments>("expected");
        QTest::addColumn<QString>("message");

        // The pn| names go South, West, North, East, so the third and first names form the
        // North-South pair and the fourth and second the East-West pair; dealer digit 4 is East,
        // and the empty st||, rh|| and pg|| values are passed over.
        QTest::newRow("names, deal, vulnerability and board")
            << u"pn|Sofie,Vera,Niels,Ole|st||md|4"_s + exampleLinDeal + u"|rh||ah|Board 14|sv|o|pg||"_s
            << exampleBoardAndHoldings() + Assignments { { 35, u"Niels - Sofie"_s }, { 36, u"Ole - Vera"_s } }
            << QString();
        // East is left out, as play records often do; the check fills in the 13 cards left.
        QTest::newRow("fourth hand left out is filled in")
            << u"md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,|ah|Board 14|sv|0|"_s
            << exampleBoardAndHoldings() << QString();
        // Dealer digit 1 is South and sv|b makes both sides vulnerable, giving "S/Alle";
        // lower-case suits and ranks and "10" read as upper case and T, and the line breaks after
        // the bars are ignored.
        QTest::newRow("lines between pairs, lower case and 10, dealer South, both vulnerable")
            << u"md|1sa62h975dj864cj102,sjt94hdak53cq8543,skq5ha843d1072ck96,s873hkqjt62dq9ca7|\nsv|b|\n"_s
            << Assignments { { 38, u"S/Alle"_s } } + exampleHoldings() << QString();
        // Without a dealer digit, dealer and vulnerability follow the board number: board 7 of the
        // 16-board cycle has South dealing with both sides vulnerable, hence "S/Alle"; "ah|7"
        // gives the board without the word "Board".
        QTest::newRow("no dealer digit, board without its word, vulnerability from the cycle")
            << u"ah|7|md|"_s + exampleLinDeal + u"|"_s
            << Assignments { { 37, u"7"_s }, { 38, u"S/Alle"_s } } + exampleHoldings() << QString();
        // Digit 2 is West and sv|n gives "V/NS"; only North is named, so the North-South pair is
        // that one name, and the East-West pair, both names empty, gets no assignment.
        QTest::newRow("dealer West, North-South vulnerable, empty names skipped")
            << u"pn|,,Niels,|md|2"_s + exampleLinDeal + u"|sv|n|"_s
            << Assignments { { 38, u"V/NS"_s } } + exampleHoldings() + Assignments { { 35, u"Niels"_s } }
            << QString();
        // Some exporters write a record a few pairs a line and leave out the bar at a line's end:
        // "st" then stands for "st||", and a value ends where the next line starts with a key.
        QTest::newRow("line breaks instead of bars")
            << u"pn|Sofie,Vera,Niels,Ole|st\nmd|4"_s + exampleLinDeal
                + u"|rh\nah|Board 14|sv|o\r\nmb|1H\nmb|p|"_s
            << exampleBoardAndHoldings() + Assignments { { 35, u"Niels - Sofie"_s }, { 36, u"Ole - Vera"_s } }
            << QString();
        // The nt| value stops at the line break because the next line, after its blanks, starts
        // with the key mb|; otherwise the calls would be read into the comment.
        QTest::newRow("a comment cut at its line's end, the calls on the next line")
            << u"md|4"_s + exampleLinDeal + u"|sv|o|ah|Board 14|nt|well played,\n  mb|1H|"_s
            << exampleBoardAndHoldings() << QString();
        // md| after "=", as in a web address's query, still counts as a key; digit 3 is North and
        // sv|e gives "N/ØV".
        QTest::newRow("within a web address, key after an equals sign")
            << u"lin=md|3"_s + exampleLinDeal + u"|sv|e|"_s
            << Assignments { { 38, u"N/ØV"_s } } + exampleHoldings() << QString();
        // South and West both hold the spade ace, which the message writes with the Danish ace
        // letter E.
        QTest::newRow("a card twice") << u"md|3SA,SA,,|"_s << Assignments()
                                      << u"Spillet på clipboardet kan ikke bruges: ♠E står to gange"_s;
        QTest::newRow("an unknown card")
            << u"md|3SAXK,SQ,SJ,ST|"_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: ukendt kort 'X' hos Syd"_s;
        QTest::newRow("a card before any suit letter")
            << u"md|3SA,A,SQ,SJ|"_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: kort 'A' uden farve hos Vest"_s;
        // South, West and East hold two cards each and North one, so North's count is the one
        // named.
        QTest::newRow("hands of different sizes")
            << u"md|3SAK,SQJ,ST,S98|"_s << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: Nord har 1 kort"_s;
        // Ordinary text with the mark in it is a deal copied as text, read line by line.
        QTest::newRow("md| without a closing bar is copied text")
            << u"14\nSe md|her\n"_s << Assignments { { 37, u"14"_s }, { 38, u""_s } } << QString();
        // A line break that no key follows ends no value: the md| value runs on over it, so the text
        // is no record but copied text, and its third line is no holding.
        QTest::newRow("md| with a line break after it is copied text")
            << u"14\nSe md|her\nog der|\n"_s << Assignments()
            << u"Teksten på clipboardet er ikke et spil: Nord ♠ ' DER|'"_s;
        // "x" is no deal, so the whole text goes to the copied-text reader, which takes "14" as
        // the board and the line beginning "nord" as North dealing.
        QTest::newRow("md| value that is no deal is copied text")
            << u"14\nnord md|x| -\n"_s << Assignments { { 37, u"14"_s }, { 38, u"N/Ingen"_s } } << QString();
        // A fifth hand makes the md| value no deal, and the copied-text reader puts the single
        // line, upper-cased, where the board goes.
        QTest::newRow("five hands are copied text")
            << u"md|3S2,S3,S4,S5,S6|"_s << Assignments { { 37, u"MD|3S2,S3,S4,S5,S6|"_s } } << QString();
        // md| inside the longer word cmd| is not taken as the key, so this text too is read as
        // copied text.
        QTest::newRow("cmd| is no key")
            << u"cmd|3SA,SK,SQ,SJ|"_s << Assignments { { 37, u"CMD|3SA,SK,SQ,SJ|"_s } } << QString();
    }

    void read()
    {
        QFETCH(QString, clipboard);
        QFETCH(Assignments, expected);
        QFETCH(QString, message);
        // No board is typed in these rows, so each text must stand on its own.
        compareReading(clipboard, std::nullopt, expected, message);
    }

    // Play records of many boards, picked by the typed board as a file's games are.
    void record_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("board");
        QTest::addColumn<Assignments>("expected");
        QTest::addColumn<QString>("message");

        // Three boards of a match record: the example deal is board 14 in both rooms.
        const QString other = u"SAKQJT98765432,,,"_s;
        // Three boards, each begun by qx|: open room 13 with another deal, then board 14 in the
        // open and the closed room; the eight pn| names give four to each room.
        const QString match = u"vg|Klubaften,Runde 2,I,13,14,Nord,0,Syd,0|\n"
                              u"pn|Anna,Bo,Carl,Dan,Sofie,Vera,Niels,Ole|pg||\n"
                              u"qx|o13|md|3"_s
            + other + u"|sv|b|mb|p|pg||\nqx|o14|md|4"_s + exampleLinDeal
            + u"|sv|o|mb|1H|pc|SA|pg||\nqx|c14|md|4"_s + exampleLinDeal + u"|sv|o|pg||\n"_s;
        const Assignments klubaften { { 34, u"Klubaften"_s } };
        // Typed board 14 matches both o14 and c14; the first, the open room, is taken, so its
        // pairs come from the first four names.
        QTest::newRow("a three-board record picked by board, its number from qx|")
            << match << 14
            << exampleBoardAndHoldings() + klubaften
                + Assignments { { 35, u"Carl - Anna"_s }, { 36, u"Dan - Bo"_s } }
            << QString();
        // With no typed board the first board, 13, is used: it has North dealing with both sides
        // vulnerable, and its only hand, South's thirteen spades, fills South's fields while the
        // other three hands stay unknown.
        QTest::newRow("vg| gives the event and the first board without a typed one")
            << match << -1
            << Assignments { { 37, u"13"_s }, { 38, u"N/Alle"_s } } + unknownHand(17) + unknownHand(21)
                + unknownHand(25)
                + Assignments { { 29, u"EKDBT98765432"_s }, { 30, u"-"_s }, { 31, u"-"_s }, { 32, u"-"_s } }
                + klubaften + Assignments { { 35, u"Carl - Anna"_s }, { 36, u"Dan - Bo"_s } }
            << QString();
        QTest::newRow("the closed room takes the last four of eight names")
            << u"pn|Anna,Bo,Carl,Dan,Sofie,Vera,Niels,Ole|qx|c14|md|4"_s + exampleLinDeal + u"|sv|o|"_s << -1
            << exampleBoardAndHoldings() + Assignments { { 35, u"Niels - Sofie"_s }, { 36, u"Ole - Vera"_s } }
            << QString();
        // The number is read from "Board 14 Lukket" with the word after it dropped.
        QTest::newRow("several md| with ah|Board N and words after the number") << u"md|3"_s + other
                + u"|ah|Board 1 Aaben|sv|o|\nmd|4"_s + exampleLinDeal + u"|ah|Board 14 Lukket|sv|o|\nmd|1"_s
                + other + u"|ah|Board 15|"_s << 14 << exampleBoardAndHoldings() << QString();
        // Each ah| labels the md| that follows it, so typed board 14 finds the second deal.
        QTest::newRow("ah| before md| belongs to its own board")
            << u"ah|1|md|3"_s + other + u"|sv|o|ah|14|md|4"_s + exampleLinDeal + u"|sv|o|"_s << 14
            << exampleBoardAndHoldings() << QString();
        // With several boards and none numbered 9 the reading is refused, and the message gives
        // the count of boards.
        QTest::newRow("a typed board that no board of several has")
            << match << 9 << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: spil 9 findes ikke blandt de 3 spil"_s;
        // A record of a single board is used even though its number, 3 by qx| or 14 by ah|,
        // differs from the typed 9.
        QTest::newRow("one board is taken whatever board is typed")
            << u"qx|o3|md|4"_s + exampleLinDeal + u"|sv|o|ah|Board 14|"_s << 9 << exampleBoardAndHoldings()
            << QString();
        // What "export lin" writes for a deal without dealer and with an unknown hand reads back.
        QTest::newRow("md| with an empty hand and no dealer digit")
            << u"md|,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|ah|Board 14|"_s << -1
            << exampleBoardAndHoldings() << QString();
        QTest::newRow("no pn|: the pairs' names are emptied")
            << u"md|4"_s + exampleLinDeal + u"|sv|o|ah|Board 14|"_s << -1 << exampleBoardAndHoldings()
            << QString();
        // The nt| value runs to the next bar; sv and md have no bar after them and ah stands after
        // a blank, so none of them starts a key.
        QTest::newRow("a note with bars and key-like words between the pairs")
            << u"pn|Sofie,Vera,Niels,Ole|md|4"_s + exampleLinDeal
                + u"|nt|tak for sv, og md ah|pg||sv|o|ah|Board 14|"_s
            << -1
            << exampleBoardAndHoldings() + Assignments { { 35, u"Niels - Sofie"_s }, { 36, u"Ole - Vera"_s } }
            << QString();
    }

    void record()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, board);
        QFETCH(Assignments, expected);
        QFETCH(QString, message);
        // A negative board column stands for no typed board.
        compareReading(clipboard, board < 0 ? std::nullopt : std::optional<int>(board), expected, message);
    }
};

QTEST_GUILESS_MAIN(TestLin)
#include "tst_lin.moc"
