// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A deal copied as text: the field assignments equal those of a plain reading of the rules over a
// LineList (the parser itself reads the text line by line and stops after the 19th kept line), and
// the dealer/vulnerability text is always one of the forms the rules can build.

#include "fuzzinput.h"

#include "formats/clipboarddeal.h"
#include "text/linelist.h"
#include "text/strings.h"

#include <QSet>

using namespace vedholt;
using namespace vedholt::text;

namespace {

QString firstFound(const QString &line, const QStringList &words, const QStringList &parts)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (Pos(words[i], line) > 0)
            return parts[i];
    }
    return {};
}

QList<deal::FieldAssignment> model(const QString &clipboard)
{
    LineList input1;
    input1.SetTextStr(clipboard);
    LineList input2;
    for (int i = 0; i < input1.Count(); ++i) {
        if (!Trim(input1.Get(i)).isEmpty())
            input2.Add(AnsiUpperCase(input1.Get(i)));
    }
    QList<deal::FieldAssignment> assignments;
    for (int i = 0; i < input2.Count() && i < 19; ++i) {
        QString line = input2.Get(i);
        if (i == 0) {
            assignments.append({ 37, line });
        } else if (i == 1) {
            const QString devu = firstFound(line,
                                     { QStringLiteral("NORD"), QStringLiteral("ØST"), QStringLiteral("SYD"),
                                         QStringLiteral("VEST") },
                                     { QStringLiteral("N/"), QStringLiteral("Ø/"), QStringLiteral("S/"),
                                         QStringLiteral("V/") })
                + firstFound(line,
                    { QStringLiteral("-"), QStringLiteral("NS"), QStringLiteral("ØV"),
                        QStringLiteral("ALLE") },
                    { QStringLiteral("Ingen"), QStringLiteral("NS"), QStringLiteral("ØV"),
                        QStringLiteral("Alle") });
            assignments.append({ 38, devu });
        } else {
            // a holding that starts with a suit sign after its blanks: what follows the sign and
            // one blank; any other line (and the date) loses two characters
            int sign = 1;
            while (sign <= line.size() && line[sign - 1].unicode() <= 0x20)
                ++sign;
            const bool suitInFront
                = i < 18 && sign <= line.size() && QStringLiteral("♠♥♦♣").contains(line[sign - 1]);
            if (suitInFront) {
                QString cards = Copy(line, sign + 1, static_cast<int>(line.size()));
                if (sign == line.size())
                    cards = QStringLiteral("-");
                else if (cards.startsWith(u' '))
                    cards = Copy(cards, 2, static_cast<int>(cards.size()));
                assignments.append({ 17 + i - 2, cards });
            } else {
                if (line.size() == 1)
                    line += QStringLiteral(" -");
                assignments.append(
                    { i == 18 ? 33 : 17 + i - 2, Copy(line, 3, static_cast<int>(line.size()) - 2) });
            }
        }
    }
    return assignments;
}

QSet<QString> dealerTexts()
{
    QSet<QString> texts;
    for (const QString &dealer : { QString(), QStringLiteral("N/"), QStringLiteral("Ø/"),
             QStringLiteral("S/"), QStringLiteral("V/") }) {
        for (const QString &vulnerable : { QString(), QStringLiteral("Ingen"), QStringLiteral("NS"),
                 QStringLiteral("ØV"), QStringLiteral("Alle") })
            texts.insert(dealer + vulnerable);
    }
    return texts;
}

void check(const QString &clipboard)
{
    static const QSet<QString> possibleDealerTexts = dealerTexts();
    const QList<deal::FieldAssignment> assignments = formats::ParseClipboardDeal(clipboard);
    FUZZ_CHECK(assignments.size() <= 19);
    FUZZ_CHECK(assignments == model(clipboard));
    if (assignments.size() >= 2)
        FUZZ_CHECK(possibleDealerTexts.contains(assignments[1].text));
    for (const deal::FieldAssignment &assignment : assignments)
        FUZZ_CHECK(!assignment.text.contains(u'\r') && !assignment.text.contains(u'\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
