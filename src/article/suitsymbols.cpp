// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/suitsymbols.h"

#include "deal/auction.h"
#include "text/linelist.h"

#include <algorithm>
#include <array>

namespace vedholt::article {

namespace {

constexpr char16_t Blank = u' ';

bool isSuitSymbol(char16_t c)
{
    return c == u'\u2660' || c == u'\u2665' || c == u'\u2666' || c == u'\u2663';
}

// The letters the rule reads, as a writer of the language types them: its four suit letters (Danish
// S H R K, English S H D C, German P C K T ...), its honours (Danish E K D B T, English A K Q J ...),
// the seat letter of West that marks a line of seats, and its suits written as words. A letter that
// is both a suit and an honour (the Danish K, klør and konge, and the German K, Karo and König) is
// read by its neighbours as the Danish K always was: a suit where they show a suit, the king right
// after a suit sign or name.
class Letters
{
public:
    explicit Letters(deal::Language language)
        : m_language(language)
        , m_words(deal::Words(language))
        , m_west(m_words.seatLetter(deal::Seat::West).front().unicode())
    {
        // The letters are plain ASCII capitals: looked up in a table, since every character of the
        // article asks.
        for (const deal::Suit suit : deal::Suits) {
            const std::size_t index = deal::IndexOf(suit);
            m_symbols[m_words.suitLetters[static_cast<qsizetype>(index)].unicode() % Ascii]
                = m_words.suit(suit).front().unicode();
        }
        for (const QChar honour : m_words.honourLetters)
            m_honours[honour.unicode() % Ascii] = true;
        for (const QString &name : m_words.suitNames)
            m_longestName = std::max(m_longestName, name.size());
    }

    deal::Language language() const { return m_language; }
    char16_t west() const { return m_west; }

    // The symbol a suit letter stands for, or 0 for any other character.
    char16_t suitSymbolFor(char16_t c) const { return c < Ascii ? m_symbols[c] : 0; }
    bool isHonour(char16_t c) const { return c < Ascii && m_honours[c]; }
    // "0" is left out: the ten is written "10" or "T", so a lone zero never marks a holding.
    bool isCardMark(char16_t c) const { return (c >= u'1' && c <= u'9') || isHonour(c); }

