// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tables of results a scoring program writes into a game: the header's columns, the rows' cells,
// the typed cells of the known columns, and every board of real files read, their scores checked
// against the score worked out from the contract, the vulnerability and the tricks.

#include "deal/score.h"
#include "formats/scoretable.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

// Registers the types that test rows carry, so that QTest::addColumn and QFETCH can store and
// fetch CellKind, TableContract and TableColumn values.
Q_DECLARE_METATYPE(CellKind)
Q_DECLARE_METATYPE(TableContract)
Q_DECLARE_METATYPE(TableColumn)

namespace vedholt::formats {

// QCOMPARE finds this overload by argument-dependent lookup and uses it to print both columns when
// they differ. A missing width or alignment prints as "-". For example, { Contract, 4, L } prints
// "Contract width 4 align L". QTest::toString hands back a new char array, which the test library
// frees.
char *toString(const TableColumn &column)
{
    return QTest::toString(u"%1 width %2 align %3"_s.arg(column.name,
        column.width ? QString::number(*column.width) : u"-"_s, column.alignment.value_or(u'-')));
}

// Prints a contract for a failing QCOMPARE: the passed-out flag, the level, the strain as its
// enumeration number, and the doubling count (0, 1 or 2, as in 2DX giving 1).
char *toString(const TableContract &contract)
{
    return QTest::toString(u"passed out %1, %2 %3 doubled %4"_s.arg(contract.passedOut)
                               .arg(contract.level)
                               .arg(static_cast<int>(contract.strain))
                               .arg(contract.doubled));
}

} // namespace vedholt::formats

