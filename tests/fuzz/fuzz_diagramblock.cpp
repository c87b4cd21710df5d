// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagram block: 18 lines and one for each heading and the auction header that the fields call
// for; every field text stands whole in its line, padded with blanks to its column and never cut.
// A deal the fields hold prints the same from its data as from its fields, in every language.
// The input's lines are the fields Edit17, Edit18, ... Edit38 in turn; missing ones are empty.

#include "fuzzinput.h"

#include "deal/diagramblock.h"
#include "text/linelist.h"

#include <algorithm>
#include <optional>

using namespace vedholt;

namespace {

const QString prefixes[4]
    = { QStringLiteral("♠ "), QStringLiteral("♥ "), QStringLiteral("♦ "), QStringLiteral("♣ ") };

bool blanksOnly(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u' '; });
}

// left, blanks up to column width, then prefix and holding: the line's exact length says nothing
// was cut or doubled.
void checkColumns(
    const QString &line, const QString &left, qsizetype width, const QString &prefix, const QString &holding)
{
    const qsizetype column = std::max(width, left.size());
    FUZZ_CHECK(line.size() == column + prefix.size() + holding.size());
    FUZZ_CHECK(line.startsWith(left));
    FUZZ_CHECK(blanksOnly(QStringView(line).sliced(left.size(), column - left.size())));
    FUZZ_CHECK(QStringView(line).sliced(column) == QString(prefix + holding));
}

void check(const QString &input)
{
    const QStringList given = text::splitLines(input);
    deal::DealFields fields;
    for (int edit = deal::DealFields::First; edit <= deal::DealFields::Last; ++edit)
        fields[edit] = given.value(edit - deal::DealFields::First);

    const QStringList lines = deal::BuildDiagramBlock(fields).lines();
    const QString &dealer = fields[38];
    const bool header = !dealer.isEmpty() && QStringLiteral("NØSV").contains(dealer.front());
    const qsizetype headings = (fields[33].isEmpty() && fields[34].isEmpty() ? 0 : 1)
        + (fields[35].isEmpty() ? 0 : 1) + (fields[36].isEmpty() ? 0 : 1);
    FUZZ_CHECK(lines.size() == 18 + headings + (header ? 1 : 0));
    FUZZ_CHECK(lines.front() == u"<pre>" && lines.back() == u"</pre>");
    FUZZ_CHECK(lines[lines.size() - 2] == u"Udspil: ");

    const qsizetype north = 1 + headings;
    for (int suit = 0; suit < 4; ++suit) {
        const QString margin = suit == 0 ? fields[37] : suit == 1 ? dealer : QString();
        checkColumns(lines[north + suit], margin, 8, prefixes[suit], fields[17 + suit]);
        checkColumns(lines[north + 4 + suit], prefixes[suit] + fields[21 + suit], 16, prefixes[suit],
            fields[25 + suit]);
        checkColumns(lines[north + 8 + suit], QString(), 8, prefixes[suit], fields[29 + suit]);
    }
    FUZZ_CHECK(lines[north + 12].isEmpty());
    if (header) {
        FUZZ_CHECK(lines[north + 13].size() == 25 && lines[north + 13].front() == dealer.front());
    }

    // Fields that hold a deal print the same from the deal as from their texts, in every language:
    // these fields, and the fields the deal read from them gives when put on the page.
    const deal::DealFields put = deal::DealFieldsOf(deal::DealFromFields(fields));
    for (const deal::DealFields &page : { fields, put }) {
        const std::optional<deal::Deal> held = deal::DealOfFields(page);
        for (const deal::Language language : deal::Languages) {
            const QStringList typed = deal::BuildDiagramBlock(page, {}, language).lines();
            FUZZ_CHECK(deal::DiagramBlockOf(page, {}, language).lines() == typed);
            if (held) {
                FUZZ_CHECK(deal::BuildDiagramBlock(*held, {}, language).lines() == typed);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
