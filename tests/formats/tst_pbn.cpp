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
// Board column value for rows with no typed board; read() passes it on as std::nullopt.
constexpr int NoBoard = -1;

// Builds one PBN game: a Board tag, then any tags in more, then a Deal tag, each on its own line
// ended by a bare line feed.
QString game(const QString &board, const QString &deal, const QString &more = QString())
{
    return u"[Board \""_s + board + u"\"]\n"_s + more + u"[Deal \""_s + deal + u"\"]\n"_s;
}

} // namespace

// Data-driven checks of reading PBN games and bare deal strings from the clipboard; read_data and
// importFormat_data share the same four columns, so one read() serves both.
class TestPbn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("board");
        QTest::addColumn<Assignments>("expected");
        QTest::addColumn<QString>("message");

        // Site and Scoring give no field; the date, year first in PBN, comes back day first with
        // dots, and the four players become the pairs North - South and East - West.
        QTest::newRow("every tag the deal page has a field for")
            << u"[Event \"Klubaften\"]\r\n[Site \"Vedholt\"]\r\n[Date \"2026.11.21\"]\r\n[Board \"14\"]\r\n"
               "[West \"Vera\"]\r\n[North \"Niels\"]\r\n[East \"Ole\"]\r\n[South \"Sofie\"]\r\n"
               "[Dealer \"E\"]\r\n[Vulnerable \"None\"]\r\n[Deal \""_s
                + examplePbnDeal + u"\"]\r\n[Scoring \"IMP\"]\r\n"_s
            << NoBoard
            << exampleBoardAndHoldings()
                + Assignments { { 33, u"21.11.2026"_s }, { 34, u"Klubaften"_s }, { 35, u"Niels - Sofie"_s },
                      { 36, u"Ole - Vera"_s } }
            << QString();
        // The hands go clockwise from the seat before the colon: West, North, East, South.
        QTest::newRow("deal string starting at West, lower-case ranks and 10")
            << u"[Deal \"w:jt94..ak53.q8543 kq5.a843.1072.k96 873.kqjt62.q9.a7 a62.975.j864.j102\"]"_s
            << NoBoard << exampleHoldings() << QString();
        // Tabs and runs of blanks separate the hands as a single blank does.
        QTest::newRow("hands apart by tabs and several blanks")
            << u"[Deal \"N:KQ5.A843.T72.K96\t873.KQJT62.Q9.A7   A62.975.J864.JT2 \tJT94..AK53.Q8543\"]"_s
            << NoBoard << exampleHoldings() << QString();
        QString manyGames;
        // Boards 1 to 1999 each give North all thirteen spades, so only board 2000 holds the
        // example deal.
        for (int board = 1; board < 2000; ++board)
            manyGames += game(QString::number(board), u"N:AKQJT98765432... - - -"_s) + u"\r\n"_s;
        // 2000 is a multiple of 16, so board 2000 takes board 16's place in the cycle: West deals
        // and East-West are vulnerable, "V/ØV".
        QTest::newRow("the last of 2000 games")
            << manyGames + game(u"2000"_s, examplePbnDeal) << 2000
            << Assignments { { 37, u"2000"_s }, { 38, u"V/ØV"_s } } + exampleHoldings() << QString();
        // Board 7 in the 16-board cycle has South dealing and both sides vulnerable.
        QTest::newRow("board without dealer or vulnerability takes them from the cycle")
            << game(u"7"_s, examplePbnDeal) << NoBoard
            << Assignments { { 37, u"7"_s }, { 38, u"S/Alle"_s } } + exampleHoldings() << QString();
        // The given dealer replaces South, but the vulnerability still comes from board 7.
        QTest::newRow("dealer given, vulnerability from the cycle")
            << game(u"7"_s, examplePbnDeal, u"[Dealer \"N\"]\n"_s) << NoBoard
            << Assignments { { 37, u"7"_s }, { 38, u"N/Alle"_s } } + exampleHoldings() << QString();
        // With no Board tag there is no board to assign, only dealer and vulnerability.
        QTest::newRow("dealer and vulnerability without a board")
            << u"[Dealer \"W\"]\n[Vulnerable \"All\"]\n[Deal \""_s + examplePbnDeal + u"\"]"_s << NoBoard
            << Assignments { { 38, u"V/Alle"_s } } + exampleHoldings() << QString();
        QTest::newRow("typed board picks its game") << game(u"1"_s, u"N:AKQJT98765432... - - -"_s) + u"\n"_s
                + game(u"14"_s, examplePbnDeal) + u"\n"_s + game(u"15"_s, u"N:- AKQJT98765432... - -"_s)
                                                    << 14 << exampleBoardAndHoldings() << QString();
        // The first game has only an Event tag and no deal, so the next game is taken.
        QTest::newRow("no typed board takes the first game with a deal")
            << u"[Event \"Uden spil\"]\n\n"_s + game(u"14"_s, examplePbnDeal) + u"\n"_s
                + game(u"15"_s, u"N:AKQJT98765432... - - -"_s)
            << NoBoard << exampleBoardAndHoldings() << QString();
        // With several games and none numbered 9 the reading is refused, and the message gives the
        // count of games.
        QTest::newRow("a typed board that no game of several has")
            << game(u"1"_s, examplePbnDeal) + u"\n"_s + game(u"2"_s, examplePbnDeal) << 9 << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: spil 9 findes ikke blandt de 2 spil"_s;
        QTest::newRow("a typed board that the only game lacks: that game")
            << game(u"14"_s, examplePbnDeal) << 9 << exampleBoardAndHoldings() << QString();
        // The two unknown hands, East and South, come back as unknownHand assignments, and West's
        // empty heart suit is written "-".
        QTest::newRow("unknown hands empty their fields, others as given")
            << u"[Deal \"N:KQ5.A843.T72.K96 - - JT94..AK53.Q8543\"]"_s << NoBoard
            << Assignments { { 17, u"KD5"_s }, { 18, u"E843"_s }, { 19, u"T72"_s }, { 20, u"K96"_s },
                   { 21, u"BT94"_s }, { 22, u"-"_s }, { 23, u"EK53"_s }, { 24, u"D8543"_s } }
                + unknownHand(25) + unknownHand(29)
            << QString();
        // "?" and empty values count as not given: the board, the partial date, North and the
        // dealer give nothing, and South alone makes up the North-South pair.
        QTest::newRow("question marks and empty values leave their fields")
            << u"[Event \"?\"]\n[Date \"2026.??.21\"]\n[Board \"?\"]\n[North \"\"]\n[South \"Sofie\"]\n"
               "[Dealer \"?\"]\n[Deal \""_s
                + examplePbnDeal + u"\"]"_s
            << NoBoard << exampleHoldings() + Assignments { { 35, u"Sofie"_s } } << QString();
        // The % line, the ; comment to the line's end and the braced comment over several lines
        // each hold a Deal tag that is passed over; the escaped quotes in Event are undone.
        QTest::newRow("comments, directives, escaped quotes and an auction pass by")
            << u"% PBN 2.1\n; a line comment [Deal \"N:- - - -\"]\n{ a comment\n\n[Deal \"N:AKQJT98765432... "
               u"- - -\"] }\n"
               "[Event \"Klub \\\"Esset\\\"\"]\n[Deal \""_s
                + examplePbnDeal + u"\"]\n[Auction \"E\"]\n1H Pass 2H Pass\n"_s
            << NoBoard << exampleHoldings() + Assignments { { 34, u"Klub \"Esset\""_s } } << QString();
        // An Event value without quotes, a tag without a name and a Board tag missing its closing
        // bracket are all skipped, so only the holdings remain.
        QTest::newRow("malformed tags are passed over")
            << u"[Event Klubaften]\n[ \"x\"]\n[Board \"14\" \n[Deal \""_s + examplePbnDeal + u"\"]"_s
            << NoBoard << exampleHoldings() << QString();
        // The mark without a whole tag pair is no deal in this form: the text is read line by line.
        QTest::newRow("unclosed quote is read as copied text")
            << u"[Deal \"N:KQ5.A843\n"_s << NoBoard << Assignments { { 37, u"[DEAL \"N:KQ5.A843"_s } }
            << QString();
        // The tag pair is whole here, so a deal string without its first seat and colon is refused
        // rather than read line by line.
        QTest::newRow("deal string without its first seat")
            << u"[Deal \"KQ5.A843.T72.K96 - - -\"]"_s << NoBoard << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: PBN-spillets Deal-tag kan ikke læses"_s;
        // East's hand has three suits; the message names the seat in Danish.
        QTest::newRow("hand without four suits")
            << u"[Deal \"E:KQ5.A843.T72 - - -\"]"_s << NoBoard << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: hånden hos Øst har ikke fire farver"_s;
        QTest::newRow("a card twice") << u"[Deal \"N:AKQ... A... - -\"]"_s << NoBoard << Assignments()
                                      << u"Spillet på clipboardet kan ikke bruges: ♠E står to gange"_s;
        // Sixty spade twos are reported as the first repeated card.
        QTest::newRow("a hand of 60 cards")
            << u"[Deal \"N:"_s + QString(60, u'2') + u"... - - -\"]"_s << NoBoard << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: ♠2 står to gange"_s;
    }

    // The import format as result files and the reference files use it; each row one rule.
    void importFormat_data()
    {
        // The same four columns as read_data, so importFormat() can run read().
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("board");
        QTest::addColumn<Assignments>("expected");
        QTest::addColumn<QString>("message");

        // North's thirteen spades, the deal of every board that is not wanted.
        const QString other = u"N:AKQJT98765432... - - -"_s;
        const Assignments board14 = exampleBoardAndHoldings();
        // The Event tag before board 1 belongs to that game; board 2 has none, so board 14's "#"
        // takes board 1's value, from the nearest earlier game that has one.
        QTest::newRow("# takes the event of the nearest earlier game that has one")
            << u"[Event \"Klubaften\"]\n"_s + game(u"1"_s, other) + u"\n"_s + game(u"2"_s, other) + u"\n"_s
                + game(u"14"_s, examplePbnDeal, u"[Event \"#\"]\n"_s)
            << 14 << board14 + Assignments { { 34, u"Klubaften"_s } } << QString();
        // Board 2's "#" resolves to board 1's value, and board 14's "#" takes that resolved value,
        // not the "#" written in board 2.
        QTest::newRow("# after # goes back to the value itself")
            << u"[Event \"Klubaften\"]\n"_s + game(u"1"_s, other) + u"\n[Event \"#\"]\n"_s
                + game(u"2"_s, other) + u"\n"_s + game(u"14"_s, examplePbnDeal, u"[Event \"#\"]\n"_s)
            << 14 << board14 + Assignments { { 34, u"Klubaften"_s } } << QString();
        // With no earlier game, "#" in Event and North gives no event and no names.
        QTest::newRow("# with no earlier value is unknown")
            << game(u"14"_s, examplePbnDeal, u"[Event \"#\"]\n[North \"#\"]\n"_s) << 14 << board14
            << QString();
        // A date header for the whole file, redefined half-way for the next day's boards.
        const QString twoDays = u"[Date \"##2026.11.21\"]\n"_s + game(u"1"_s, other) + u"\n"_s
            + game(u"2"_s, other) + u"\n[Date \"2026.11.22\"]\n"_s + game(u"3"_s, other) + u"\n"_s
            + game(u"14"_s, examplePbnDeal);
        // Typed board 2 comes before the redefinition and takes the "##" date; board 2 has East
        // dealing and North-South vulnerable, "Ø/NS".
        QTest::newRow("## date header holds for the later games")
            << twoDays << 2
            << Assignments { { 37, u"2"_s }, { 38, u"Ø/NS"_s }, { 17, u"EKDBT98765432"_s }, { 18, u"-"_s },
                   { 19, u"-"_s }, { 20, u"-"_s } }
                + unknownHand(21) + unknownHand(25) + unknownHand(29)
                + Assignments { { 33, u"21.11.2026"_s } }
            << QString();
        // Board 14 follows the Date tag given with board 3, so that later date holds for it.
        QTest::newRow("## date header redefined half-way")
            << twoDays << 14 << board14 + Assignments { { 33, u"22.11.2026"_s } } << QString();
        // "#" is not looked up for Dealer and Vulnerable, so board 7's cycle gives "S/Alle".
        QTest::newRow("# on Dealer and Vulnerable is no value")
            << game(u"7"_s, examplePbnDeal, u"[Dealer \"#\"]\n[Vulnerable \"#\"]\n"_s) << NoBoard
            << Assignments { { 37, u"7"_s }, { 38, u"S/Alle"_s } } + exampleHoldings() << QString();
        // The second Deal tag in board 14's game is passed over, and the Board tag after it starts
        // another game.
        QTest::newRow("a repeated Deal tag in a game is ignored")
            << game(u"14"_s, examplePbnDeal) + u"[Deal \""_s + other + u"\"]\n[Board \"15\"]\n"_s << NoBoard
            << board14 << QString();
        // Board 14 gets the event, so the Event tag after board 1's deal opens board 14's game
        // even without an empty line between.
        QTest::newRow("two games without an empty line between them")
            << u"[Event \"Klubaften\"]\n"_s + game(u"1"_s, other) + u"[Event \"Klubaften\"]\n"_s
                + game(u"14"_s, examplePbnDeal)
            << 14 << board14 + Assignments { { 34, u"Klubaften"_s } } << QString();
        // Board 14's tag after board 1's deal begins a new game, so typed 14 still finds its own
        // deal.
        QTest::newRow("a repeated Board tag after the deal starts the next game")
            << game(u"1"_s, other) + game(u"14"_s, examplePbnDeal) << 14 << board14 << QString();
        // A directive, a ; comment and a braced comment with an empty line inside do not end board
        // 14's game before its deal.
        QTest::newRow("% line and comments inside a game do not end it")
            << u"[Board \"14\"]\n% a directive\n; a comment\n{ a comment\n\nof two paragraphs }\n[Deal \""_s
                + examplePbnDeal + u"\"]\n\n"_s + game(u"1"_s, other)
            << 14 << board14 << QString();
        // Blanks and tabs may stand inside the brackets and around the name, several tags may
        // share a line, and the escapes for backslash and quote are undone.
        QTest::newRow("tag with tabs and blanks, several on a line, escapes")
            << u" [\tEvent\t \"Klub \\\\ \\\"Esset\\\"\"\t]  [ Board  \"14\" ]\r\n[ Deal  \""_s
                + examplePbnDeal + u"\" ]\r\n"_s
            << NoBoard << board14 + Assignments { { 34, u"Klub \\ \"Esset\""_s } } << QString();
        // Named and numeric entities, decimal or hex, are decoded, so a page's source wrapped in
        // <pre> reads as PBN.
        QTest::newRow("a page's source with &quot; and the like")
            << u"<pre>[Event &quot;R&amp;D &lt;1&gt; &#198;&#xF8;&quot;]\n[Deal &quot;"_s + examplePbnDeal
                + u"&quot;]</pre>"_s
            << NoBoard << exampleHoldings() + Assignments { { 34, u"R&D <1> Æø"_s } } << QString();
        // "-" names nobody, so North-South get no pair and East-West only East's name.
        QTest::newRow("- for a player is nobody")
            << game(u"14"_s, examplePbnDeal, u"[North \"-\"]\n[South \"-\"]\n[East \"Ole\"]\n"_s) << NoBoard
            << board14 + Assignments { { 36, u"Ole"_s } } << QString();
        // A deal string alone, with blanks around and no tag, is read as the Deal value.
        QTest::newRow("bare deal string, blanks around")
            << u"  "_s + examplePbnDeal + u" \r\n"_s << NoBoard << exampleHoldings() << QString();
        // Three known hands and one "-" give the whole example deal, so the fourth hand comes back
        // as the thirteen cards left.
        QTest::newRow("bare deal string from West with an unknown hand")
            << u"W:JT94..AK53.Q8543 KQ5.A843.T72.K96 - A62.975.J864.JT2"_s << NoBoard << exampleHoldings()
            << QString();
        // Each hand follows its lower-case seat letter, all on one line with a trailing blank.
        QTest::newRow("dealer's printoneline")
            << u"n KQ5.A843.T72.K96 e 873.KQJT62.Q9.A7 s A62.975.J864.JT2 w JT94..AK53.Q8543 \n"_s << NoBoard
            << exampleHoldings() << QString();
        QTest::newRow("dealer's printcompact")
            << u"n KQ5.A843.T72.K96\ne 873.KQJT62.Q9.A7\ns A62.975.J864.JT2\nw JT94..AK53.Q8543\n"_s
            << NoBoard << exampleHoldings() << QString();
        // A bare deal string goes through the same card check as a Deal tag.
        QTest::newRow("bare deal string with a card twice")
            << u"N:AKQ... A... - -"_s << NoBoard << Assignments()
            << u"Spillet på clipboardet kan ikke bruges: ♠E står to gange"_s;
        // Words after a seat and a colon are no deal string: the text is read line by line.
        QTest::newRow("a colon after a seat letter in prose is copied text")
            << u"N: se spillet"_s << NoBoard << Assignments { { 37, u"N: SE SPILLET"_s } } << QString();
    }

    // Its rows carry read_data's columns, so read() fetches them unchanged.
    void importFormat() { read(); }

    void read()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, board);
        QFETCH(Assignments, expected);
        QFETCH(QString, message);
        // NoBoard becomes no typed board; any other value is the board the user typed.
        compareReading(
            clipboard, board == NoBoard ? std::nullopt : std::optional<int>(board), expected, message);
    }
};

QTEST_GUILESS_MAIN(TestPbn)
#include "tst_pbn.moc"
