// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/suitsymbols.h"

#include "text/linelist.h"

namespace vedholt::article {

namespace {

constexpr char16_t Blank = u' ';

// The symbol a suit letter stands for, or 0 for any other character.
char16_t suitSymbolFor(char16_t c)
{
    switch (c) {
    case u'S':
        return u'\u2660';
    case u'H':
        return u'\u2665';
    case u'R':
        return u'\u2666';
    case u'K':
        return u'\u2663';
    default:
        return 0;
    }
}

bool isSuitSymbol(char16_t c)
{
    return c == u'\u2660' || c == u'\u2665' || c == u'\u2666' || c == u'\u2663';
}

bool isHonourLetter(char16_t c)
{
    return c == u'B' || c == u'D' || c == u'E' || c == u'K' || c == u'T';
}

// "0" is left out: the ten is written "10" or "T", so a lone zero never marks a holding.
bool isCardMark(char16_t c)
{
    return (c >= u'1' && c <= u'9') || isHonourLetter(c);
}

// The input line seen with positions outside it answering "no character", so every test on them fails.
class LineView
{
public:
    explicit LineView(QStringView line)
        : m_line(line)
    { }

    char16_t at(qsizetype i) const { return i >= 0 && i < m_line.size() ? m_line[i].unicode() : 0; }
    bool blankAt(qsizetype i) const { return at(i) == Blank; }
    bool suitSymbolAt(qsizetype i) const { return isSuitSymbol(at(i)); }
    bool cardMarkAt(qsizetype i) const { return isCardMark(at(i)); }
    bool honourAt(qsizetype i) const { return isHonourLetter(at(i)); }

private:
    QStringView m_line;
};

// Writes line.size() characters to out: the line with its suit letters replaced where the rule says so.
// Every decision reads the input line, except that a K asks whether the sign before it was written.
void rewriteLine(QStringView line, QChar *out)
{
    const LineView in(line);
    const auto signWritten = [out](qsizetype i) { return i >= 0 && isSuitSymbol(out[i].unicode()); };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        out[i] = QChar(c);
        const char16_t symbol = suitSymbolFor(c);
        if (symbol == 0)
            continue;
        // An honour written after a suit symbol and a blank, as in "♠ K 5", is a card, not a suit.
        if (in.blankAt(i - 1) && in.suitSymbolAt(i - 2))
            continue;
        // A K right after a suit's sign, or after a suit letter that has just become one, is that
        // suit's king: "♠K5", "SK5", "HKD9" and "S K5" keep their holding. The output is asked here,
        // since whether the letter before became a sign is known only there.
        if (c == u'K' && (signWritten(i - 1) || (in.blankAt(i - 1) && signWritten(i - 2))))
            continue;
        // A seat line such as "S V N Ø" starts with a seat letter, not a suit. Only position 0 asks,
        // so the line is searched at most once.
        if (i == 0 && line.contains(u'V'))
            continue;
        const bool candidate = in.cardMarkAt(i + 1) || in.cardMarkAt(i - 1) || (i == 0 && in.blankAt(i + 1));
        if (!candidate)
            continue;
        // After an honour the letter is another honour ("EK5"); only a spot before it makes a bid.
        if (in.honourAt(i - 1))
            continue;
        out[i] = QChar(symbol);
    }
}

} // namespace

QString InsertSuitSymbolsInLine(QStringView line)
{
    QString result(line.size(), Qt::Uninitialized);
    rewriteLine(line, result.data());
    return result;
}

QString InsertSuitSymbols(QStringView articleText)
{
    // Read as views twice, once for the size and once to write: no string per line.
    qsizetype size = 0;
    QStringView line;
    for (text::LineReader reader(articleText); reader.next(line);)
        size += line.size() + 2;

    QString result(size, Qt::Uninitialized);
    QChar *out = result.data();
    for (text::LineReader reader(articleText); reader.next(line);) {
        rewriteLine(line, out);
        out += line.size();
        *out++ = u'\r';
        *out++ = u'\n';
    }
    return result;
}

} // namespace vedholt::article
