// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/clipboarddeal.h"

#include "deal/vocabulary.h"

#include "text/linelist.h"
#include "text/strings.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

constexpr int KeptLinesUsed = 19;

// The first of the words that is found anywhere in line decides; their order is the precedence.
struct Clue
{
    QString word;
    QString part;
};

QString firstFound(const QString &line, std::initializer_list<Clue> clues)
{
    for (const Clue &clue : clues) {
        if (text::Pos(clue.word, line) > 0)
            return clue.part;
    }
    return {};
}

QString dealerVulnerabilityText(const QString &line)
{
    // The seats' names and the vulnerability words as the page writes them; only the hyphen means
    // nobody vulnerable: the word for none itself is not looked for.
    const deal::Vocabulary &words = deal::Words();
    const auto seat = [&](deal::Seat seat) {
        return Clue { text::AnsiUpperCase(words.seatName(seat)), words.seatLetter(seat) + u'/' };
    };
    const auto vulnerable = [&](deal::Vulnerability v) {
        return Clue { text::AnsiUpperCase(words.vulnerability(v)), words.vulnerability(v) };
    };
    using V = deal::Vulnerability;
    return firstFound(line,
               { seat(deal::Seat::North), seat(deal::Seat::East), seat(deal::Seat::South),
                   seat(deal::Seat::West) })
        + firstFound(line,
            { { u"-"_s, words.vulnerability(V::None) }, vulnerable(V::NorthSouth), vulnerable(V::EastWest),
                vulnerable(V::Both) });
}

bool isSuitSign(QChar c)
{
    return deal::Words().suitOfSign(c).has_value();
}

// A holding line is a suit sign and the cards. Where the line starts with the sign, perhaps after
// blanks, the cards are what follows the sign and one blank, so "♠KD5" and "  ♠ KD5" keep every card;
// a sign with nothing after it is a void. Any other line is taken as a two-character prefix and the
// cards, a line of one character being a void.
QString holdingText(QStringView line)
{
    const QStringView afterBlanks = text::TrimLeftView(line);
    if (!afterBlanks.isEmpty() && isSuitSign(afterBlanks.front())) {
        QStringView cards = afterBlanks.sliced(1);
        if (cards.isEmpty())
            return u"-"_s;
        if (cards.front() == u' ')
            cards = cards.sliced(1);
        return cards.toString();
    }
    if (line.size() == 1)
        return u"-"_s;
    return line.mid(2).toString();
}

// The date line keeps the plain two-character prefix.
QString prefixedText(QString line)
{
    if (line.size() == 1)
        line += u" -"_s;
    return line.mid(2);
}

} // namespace

QList<FieldAssignment> ParseClipboardDeal(QStringView clipboardText)
{
    QList<FieldAssignment> assignments;
    // Read only as far as the deal goes: a huge clipboard text is never split whole.
    text::LineReader reader(clipboardText);
    QStringView rawLine;
    while (assignments.size() < KeptLinesUsed && reader.next(rawLine)) {
        if (text::Trim(rawLine).isEmpty())
            continue;
        // The kept line keeps its blanks: the prefix dropped below counts them.
        const QString line = text::AnsiUpperCase(rawLine);
        const auto index = assignments.size();
        if (index == 0)
            assignments.append({ 37, line });
        else if (index == 1)
            assignments.append({ 38, dealerVulnerabilityText(line) });
        else if (index < KeptLinesUsed - 1) // holdings Edit17 .. Edit32
            assignments.append({ DealFields::First + static_cast<int>(index) - 2, holdingText(line) });
        else // the date, Edit33, which follows the last holding directly
            assignments.append({ 33, prefixedText(line) });
    }
    return assignments;
}

} // namespace vedholt::formats
