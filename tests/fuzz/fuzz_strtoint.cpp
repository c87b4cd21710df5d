// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a number: StrToInt accepts exactly the forms of an independent model (leading blanks, a
// sign, decimal digits or a hexadecimal number after "$", "x", "X", "0x" or "0X", nothing after) and
// gives the same value; otherwise it fails with its message. The board cycle takes every number.

#include "fuzzinput.h"

#include "deal/dealervulnerability.h"
#include "text/failure.h"
#include "text/strings.h"

#include <QRegularExpression>

#include <cstdint>
#include <optional>

using namespace vedholt;

namespace {

// Compares digit strings as numbers without arithmetic, so an overflow in the model cannot hide one
// in the code under test.
bool fitsBelow(QString digits, const QString &limit)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.size() != limit.size())
        return digits.size() < limit.size();
    return digits <= limit;
}

std::optional<std::int32_t> model(const QString &s)
{
    static const QRegularExpression form(
        QStringLiteral("\\A *([+-]?)(?:(\\$|x|X|0x|0X)([0-9A-Fa-f]+)|([0-9]+))\\z"));
    // Every accepted form is ASCII; leaving the rest out also keeps invalid UTF-16 from the matcher.
    for (const QChar c : s) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    const QRegularExpressionMatch m = form.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const bool negative = m.captured(1) == u"-";
    if (m.capturedLength(2) > 0) {
        QString digits = m.captured(3);
        while (digits.size() > 1 && digits.front() == u'0')
            digits.remove(0, 1);
        if (digits.size() > 8)
            return std::nullopt; // more than 32 bits
        auto bits = static_cast<std::uint32_t>(digits.toULongLong(nullptr, 16));
        if (negative)
            bits = ~bits + 1u; // the pattern is negated as a 32-bit number
        return static_cast<std::int32_t>(bits);
    }
    const QString digits = m.captured(4);
    if (!fitsBelow(digits, negative ? QStringLiteral("2147483648") : QStringLiteral("2147483647")))
        return std::nullopt;
    const qint64 magnitude = digits.toLongLong();
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void check(const QString &s)
{
    const auto expected = model(s);
    FUZZ_CHECK(text::TryStrToInt(s) == expected);
    try {
        const int value = text::StrToInt(s);
        FUZZ_CHECK(expected && value == *expected);
    } catch (const Failure &failure) {
        FUZZ_CHECK(!expected);
        FUZZ_CHECK(failure.message() == QStringLiteral("'%1' is not a valid integer value").arg(s));
    }

    if (expected) {
        const auto board = deal::DealerVulnerability(*expected);
        FUZZ_CHECK(board.has_value() == (*expected > 0));
        if (*expected > 0 && *expected <= INT32_MAX - 16)
            FUZZ_CHECK(deal::DealerVulnerability(*expected + 16) == board); // boards repeat every 16
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