namespace {

// A header of seven columns, each written as name, backslash, width and alignment letter. Every
// ScoreHeader row in the data must therefore split into exactly seven cells, and the "a cell too
// few" row shows a six-cell row refused.
const QString ScoreHeader
    = u"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Lead\\3L;Score_NS\\6R;Score_EW\\6R"_s;

// The results of a file's games: the ScoreTable rows, and the Contract, Declarer, Result and Score tags
// a game of one table's play carries.
struct FileCount
{
    // Games the visitor reports, whether or not they carry any table.
    qsizetype games = 0;
    // Rows of ScoreTable tables, counted whether or not they read.
    qsizetype scoreRows = 0;
    // Rows of OptimumResultTable tables, read or not.
    qsizetype optimumRows = 0;
    // Rows of TotalScoreTable tables, read or not.
    qsizetype totalRows = 0;
    // Rows of any table whose cells failed to read; each one's reason goes to unreadReasons.
    qsizetype unread = 0;
    // Passed-out results count here too, though they have no contract and score on 0 tricks.
    qsizetype checked = 0; // rows and games with contract, tricks and a numeric score
    // Checked results whose worked score equals the file's score; realFiles requires this to equal
    // checked.
    qsizetype agreeing = 0;
    // ScoreTable rows marked passed out, counted even when they are not checked, plus one-table
    // games whose Contract tag says passed out.
    qsizetype passedOut = 0;
    // ScoreTable rows whose score is an artificial one, such as an average plus.
    qsizetype artificial = 0;
    // OptimumScore tags whose value reads as a side and a score.
    qsizetype optimumScores = 0;
    // Reasons of unread rows and the text of OptimumScore values that do not read; realFiles fails
    // unless this stays empty.
    QStringList unreadReasons;
    // One line for each checked result whose worked score differs from the file's, naming the
    // board and the row or the tags.
    QStringList disagreements;
};

// The bytes are first decoded as UTF-8. Only when that decoding meets an error is the whole file
// read again as Latin-1, so ASCII or valid UTF-8 files keep their text.
QString decoded(const QByteArray &bytes)
{
    // The scoring programs of the Nordic and French federations write Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder records its error state during this call, so hasError on the next line reflects
    // this input.
    QString text = utf8(bytes);
    // The UTF-8 result is thrown away on any error, not mended, so no replacement characters reach
    // the reader.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// Works through every game of a PBN text and counts its result tables and their rows. Each result
// it can check is scored with ScoreNorthSouth and compared with the file's score. Results come
// from two places: the rows of ScoreTable tables, and a game's own Contract, Declarer, Result and
// Score tags. Both feed the same checked, agreeing and passedOut counts.
FileCount countFile(const QString &text)
{
    // Filled by the lambda below, which captures it by reference for every game.
    FileCount count;
    // The callback runs once for each game, and the return value of the lambda only ends that
    // game's work.
    VisitPbnGameTags(text, [&count](const PbnGameTags &game) {
        ++count.games;
        // A game without a Vulnerable tag is scored as if no side were vulnerable.
        const Vulnerability vulnerability = game.vulnerable.value_or(Vulnerability::None);
        // Every OptimumScore tag must read; one like "NS 420" counts, and anything else becomes a
        // reason that fails the test.
        for (const PbnTag &tag : game.tags) {
            if (tag.name == u"OptimumScore") {
                // SideScoreNorthSouth gives an empty optional for text without a side and a single
                // score.
                if (SideScoreNorthSouth(tag.value))
                    ++count.optimumScores;
                else
                    count.unreadReasons << u"OptimumScore \"%1\""_s.arg(tag.value);
            }
        }
        // Per tablesOfAGame, the Table tag gives a table's number and brings no table of rows, so
        // only the tags holding rows appear here.
        for (const ResultTable &table : ReadResultTables(game)) {
            for (const TableRow &row : table.rows) {
                // Unread rows are counted in every kind of table, not only ScoreTable.
                if (!row.isRead()) {
                    ++count.unread;
                    count.unreadReasons << row.reason;
                }
            }
            // Optimum and total rows are only counted; their contents are not scored.
            if (table.tag == u"OptimumResultTable")
                count.optimumRows += table.rows.size();
            // Rows are counted here as the table holds them, read or not.
            if (table.tag == u"TotalScoreTable")
                count.totalRows += table.rows.size();
            // From here on, only the rows of ScoreTable tables are worked out and compared.
            if (table.tag != u"ScoreTable")
                continue;
            // The count is taken before any row is skipped, so it matches the rows written in the
            // file.
            count.scoreRows += table.rows.size();
            for (const TableRow &row : table.rows) {
                // The vulnerability lets TableResultOf work tricks out of a score when there is no
                // Result column. For example, 2DX by East, East-West vulnerable, with 1100 to
                // North-South, gives 4 tricks.
                const TableResult result = TableResultOf(table, row, vulnerability);
                // Artificial and passed-out rows are counted before the skip below, so they are
                // counted even when they cannot be checked.
                count.artificial += result.artificial ? 1 : 0;
                count.passedOut += result.passedOut ? 1 : 0;
                // Skips rows with neither a contract nor a pass, such as the French "A+" rows, and
                // rows without a North-South score.
                if (!(result.contract || result.passedOut) || !result.scoreNorthSouth)
                    continue;
                // When the tricks were worked out from the score, scoring them again would only
                // give the file's own score back, so such rows are not counted as checked.
                if (result.contract && (!result.tricks || result.tricksFromScore))
                    continue;
                // A passed-out row reaches this point with no contract, so it is checked on its
                // score alone.
                ++count.checked;
                // For a passed-out row the contract is empty and the tricks default to 0.
                const int worked = ScoreNorthSouth(result.contract, vulnerability, result.tricks.value_or(0));
                // A difference records the board (0 without a Board tag), the row as written and
                // the score worked out, so a failure shows every differing row.
                if (worked == *result.scoreNorthSouth)
                    ++count.agreeing;
                else
                    count.disagreements
                        << u"board %1: %2 gives %3"_s.arg(game.board.value_or(0)).arg(row.line).arg(worked);
            }
        }
        // A game of one table's play: its own Contract, Declarer, Result and Score tags.
        QString contractTag, declarerTag, resultTag, scoreTag;
        // A later tag of the same name overwrites an earlier one, so the last one written is used.
        for (const PbnTag &tag : game.tags) {
            if (tag.name == u"Contract")
                contractTag = tag.value;
            else if (tag.name == u"Declarer")
                declarerTag = tag.value;
            else if (tag.name == u"Result")
                resultTag = tag.value;
            else if (tag.name == u"Score")
                scoreTag = tag.value;
        }
        // An empty string reads as Unreadable (see contract_data's "empty" row), so a game without
        // a Contract tag stops here.
        const TableValue<TableContract> contract = TableContractOf(contractTag);
        // The Score tag is read with its side; for example, "EW -110" gives North-South 110.
        const std::optional<int> score = SideScoreNorthSouth(scoreTag);
        // This return leaves only the current game. The counts already taken for its tables stay.
        if (!contract.isValue() || !score)
            return;
        std::optional<Contract> played;
        int tricks = 0;
        // A played contract needs both a declarer seat and a trick count, or the game is not
        // checked.
        if (!contract.value.passedOut) {
            const TableValue<Seat> declarer = TableDeclarerOf(declarerTag);
            // Only a plain count from 0 to 13 reads; an over-trick form such as "+1" is
            // unreadable.
            const TableValue<int> result = TableTricksOf(resultTag);
            if (!declarer.isValue() || !result.isValue())
                return;
            // The table's level, strain and doubling are joined with the declarer from its own tag
            // to make the contract that is scored.
            played = Contract { contract.value.level, contract.value.strain, contract.value.doubled,
                declarer.value };
            tricks = result.value;
        } else {
            // A passed-out game is counted and scored with no contract and 0 tricks.
            ++count.passedOut;
        }
        // Reached only with a readable contract or pass and a readable score, whether or not the
        // scores agree.
        ++count.checked;
        // The same scoring as for table rows, so both sources are checked by one rule.
        const int worked = ScoreNorthSouth(played, vulnerability, tricks);
        // A difference prints the four tags as written, so the failing text can be found in the
        // file.
        if (worked == *score)
            ++count.agreeing;
        else
            count.disagreements << u"board %1: %2 %3 %4 \"%5\" gives %6"_s.arg(game.board.value_or(0))
                                       .arg(contractTag, declarerTag, resultTag, scoreTag)
                                       .arg(worked);
    });
    // The caller compares every field with counts taken by hand.
    return count;
}

} // namespace

// Qt data-driven tests: each slot ending in _data fills a table of rows, and its namesake slot
// runs once for each row, fetching the columns by name.
class TestScoreTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns are written as name, optionally a backslash and width, and optionally an alignment
    // letter; blanks around a column are dropped.
    void header_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QList<TableColumn>>("columns");

