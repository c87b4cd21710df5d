// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table of results, its first line the header and the rest its rows, and the tables of a text read
// as PBN games: every row is either read, with one cell a column, or has a reason; a read row's
// cells, written back each in quotes, read back as the same cells; every typed cell that is a value
// is one of its kind, and a row's tricks worked out from its score give that score again.

#include "fuzzinput.h"

#include "deal/score.h"
#include "formats/scoretable.h"

using namespace vedholt;
using namespace vedholt::deal;
using namespace vedholt::formats;

namespace {

QString quotedRow(const QStringList &cells)
{
    QString line;
    for (const QString &cell : cells) {
        QString quoted = cell;
        quoted.replace(u'\\', QStringLiteral("\\\\"));
        quoted.replace(u'"', QStringLiteral("\\\""));
        line += QStringLiteral(" \"") + quoted + u'"';
    }
    return line;
}

void checkCells(const ResultTable &table, const TableRow &row)
{
    const TableValue<TableContract> contract = TableContractOf(table.cell(row, u"Contract"));
    if (contract.isValue() && !contract.value.passedOut) {
        FUZZ_CHECK(contract.value.level >= 1 && contract.value.level <= 7);
        FUZZ_CHECK(contract.value.doubled >= 0 && contract.value.doubled <= 2);
    }
    const TableValue<int> tricks = TableTricksOf(table.cell(row, u"Result"));
    FUZZ_CHECK(!tricks.isValue() || (tricks.value >= 0 && tricks.value <= 13));
    const TableValue<Card> lead = TableLeadOf(table.cell(row, u"Lead"));
    FUZZ_CHECK(!lead.isValue() || (lead.value.rank >= 0 && lead.value.rank < RankCount));
    TableScoreOf(table.cell(row, u"Score_NS"));
    TableDeclarerOf(table.cell(row, u"Declarer"));

    for (const Vulnerability vulnerability : Vulnerabilities) {
        const TableResult result = TableResultOf(table, row, vulnerability);
        FUZZ_CHECK(!result.contract || !result.passedOut);
        if (result.tricks)
            FUZZ_CHECK(*result.tricks >= 0 && *result.tricks <= 13);
        if (result.tricksFromScore) {
            FUZZ_CHECK(result.contract && result.scoreNorthSouth && result.tricks);
            FUZZ_CHECK(
                ScoreNorthSouth(result.contract, vulnerability, *result.tricks) == *result.scoreNorthSouth);
        }
    }
}

void checkTable(QStringView tag, QStringView header, QStringView section)
{
    const ResultTable table = ReadResultTable(tag, header, section);
    for (const TableRow &row : table.rows) {
        FUZZ_CHECK(row.cells.isEmpty() || row.cells.size() == table.columns.size());
        if (row.isRead())
            FUZZ_CHECK(row.cells.size() == table.columns.size());
        else
            FUZZ_CHECK(row.reason.endsWith(u'.'));
        if (row.cells.size() == table.columns.size() && !row.cells.isEmpty()) {
            const ResultTable again = ReadResultTable(tag, header, quotedRow(row.cells));
            FUZZ_CHECK(again.rows.size() == 1 && again.rows[0].cells == row.cells);
            checkCells(table, row);
        }
    }
}

void check(const QString &text)
{
    const qsizetype lineEnd = text.indexOf(u'\n');
    const QStringView header = lineEnd < 0 ? QStringView(text) : QStringView(text).first(lineEnd);
    const QStringView section = lineEnd < 0 ? QStringView() : QStringView(text).sliced(lineEnd);
    checkTable(u"ScoreTable", header, section);

    VisitPbnGameTags(text, [](const PbnGameTags &game) {
        FUZZ_CHECK(ReadResultTables(game).size() <= game.tags.size());
        for (const PbnTag &tag : game.tags) {
            checkTable(tag.name, tag.value, tag.section);
            SideScoreNorthSouth(tag.value);
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
