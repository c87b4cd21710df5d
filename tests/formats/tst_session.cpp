// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session file read into boards: each row of a results table, each game of one table's play and
// each room of a match record becomes a result of its board; a row or a board that cannot be read is
// kept with its reason; real files of scoring programs are read whole.

#include "formats/gamefile.h"
#include "formats/session.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace vedholt;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

namespace {

const QString Deal1 = u"N:KQT6.AJT.T984.65 A2.K9876.72.9742 J543.43.AQ5.AKJ3 987.Q52.KJ63.QT8"_s;

// One board with a results table of the one row, on board 1 (nobody vulnerable) unless told.
QString tableGame(const QString &row, const QString &vulnerable = u"None"_s)
{
    return u"[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \""_s + vulnerable + u"\"]\n[Deal \""_s + Deal1
        + u"\"]\n[ScoreTable \"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Lead\\3L;Score_NS\\6R;Score_EW\\6R;MP_NS\\2R\"]\n"_s
        + row + u"\n"_s;
}

// A result in short: "4HS 10 +420 lead H6", "pass 0", "artificial A+", "unread: reason".
QString shortResult(const SessionResult &result)
{
    if (!result.isRead())
        return u"unread"_s;
    QStringList parts;
    if (!result.artificial.isEmpty())
        parts << u"artificial "_s + result.artificial;
    if (result.passedOut)
        parts << u"pass"_s;
    if (result.contract) {
        static const QStringList strains { u"S"_s, u"H"_s, u"D"_s, u"C"_s, u"NT"_s };
        parts << QString::number(result.contract->level) + strains[static_cast<int>(result.contract->strain)]
                + u"XX"_s.first(result.contract->doubled)
                + deal::SeatCodes[static_cast<qsizetype>(result.contract->declarer)];
    }
    if (result.tricks)
        parts << QString::number(*result.tricks) + (result.tricksFromScore ? u" (from score)"_s : QString());
    if (result.scoreNorthSouth)
        parts << QString::number(*result.scoreNorthSouth);
    if (result.lead)
        parts << u"lead "_s + deal::SuitCodes[static_cast<qsizetype>(result.lead->suit)]
                + deal::Ranks[result.lead->rank];
    return parts.join(u' ');
}

QString decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowOfTable_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("vulnerable");
        QTest::addColumn<QString>("expected");

