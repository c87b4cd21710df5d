// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// String operations with positions counted from 1 and a "character" being one UTF-16 code unit.
// They never look at the locale except AnsiUpperCase, and only StrToInt can fail.
namespace vedholt::text {

// Position of the first occurrence of sub in s, or 0 when there is none or either string is empty.
int Pos(QStringView sub, QStringView s);

// At most count characters of s from position index on. An index below 1 counts as 1 (the count is
// not reduced for it); an index past the end or a negative count gives the empty string.
QString Copy(QStringView s, int index, int count);

// s without the leading and trailing characters at or below U+0020 (blanks and control characters).
QString Trim(QStringView s);
// The same part of s as Trim gives, as a view into s, for a test that needs no copy.
QStringView TrimmedView(QStringView s);
// s without the leading characters that Trim removes, as a view into s.
QStringView TrimLeftView(QStringView s);

// Every code unit upper-cased on its own, so the length never changes; "æøå" gives "ÆØÅ".
QString AnsiUpperCase(QStringView s);

QString IntToStr(int n);

// The 32-bit integer s spells: leading blanks (U+0020 only), an optional sign, then decimal digits or
// a hexadecimal number after "$", "x", "X", "0x" or "0X", and nothing after the digits. A hexadecimal
// number is a 32-bit pattern, so "$FFFFFFFF" is -1. Fails with "'<s>' is not a valid integer value".
int StrToInt(const QString &s);
// The same without failing: nothing for a text StrToInt refuses.
std::optional<std::int32_t> TryStrToInt(QStringView s);

} // namespace vedholt::text
