// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/scoretable.h"

#include "formats/codes.h"

#include "deal/score.h"
#include "text/strings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

// Only a space or a tab separates cells; other whitespace stays inside a cell.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Reads one header column of the form name\widthAlign, e.g. "Score\5R" gives the name "Score", the
// width 5 and the alignment 'R'; with no backslash the whole trimmed text is the name.
TableColumn columnOf(QStringView text)
{
    text = text::TrimmedView(text);
    TableColumn column;
    const qsizetype slash = text.indexOf(u'\\');
    if (slash < 0) {
        column.name = text.toString();
        return column;
    }
    column.name = text::TrimmedView(text.first(slash)).toString();
    QStringView format = text.sliced(slash + 1);
    // Only an upper-case L or R at the very end counts as the alignment; it is cut off before the
    // width is parsed, so "Contract\4L" leaves "4".
    if (!format.isEmpty() && (format.back() == u'L' || format.back() == u'R')) {
        column.alignment = format.back();
        format.chop(1);
    }
    bool ok = false;
    const int width = format.toInt(&ok);
    // A width that does not parse, such as the empty text after "Lead\", or a negative one leaves
    // the column's default width.
    if (ok && width >= 0)
        column.width = width;
    return column;
}

// A line split at its blanks, a quoted cell kept whole; false for a quote left open.
bool splitCells(QStringView line, QStringList &cells)
{
    // Quotes may stand anywhere in a cell and only shield blanks, so `A"b c"d` is the single cell
    // `Ab cd` and `""` gives an empty cell.
    qsizetype at = 0;
    while (at < line.size()) {
        if (isBlank(line[at])) {
            ++at;
            continue;
        }
        QString cell;
        while (at < line.size() && !isBlank(line[at])) {
            if (line[at] != u'"') {
                cell += line[at++];
                continue;
            }
            ++at;
            bool closed = false;
            while (at < line.size()) {
                const QChar c = line[at++];
                if (c == u'"') {
                    closed = true;
                    break;
                }
                if (c == u'\\' && at < line.size() && (line[at] == u'"' || line[at] == u'\\'))
                    cell += line[at++];
                else
                    cell += c;
            }
            // Cells already gathered stay in `cells`; ReadResultTable clears them when this fails.
            if (!closed)
                return false;
        }
        cells << cell;
    }
    return true;
}

// The row text of each line of a section: comments out, "%" lines and blank lines dropped. A quote
// shields a ";" or "{" in a name.
QStringList rowLines(QStringView section)
{
    QStringList lines;
    // Declared outside the line loop, so a {…} comment can run over several lines until its "}".
    bool inComment = false;
    for (QStringView line : section.tokenize(u'\n')) {
        if (!line.isEmpty() && line.back() == u'\r')
            line.chop(1);
        QString row;
        bool quoted = false;
        for (qsizetype at = 0; at < line.size(); ++at) {
            const QChar c = line[at];
            if (inComment) {
                // The closing "}" becomes a blank so that words on either side of a comment stay
                // separate cells.
                inComment = c != u'}';
                if (!inComment)
                    row += u' ';
                continue;
            }
            // A "%" ends the row only when nothing but blanks comes before it (a closed comment's
            // blank counts as one); a ";" ends it anywhere outside quotes.
            if (!quoted && (c == u';' || (c == u'%' && text::TrimmedView(row).isEmpty())))
                break;
            if (!quoted && c == u'{') {
                inComment = true;
                continue;
            }
            // The quote itself is kept in the row, falling through to the append below, so that
            // splitCells can still see where a quoted name begins and ends.
            if (c == u'"')
                quoted = !quoted;
            else if (quoted && c == u'\\' && at + 1 < line.size()) {
                // Both the backslash and the character after it are kept, so an escaped quote does
                // not toggle `quoted`; splitCells undoes the escape later.
                row += c;
                ++at;
                row += line[at];
                continue;
            }
            row += c;
        }
        const QStringView trimmed = text::TrimmedView(row);
        if (!trimmed.isEmpty())
            lines << trimmed.toString();
    }
    return lines;
}

