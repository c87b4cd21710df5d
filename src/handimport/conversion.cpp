// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handimport/conversion.h"

#include "deal/diagramblock.h"
#include "handimport/conversion_p.h"

#include "text/linelist.h"
#include "text/strings.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::handimport {

namespace {

constexpr std::array<QChar, 4> SuitSymbols = { QChar(0x2660), QChar(0x2665), QChar(0x2666), QChar(0x2663) };
constexpr std::array<Suit, 4> AllSuits = { Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs };

QChar symbolOf(Suit suit)
{
    return SuitSymbols[static_cast<std::size_t>(suit)];
}

// Blanks that pad a holding out to its column; a holding longer than the column gets none.
QString padding(qsizetype column, qsizetype used)
{
    return deal::NumberOfBlanks(static_cast<int>(qMax<qsizetype>(column - used, 0)));
}

void replaceFirst(QString &s, QStringView from, QStringView to)
{
    const qsizetype at = s.indexOf(from);
    if (at >= 0)
        s.replace(at, from.size(), to.toString());
}

// A hand's suit on a line of its own, indented as North's and South's suits are in the diagram.
QString singleHandLine(Suit suit, const QString &holding)
{
    return deal::NumberOfBlanks(8) % symbolOf(suit) % u' ' % holding;
}

Holdings normalised(const Holdings &raw)
{
    Holdings result;
    for (std::size_t i = 0; i < raw.size(); ++i)
        result[i] = NormaliseHolding(raw[i]);
    return result;
}

ConversionResult message(QString text)
{
    ConversionResult result;
    result.message = std::move(text);
    return result;
}

ConversionResult wholeDeal(const Holdings &raw)
{
    ConversionResult result;
    result.holdings = normalised(raw);
    result.lines = FormatConvertedDiagram(*result.holdings);
    return result;
}

// One hand (4 lines) or a partnership (8 lines), each group of four being spades to clubs.
ConversionResult separateHands(const QStringList &keptLines)
{
    ConversionResult result;
    result.lines.reserve(keptLines.size() + 1);
    result.lines.append(QString());
    for (qsizetype i = 0; i < keptLines.size(); ++i)
        result.lines.append(
            singleHandLine(AllSuits[static_cast<std::size_t>(i % 4)], NormaliseHolding(keptLines[i])));
    return result;
}

bool isSuitSymbol(QStringView s)
{
    return s.size() == 1 && std::find(SuitSymbols.begin(), SuitSymbols.end(), s.front()) != SuitSymbols.end();
}

bool isRankLine(QStringView line)
{
    if (line == u"10")
        return true;
    if (line.size() != 1)
        return false;
    const char16_t c = line.front().unicode();
    return (c >= u'2' && c <= u'9') || c == u'A' || c == u'K' || c == u'Q' || c == u'J';
}

constexpr qsizetype RunsInADeal = 16;

} // namespace

InputLayout ChooseInputLayout(bool nv1Checked, bool diagram1Checked, bool fraBbo1Checked)
{
    if (diagram1Checked)
        return InputLayout::Diagram;
    if (fraBbo1Checked)
        return InputLayout::Bbo;
    return nv1Checked ? InputLayout::NorthWestEastSouth : InputLayout::NorthEastSouthWest;
}

QString NormaliseHolding(QStringView raw)
{
    if (raw.isEmpty())
        return {};
    QString s = raw.sliced(1).toString();
    // Blanks go last, so a "1 0" or "k n" split by a blank is left as it stands.
    replaceFirst(s, u"A", u"E");
    replaceFirst(s, u"Q", u"D");
    replaceFirst(s, u"J", u"B");
    replaceFirst(s, u"10", u"T");
    replaceFirst(s, u"kn", u"B");
    s.remove(u' ');
    return s;
}

QStringList FormatConvertedDiagram(const Holdings &normalised)
{
    QStringList lines;
    lines.reserve(13);
    lines.append(QString());
    for (const Suit suit : AllSuits)
        lines.append(singleHandLine(suit, normalised[HoldingIndex(Hand::North, suit)]));
    for (const Suit suit : AllSuits) {
        const QString &west = normalised[HoldingIndex(Hand::West, suit)];
        const QString &east = normalised[HoldingIndex(Hand::East, suit)];
        lines.append(symbolOf(suit) % u' ' % west % padding(14, west.size()) % symbolOf(suit) % u' ' % east);
    }
    for (const Suit suit : AllSuits)
        lines.append(singleHandLine(suit, normalised[HoldingIndex(Hand::South, suit)]));
    return lines;
}

QStringList KeptLines(const QStringList &lines, qsizetype atMost)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (kept.size() >= atMost)
            break;
        QString trimmed = text::Trim(line);
        if (!trimmed.isEmpty())
            kept.append(std::move(trimmed));
    }
    return kept;
}

QString CleanDiagramLine(QStringView line)
{
    // Gaps (tab, blank pair, literal ";") are merged while the blanks between them still count as
    // characters, so only adjacent gaps merge; lone blanks are then dropped wherever they stand.
    QString cleaned;
    cleaned.reserve(line.size());
    bool afterGap = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        bool gap = c == u'\t' || c == u';';
        if (c == u' ' && i + 1 < line.size() && line[i + 1] == u' ') {
            gap = true;
            ++i;
        }
        if (gap) {
            if (!afterGap)
                cleaned.append(u';');
            afterGap = true;
        } else {
            afterGap = false;
            if (c != u' ')
                cleaned.append(c);
        }
    }
    return cleaned;
}