        QTest::newRow("tricks and score")
            << u" 1 4S   S 10 H6  \"420\"      - 12"_s << u"None"_s << u"4SS 10 420 lead H6"_s;
        QTest::newRow("score for East-West turned round")
            << u" 2 3NT  S  8 C3       -   \"50\"  8"_s << u"None"_s << u"3NTS 8 -50 lead C3"_s;
        // 4♥ doubled by East, vulnerable, one down: North-South +200; the tricks come from that
        QTest::newRow("tricks from the score alone")
            << u" 3 4HX  E  - D2   \"200\"      - 20"_s << u"All"_s << u"4HXE 9 (from score) 200 lead D2"_s;
        QTest::newRow("score worked out from the tricks")
            << u" 4 2DXX W  8 -         -      - 20"_s << u"None"_s << u"2DXXW 8 -560"_s;
        QTest::newRow("passed out") << u" 5 Pass -  - -        0      -  6"_s << u"None"_s << u"pass 0"_s;
        QTest::newRow("passed out as AP")
            << u" 6 AP   -  - -        -      -  6"_s << u"None"_s << u"pass 0"_s;
        // nobody scores on a board passed out: the row says one thing or the other is wrong
        QTest::newRow("passed out with a score")
            << u" 6 Pass -  - -      \"50\"      -  6"_s << u"None"_s << u"unread"_s;
        QTest::newRow("artificial average plus")
            << u" 7 -    -  - -       A+      -  6"_s << u"None"_s << u"artificial A+"_s;
        QTest::newRow("artificial percentage")
            << u" 8 -    -  - -      40%      -  6"_s << u"None"_s << u"artificial 40%"_s;
        QTest::newRow("contract that is none")
            << u" 9 4Z   S 10 H6   \"420\"      - 12"_s << u"None"_s << u"unread"_s;
        // 4♠ by South scores +420 or +450 with an overtrick, never +430
        QTest::newRow("score the contract cannot have")
            << u"10 4S   S  - H6   \"430\"      - 12"_s << u"None"_s << u"unread"_s;
        // 7NT redoubled by South, vulnerable, no trick: -7600 by the laws; a row that says more or
        // less cannot be counted, since one of the two is wrong
        QTest::newRow("score that the tricks do not give")
            << u"12 7NXX S  0 -  \"-7000\"      -  0"_s << u"All"_s << u"unread"_s;
        QTest::newRow("score that the tricks give")
            << u"13 7NXX S  0 -  \"-7600\"      -  0"_s << u"All"_s << u"7NTXXS 0 -7600"_s;
        QTest::newRow("row with a cell too few")
            << u"11 4S   S 10 H6  \"420\"    12"_s << u"None"_s << u"unread"_s;
    }

    void rowOfTable()
    {
        QFETCH(QString, row);
        QFETCH(QString, vulnerable);
        QFETCH(QString, expected);
        const Session session = ReadSession(tableGame(row, vulnerable));
        QCOMPARE(session.boards.size(), 1);
        QCOMPARE(session.boards[0].results.size(), 1);
        const SessionResult &result = session.boards[0].results[0];
        QCOMPARE(shortResult(result), expected);
        // a row that cannot be read keeps its line and says why; a row read keeps its values alone
        QCOMPARE(result.line, expected == u"unread" ? row.trimmed() : QString());
        QCOMPARE(result.reason.isEmpty(), expected != u"unread");
        QVERIFY(result.fromTable);
    }

    void roomAndOptimumScore()
    {
        const QString text
            = tableGame(u" 7 4S   S 10 H6  \"420\"      - 12"_s) + u"[OptimumScore \"NS 450\"]\n"_s;
        const Session session = ReadSession(text);
        QCOMPARE(session.boards[0].results[0].room, u"7"_s);
        QCOMPARE(session.boards[0].optimumScoreNorthSouth, 450);
        QCOMPARE(session.boards[0].number(), 1);
        QCOMPARE(session.boards[0].game, 0);
    }

    void gamesOfOneTableEach()
    {
        // Two tables' games of board 3 (the file's own order of seats differs) and one of board 4.
        const QString text = u"[Board \"3\"]\n[Dealer \"S\"]\n[Vulnerable \"EW\"]\n[Deal \""_s + Deal1
            + u"\"]\n[North \"Ann\"]\n[Contract \"4S\"]\n[Declarer \"S\"]\n[Result \"10\"]\n[Table \"2\"]\n"
              u"[ScoreIMP \"NS 11 EW -11\"]\n[Play \"W\"]\nD3 - - -\n*\n\n"
              u"[Board \"3\"]\n[Dealer \"S\"]\n[Vulnerable \"EW\"]\n"
              u"[Deal \"E:A2.K9876.72.9742 J543.43.AQ5.AKJ3 987.Q52.KJ63.QT8 KQT6.AJT.T984.65\"]\n"
              u"[Contract \"3NT\"]\n[Declarer \"N\"]\n[Result \"\"]\n[Score \"NS -50\"]\n\n"
              u"[Board \"4\"]\n[Dealer \"W\"]\n[Vulnerable \"All\"]\n[Deal \""_s
            + Deal1
            + u"\"]\n[Contract \"Pass\"]\n[Declarer \"\"]\n[Result \"\"]\n[Auction \"W\"]\nPass Pass Pass Pass\n"_s;
        const Session session = ReadSession(text);
        QCOMPARE(session.boards.size(), 2);
        const SessionBoard &three = session.boards[0];
        QCOMPARE(three.game, 0);
        QCOMPARE(three.results.size(), 2);
        QCOMPARE(shortResult(three.results[0]), u"4SS 10 420 lead D3"_s);
        QCOMPARE(three.results[0].room, u"2"_s);
        QCOMPARE(three.results[0].impsNorthSouth, 11);
        QCOMPARE(three.results[0].names[0], u"Ann"_s);
        QCOMPARE(shortResult(three.results[1]), u"3NTN 8 (from score) -50"_s);
        QCOMPARE(session.boards[1].game, 2);
        QCOMPARE(shortResult(session.boards[1].results[0]), u"pass 0"_s);
    }

    void tablesThatDidNotPlay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const QString board
            = u"[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n[Deal \""_s + Deal1 + u"\"]\n"_s;
        const QString played = board + u"[Contract \"4S\"]\n[Declarer \"S\"]\n[Result \"10\"]\n\n"_s;
        // a seat nobody took: a pass with no auction and no score
        QTest::newRow("sit-out of a game a table") << played + board
                + u"[North \"Dummy 1\"]\n[Contract \"Pass\"]\n[Declarer \"\"]\n[Result \"\"]\n"_s
                                                   << u"4SS 10 620"_s;
        QTest::newRow("pass with its auction is played")
            << played + board + u"[Contract \"Pass\"]\n[Auction \"E\"]\nPass Pass Pass Pass\n"_s
            << u"4SS 10 620|pass 0"_s;
        QTest::newRow("pass with a score is played")
            << played + board + u"[Contract \"Pass\"]\n[Score \"NS 0\"]\n"_s << u"4SS 10 620|pass 0"_s;
        const QString table = board
            + u"[ScoreTable "
              u"\"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\6R;Score_EW\\6R;MP_NS\\2R\"]\n"
              u" 1 4S   S 10      620      -  2\n"_s;
        QTest::newRow("row of a table that sat out")
            << table + u" 2 -    -  -        -      -  -\n"_s << u"4SS 10 620"_s;
        QTest::newRow("row passed out and scored")
            << table + u" 2 Pass -  -        -      -  0\n"_s << u"4SS 10 620|pass 0"_s;
    }

    void tablesThatDidNotPlay()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const Session session = ReadSession(text);
        QCOMPARE(session.boards.size(), 1);
        QStringList results;
        for (const SessionResult &result : session.boards[0].results)
            results << shortResult(result);
        QCOMPARE(results.join(u'|'), expected);
    }

    void boardWithoutHands()
    {
        // two tables' games of board 1 that the file gives without hands: one board with both results
        const QString game = u"[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"\"]\n"_s;
        const QString text = game
            + u"[Contract \"4S\"]\n[Declarer \"S\"]\n[Result \"10\"]\n[Score \"NS 420\"]\n\n"_s + game
            + u"[Contract \"3NT\"]\n[Declarer \"N\"]\n[Result \"8\"]\n[Score \"NS -50\"]\n"_s;
        const Session session = ReadSession(text);
        QCOMPARE(session.boards.size(), 1);
        const SessionBoard &board = session.boards[0];
        QCOMPARE(board.number(), 1);
        QCOMPARE(board.results.size(), 2);
        QCOMPARE(shortResult(board.results[0]), u"4SS 10 420"_s);
        QCOMPARE(shortResult(board.results[1]), u"3NTN 8 -50"_s);
        QVERIFY2(board.reason.contains(u"hænder"), qPrintable(board.reason));
    }

    void boardsThatCannotBeUsed()
    {
        // a game with a table of results but no hands, one whose hands are short of a card, and one
        // whose deal cannot be read at all: each listed with its reason, none left out
        const QString text = u"[Board \"5\"]\n[ScoreTable \"Contract;Declarer;Result\"]\n4S S 10\n\n"
                             u"[Board \"6\"]\n[Deal \"N:KQT6.AJT.T984.6 A2.K9876.72.9742 J543.43.AQ5.AKJ3 "
                             u"987.Q52.KJ63.QT8\"]\n[Contract \"4S\"]\n[Declarer \"S\"]\n[Result \"10\"]\n\n"
                             u"[Board \"7\"]\n[Deal \"N:KQT6.AJT\"]\n"_s;
        const Session session = ReadSession(text);
        QCOMPARE(session.boards.size(), 3);
        QCOMPARE(session.boards[0].number(), 5);
        QCOMPARE(session.boards[0].game, -1);
        QCOMPARE(session.boards[1].number(), 6);
        QCOMPARE(session.boards[1].game, 0);
        QCOMPARE(session.boards[2].number(), 7);
        QCOMPARE(session.boards[2].game, 1);
        for (const SessionBoard &board : session.boards)
            QVERIFY(!board.reason.isEmpty());
        QCOMPARE(session.boards[1].reason, u"Nord har 12 kort."_s);
        // the seat as the language names it; the sentence is the program's translation
        const QString english = ReadSession(text, deal::Language::English).boards[1].reason;
        QVERIFY2(english.startsWith(u"North "_s), qPrintable(english));
        QCOMPARE(BoardsInFile(text).size(), 2);
    }

    void roomsOfAMatch()
    {
        // The open room plays 4♠ by South to the end by a claim; the closed room's play stops short,
        // and the match's results line says how it ended.
        // Board 1 of Deal1, North dealing: South, West and North given, East left for the check.
        const QString deal = u"md|3SJ543H43DAQ5CAKJ3,S987HQ52DKJ63CQT8,SKQT6HAJTDT984C65,|sv|o|"_s;
        const QString text = u"vg|Match,Segment,I,1,2,Home,0,Away,0|rs|4SS=,3NE-1|pn|a,b,c,d,e,f,g,h|"
                             u"qx|o1|"_s
            + deal + u"mb|p|mb|p|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pc|D3|mc|10|qx|c1|"_s + deal
            + u"mb|p|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pc|S3|"_s;
        const Session session = ReadSession(text);
        QCOMPARE(session.source, DealSource::Lin);
        QCOMPARE(session.boards.size(), 1);
        const SessionBoard &board = session.boards[0];
        QCOMPARE(board.results.size(), 2);
        QCOMPARE(shortResult(board.results[0]), u"4SS 10 420 lead D3"_s);
        QCOMPARE(board.results[0].room, u"o1"_s);
        QCOMPARE(board.results[0].names[2], u"a"_s);
        QCOMPARE(shortResult(board.results[1]), u"3NTE 8 50 lead S3"_s);
        QCOMPARE(board.results[1].names[2], u"e"_s);
    }

    void fileOnDisk()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"aften.pbn"_s);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Latin-1, as the scoring programs write it
        out.write(u"[Event \"Klubaften på Ærø\"]\n"_s.toLatin1()
            + tableGame(u" 1 4S S 10 H6 \"420\" - 12"_s).toLatin1());
        out.close();
        const SessionFile file = ReadSessionFile(path);
        QVERIFY2(file.reason.isEmpty(), qPrintable(file.reason));
        QCOMPARE(file.session.boards.size(), 1);
        QCOMPARE(file.session.boards[0].deal.event, u"Klubaften på Ærø"_s);
        QVERIFY(GameInFile(file.text, file.session.boards[0].game).game.deal);

        const SessionFile missing = ReadSessionFile(folder.filePath(u"ingen.pbn"_s));
        QVERIFY(missing.session.boards.isEmpty());
        QVERIFY(missing.reason.contains(u"ingen.pbn"));
        QFile empty(folder.filePath(u"tom.pbn"_s));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.write("Ingen spil her\n");
        empty.close();
        QVERIFY(ReadSessionFile(empty.fileName()).reason.contains(u"ingen spil"));
    }

    void congress()
    {
        // A weekend congress of a thousand boards, twenty tables each, is read board by board.
        QString text;
        for (int board = 1; board <= 1000; ++board) {
            text += u"[Board \"%1\"]\n[Deal \""_s.arg(board) + Deal1
                + u"\"]\n[ScoreTable \"Contract;Declarer;Result;Score_NS\"]\n"_s;
            for (int table = 0; table < 20; ++table)
                text += u"4S S 10 -\n"_s;
            text += u'\n';
        }
        const Session session = ReadSession(text);
        QCOMPARE(session.boards.size(), 1000);
        QCOMPARE(session.boards.back().number(), 1000);
        QCOMPARE(session.boards.back().results.size(), 20);
        QCOMPARE(session.boards.back().game, 999);
    }

    void realFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("boards");
        QTest::addColumn<int>("results");
        QTest::addColumn<int>("optimumScores");

        // boards as the files number them; results as the ScoreTable rows or the games of one table,
        // less the 20 seats that sat a board out in the online teams
        QTest::newRow("Nordic pairs, tricks and a lead column") << u"fi_sm2.pbn"_s << 39 << 702 << 39;
        QTest::newRow("French pairs") << u"mcf_open2dn1_s1.pbn"_s << 30 << 660 << 30;
        QTest::newRow("online teams, a game a table") << u"realbridge_example2.pbn"_s << 10 << 279 << 10;
    }

    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, boards);
        QFETCH(int, results);
        QFETCH(int, optimumScores);
        QFile in(QStringLiteral(VEDHOLT_SESSION_FILES) + u'/' + file);
        if (!in.open(QIODevice::ReadOnly))
            QSKIP("the real session files are not on this machine");
        const QString text = decoded(in.readAll());
        const Session session = ReadSession(text);
        QCOMPARE(session.boards.size(), boards);
        int read = 0;
        int optimum = 0;
        QStringList unread;
        const QList<BoardSummary> listed = BoardsInFile(text);
        for (const SessionBoard &board : session.boards) {
            QVERIFY2(board.reason.isEmpty(), qPrintable(board.reason));
            // the game the list puts on the page is the board's own
            QCOMPARE(listed[board.game].board, board.number());
            optimum += board.optimumScoreNorthSouth ? 1 : 0;
            for (const SessionResult &result : board.results) {
                if (result.isRead())
                    ++read;
                else
                    unread << result.line + u": "_s + result.reason;
            }
        }
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(u'\n')));
        QCOMPARE(read, results);
        QCOMPARE(optimum, optimumScores);
    }
};

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