    // Whether the letters that end just before `end` are one of the language's suit names in any
    // letter case ("spar", "Hjerter"), standing as a word of their own.
    bool suitNameEndsAt(QStringView line, qsizetype end) const
    {
        qsizetype start = end;
        while (start > 0 && end - start <= m_longestName && line[start - 1].isLetter())
            --start;
        if (start > 0 && line[start - 1].isLetter())
            return false;
        const QStringView word = line.sliced(start, end - start);
        for (const QString &name : m_words.suitNames) {
            if (word.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

private:
    deal::Language m_language;
    const deal::Vocabulary &m_words;
    char16_t m_west;
    static constexpr char16_t Ascii = 128;
    std::array<char16_t, Ascii> m_symbols {}; // by letter, 0 for no suit letter
    std::array<bool, Ascii> m_honours {};
    qsizetype m_longestName = 0;
};

// Blanks part the words of an auction written in prose, and commas as in the auction field.
bool isWordGap(QChar c)
{
    return c == Blank || c == u',';
}

// A call written in prose is short: a longer word is no call, and the search for one stops there.
constexpr qsizetype LongestCall = 16;

enum class Word { None, Call, Other };

// What the word starting at `start` is; None when the line ends there.
Word wordAt(QStringView line, qsizetype start, deal::Language language)
{
    if (start >= line.size())
        return Word::None;
    qsizetype end = start;
    while (end < line.size() && !isWordGap(line[end]) && end - start <= LongestCall)
        ++end;
    if (end - start > LongestCall)
        return Word::Other;
    return deal::ReadCall(line.sliced(start, end - start), language) ? Word::Call : Word::Other;
}

// Whether the word that starts at `start` is a call that is no bid ("RD", "D") standing between
// calls: the words on either side are calls, or the line ends there, and one of them is a call.
// "1UT D RD pas" is an auction; "Vest spillede RD ud" names a card.
bool callBetweenCalls(QStringView line, qsizetype start, deal::Language language)
{
    qsizetype end = start;
    while (end < line.size() && !isWordGap(line[end]) && end - start <= LongestCall)
        ++end;
    if (end - start > LongestCall)
        return false;
    const auto call = deal::ReadCall(line.sliced(start, end - start), language);
    if (!call || call->kind == deal::Call::Kind::Bid)
        return false;

    qsizetype next = end;
    while (next < line.size() && isWordGap(line[next]))
        ++next;
    const Word after = wordAt(line, next, language);
    if (after == Word::Other)
        return false;

    qsizetype previousEnd = start;
    while (previousEnd > 0 && isWordGap(line[previousEnd - 1]))
        --previousEnd;
    Word before = Word::None;
    if (previousEnd > 0) {
        qsizetype previousStart = previousEnd;
        while (previousStart > 0 && !isWordGap(line[previousStart - 1])
            && previousEnd - previousStart <= LongestCall)
            --previousStart;
        before = previousStart > 0 && !isWordGap(line[previousStart - 1])
            ? Word::Other
            : wordAt(line.first(previousEnd), previousStart, language);
    }
    return before != Word::Other && (before == Word::Call || after == Word::Call);
}

// The input line seen with positions outside it answering "no character", so every test on them fails.
class LineView
{
public:
    LineView(QStringView line, const Letters &letters)
        : m_line(line)
        , m_letters(letters)
    { }

    char16_t at(qsizetype i) const { return i >= 0 && i < m_line.size() ? m_line[i].unicode() : 0; }
    bool blankAt(qsizetype i) const { return at(i) == Blank; }
    bool suitSymbolAt(qsizetype i) const { return isSuitSymbol(at(i)); }
    bool cardMarkAt(qsizetype i) const { return m_letters.isCardMark(at(i)); }
    bool honourAt(qsizetype i) const { return m_letters.isHonour(at(i)); }

private:
    QStringView m_line;
    const Letters &m_letters;
};

// Writes line.size() characters to out: the line with its suit letters replaced where the rule says so.
// Every decision reads the input line, except that a king asks whether the sign before it was written.
void rewriteLine(QStringView line, QChar *out, const Letters &letters)
{
    const LineView in(line, letters);
    const auto signWritten = [out](qsizetype i) { return i >= 0 && isSuitSymbol(out[i].unicode()); };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        out[i] = QChar(c);
        const char16_t symbol = letters.suitSymbolFor(c);
        if (symbol == 0)
            continue;
        // An honour written after a suit symbol and a blank, as in "♠ K 5", is a card, not a suit.
        if (in.blankAt(i - 1) && in.suitSymbolAt(i - 2))
            continue;
        // A letter that is also an honour is that suit's honour right after its sign, after a suit
        // letter that has just become one, or after the suit's name: "♠K5", "SK5", "HKD9", "S K5" and
        // "hjerter KD9" keep their holding. The output is asked here, since whether the letter before
        // became a sign is known only there.
        if (letters.isHonour(c)) {
            const qsizetype before = in.blankAt(i - 1) ? i - 1 : i;
            if (signWritten(i - 1) || (before < i && signWritten(before - 1))
                || letters.suitNameEndsAt(line, before))
                continue;
        }
        // A seat line such as "S V N Ø" starts with a seat letter, not a suit. Only position 0 asks,
        // so the line is searched at most once.
        if (i == 0 && line.contains(QChar(letters.west())))
            continue;
        const bool candidate = in.cardMarkAt(i + 1) || in.cardMarkAt(i - 1) || (i == 0 && in.blankAt(i + 1));
        if (!candidate)
            continue;
        // After an honour the letter is another honour ("EK5"); only a spot before it makes a bid.
        if (in.honourAt(i - 1))
            continue;
        // "RD" in "1UT D RD pas" is the redouble, not the queen of diamonds.
        if ((i == 0 || isWordGap(line[i - 1])) && callBetweenCalls(line, i, letters.language()))
            continue;
        out[i] = QChar(symbol);
    }
}

} // namespace

QString InsertSuitSymbolsInLine(QStringView line, deal::Language language)
{
    QString result(line.size(), Qt::Uninitialized);
    rewriteLine(line, result.data(), Letters(language));
    return result;
}

QString InsertSuitSymbols(QStringView articleText, deal::Language language)
{
    const Letters letters(language);
    // Read as views twice, once for the size and once to write: no string per line.
    qsizetype size = 0;
    QStringView line;
    for (text::LineReader reader(articleText); reader.next(line);)
        size += line.size() + 2;

    QString result(size, Qt::Uninitialized);
    QChar *out = result.data();
    for (text::LineReader reader(articleText); reader.next(line);) {
        rewriteLine(line, out, letters);
        out += line.size();
        *out++ = u'\r';
        *out++ = u'\n';
    }
    return result;
}

} // namespace vedholt::article