// The kind each known column's cells must read as, and the reason when a cell does not: %1 the cell,
// %2 the column.
struct KnownColumn
{
    QStringView name;
    const char *reason;
    CellKind (*read)(QStringView cell);
};
// Shared by the three score columns, which all read their cells with TableScoreOf.
const char *const ScoreReason = QT_TRANSLATE_NOOP("ScoreTable",
    "Feltet »%1« i kolonnen %2 kan ikke læses som score; ret det, eller skriv - for intet eller ? for "
    "ukendt.");
// The order of this list, not the header's, decides which unreadable cell a row reports when
// several are.
const KnownColumn KnownColumns[] = {
    { u"Contract",
        QT_TRANSLATE_NOOP("ScoreTable",
            "Feltet »%1« i kolonnen %2 kan ikke læses som kontrakt; ret det, eller skriv - for intet eller ? "
            "for ukendt."),
        [](QStringView c) { return TableContractOf(c).kind; } },
    { u"Declarer",
        QT_TRANSLATE_NOOP("ScoreTable",
            "Feltet »%1« i kolonnen %2 kan ikke læses som spilfører; ret det, "
            "eller skriv - for intet eller ? for ukendt."),
        [](QStringView c) { return TableDeclarerOf(c).kind; } },
    { u"Result",
        QT_TRANSLATE_NOOP("ScoreTable",
            "Feltet »%1« i kolonnen %2 kan ikke læses som antal stik; ret det, "
            "eller skriv - for intet eller ? for ukendt."),
        [](QStringView c) { return TableTricksOf(c).kind; } },
    { u"Score", ScoreReason, [](QStringView c) { return TableScoreOf(c).kind; } },
    { u"Score_NS", ScoreReason, [](QStringView c) { return TableScoreOf(c).kind; } },
    { u"Score_EW", ScoreReason, [](QStringView c) { return TableScoreOf(c).kind; } },
    { u"Lead",
        QT_TRANSLATE_NOOP("ScoreTable",
            "Feltet »%1« i kolonnen %2 kan ikke læses som udspil; ret det, eller skriv - for intet eller ? "
            "for ukendt."),
        [](QStringView c) { return TableLeadOf(c).kind; } },
};

QString reasonOf(const ResultTable &table, const QStringList &cells)
{
    // Indexes `cells` by the column's position, so the caller must pass a row with one cell for
    // each column.
    for (const KnownColumn &known : KnownColumns) {
        const std::optional<qsizetype> at = table.column(known.name);
        if (at && known.read(cells[*at]) == CellKind::Unreadable)
            return QCoreApplication::translate("ScoreTable", known.reason)
                .arg(cells[*at], known.name.toString());
    }
    return {};
}

std::optional<int> numberOf(QStringView text)
{
    // A single leading "+" is allowed, so "+420" reads as 420, while "++4" and a lone "+" give
    // nothing.
    if (text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty() || text.startsWith(u'+'))
        return std::nullopt;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

template <typename T> std::optional<TableValue<T>> markOf(QStringView cell)
{
    // "-" and "?" are checked before any value parsing, so "-" never reaches a numeric reader as a
    // minus sign.
    if (cell == u"-")
        return TableValue<T> { CellKind::NotRelevant, {} };
    if (cell == u"?")
        return TableValue<T> { CellKind::Unknown, {} };
    return std::nullopt;
}

} // namespace

std::optional<qsizetype> ResultTable::column(QStringView name) const
{
    // The first column with exactly this case-sensitive name wins.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].name == name)
            return i;
    }
    return std::nullopt;
}

QString ResultTable::cell(const TableRow &row, QStringView name) const
{
    const std::optional<qsizetype> at = column(name);
    // A rejected row has no cells, so every lookup on it gives an empty string.
    return at && *at < row.cells.size() ? row.cells[*at] : QString();
}

