// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tables a scoring program writes into a PBN game: each table's results of the board
// ([ScoreTable "…"]), the double-dummy results ([OptimumResultTable "…"]), the pairs' totals
// ([TotalScoreTable "…"]) and the like. The tag's value names the columns; the rows follow it on
// lines of their own. Every column is kept by its name as text, so that what a producer adds of its
// own (Table, Round, Lead, TotalScoreMP) is there to read; the columns that say what happened at a
// table have typed readers here.

#include "deal/bridge.h"
#include "formats/pbn.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vedholt::formats {

// One column of the header: "Contract\4L" is the column Contract, four characters wide and aligned
// left; width and alignment are optional ("Declarer").
struct TableColumn
{
    QString name;
    std::optional<int> width;
    std::optional<QChar> alignment; // 'L' or 'R'

    friend bool operator==(const TableColumn &, const TableColumn &) = default;
};

// One line of rows: the line as written and its cells, one a column, a quoted cell without its
// quotes. A line that cannot be read has a reason, a Danish sentence saying what is wrong with it and
// what to do; it keeps its cells when it could be split into one a column (a cell of a known column
// that is no value of its kind), none when not.
struct TableRow
{
    QString line;
    QStringList cells;
    QString reason;

    bool isRead() const { return reason.isEmpty(); }
};

// A table tag: its name, its columns, its rows in the file's order.
struct ResultTable
{
    QString tag;
    QList<TableColumn> columns;
    QList<TableRow> rows;

    // The place of the column of that name; nothing when the table has none.
    std::optional<qsizetype> column(QStringView name) const;
    // The row's cell in the column of that name; empty when the table has no such column or the row
    // could not be split into its cells.
    QString cell(const TableRow &row, QStringView name) const;
};

// Reads a table: `header` is the tag's value, `section` the text after the tag up to the next tag or
// the game's end. The rows are its lines that hold anything but blanks, a "%" line or comments
// (";" to the line's end, "{…}"); a row's cells are apart by blanks, and a cell that starts with a
// quote runs to the closing quote, blanks and all (a name, "A - B"), "\"" and "\\" standing for
// themselves inside it. The cells of the columns Contract, Declarer, Result, Score, Score_NS,
// Score_EW and Lead must each read as their kind below.
ResultTable ReadResultTable(QStringView tag, QStringView header, QStringView section);

// The table tags of a game: every tag whose name ends in "Table" and is longer than it (the "Table"
// tag is the number of the table played at), in the game's order.
QList<ResultTable> ReadResultTables(const PbnGameTags &game);

// What one cell says: a value, "-" (not relevant, as the declarer of a board passed out), "?" (not
// known), an artificial score (one written with "^" before it, or an average or a percentage written
// without it: "A", "A+", "A-", "A=", "40%"; value 0), or something that is none of these.
enum class CellKind { Value, NotRelevant, Unknown, Artificial, Unreadable };
template <typename T> struct TableValue
{
    CellKind kind = CellKind::Unknown;
    T value {};

    bool isValue() const { return kind == CellKind::Value; }
};

// A contract as a table writes it: "4S", "3N" or "3NT", "2DX", "4HXX", or the board passed out
// ("Pass", "AP"). The declarer stands in a column of its own.
struct TableContract
{
    bool passedOut = false;
    int level = 0; // 1 .. 7 for a bid
    deal::Strain strain = deal::Strain::Clubs;
    int doubled = 0;

    friend bool operator==(const TableContract &, const TableContract &) = default;
};

TableValue<TableContract> TableContractOf(QStringView cell);
// The seat letter N, E, S or W.
TableValue<deal::Seat> TableDeclarerOf(QStringView cell);
// Declarer's tricks, 0 .. 13.
TableValue<int> TableTricksOf(QStringView cell);
// A score, "420", "+90" or "-50"; artificial as above.
TableValue<int> TableScoreOf(QStringView cell);
// A card as the file forms write it, suit and rank: "ST", "H3" (a ten also "S10").
TableValue<deal::Card> TableLeadOf(QStringView cell);

// North-South's score in a tag that names the side it scores for: "NS 420", "NS +90", "EW -110";
// of "NS 4 EW -4" the first. Nothing when it reads otherwise. The OptimumScore and Score tags.
std::optional<int> SideScoreNorthSouth(QStringView value);

// What a row of results says happened at the table, from the columns Contract, Declarer, Result and
// the scores, on a board of that vulnerability.
struct TableResult
{
    CellKind played = CellKind::Unknown; // the Contract cell's kind
    bool passedOut = false;
    std::optional<deal::Contract> contract; // a bid with its declarer known
    std::optional<int> tricks; // from Result, else worked out from the contract and the score
    bool tricksFromScore = false;
    // North-South's score: Score_NS, else Score_EW turned round, else Score (which is North-South's
    // when the table has no column for a side); nothing where none is a number.
    std::optional<int> scoreNorthSouth;
    bool artificial = false; // a score cell of the row is artificial
};
TableResult TableResultOf(const ResultTable &table, const TableRow &row, deal::Vulnerability vulnerability);

} // namespace vedholt::formats
