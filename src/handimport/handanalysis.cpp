// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handimport/handanalysis.h"

#include "handimport/handanalysis_p.h"

namespace vedholt::handimport {

namespace {

// A translated text this long is no hand, however it is written.
constexpr qsizetype AnalysisLengthLimit = 40;

} // namespace

int CardValue(QChar c)
{
    switch (c.unicode()) {
    case 0x2660:
        return 18;
    case 0x2665:
        return 17;
    case 0x2666:
        return 16;
    case 0x2663:
        return 15;
    case u'E':
        return 14;
    case u'K':
        return 13;
    case u'D':
        return 12;
    case u'B':
        return 11;
    case u'T':
        return 10;
    case u'\\':
        return 1;
    default:
        break;
    }
    // Only '2' to '9' take their digit's value, so '7' gives 7. '0' and '1' fall through to 0.
    if (c >= u'2' && c <= u'9')
        return c.unicode() - u'0';
    return 0;
}

QString CompactHandLine(QStringView line)
{
    QString compact;
    compact.reserve(line.size());
    detail::compactInto(line, compact);
    return compact;
}

QString TranslateHonours(QStringView compact)
{
    QString translated;
    translated.reserve(compact.size());
    detail::translateInto(compact, translated);
    return translated;
}

QString CardString(QStringView text)
{
    QString cards;
    // An empty text, or one whose last character has no card value, returns an empty string before
    // any room is reserved. cardStringInto makes the same check on its own.
    if (text.isEmpty() || CardValue(text.back()) == 0)
        return cards;
    cards.reserve(text.size());
    detail::cardStringInto(text, cards);
    return cards;
}

QString AnalyseHandLine(QStringView line)
{
    detail::LineBuffer compact;
    detail::compactInto(line, compact);
    detail::LineBuffer translated;
    detail::translateInto(detail::view(compact), translated);
    // The limit applies to the translated text. For example, "AKQJ10" compacts to six characters
    // and translates to "EKDBT", five, well below 40.
    if (translated.size() >= AnalysisLengthLimit)
        return {};
    // Only this result becomes a QString. Both intermediate texts stay in LineBuffers.
    return CardString(detail::view(translated));
}

} // namespace vedholt::handimport