ResultTable ReadResultTable(QStringView tag, QStringView header, QStringView section)
{
    ResultTable table;
    table.tag = tag.toString();
    // A blank header gives a table with no columns, so any non-empty row then fails the count
    // check.
    if (!text::TrimmedView(header).isEmpty()) {
        for (const QStringView column : header.tokenize(u';'))
            table.columns << columnOf(column);
    }
    // Every row is kept, valid or not; the checks go in order (open quote, cell count, unreadable
    // known column), the first failure becomes its reason, and a row with an open quote or the
    // wrong count loses its cells.
    for (const QString &line : rowLines(section)) {
        TableRow row { line, {}, {} };
        if (!splitCells(line, row.cells)) {
            row.cells.clear();
            row.reason = QCoreApplication::translate("ScoreTable",
                "Rækken »%1« har et anførselstegn, der ikke bliver lukket; luk navnet med et anførselstegn.")
                             .arg(line);
        } else if (row.cells.size() != table.columns.size()) {
            row.reason = QCoreApplication::translate("ScoreTable",
                "Rækken »%1« har %2 felter, men tabellen %3 har %4 kolonner; giv rækken ét felt for hver "
                "kolonne.")
                             .arg(line, QString::number(row.cells.size()), table.tag,
                                 QString::number(table.columns.size()));
            row.cells.clear();
        } else {
            row.reason = reasonOf(table, row.cells);
        }
        table.rows << row;
    }
    return table;
}

QList<ResultTable> ReadResultTables(const PbnGameTags &game)
{
    QList<ResultTable> tables;
    for (const PbnTag &tag : game.tags) {
        // The name must be longer than "Table" itself, so a bare [Table …] tag is not read, while
        // "TotalScoreTable" is.
        if (tag.name.endsWith(u"Table") && tag.name.size() > 5)
            tables << ReadResultTable(tag.name, tag.value, tag.section);
    }
    return tables;
}

TableValue<TableContract> TableContractOf(QStringView cell)
{
    if (const auto mark = markOf<TableContract>(cell))
        return *mark;
    // "Pass" or "AP", in any case, is a passed-out board: level 0, no double, clubs only as
    // filler.
    if (cell.compare(u"Pass", Qt::CaseInsensitive) == 0 || cell.compare(u"AP", Qt::CaseInsensitive) == 0)
        return { CellKind::Value, { true, 0, Strain::Clubs, 0 } };
    const auto code = ReadContractCode(cell);
    if (!code)
        return { CellKind::Unreadable, {} };
    const TableContract contract { false, code->level, code->strain, code->doubled };
    return { CellKind::Value, contract };
}

TableValue<Seat> TableDeclarerOf(QStringView cell)
{
    if (const auto mark = markOf<Seat>(cell))
        return *mark;
    // One letter in either case, looked up in SeatCodes; its index picks the seat at the same
    // place in Seats.
    const qsizetype seat = cell.size() == 1 ? SeatCodes.indexOf(cell[0].toUpper()) : -1;
    if (seat < 0)
        return { CellKind::Unreadable, {} };
    return { CellKind::Value, Seats[static_cast<std::size_t>(seat)] };
}

TableValue<int> TableTricksOf(QStringView cell)
{
    if (const auto mark = markOf<int>(cell))
        return *mark;
    bool ok = false;
    const int tricks = cell.toInt(&ok);
    // toInt accepts a sign, so "+7" and "-0" are refused explicitly; only 0 to 13 tricks are
    // values.
    if (!ok || tricks < 0 || tricks > 13 || cell.startsWith(u'+') || cell.startsWith(u'-'))
        return { CellKind::Unreadable, {} };
    return { CellKind::Value, tricks };
}