std::optional<Holdings> DiagramRawHoldings(const QStringList &keptLines)
{
    if (keptLines.size() != 12)
        return std::nullopt;
    QStringList cleaned;
    cleaned.reserve(12);
    for (const QString &line : keptLines)
        cleaned.append(CleanDiagramLine(line));

    // A line without a column gap is all right-hand column: West gets nothing, East everything.
    const auto rightOfGap = [](QStringView s) -> QString {
        const qsizetype gap = s.indexOf(u';');
        return u';' + (gap < 0 ? s : s.sliced(gap + 1));
    };
    const auto leftOfGap = [](QStringView s) -> QString {
        const qsizetype gap = s.indexOf(u';');
        return u';' + (gap < 0 ? QStringView() : s.first(gap));
    };

    Holdings raw;
    for (std::size_t s = 0; s < 4; ++s) {
        const Suit suit = AllSuits[s];
        const auto row = static_cast<qsizetype>(s);
        raw[HoldingIndex(Hand::North, suit)] = rightOfGap(cleaned[row]);
        raw[HoldingIndex(Hand::West, suit)] = leftOfGap(cleaned[4 + row]);
        raw[HoldingIndex(Hand::East, suit)] = rightOfGap(cleaned[4 + row]);
        raw[HoldingIndex(Hand::South, suit)] = rightOfGap(cleaned[8 + row]);
    }
    return raw;
}

std::optional<Holdings> LineOrderRawHoldings(const QStringList &keptLines, InputLayout layout)
{
    Holdings raw;
    if (keptLines.size() == 12) {
        for (std::size_t s = 0; s < 4; ++s) {
            const Suit suit = AllSuits[s];
            const auto row = static_cast<qsizetype>(s);
            raw[HoldingIndex(Hand::North, suit)] = keptLines[row];
            raw[HoldingIndex(Hand::South, suit)] = keptLines[8 + row];
            // West and East share a line, each part opening with the same suit sign: East starts at
            // its last occurrence. A sign found only at the start gives the whole line to East.
            const QString &pair = keptLines[4 + row];
            const qsizetype east = pair.lastIndexOf(pair.front());
            raw[HoldingIndex(Hand::West, suit)] = text::Trim(QStringView(pair).first(east));
            raw[HoldingIndex(Hand::East, suit)] = pair.sliced(east);
        }
        return raw;
    }
    if (keptLines.size() == 16) {
        const std::array<Hand, 4> order = layout == InputLayout::NorthWestEastSouth
            ? std::array { Hand::North, Hand::West, Hand::East, Hand::South }
            : std::array { Hand::North, Hand::East, Hand::South, Hand::West };
        for (qsizetype i = 0; i < 16; ++i)
            raw[HoldingIndex(
                order[static_cast<std::size_t>(i / 4)], AllSuits[static_cast<std::size_t>(i % 4)])]
                = keptLines[i];
        return raw;
    }
    return std::nullopt;
}

QStringList BboRuns(QStringView wholeText)
{
    // Read line by line and only until the 16th run: a pasted hand record can be megabytes long.
    QStringList runs;
    text::LineReader reader(wholeText);
    QStringView line;
    bool more = reader.next(line);
    while (more && runs.size() < RunsInADeal) {
        const QStringView symbol = text::TrimmedView(line);
        if (!isSuitSymbol(symbol)) {
            more = reader.next(line);
            continue;
        }
        // Rank lines are taken as they stand: a blank beside a rank ends the suit.
        QString run = symbol.toString();
        more = reader.next(line);
        for (; more && isRankLine(line); more = reader.next(line))
            run.append(line);
        runs.append(run);
    }
    return runs;
}

std::optional<Holdings> BboRawHoldings(const QStringList &runs)
{
    if (runs.size() < RunsInADeal)
        return std::nullopt;
    // The hand record lists South, West, North, East, each from clubs up; the symbol opening a run
    // does not choose its slot.
    constexpr std::array<Hand, 4> hands = { Hand::South, Hand::West, Hand::North, Hand::East };
    Holdings raw;
    for (qsizetype k = 0; k < RunsInADeal; ++k)
        raw[HoldingIndex(
            hands[static_cast<std::size_t>(k / 4)], AllSuits[static_cast<std::size_t>(3 - k % 4)])]
            = runs[k];
    return raw;
}

ConversionResult ConvertCardDistribution(
    const QStringList &editorLines, QStringView wholeText, InputLayout layout)
{
    switch (layout) {
    case InputLayout::Diagram:
        // A 13th kept line already makes it no diagram: a pasted text can have a million lines.
        if (const auto raw = DiagramRawHoldings(KeptLines(editorLines, 13)))
            return wholeDeal(*raw);
        return message(QCoreApplication::translate(
            "Conversion", "Et diagram skal indeholde præcis 12 linier med indhold"));
    case InputLayout::Bbo: {
        const QStringList runs = BboRuns(wholeText);
        if (const auto raw = BboRawHoldings(runs))
            return wholeDeal(*raw);
        return message(
            QCoreApplication::translate("Conversion", "Fra BBO: fandt kun %1 af 16 farver").arg(runs.size()));
    }
    case InputLayout::NorthWestEastSouth:
    case InputLayout::NorthEastSouthWest:
        break;
    }

    // Any count above 16 gives the message, so a 17th kept line ends the reading.
    const QStringList kept = KeptLines(editorLines, 17);
    if (kept.size() == 4 || kept.size() == 8)
        return separateHands(kept);
    if (const auto raw = LineOrderRawHoldings(kept, layout))
        return wholeDeal(*raw);
    return message(QCoreApplication::translate("Conversion", "Indsæt 4, 8, 12 eller 16 linier med indhold"));
}

} // namespace vedholt::handimport
