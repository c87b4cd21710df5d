// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handimport/candidates.h"

#include "handimport/handanalysis.h"
#include "handimport/handanalysis_p.h"

using namespace Qt::StringLiterals;

namespace vedholt::handimport {

namespace {

// Shorter than the hand analysis allows: a candidate is meant to be one hand or one suit.
constexpr qsizetype CandidateLengthLimit = 30;

bool holdsSuitSymbol(QStringView s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == 0x2660 || u == 0x2665 || u == 0x2666 || u == 0x2663)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> FindCandidateLine(QStringView line)
{
    // Worked on in a stack buffer: only the string returned is allocated.
    detail::LineBuffer compact;
    detail::compactInto(line, compact);
    detail::Counter translated;
    detail::translateInto(detail::view(compact), translated);
    if (translated.count >= CandidateLengthLimit)
        return std::nullopt;
    if (holdsSuitSymbol(detail::view(compact)))
        return u"<test>"_s + detail::view(compact);

    // The falling test looks at the line as read, however long: the gate above measured a text from
    // which blanks, hyphens and zeros were gone.
    const qsizetype m = line.size();
    if (m >= 3) {
        const int first = CardValue(line[m - 3]);
        const int second = CardValue(line[m - 2]);
        const int last = CardValue(line[m - 1]);
        if (first > second && second > last)
            return u"<test>"_s + line;
    }
    return CardString(line);
}

} // namespace vedholt::handimport