TableValue<int> TableScoreOf(QStringView cell)
{
    if (const auto mark = markOf<int>(cell))
        return *mark;
    // A "^" mark makes the score artificial whatever follows; the value 0 is only filler.
    if (cell.startsWith(u'^'))
        return { CellKind::Artificial, 0 };
    if (const std::optional<int> score = numberOf(cell))
        return { CellKind::Value, *score };
    // An adjusted score without its mark: average plus or minus ("A+", "A="), or a percentage.
    const bool average
        = cell == u"A" || (cell.size() == 2 && cell[0] == u'A' && QStringView(u"+-=").contains(cell[1]));
    // E.g. "55%" chops to "55", which numberOf reads, so the cell counts as artificial rather than
    // unreadable.
    if (average || (cell.endsWith(u'%') && numberOf(cell.chopped(1))))
        return { CellKind::Artificial, 0 };
    return { CellKind::Unreadable, {} };
}

TableValue<Card> TableLeadOf(QStringView cell)
{
    if (const auto mark = markOf<Card>(cell))
        return *mark;
    const TableValue<Card> unreadable { CellKind::Unreadable, {} };
    // Two characters, or three for a ten written "10", e.g. "S10" and "hq"; suit and rank are read
    // case-insensitively.
    if (cell.size() < 2 || cell.size() > 3)
        return unreadable;
    const qsizetype suit = SuitCodes.indexOf(cell[0].toUpper());
    const QStringView rank = cell.sliced(1);
    const qsizetype place = rank == u"10" ? Ranks.indexOf(u'T')
        : rank.size() == 1                ? Ranks.indexOf(rank[0].toUpper())
                                          : -1;
    if (suit < 0 || place < 0)
        return unreadable;
    return { CellKind::Value, { Suits[static_cast<std::size_t>(suit)], static_cast<int>(place) } };
}

std::optional<int> SideScoreNorthSouth(QStringView value)
{
    // Words come in side and score pairs, e.g. "NS 620" gives 620 and "EW 100" gives -100; only
    // the first pair is read, and "NS" and "EW" must be upper case.
    const QList<QStringView> words = value.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || words.size() % 2 != 0)
        return std::nullopt;
    const std::optional<int> score = numberOf(words[1]);
    if (!score)
        return std::nullopt;
    if (words[0] == u"NS")
        return score;
    if (words[0] == u"EW")
        return -*score;
    return std::nullopt;
}

TableResult TableResultOf(const ResultTable &table, const TableRow &row, Vulnerability vulnerability)
{
    TableResult result;
    // A rejected row, whose cells were cleared, gives the default result with nothing known.
    if (row.cells.size() != table.columns.size())
        return result;
    const TableValue<TableContract> contract = TableContractOf(table.cell(row, u"Contract"));
    // Without a Contract column the contract counts as unknown rather than unreadable.
    result.played = table.column(u"Contract") ? contract.kind : CellKind::Unknown;
    const TableValue<Seat> declarer = TableDeclarerOf(table.cell(row, u"Declarer"));
    if (contract.isValue()) {
        result.passedOut = contract.value.passedOut;
        // A contract is only formed when both the contract and the declarer cells hold values.
        if (!result.passedOut && declarer.isValue()) {
            result.contract = Contract { contract.value.level, contract.value.strain, contract.value.doubled,
                declarer.value };
        }
    }

    // Score_NS is tried first, then Score_EW negated to North-South's view, then Score; the first
    // readable value wins, but an artificial mark in any of them marks the result.
    for (const QStringView name : { u"Score_NS", u"Score_EW", u"Score" }) {
        if (!table.column(name))
            continue;
        const TableValue<int> score = TableScoreOf(table.cell(row, name));
        result.artificial = result.artificial || score.kind == CellKind::Artificial;
        if (score.isValue() && !result.scoreNorthSouth)
            result.scoreNorthSouth = name == u"Score_EW" ? -score.value : score.value;
    }

    const TableValue<int> tricks = TableTricksOf(table.cell(row, u"Result"));
    if (tricks.isValue()) {
        result.tricks = tricks.value;
    } else if (result.contract && result.scoreNorthSouth) {
        result.tricks = TricksOfScore(result.contract, vulnerability, *result.scoreNorthSouth);
        result.tricksFromScore = result.tricks.has_value();
    }
    return result;
}

} // namespace vedholt::formats