        QTest::newRow("width and alignment")
            << u"Contract\\4L;Score_NS\\6R"_s
            << QList<TableColumn> { { u"Contract"_s, 4, u'L' }, { u"Score_NS"_s, 6, u'R' } };
        QTest::newRow("names alone") << u"Declarer;Denomination"_s
                                     << QList<TableColumn> { { u"Declarer"_s, {}, {} },
                                            { u"Denomination"_s, {}, {} } };
        QTest::newRow("width without alignment, a name of a producer's own")
            << u"TotalScoreMP\\6"_s << QList<TableColumn> { { u"TotalScoreMP"_s, 6, {} } };
        QTest::newRow("blanks around a column")
            << u" Table\\2R ; Round\\2R"_s
            << QList<TableColumn> { { u"Table"_s, 2, u'R' }, { u"Round"_s, 2, u'R' } };
        // A null header gives an empty column list rather than one nameless column.
        QTest::newRow("an empty header has no column") << QString() << QList<TableColumn> {};
    }

    void header()
    {
        QFETCH(QString, header);
        QFETCH(QList<TableColumn>, columns);
        // An empty section gives no rows, so only the parsed columns are compared.
        QCOMPARE(ReadResultTable(u"ScoreTable", header, {}).columns, columns);
    }

    // reasonsStart holds one entry for each expected row: empty for a row that reads, otherwise
    // the opening words of the reader's Danish reason.
    void rows_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::addColumn<QStringList>("reasonsStart");

        // Leading blanks and runs of blanks separate cells, and "-" is an ordinary cell here.
        QTest::newRow("one token a column")
            << ScoreHeader << u"\n 3 4S  S 10 S9  420 -\n"_s
            << QList<QStringList> { { u"3"_s, u"4S"_s, u"S"_s, u"10"_s, u"S9"_s, u"420"_s, u"-"_s } }
            << QStringList { QString() };
        // Quotes are removed from a quoted cell, and a CR before LF does not end up in a cell.
        QTest::newRow("a quoted score, rows on CR LF lines")
            << ScoreHeader << u"\r\n17 2DX E 4 ST \"1100\" -\r\n14 2N S 7 D7 - \"50\"\r\n"_s
            << QList<QStringList> { { u"17"_s, u"2DX"_s, u"E"_s, u"4"_s, u"ST"_s, u"1100"_s, u"-"_s },
                   { u"14"_s, u"2N"_s, u"S"_s, u"7"_s, u"D7"_s, u"-"_s, u"50"_s } }
            << QStringList { QString(), QString() };
        // Inside quotes, blanks and the semicolon stay in the cell, and a backslash-quote becomes
        // a plain quote.
        QTest::newRow("a name with blanks, a semicolon and an escaped quote, a producer's own column")
            << u"Rank\\2R;Names\\39L;TotalScoreMP\\6R"_s
            << u"\n 1 \"Jukka Pesonen - Sakari \\\"Saku\\\"; Stubb\" 2084.4\n"_s
            << QList<QStringList> { { u"1"_s, u"Jukka Pesonen - Sakari \"Saku\"; Stubb"_s, u"2084.4"_s } }
            << QStringList { QString() };
        // The cells "-", "?", "A+" and "^40%" are kept as text at this stage; their meaning is
        // read later.
        QTest::newRow("not relevant, unknown and artificial scores are cells")
            << ScoreHeader << u"\n16 - - - - \"A+\" ^40%\n 5 ? ? ? ? ? ?\n"_s
            << QList<QStringList> { { u"16"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"A+"_s, u"^40%"_s },
                   { u"5"_s, u"?"_s, u"?"_s, u"?"_s, u"?"_s, u"?"_s, u"?"_s } }
            << QStringList { QString(), QString() };
        // A %-line, a ";" comment running to the line's end, and a brace comment running across
        // lines are all dropped. The brace comment here spans two lines, yet the cells around it
        // make one row.
        QTest::newRow("comments, a % line and blank lines are no rows")
            << u"Declarer;Denomination\\2R;Result\\2R"_s
            << u"\n% written by hand\n  \nN NT 7 ; made\n{ a comment\nover lines } S  S  7\n"_s
            << QList<QStringList> { { u"N"_s, u"NT"_s, u"7"_s }, { u"S"_s, u"S"_s, u"7"_s } }
            << QStringList { QString(), QString() };
        // A row that fails to read keeps no cells, so its expected cell list is empty.
        QTest::newRow("a quote left open")
            << u"Rank;Names"_s << u"\n1 \"Jukka Pesonen\n"_s << QList<QStringList> { {} }
            << QStringList { u"Rækken »1 \"Jukka Pesonen« har et anførselstegn, der ikke bliver lukket"_s };
        // Six cells against seven columns refuses the whole row, rather than leaving the last
        // column empty.
        QTest::newRow("a cell too few")
            << ScoreHeader << u"\n3 4S S 10 420 -\n"_s << QList<QStringList> { {} }
            << QStringList {
                   u"Rækken »3 4S S 10 420 -« har 6 felter, men tabellen ScoreTable har 7 kolonner"_s
               };
        // The row's cells still read even when a typed cell does not; the reason names the column
        // and the cell.
        QTest::newRow("a contract that is none")
            << ScoreHeader << u"\n3 4Z S 10 S9 420 -\n"_s
            << QList<QStringList> { { u"3"_s, u"4Z"_s, u"S"_s, u"10"_s, u"S9"_s, u"420"_s, u"-"_s } }
            << QStringList { u"Feltet »4Z« i kolonnen Contract kan ikke læses som kontrakt"_s };
        QTest::newRow("fourteen tricks")
            << ScoreHeader << u"\n3 4S S 14 S9 420 -\n"_s
            << QList<QStringList> { { u"3"_s, u"4S"_s, u"S"_s, u"14"_s, u"S9"_s, u"420"_s, u"-"_s } }
            << QStringList { u"Feltet »14« i kolonnen Result kan ikke læses som antal stik"_s };
        QTest::newRow("a lead that is no card")
            << ScoreHeader << u"\n3 4S S 10 SX 420 -\n"_s
            << QList<QStringList> { { u"3"_s, u"4S"_s, u"S"_s, u"10"_s, u"SX"_s, u"420"_s, u"-"_s } }
            << QStringList { u"Feltet »SX« i kolonnen Lead kan ikke læses som udspil"_s };
        QTest::newRow("a score that is no number")
            << ScoreHeader << u"\n3 4S S 10 S9 4z0 -\n"_s
            << QList<QStringList> { { u"3"_s, u"4S"_s, u"S"_s, u"10"_s, u"S9"_s, u"4z0"_s, u"-"_s } }
            << QStringList { u"Feltet »4z0« i kolonnen Score_NS kan ikke læses som score"_s };
    }

    // The row count is compared first, so the loop's indexing of cells and reasonsStart stays in
    // range.
    void rows()
    {
        QFETCH(QString, header);
        QFETCH(QString, section);
        QFETCH(QList<QStringList>, cells);
        QFETCH(QStringList, reasonsStart);
        const ResultTable table = ReadResultTable(u"ScoreTable", header, section);
        QCOMPARE(table.rows.size(), cells.size());
        for (qsizetype i = 0; i < table.rows.size(); ++i) {
            QCOMPARE(table.rows[i].cells, cells[i]);
            if (reasonsStart[i].isEmpty()) {
                QCOMPARE(table.rows[i].reason, QString());
            } else {
                // Only the start of the reason is fixed, and every reason must end with a full
                // stop.
                QVERIFY2(table.rows[i].reason.startsWith(reasonsStart[i]), qPrintable(table.rows[i].reason));
                QVERIFY(table.rows[i].reason.endsWith(u'.'));
            }
        }
    }

    // Non-value kinds are compared against a default-built TableContract, so the reader must leave
    // the value untouched for them.
    void contract_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<CellKind>("kind");
        QTest::addColumn<TableContract>("contract");

        const TableContract none;
        QTest::newRow("a major") << u"4S"_s << CellKind::Value
                                 << TableContract { false, 4, Strain::Spades, 0 };
        QTest::newRow("no trumps as N")
            << u"3N"_s << CellKind::Value << TableContract { false, 3, Strain::NoTrump, 0 };
        QTest::newRow("no trumps as NT")
            << u"7NT"_s << CellKind::Value << TableContract { false, 7, Strain::NoTrump, 0 };
        QTest::newRow("doubled") << u"2DX"_s << CellKind::Value
                                 << TableContract { false, 2, Strain::Diamonds, 1 };
        QTest::newRow("redoubled in no trumps")
            << u"1NTXX"_s << CellKind::Value << TableContract { false, 1, Strain::NoTrump, 2 };
        // A passed-out contract reads as a value with level 0 and Clubs as its strain.
        QTest::newRow("Pass") << u"Pass"_s << CellKind::Value << TableContract { true, 0, Strain::Clubs, 0 };
        QTest::newRow("AP") << u"AP"_s << CellKind::Value << TableContract { true, 0, Strain::Clubs, 0 };
        QTest::newRow("not relevant") << u"-"_s << CellKind::NotRelevant << none;
        QTest::newRow("unknown") << u"?"_s << CellKind::Unknown << none;
        // Levels run from 1 to 7, so "8S" is unreadable.
        QTest::newRow("level eight") << u"8S"_s << CellKind::Unreadable << none;
        QTest::newRow("level without strain") << u"4"_s << CellKind::Unreadable << none;
        QTest::newRow("three doubles") << u"4SXXX"_s << CellKind::Unreadable << none;
        // Only "N" or "NT" is accepted for no trumps.
        QTest::newRow("no trumps as NTT") << u"3NTT"_s << CellKind::Unreadable << none;
        QTest::newRow("empty") << QString() << CellKind::Unreadable << none;
    }

    // The value is compared even when the kind is not Value.
    void contract()
    {
        QFETCH(QString, cell);
        QFETCH(CellKind, kind);
        QFETCH(TableContract, contract);
        const TableValue<TableContract> read = TableContractOf(cell);
        QCOMPARE(read.kind, kind);
        QCOMPARE(read.value, contract);
    }

    // Declarer as the seat's place, tricks as their number, a score as its points, a lead as its
    // suit's place × 13 + its rank's place (0 the ace).
    void cells_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<CellKind>("kind");
        QTest::addColumn<int>("value");

        // West is place 3.
        QTest::newRow("declarer West") << u"Declarer"_s << u"W"_s << CellKind::Value << 3;
        // "-" is not relevant, with the value left at 0.
        QTest::newRow("declarer of a board passed out")
            << u"Declarer"_s << u"-"_s << CellKind::NotRelevant << 0;
        QTest::newRow("declarer that is no seat") << u"Declarer"_s << u"NS"_s << CellKind::Unreadable << 0;
        QTest::newRow("no trick") << u"Result"_s << u"0"_s << CellKind::Value << 0;
        QTest::newRow("thirteen tricks") << u"Result"_s << u"13"_s << CellKind::Value << 13;
        // Result takes the count of tricks, so an over-trick form does not read.
        QTest::newRow("tricks as over") << u"Result"_s << u"+1"_s << CellKind::Unreadable << 0;
        QTest::newRow("tricks unknown") << u"Result"_s << u"?"_s << CellKind::Unknown << 0;
        QTest::newRow("a score") << u"Score"_s << u"420"_s << CellKind::Value << 420;
        QTest::newRow("a score with its plus") << u"Score"_s << u"+90"_s << CellKind::Value << 90;
        QTest::newRow("a score below nothing") << u"Score"_s << u"-1100"_s << CellKind::Value << -1100;
        // A "^" marks a score as artificial, even when a number follows, and the value stays 0.
        QTest::newRow("an artificial score marked") << u"Score"_s << u"^A+"_s << CellKind::Artificial << 0;
        QTest::newRow("an artificial score marked as a number")
            << u"Score"_s << u"^60"_s << CellKind::Artificial << 0;
        QTest::newRow("average plus unmarked") << u"Score"_s << u"A+"_s << CellKind::Artificial << 0;
        QTest::newRow("a percentage unmarked") << u"Score"_s << u"40%"_s << CellKind::Artificial << 0;
        // Only one sign is accepted before the digits.
        QTest::newRow("a score with two pluses") << u"Score"_s << u"++9"_s << CellKind::Unreadable << 0;
        QTest::newRow("average minus unmarked") << u"Score"_s << u"A-"_s << CellKind::Artificial << 0;
        // After "A" only "+" or "-" makes an artificial score.
        QTest::newRow("a letter after A") << u"Score"_s << u"AB"_s << CellKind::Unreadable << 0;
        QTest::newRow("a percentage of no number") << u"Score"_s << u"x%"_s << CellKind::Unreadable << 0;
        QTest::newRow("a percent sign alone") << u"Score"_s << u"%"_s << CellKind::Unreadable << 0;
        QTest::newRow("lead the ten of spades") << u"Lead"_s << u"ST"_s << CellKind::Value << 4; // 0 + T at 4
        // "10" is taken as the ten, the same as "T".
        QTest::newRow("lead the ten written 10") << u"Lead"_s << u"S10"_s << CellKind::Value << 4;
        QTest::newRow("lead the three of hearts") << u"Lead"_s << u"H3"_s << CellKind::Value << 24; // 13 + 11
        QTest::newRow("lead the two of clubs") << u"Lead"_s << u"C2"_s << CellKind::Value << 51; // 3×13 + 12
        QTest::newRow("lead not relevant") << u"Lead"_s << u"-"_s << CellKind::NotRelevant << 0;
        // The suit letter must come first.
        QTest::newRow("lead with rank first") << u"Lead"_s << u"TS"_s << CellKind::Unreadable << 0;
    }

    // Any column other than Declarer, Result or Score is read as a lead.
    void cells()
    {
        QFETCH(QString, column);
        QFETCH(QString, cell);
        QFETCH(CellKind, kind);
        QFETCH(int, value);
        std::pair<CellKind, int> read;
        if (column == u"Declarer") {
            const auto seat = TableDeclarerOf(cell);
            read = { seat.kind, static_cast<int>(seat.value) };
        } else if (column == u"Result") {
            const auto tricks = TableTricksOf(cell);
            read = { tricks.kind, tricks.value };
        } else if (column == u"Score") {
            const auto score = TableScoreOf(cell);
            read = { score.kind, score.value };
        } else {
            const auto lead = TableLeadOf(cell);
            // The lead is folded into one number as suit × 13 + rank; for example, C2 is 3 × 13 +
            // 12, which is 51.
            read = { lead.kind, static_cast<int>(lead.value.suit) * 13 + lead.value.rank };
        }
        QCOMPARE(read.first, kind);
        QCOMPARE(read.second, value);
    }

    // A side's score is turned to North-South's; with both sides given, the first is taken. Any
    // word left over makes the whole value unreadable.
    void sideScore_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<int>>("scoreNorthSouth");

        QTest::newRow("North-South's") << u"NS 420"_s << std::optional(420);
        QTest::newRow("with a plus") << u"NS +90"_s << std::optional(90);
        QTest::newRow("North-South's below nothing") << u"NS -110"_s << std::optional(-110);
        QTest::newRow("East-West's turned round") << u"EW -110"_s << std::optional(110);
        QTest::newRow("both sides, the first taken") << u"NS 4 EW -4"_s << std::optional(4);
        QTest::newRow("no side") << u"420"_s << std::optional<int>();
        QTest::newRow("a side that is none") << u"NE 420"_s << std::optional<int>();
        QTest::newRow("a side without its score") << u"NS"_s << std::optional<int>();
        // A trailing "EW" without its score is refused, not passed over.
        QTest::newRow("a side and an odd word") << u"NS 420 EW"_s << std::optional<int>();
    }

    void sideScore()
    {
        QFETCH(QString, value);
        QFETCH(std::optional<int>, scoreNorthSouth);
        QCOMPARE(SideScoreNorthSouth(value), scoreNorthSouth);
    }

    // Each row checks one ScoreTable row turned into a TableResult under the given vulnerability.
    void result_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("row");
        QTest::addColumn<Vulnerability>("vulnerability");
        QTest::addColumn<std::optional<Contract>>("contract");
        QTest::addColumn<bool>("passedOut");
        QTest::addColumn<std::optional<int>>("tricks");
        QTest::addColumn<bool>("tricksFromScore");
        QTest::addColumn<std::optional<int>>("scoreNorthSouth");
        QTest::addColumn<bool>("artificial");

        // This header has no Result column, so tricks can come only from the score.
        const QString noResult = u"Contract;Declarer;Score_NS;Score_EW"_s;
        QTest::newRow("tricks and score given")
            << ScoreHeader << u"3 4S S 10 S9 420 -"_s << Vulnerability::None
            << std::optional(Contract { 4, Strain::Spades, 0, Seat::South }) << false << std::optional(10)
            << false << std::optional(420) << false;
        // The Score_EW cell of 50 becomes North-South's -50.
        QTest::newRow("East-West's score is North-South's turned round")
            << ScoreHeader << u"8 3N N 8 D8 - 50"_s << Vulnerability::None
            << std::optional(Contract { 3, Strain::NoTrump, 0, Seat::North }) << false << std::optional(8)
            << false << std::optional(-50) << false;
        // 2DX vulnerable, down 4, scores 200 + 300 + 300 + 300, which is 1100. That leaves 4 of
        // the 8 tricks needed, and the row is marked tricksFromScore.
        QTest::newRow("tricks from the score alone")
            << noResult << u"2DX E 1100 -"_s << Vulnerability::EastWest
            << std::optional(Contract { 2, Strain::Diamonds, 1, Seat::East }) << false << std::optional(4)
            << true << std::optional(1100) << false;
        // A non-vulnerable 4H scores 420 when made, and 400 fits no count of tricks, so tricks
        // stays empty while the score is kept.
        QTest::newRow("a score no trick count gives")
            << noResult << u"4H N 400 -"_s << Vulnerability::None
            << std::optional(Contract { 4, Strain::Hearts, 0, Seat::North }) << false << std::optional<int>()
            << false << std::optional(400) << false;
        // Passed out gives no contract, no tricks and a score of 0.
        QTest::newRow("passed out") << ScoreHeader << u"14 Pass - - - 0 -"_s << Vulnerability::Both
                                    << std::optional<Contract>() << true << std::optional<int>() << false
                                    << std::optional(0) << false;
        // "A+" in both score columns gives no North-South score, only the artificial flag.
        QTest::newRow("an artificial score")
            << ScoreHeader << u"16 - - - - A+ A+"_s << Vulnerability::None << std::optional<Contract>()
            << false << std::optional<int>() << false << std::optional<int>() << true;
    }

    void result()
    {
        QFETCH(QString, header);
        QFETCH(QString, row);
        QFETCH(Vulnerability, vulnerability);
        QFETCH(std::optional<Contract>, contract);
        QFETCH(bool, passedOut);
        QFETCH(std::optional<int>, tricks);
        QFETCH(bool, tricksFromScore);
        QFETCH(std::optional<int>, scoreNorthSouth);
        QFETCH(bool, artificial);
        const ResultTable table = ReadResultTable(u"ScoreTable", header, row);
        QCOMPARE(table.rows.size(), 1);
        // The row must read before its result is taken; on failure, the reason is printed.
        QVERIFY2(table.rows[0].isRead(), qPrintable(table.rows[0].reason));
        const TableResult result = TableResultOf(table, table.rows[0], vulnerability);
        QCOMPARE(result.contract, contract);
        QCOMPARE(result.passedOut, passedOut);
        QCOMPARE(result.tricks, tricks);
        QCOMPARE(result.tricksFromScore, tricksFromScore);
        QCOMPARE(result.scoreNorthSouth, scoreNorthSouth);
        QCOMPARE(result.artificial, artificial);
    }

    // A blank line and the next Board tag begin a second game, and VisitPbnGameTags returns how
    // many games it reported.
    void tablesOfAGame()
    {
        const QString text
            = u"[Board \"1\"]\n[Vulnerable \"EW\"]\n[Table \"4\"]\n"
              u"[ScoreTable \"Contract;Declarer;Result\"]\n4S N 10\n"
              u"[OptimumScore \"NS 420\"]\n[OptimumResultTable \"Declarer;Denomination;Result\"]\n"
              u"N S 10\nS S 10\n\n[Board \"2\"]\n"_s;
        QList<PbnGameTags> games;
        QCOMPARE(VisitPbnGameTags(text, [&games](const PbnGameTags &game) { games << game; }), 2);
        QCOMPARE(games[0].board, 1);
        QCOMPARE(games[0].vulnerable, Vulnerability::EastWest);
        const QList<ResultTable> tables = ReadResultTables(games[0]);
        QCOMPARE(tables.size(), 2); // the Table tag is the table's number, no table of rows
        QCOMPARE(tables[0].tag, u"ScoreTable"_s);
        QCOMPARE(tables[0].rows.size(), 1);
        QCOMPARE(tables[1].tag, u"OptimumResultTable"_s);
        QCOMPARE(tables[1].rows.size(), 2);
        QCOMPARE(games[1].board, 2);
        // A game with only a Board tag carries no result table.
        QVERIFY(ReadResultTables(games[1]).isEmpty());
    }

    // Every board of files that scoring programs wrote: every row read, and every result whose
    // contract, tricks and score the file gives scores as the file says.
    void realFiles_data()
    {
        QTest::addColumn<QString>("file");
        // The qsizetype columns match FileCount's fields, so QCOMPARE compares the same types.
        // QTest checks each streamed value against its column's type, which is why the n lambda
        // converts the counts.
        QTest::addColumn<qsizetype>("games");
        QTest::addColumn<qsizetype>("scoreRows");
        QTest::addColumn<qsizetype>("optimumRows");
        QTest::addColumn<qsizetype>("totalRows");
        QTest::addColumn<qsizetype>("checked");
        QTest::addColumn<qsizetype>("passedOut");
        QTest::addColumn<qsizetype>("artificial");
        QTest::addColumn<qsizetype>("optimumScores");

        // Counted apart by hand (awk over the lines after each table tag). Finnish pairs: 18 tables a
        // board, 16 boards' rows passed out, and the 36 pairs' totals; every row has its contract,
        // tricks and score. French pairs: 22 tables a board, 4 of them an average plus ("A+") with no
        // contract, the 656 others checked. Online teams: a game for each table's play with its own
        // Contract, Result and Score tags, no ScoreTable; 279 of its 299 games have a Score (one of
        // them passed out), the 20 others none.
        const auto n = [](int count) { return qsizetype(count); };
        // There are 702 = 39 × 18 rows, all of them checked. OptimumResultTable has 20 rows per
        // board.
        QTest::newRow("Finnish pairs: 39 boards, 702 results")
            << u"fi_sm2.pbn"_s << n(39) << n(702) << n(39 * 20) << n(36) << n(702) << n(16) << n(0) << n(39);
        // 660 = 30 × 22 rows; the 4 artificial ones have no contract, leaving 656 checked.
        QTest::newRow("French pairs: 30 boards, 660 results, 4 artificial")
            << u"mcf_open2dn1_s1.pbn"_s << n(30) << n(660) << n(30 * 20) << n(44) << n(656) << n(0) << n(4)
            << n(30);
        // There are no ScoreTable rows; the checked and passed-out counts come from the games' own
        // tags.
        QTest::newRow("online teams: 299 games, 279 scored")
            << u"realbridge_example2.pbn"_s << n(299) << n(0) << n(299 * 20) << n(0) << n(279) << n(1) << n(0)
            << n(299);
    }

    // The file is looked up under VEDHOLT_SESSION_FILES, and the row is skipped when the file
    // cannot be opened.
    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(qsizetype, games);
        QFETCH(qsizetype, scoreRows);
        QFETCH(qsizetype, optimumRows);
        QFETCH(qsizetype, totalRows);
        QFETCH(qsizetype, checked);
        QFETCH(qsizetype, passedOut);
        QFETCH(qsizetype, artificial);
        QFETCH(qsizetype, optimumScores);
        QFile in(QStringLiteral(VEDHOLT_SESSION_FILES) + u'/' + file);
        if (!in.open(QIODevice::ReadOnly))
            QSKIP("the real session files are not on this machine");
        const FileCount count = countFile(decoded(in.readAll()));
        // Both lists are printed whole on failure, so every unread row or differing score shows at
        // once.
        QVERIFY2(count.unreadReasons.isEmpty(), qPrintable(count.unreadReasons.join(u'\n')));
        QVERIFY2(count.disagreements.isEmpty(), qPrintable(count.disagreements.join(u'\n')));
        QCOMPARE(count.games, games);
        QCOMPARE(count.scoreRows, scoreRows);
        QCOMPARE(count.optimumRows, optimumRows);
        QCOMPARE(count.totalRows, totalRows);
        QCOMPARE(count.checked, checked);
        // agreeing equal to checked means every checked result gave the file's score.
        QCOMPARE(count.agreeing, checked);
        QCOMPARE(count.passedOut, passedOut);
        QCOMPARE(count.artificial, artificial);
        QCOMPARE(count.optimumScores, optimumScores);
    }
};

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
