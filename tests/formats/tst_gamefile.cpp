// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games of a file, as the choice lists them, and the one chosen read as listed.

#include "formats/codes.h"
#include "formats/dealforms.h"
#include "formats/gamefile.h"
#include "text/articlefile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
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

// Board 1 as a play record gives it: South, West, North, East, South the dealer.
const QString exampleRecordDeal
    = u"md|1SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|ah|Board 1|"_s;

// A real file's text as the editor reads it, or nothing when it is not on this machine.
std::optional<QString> realFile(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return vedholt::text::DecodeArticle(in.readAll()).text;
}

// A play record's rs| result ("3NNx-1": level, strain, declarer, doubling, tricks over or under) as
// the choice writes it ("3UTDN -1").
QString writtenResult(const QString &result)
{
    static const QRegularExpression form(
        u"^([1-7][SHDCN])([NESW])(x{0,2})([=+-]\\d*)$"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(result);
    if (!match.hasMatch())
        return u"(no result: %1)"_s.arg(result);
    const auto contract = ReadContractCode(QString(match.captured(1) + match.captured(3)));
    const Vocabulary &words = Words();
    return words.bid(contract->level, contract->strain, contract->doubled)
        + words.seatLetter(Seats[static_cast<std::size_t>(SeatCodes.indexOf(match.captured(2)))]) + u' '
        + match.captured(4);
}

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
            << QList<Numbered> { { 1, u"S/ØV"_s, u"4♥"_s }, { 2, u"Ø/NS"_s, QString() },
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
            << QList<Numbered> { { 1, u"N/Ingen"_s, u"3UT"_s }, { 2, u"Ø/NS"_s, QString() } };
        QTest::newRow("a tag repeated within a game is ignored") << u"[Board \"9\"]\n[Contract \"4S\"]\n"_s
                + deal + u"[Contract \"2H\"]\n"_s << QList<Numbered> { { 9, u"N/ØV"_s, u"4♠"_s } };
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
                   u"Spil 14  Ø/Ingen  3UT  N ♠KD5 ♥E843 ♦T72 ♣K96     S ♠E62 ♥975 ♦B864 ♣BT2  hp N 12 Ø 12 S  6 V 10"_s,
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

    // What tells two games of one board apart: the room and table, the contract with its declarer and
    // result in the diagrams' words, the players.
    void apart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("players");
        const QString deal = exampleDeal;
        QTest::newRow("made exactly") << u"[Contract \"4H\"][Declarer \"N\"][Result \"10\"]"_s + deal
                                      << QString() << u"4♥N ="_s << QString();
        QTest::newRow("no trumps with an overtrick, lower case")
            << u"[Contract \"3nt\"][Declarer \"S\"][Result \"10\"]"_s + deal << QString() << u"3UTS +1"_s
            << QString();
        QTest::newRow("doubled, two down, East declares")
            << u"[Contract \"4SX\"][Declarer \"E\"][Result \"8\"]"_s + deal << QString() << u"4♠DØ -2"_s
            << QString();
        QTest::newRow("redoubled, West") << u"[Contract \"2HXX\"][Declarer \"W\"][Result \"8\"]"_s + deal
                                         << QString() << u"2♥RDV ="_s << QString();
        // vulnerable one down is 100; a file that gives the score alone
        QTest::newRow("tricks from North-South's score")
            << u"[Vulnerable \"NS\"][Contract \"4S\"][Declarer \"S\"][Score \"NS -100\"]"_s + deal
            << QString() << u"4♠S -1"_s << QString();
        // 4♥ vulnerable just made is 620 to East-West
        QTest::newRow("tricks from East-West's score")
            << u"[Vulnerable \"EW\"][Contract \"4H\"][Declarer \"E\"][Score \"EW 620\"]"_s + deal << QString()
            << u"4♥Ø ="_s << QString();
        QTest::newRow("a score no tricks give is no result")
            << u"[Vulnerable \"None\"][Contract \"4H\"][Declarer \"E\"][Score \"EW 625\"]"_s + deal
            << QString() << u"4♥Ø"_s << QString();
        QTest::newRow("fourteen tricks are no result")
            << u"[Contract \"4H\"][Declarer \"N\"][Result \"14\"]"_s + deal << QString() << u"4♥N"_s
            << QString();
        QTest::newRow("no declarer") << u"[Contract \"4H\"][Result \"10\"]"_s + deal << QString() << u"4♥ ="_s
                                     << QString();
        QTest::newRow("passed out") << u"[Contract \"Pass\"][Declarer \"\"][Result \"\"]"_s + deal
                                    << QString() << u"pas"_s << QString();
        QTest::newRow("passed out as AP")
            << u"[Contract \"AP\"]"_s + deal << QString() << u"pas"_s << QString();
        QTest::newRow("no contract the forms know")
            << u"[Contract \"4Z\"][Declarer \"N\"]"_s + deal << QString() << QString() << QString();
        QTest::newRow("the rooms of a match in the editor's words")
            << u"[Room \"Open\"][Table \"3\"]"_s + deal << u"Åbent rum, bord 3"_s << QString() << QString();
        QTest::newRow("the closed room")
            << u"[Room \"closed\"]"_s + deal << u"Lukket rum"_s << QString() << QString();
        QTest::newRow("a room of the file's own")
            << u"[Room \"Salon\"]"_s + deal << u"Salon"_s << QString() << QString();
        QTest::newRow("four players by pair")
            << u"[North \"Ann\"][East \"Cy\"][South \"Bo\"][West \"Di\"]"_s + deal << QString() << QString()
            << u"NS Ann - Bo  ØV Cy - Di"_s;
        QTest::newRow("one player named, nobody is '-'")
            << u"[North \"Ann\"][East \"-\"]"_s + deal << QString() << QString() << u"NS Ann - ?"_s;
        // 1NT by South, the claim the tricks declarer takes in all
        QTest::newRow("play record: auction and claim")
            << exampleRecordDeal + u"mb|1N|mb|p|mb|p|mb|p|mc|8|"_s << QString() << u"1UTS +1"_s << QString();
        QTest::newRow("play record: a claim the play cannot have is no result")
            << exampleRecordDeal + u"mb|1N|mb|p|mb|p|mb|p|pc|SJ|pc|SK|pc|S2|pc|S3|mc|13|"_s << QString()
            << u"1UTS"_s << QString();
        QTest::newRow("play record: doubled, no play")
            << exampleRecordDeal + u"mb|1N|mb|d|mb|p|mb|p|mb|p|"_s << QString() << u"1UTDS"_s << QString();
        QTest::newRow("play record: passed out")
            << exampleRecordDeal + u"mb|p|mb|p|mb|p|mb|p|"_s << QString() << u"pas"_s << QString();
        QTest::newRow("play record: the auction not ended")
            << exampleRecordDeal + u"mb|1N|mb|p|"_s << QString() << QString() << QString();
        // South, West, North, East: the second four names are the closed room's
        QTest::newRow("play record: the closed room's players")
            << u"pn|Ann,Bo,Cy,Di,Eva,Finn,Gro,Hans|qx|c1|"_s + exampleRecordDeal << u"Lukket rum"_s
            << QString() << u"NS Gro - Eva  ØV Hans - Finn"_s;
    }

    void apart()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(QString, contract);
        QFETCH(QString, players);
        const QList<BoardSummary> boards = BoardsInFile(text);
        QCOMPARE(boards.size(), 1);
        QCOMPARE(boards.front().room, room);
        QCOMPARE(boards.front().contract, contract);
        QCOMPARE(boards.front().players, players);
    }

    // The lines of a match's two rooms line up, and tell the rooms apart.
    void captionsOfTwoRooms()
    {
        const QString record = u"pn|Ann,Bo,Cy,Di,Eva,Finn,Gro,Hans|qx|o1|"_s + exampleRecordDeal
            + u"mb|1N|mb|p|mb|p|mb|p|mc|8|qx|c1|"_s + exampleRecordDeal + u"mb|p|mb|p|mb|p|mb|p|"_s;
        QCOMPARE(BoardCaptions(BoardsInFile(record)),
            (QStringList {
                u"Spil 1  S/Ingen  Åbent rum   1UTS +1  N ♠KD5 ♥E843 ♦T72 ♣K96  S ♠E62 ♥975 ♦B864 ♣BT2  hp N 12 Ø 12 S  6 V 10  NS Cy - Ann  ØV Di - Bo"_s,
                u"Spil 1  S/Ingen  Lukket rum  pas      N ♠KD5 ♥E843 ♦T72 ♣K96  S ♠E62 ♥975 ♦B864 ♣BT2  hp N 12 Ø 12 S  6 V 10  NS Gro - Eva  ØV Hans - Finn"_s,
            }));
    }

    // Real files of scoring programs and match records: no two of their lines alike, though boards
    // were played at many tables.
    void realFilesTellGamesApart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("games");
        const QString sessions = QStringLiteral(VEDHOLT_SESSION_FILES) + u'/';
        const QString records = QStringLiteral(VEDHOLT_TENACE_EXAMPLES) + u'/';
        QTest::newRow("online teams, ten tables a board") << sessions + u"realbridge_example2.pbn"_s << 299;
        QTest::newRow("pairs session of a Nordic scorer") << sessions + u"fi_sm2.pbn"_s << 39;
        QTest::newRow("pairs session of a French scorer") << sessions + u"mcf_open2dn1_s1.pbn"_s << 30;
        QTest::newRow("a match's two rooms") << records + u"2007_Spingold_Final.First_Quarter.lin"_s << 32;
        QTest::newRow("a table's boards") << records + u"01-26-08-3.lin"_s << 11;
    }

    void realFilesTellGamesApart()
    {
        QFETCH(QString, path);
        QFETCH(int, games);
        const std::optional<QString> text = realFile(path);
        if (!text)
            QSKIP("the real file is not on this machine");
        const QStringList captions = BoardCaptions(BoardsInFile(*text));
        QCOMPARE(captions.size(), games);
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
    }

    // The match record lists each table's result ("rs|2HN=,3HN=,..." in the order of its boards and
    // rooms); the contract and result read from each board's auction and play must be those.
    void realMatchResultsAsRecorded()
    {
        const std::optional<QString> text
            = realFile(QStringLiteral(VEDHOLT_TENACE_EXAMPLES) + u"/2007_Spingold_Final.First_Quarter.lin"_s);
        if (!text)
            QSKIP("the real match record is not on this machine");
        const qsizetype start = text->indexOf(u"rs|"_s) + 3;
        const QStringList recorded = text->sliced(start, text->indexOf(u'|', start) - start).split(u',');
        QStringList expected;
        for (const QString &result : recorded)
            expected << writtenResult(result);
        const QList<BoardSummary> boards = BoardsInFile(*text);
        QCOMPARE(boards.size(), expected.size());
        QStringList differing;
        for (qsizetype i = 0; i < boards.size(); ++i) {
            if (boards[i].contract != expected[i])
                differing << u"%1: %2 read, %3 recorded"_s.arg(i).arg(boards[i].contract, expected[i]);
        }
        // Board 7 in the closed room: declarer has 8 tricks after ten and the record's claim gives
        // him the last three (11), while its results line says 8. The claim is what the play says.
        QCOMPARE(differing, QStringList { u"13: 1UTS +4 read, 1UTS +1 recorded"_s });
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
