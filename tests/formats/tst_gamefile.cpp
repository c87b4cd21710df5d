// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games of a file, as the choice lists them, and the one chosen read as listed.

#include "formats/dealforms.h"
#include "formats/gamefile.h"

#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

namespace {

// A game as the list numbers it: board, dealer and vulnerability, contract.
struct Numbered
{
    std::optional<int> board;
    QString dealerVulnerability;
    QString contract;

    friend bool operator==(const Numbered &, const Numbered &) = default;
};

QList<Numbered> numbered(const QList<BoardSummary> &boards)
{
    QList<Numbered> games;
    for (const BoardSummary &board : boards)
        games.append({ board.board, board.dealerVulnerability, board.contract });
    return games;
}

const QString exampleDeal
    = u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"_s;

// A play record of board 2 whose first player's name holds a deal tag of the portable notation.
const QString recordWithDealTag = u"pn|[Deal \"N:AKQJT98765432... - - -\"],Bo,Cy,Di|md|1SAK,,,|ah|Board 2|"_s;

} // namespace

Q_DECLARE_METATYPE(Numbered)

namespace {
char *toString(const Numbered &game)
{
    return QTest::toString(u"%1 %2 %3"_s.arg(
        game.board ? QString::number(*game.board) : u"?"_s, game.dealerVulnerability, game.contract));
}
} // namespace

class TestGameFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boards_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Numbered>>("boards");
        const QString deal = u"[Deal \"N:AKQJT98765432... - - -\"]\n"_s;
        QTest::newRow("three games, contract, dealer from the tags or the cycle")
            << u"[Board \"1\"]\n[Dealer \"S\"]\n[Vulnerable \"EW\"]\n"_s + deal + u"[Contract \"4H\"]\n\n"_s
                + u"[Board \"2\"]\n"_s + deal
                + u"[Contract \"?\"]\n\r\n[Board \"17\"]\n[Vulnerable \"All\"]\n"_s + deal
            << QList<Numbered> { { 1, u"S/ØV"_s, u"4H"_s }, { 2, u"Ø/NS"_s, QString() },
                   { 17, u"N/Alle"_s, QString() } };
        QTest::newRow("a game without a deal is no choice, one without a board is")
            << u"[Board \"3\"]\n\n[Event \"x\"]\n"_s + deal + u"\n[Board \"4\"]\n"_s + deal
            << QList<Numbered> { { std::nullopt, QString(), QString() }, { 4, u"V/Alle"_s, QString() } };
        QTest::newRow("'#' takes the board of the game before; on Dealer it is no value")
            << u"[Board \"3\"]\n[Dealer \"W\"]\n"_s + deal + u"\n[Board \"#\"]\n[Dealer \"#\"]\n"_s + deal
            << QList<Numbered> { { 3, u"V/ØV"_s, QString() }, { 3, u"S/ØV"_s, QString() } };
        QTest::newRow("'##' board for every later game until one gives its own")
            << u"[Board \"##5\"]\n"_s + deal + u"\n"_s + deal + u"\n[Board \"7\"]\n"_s + deal + u"\n"_s + deal
            << QList<Numbered> { { 5, u"N/NS"_s, QString() }, { 5, u"N/NS"_s, QString() },
                   { 7, u"S/Alle"_s, QString() }, { 7, u"S/Alle"_s, QString() } };
        QTest::newRow("games without the empty line between them")
            << u"[Board \"1\"]\n[Contract \"3NT\"]\n"_s + deal + u"[Board \"2\"]\n"_s + deal
            << QList<Numbered> { { 1, u"N/Ingen"_s, u"3NT"_s }, { 2, u"Ø/NS"_s, QString() } };
        QTest::newRow("a tag repeated within a game is ignored") << u"[Board \"9\"]\n[Contract \"4S\"]\n"_s
                + deal + u"[Contract \"2H\"]\n"_s << QList<Numbered> { { 9, u"N/ØV"_s, u"4S"_s } };
        QTest::newRow("tags with blanks and tabs, several on a line")
            << u"[ Board\t\"6\" ] [ Dealer \"E\" ]\t"_s + deal
            << QList<Numbered> { { 6, u"Ø/ØV"_s, QString() } };
        QTest::newRow("a % line and a comment with an empty line inside a game")
            << u"[Board \"10\"]\n% written by hand\n{ a comment\n\nover an empty line }\n"_s + deal
            << QList<Numbered> { { 10, u"Ø/Alle"_s, QString() } };
        QTest::newRow("copied from a page's source")
            << u"[Board &quot;11&quot;]\n[Deal &quot;N:AKQJT98765432... - - -&quot;]\n"_s
            << QList<Numbered> { { 11, u"S/Ingen"_s, QString() } };
        QTest::newRow("a play record of one board")
            << u"md|1SAK,,,|ah|Board 2|"_s << QList<Numbered> { { 2, u"S/NS"_s, QString() } };
        QTest::newRow("a play record of three boards, numbered by ah| or qx|")
            << u"qx|o1|md|3SAK,,,|sv|n|ah|Board 1|mb|1S|qx|o2|md|SAK,,,|qx|c13|md|1SAK,,,|sv|b|"_s
            << QList<Numbered> { { 1, u"N/NS"_s, QString() }, { 2, u"Ø/NS"_s, QString() },
                   { 13, u"S/Alle"_s, QString() } };
        // starting with a key of the play record, it is one, whatever its values hold
        QTest::newRow("a play record whose player's name holds a PBN deal tag")
            << recordWithDealTag << QList<Numbered> { { 2, u"S/NS"_s, QString() } };
        QTest::newRow("no file form") << u"Kære Ole\nspil 2 var flot\n"_s << QList<Numbered> {};
    }

    void boards()
    {
        QFETCH(QString, text);
        QFETCH(QList<Numbered>, boards);
        QCOMPARE(numbered(BoardsInFile(text)), boards);
    }

    // Enough of each deal to recognise it: every hand's high-card points, North's and South's hands.
    void hands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("points"); // N, Ø, S, V; -1 for a hand unknown
        QTest::addColumn<QString>("north");
        QTest::addColumn<QString>("south");
        QTest::newRow("a whole deal") << exampleDeal << QList<int> { 12, 12, 6, 10 }
                                      << u"♠KD5 ♥E843 ♦T72 ♣K96"_s << u"♠E62 ♥975 ♦B864 ♣BT2"_s;
        QTest::newRow("a void, and hands unknown") << u"[Deal \"W:AKQJT98765432... - - -\"]\n"_s
                                                   << QList<int> { -1, -1, -1, 10 } << QString() << QString();
        // a play record gives South, West, North, East
        QTest::newRow("a play record, West's and East's hands left out")
            << u"md|3SAKQHAKQDAKQCAKQJ,,S2H2D2C2,|"_s << QList<int> { 0, -1, 37, -1 } << u"♠2 ♥2 ♦2 ♣2"_s
            << u"♠EKD ♥EKD ♦EKD ♣EKDB"_s;
    }

    void hands()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, points);
        QFETCH(QString, north);
        QFETCH(QString, south);
        const QList<BoardSummary> boards = BoardsInFile(text);
        QCOMPARE(boards.size(), 1);
        const BoardSummary &summary = boards.front();
        QList<int> read;
        for (const std::optional<int> &hand : summary.points)
            read << hand.value_or(-1);
        QCOMPARE(read, points);
        QCOMPARE(summary.north, north);
        QCOMPARE(summary.south, south);
    }

    // The lines of the choice, in columns that line up.
    void captions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("captions");
        const QString second = u"[Deal \"N:AKQJT98765432... - - -\"]\n"_s;
        QTest::newRow("two boards, one with a contract")
            << u"[Board \"14\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n[Contract \"3NT\"]\n"_s + exampleDeal
                + u"\n[Board \"2\"]\n"_s + second
            << QStringList {
                   u"Spil 14  Ø/Ingen  3NT  N ♠KD5 ♥E843 ♦T72 ♣K96     S ♠E62 ♥975 ♦B864 ♣BT2  hp N 12 Ø 12 S  6 V 10"_s,
                   u"Spil 2   Ø/NS          N ♠EKDBT98765432 ♥- ♦- ♣-  S ?                     hp N 10 Ø  ? S  ? V  ?"_s,
               };
        QTest::newRow("no contract anywhere: no column for it; no number")
            << second + u"\n[Board \"3\"]\n"_s + second
            << QStringList {
                   u"Spil ?        N ♠EKDBT98765432 ♥- ♦- ♣-  S ?  hp N 10 Ø  ? S  ? V  ?"_s,
                   u"Spil 3  S/ØV  N ♠EKDBT98765432 ♥- ♦- ♣-  S ?  hp N 10 Ø  ? S  ? V  ?"_s,
               };
    }

    void captions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, captions);
        QCOMPARE(BoardCaptions(BoardsInFile(text)), captions);
    }

    // The game chosen is read as it was listed, also when another game has the same board number
    // (the open and the closed room of a match).
    void chosenGameReadAsListed()
    {
        const QString record = u"pn|Ann,Bo,Cy,Di,Eva,Finn,Gro,Hans|qx|o1|md|3SAK,,,|qx|c1|md|3SAK,,,|"_s;
        const QList<BoardSummary> boards = BoardsInFile(record);
        QCOMPARE(boards.size(), 2);
        QCOMPARE(boards[0].board, boards[1].board);
        const FileGameReading game = GameInFile(record, 1);
        QCOMPARE(game.source, DealSource::Lin);
        const ClipboardDealReading closed = ReadFileGame(game.game, game.source);
        QVERIFY(!closed.message());
        // the closed room's players: the second four names, South West North East
        const auto names = std::find_if(closed.fields.begin(), closed.fields.end(),
            [](const FieldAssignment &field) { return field.edit == 35; });
        QVERIFY(names != closed.fields.end());
        QCOMPARE(names->text, u"Gro - Eva"_s);
        // a text that starts as a play record is read as one, as it was listed
        QCOMPARE(GameInFile(recordWithDealTag, 0).source, DealSource::Lin);
        const ClipboardDealReading twice
            = ReadFileGame(GameInFile(u"[Deal \"N:AKQ... A... - -\"]"_s, 0).game, DealSource::Pbn);
        QCOMPARE(twice.message(), u"Spillet på clipboardet kan ikke bruges: ♠E står to gange"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameFile)
#include "tst_gamefile.moc"
