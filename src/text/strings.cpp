// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/strings.h"

#include "text/failure.h"

#include <limits>

namespace vedholt::text {

int Pos(QStringView sub, QStringView s)
{
    if (sub.isEmpty() || s.isEmpty())
        return 0;
    // indexOf gives -1 when sub is absent, so adding 1 yields 0; otherwise the 0-based index
    // becomes a 1-based position, as Pos("lo", "hello") = 3 + 1 = 4.
    return static_cast<int>(s.indexOf(sub)) + 1;
}

QString Copy(QStringView s, int index, int count)
{
    const qsizetype length = s.size();
    if (count < 0 || index > length)
        return {};
    // An index of 0 or below starts at the first character without shortening count, so
    // Copy("abcdef", 0, 2) is "ab". The length left from start caps the count, so Copy("abc", 3,
    // 5) gives "c".
    const qsizetype start = index < 1 ? 0 : index - 1;
    const qsizetype available = length - start;
    return s.mid(start, qMin<qsizetype>(count, available)).toString();
}

QString Trim(QStringView s)
{
    return TrimmedView(s).toString();
}

QStringView TrimmedView(QStringView s)
{
    s = TrimLeftView(s);
    qsizetype last = s.size();
    // The right edge is trimmed on the already left-trimmed view, so a text of blanks alone ends
    // as an empty view.
    while (last > 0 && s[last - 1].unicode() <= 0x20)
        --last;
    return s.first(last);
}

QStringView TrimLeftView(QStringView s)
{
    qsizetype first = 0;
    while (first < s.size() && s[first].unicode() <= 0x20)
        ++first;
    return s.sliced(first);
}

QString AnsiUpperCase(QStringView s)
{
    QString upper(s.size(), Qt::Uninitialized);
    QChar *out = upper.data();
    for (const QChar c : s)
        *out++ = c.isSurrogate() ? c : c.toUpper();
    return upper;
}

QString IntToStr(int n)
{
    return QString::number(n);
}

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(QStringView s)
{
    qsizetype p = 0;
    const qsizetype n = s.size();
    while (p < n && s[p] == u' ')
        ++p;
    bool negative = false;
    if (p < n && (s[p] == u'+' || s[p] == u'-')) {
        negative = s[p] == u'-';
        ++p;
    }

    bool hex = false;
    if (p < n && (s[p] == u'$' || s[p] == u'x' || s[p] == u'X')) {
        hex = true;
        p += 1;
    } else if (p + 1 < n && s[p] == u'0' && (s[p + 1] == u'x' || s[p + 1] == u'X')) {
        hex = true;
        p += 2;
    }
    if (p >= n)
        return std::nullopt; // empty, blanks only, a sign or a prefix alone

    if (hex) {
        std::uint64_t pattern = 0;
        for (; p < n; ++p) {
            const int digit = hexDigit(s[p]);
            if (digit < 0)
                return std::nullopt;
            pattern = pattern * 16 + static_cast<std::uint64_t>(digit);
            // Checked after every digit, so pattern stays within 32 bits before the next multiply,
            // and leading zeros cost nothing.
            if (pattern > 0xFFFFFFFFull)
                return std::nullopt;
        }
        auto bits = static_cast<std::uint32_t>(pattern);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    // Accumulate the magnitude; -2147483648 is the one value whose magnitude has no positive twin.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    std::uint64_t magnitude = 0;
    for (; p < n; ++p) {
        const char16_t u = s[p].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    // Negated in 64 bits, so a magnitude of 2147483648 becomes -2147483648, which fits an int32.
    return static_cast<std::int32_t>(negative ? -value : value);
}

int StrToInt(const QString &s)
{
    if (const auto value = TryStrToInt(s))
        return *value;
    throw Failure(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

} // namespace vedholt::text
