// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Suit symbols, in every language: every line keeps its length, and a character changes only from a
// suit letter of the language to its own symbol; a letter that is both a suit and an honour (the
// Danish K) right after a suit sign of the result, at most one blank between, stays a letter; the
// whole text is its lines rewritten one by one.

#include "fuzzinput.h"

#include "article/suitsymbols.h"
#include "deal/vocabulary.h"
#include "text/linelist.h"

using namespace vedholt;

namespace {

bool isSign(QChar c)
{
    return c == QChar(0x2660) || c == QChar(0x2665) || c == QChar(0x2666) || c == QChar(0x2663);
}

QChar symbolOf(const deal::Vocabulary &words, QChar letter)
{
    const auto suit = words.suitOfLetter(letter);
    return suit ? words.suit(*suit).front() : QChar();
}

void check(const QString &article, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    const QString rewritten = article::InsertSuitSymbols(article, language);
    const QStringList in = text::splitLines(article);
    const QStringList out = text::splitLines(rewritten);
    FUZZ_CHECK(out.size() == in.size());

    const QChar west = words.seatLetter(deal::Seat::West).front();
    QStringList byLine;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QString line = article::InsertSuitSymbolsInLine(in[i], language);
        FUZZ_CHECK(line == out[i]);
        FUZZ_CHECK(line.size() == in[i].size());
        for (qsizetype j = 0; j < line.size(); ++j) {
            FUZZ_CHECK(line[j] == in[i][j] || line[j] == symbolOf(words, in[i][j]));
            const bool afterSign
                = (j >= 1 && isSign(line[j - 1])) || (j >= 2 && in[i][j - 1] == u' ' && isSign(line[j - 2]));
            const bool honour = words.suitOfLetter(in[i][j]) && words.honourLetters.contains(in[i][j]);
            if (honour && afterSign)
                FUZZ_CHECK(line[j] == in[i][j]);
        }
        // A seat line keeps its first letter.
        if (!line.isEmpty() && in[i].contains(west))
            FUZZ_CHECK(line.front() == in[i].front());
        byLine.append(line);
    }
    FUZZ_CHECK(rewritten == text::joinLines(byLine));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, [](const QString &article) {
        for (const deal::Language language : deal::Languages)
            check(article, language);
    });
    return 0;
}
