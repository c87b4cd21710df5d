// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games of a file, as the choice lists them, and a file's bytes as text.

#include "deal/gamefile.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

// Registered so that QList<BoardSummary> can be a test column.
Q_DECLARE_METATYPE(BoardSummary)

namespace vedholt::deal {
// QCOMPARE finds this through the namespace and prints a failing summary as its caption.
inline char *toString(const BoardSummary &summary)
{
    return QTest::toString(BoardCaption(summary));
}
} // namespace vedholt::deal

class TestGameFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boards_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<BoardSummary>>("boards");
        // North holds all thirteen spades; the same deal tag is put into each game that needs one.
        const QString deal = u"[Deal \"N:AKQJT98765432... - - -\"]\n"_s;
        // Board 2 has no Dealer or Vulnerable tag and takes Ø/NS from the cycle; board 17 falls on
        // the same place in the cycle as board 1 and gets dealer North. A "?" contract counts as
        // none, and a line of only \r still ends a game.
        QTest::newRow("three games, contract, dealer from the tags or the cycle")
            << u"[Board \"1\"]\n[Dealer \"S\"]\n[Vulnerable \"EW\"]\n"_s + deal + u"[Contract \"4H\"]\n\n"_s
                + u"[Board \"2\"]\n"_s + deal
                + u"[Contract \"?\"]\n\r\n[Board \"17\"]\n[Vulnerable \"All\"]\n"_s + deal
            << QList<BoardSummary> { { 1, u"S/ØV"_s, u"4H"_s }, { 2, u"Ø/NS"_s, QString() },
                   { 17, u"N/Alle"_s, QString() } };
        // Board 3 has no deal and the next game no board, so both are left out; board 4 takes West
        // and all vulnerable from the cycle.
        QTest::newRow("a game without deal or board is no choice")
            << u"[Board \"3\"]\n\n[Event \"x\"]\n"_s + deal + u"\n[Board \"4\"]\n"_s + deal
            << QList<BoardSummary> { { 4, u"V/Alle"_s, QString() } };
        // The second game repeats board 3; its Dealer "#" is ignored, so South comes from board
        // 3's cycle.
        QTest::newRow("'#' takes the board of the game before; on Dealer it is no value")
            << u"[Board \"3\"]\n[Dealer \"W\"]\n"_s + deal + u"\n[Board \"#\"]\n[Dealer \"#\"]\n"_s + deal
            << QList<BoardSummary> { { 3, u"V/ØV"_s, QString() }, { 3, u"S/ØV"_s, QString() } };
        // "##5" numbers every later game 5 until Board "7", which then carries on to the game
        // after it.
        QTest::newRow("'##' board for every later game until one gives its own")
            << u"[Board \"##5\"]\n"_s + deal + u"\n"_s + deal + u"\n[Board \"7\"]\n"_s + deal + u"\n"_s + deal
            << QList<BoardSummary> { { 5, u"N/NS"_s, QString() }, { 5, u"N/NS"_s, QString() },
                   { 7, u"S/Alle"_s, QString() }, { 7, u"S/Alle"_s, QString() } };
        QTest::newRow("games without the empty line between them")
            << u"[Board \"1\"]\n[Contract \"3NT\"]\n"_s + deal + u"[Board \"2\"]\n"_s + deal
            << QList<BoardSummary> { { 1, u"N/Ingen"_s, u"3NT"_s }, { 2, u"Ø/NS"_s, QString() } };
        // The first Contract is kept; the one after the deal is ignored.
        QTest::newRow("a tag repeated within a game is ignored") << u"[Board \"9\"]\n[Contract \"4S\"]\n"_s
                + deal + u"[Contract \"2H\"]\n"_s << QList<BoardSummary> { { 9, u"N/ØV"_s, u"4S"_s } };
        QTest::newRow("tags with blanks and tabs, several on a line")
            << u"[ Board\t\"6\" ] [ Dealer \"E\" ]\t"_s + deal
            << QList<BoardSummary> { { 6, u"Ø/ØV"_s, QString() } };
        // The % line is skipped, and the braced comment spans its empty line without ending the
        // game.
        QTest::newRow("a % line and a comment with an empty line inside a game")
            << u"[Board \"10\"]\n% written by hand\n{ a comment\n\nover an empty line }\n"_s + deal
            << QList<BoardSummary> { { 10, u"Ø/Alle"_s, QString() } };
        QTest::newRow("copied from a page's source")
            << u"[Board &quot;11&quot;]\n[Deal &quot;N:AKQJT98765432... - - -&quot;]\n"_s
            << QList<BoardSummary> { { 11, u"S/Ingen"_s, QString() } };
        // The dealer digit 1 gives South, while NS comes from board 2's cycle, as there is no sv|.
        QTest::newRow("a play record of one board")
            << u"md|1SAK,,,|ah|Board 2|"_s << QList<BoardSummary> { { 2, u"S/NS"_s, QString() } };
        // Boards take the number after qx|'s letter (o1, o2, c13); the second game has no dealer
        // digit or sv| and takes Ø/NS from board 2's cycle.
        QTest::newRow("a play record of three boards, numbered by ah| or qx|")
            << u"qx|o1|md|3SAK,,,|sv|n|ah|Board 1|mb|1S|qx|o2|md|SAK,,,|qx|c13|md|1SAK,,,|sv|b|"_s
            << QList<BoardSummary> { { 1, u"N/NS"_s, QString() }, { 2, u"Ø/NS"_s, QString() },
                   { 13, u"S/Alle"_s, QString() } };
        QTest::newRow("no file form") << u"Kære Ole\nspil 2 var flot\n"_s << QList<BoardSummary> {};
    }

    void boards()
    {
        QFETCH(QString, text);
        QFETCH(QList<BoardSummary>, boards);
        QCOMPARE(BoardsInFile(text), boards);
    }

    void caption()
    {
        // Parts are joined by three blanks; an empty contract is left out along with its blanks.
        QCOMPARE(BoardCaption({ 7, u"S/Alle"_s, u"4HX"_s }), u"Spil 7   S/Alle   4HX"_s);
        QCOMPARE(BoardCaption({ 2, u"Ø/NS"_s, QString() }), u"Spil 2   Ø/NS"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameFile)
#include "tst_gamefile.moc"
