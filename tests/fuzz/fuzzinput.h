// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every fuzz target shares: the fuzzer's bytes as texts, and a check that stops the run.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Q_ASSERT is compiled out in this build; a broken property must stop the fuzzer in every build.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);            \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace vedholt::fuzz {

// The bytes read as UTF-8, so that seed files are plain text and mutations of them stay text.
inline QString utf8Text(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// The bytes read as UTF-16 code units, which reaches what no UTF-8 decodes to: lone surrogates, and
// any code unit at any position. An odd last byte is left over.
inline QString utf16Text(const std::uint8_t *data, std::size_t size)
{
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
    return text;
}

// Runs check on both readings of the bytes.
template <typename Check> void forEachReading(const std::uint8_t *data, std::size_t size, Check check)
{
    check(utf8Text(data, size));
    check(utf16Text(data, size));
}

// The text with CR LF, a lone CR and a lone LF each written as CR LF, one character at a time.
inline QString crLfModel(const QString &text)
{
    QString model;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            model += QStringLiteral("\r\n");
        } else {
            model += text[i];
        }
    }
    return model;
}

} // namespace vedholt::fuzz
