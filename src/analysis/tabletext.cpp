// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/tabletext.h"

#include "text/strings.h"

#include <algorithm>

namespace vedholt::analysis::tabletext {

QString SignedNumber(int n)
{
    // Only positive numbers get a plus; zero and negatives keep the integer text's own form, so 2
    // gives "+2" and 0 gives "0".
    return n > 0 ? u'+' + text::IntToStr(n) : text::IntToStr(n);
}

QString RightAligned(const QString &text, qsizetype width)
{
    // The blank count is clamped at zero, so a longer text comes back whole; "12" to width 4 gives
    // "  12".
    return QString(std::max<qsizetype>(0, width - text.size()), u' ') + text;
}

} // namespace vedholt::analysis::tabletext
