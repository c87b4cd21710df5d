// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Suit symbols: every line keeps its length, and a character changes only from a suit letter to its
// own symbol; a K right after a suit sign of the result, at most one blank between, stays a K; the
// whole text is its lines rewritten one by one.

#include "fuzzinput.h"

#include "article/suitsymbols.h"
#include "text/linelist.h"

using namespace vedholt;

namespace {

bool isSign(QChar c)
{
    return c == QChar(0x2660) || c == QChar(0x2665) || c == QChar(0x2666) || c == QChar(0x2663);
}

QChar symbolOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'S':
        return QChar(0x2660);
    case u'H':
        return QChar(0x2665);
    case u'R':
        return QChar(0x2666);
    case u'K':
        return QChar(0x2663);
    default:
        return QChar();
    }
}

void check(const QString &article)
{
    const QString rewritten = article::InsertSuitSymbols(article);
    const QStringList in = text::splitLines(article);
    const QStringList out = text::splitLines(rewritten);
    FUZZ_CHECK(out.size() == in.size());

    QStringList byLine;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QString line = article::InsertSuitSymbolsInLine(in[i]);
        FUZZ_CHECK(line == out[i]);
        FUZZ_CHECK(line.size() == in[i].size());
        for (qsizetype j = 0; j < line.size(); ++j) {
            FUZZ_CHECK(line[j] == in[i][j] || line[j] == symbolOf(in[i][j]));
            const bool afterSign
                = (j >= 1 && isSign(line[j - 1])) || (j >= 2 && in[i][j - 1] == u' ' && isSign(line[j - 2]));
            if (in[i][j] == u'K' && afterSign)
                FUZZ_CHECK(line[j] == u'K');
        }
        // A seat line keeps its first letter.
        if (!line.isEmpty() && in[i].contains(u'V'))
            FUZZ_CHECK(line.front() == in[i].front());
        byLine.append(line);
    }
    FUZZ_CHECK(rewritten == text::joinLines(byLine));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
