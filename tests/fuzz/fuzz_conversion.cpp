// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card distribution converter in all four layouts: a message exactly when the input has the
// wrong number of lines or suit runs for its layout, and otherwise the diagram of normalised holdings
// (13 lines) or of the one or two hands given (5 or 9 lines), holdings without blanks.

#include "fuzzinput.h"

#include "handimport/conversion.h"
#include "handimport/conversion_p.h"
#include "text/linelist.h"
#include "text/strings.h"

using namespace vedholt;
using namespace vedholt::handimport;

namespace {

qsizetype nonBlankLines(const QStringList &lines)
{
    qsizetype count = 0;
    for (const QString &line : lines)
        count += text::Trim(line).isEmpty() ? 0 : 1;
    return count;
}

void checkDiagram(const ConversionResult &result)
{
    FUZZ_CHECK(result.holdings.has_value());
    FUZZ_CHECK(result.lines == FormatConvertedDiagram(*result.holdings));
    FUZZ_CHECK(result.lines.size() == 13 && result.lines.front().isEmpty());
    for (const QString &holding : *result.holdings)
        FUZZ_CHECK(!holding.contains(u' '));
    for (int suit = 0; suit < 4; ++suit) {
        const QString &west = (*result.holdings)[HoldingIndex(Hand::West, static_cast<Suit>(suit))];
        const QString &line = result.lines[5 + suit];
        // East's suit symbol in column 17 while West's holding fits in 14 characters.
        FUZZ_CHECK(line.size() > 16 && line[std::max<qsizetype>(16, 2 + west.size())] == line[0]);
    }
}

void check(const QString &text)
{
    const QStringList lines = text::splitLines(text);
    const qsizetype kept = nonBlankLines(lines);

    for (const InputLayout layout : { InputLayout::NorthWestEastSouth, InputLayout::NorthEastSouthWest,
             InputLayout::Diagram, InputLayout::Bbo }) {
        const ConversionResult result = ConvertCardDistribution(lines, text, layout);
        FUZZ_CHECK(result.message.has_value() == result.lines.isEmpty());
        for (const QString &line : result.lines)
            FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

        switch (layout) {
        case InputLayout::Diagram:
            FUZZ_CHECK(result.message.has_value() == (kept != 12));
            if (!result.message)
                checkDiagram(result);
            break;
        case InputLayout::Bbo: {
            const qsizetype runs = BboRuns(text).size();
            FUZZ_CHECK(result.message.has_value() == (runs < 16));
            if (result.message)
                FUZZ_CHECK(*result.message == QStringLiteral("Fra BBO: fandt kun %1 af 16 farver").arg(runs));
            else
                checkDiagram(result);
            break;
        }
        case InputLayout::NorthWestEastSouth:
        case InputLayout::NorthEastSouthWest:
            if (kept == 12 || kept == 16) {
                checkDiagram(result);
            } else if (kept == 4 || kept == 8) {
                FUZZ_CHECK(!result.holdings && result.lines.size() == kept + 1);
            } else {
                FUZZ_CHECK(result.message == QStringLiteral("Indsæt 4, 8, 12 eller 16 linier med indhold"));
            }
            break;
        }
    }

    const QString normalised = NormaliseHolding(text);
    FUZZ_CHECK(!normalised.contains(u' '));
    FUZZ_CHECK(normalised.size() <= std::max<qsizetype>(0, text.size() - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
