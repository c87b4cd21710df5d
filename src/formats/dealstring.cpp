// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/dealstring.h"

#include "deal/vocabulary.h"

#include "text/strings.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

// A deal written out is some 70 characters; a longer text is prose, and is not split into words.
constexpr qsizetype LongestBareDeal = 1000;

// Each run of characters between blanks, in order.
template <typename Visit> void forEachWord(QStringView text, Visit visit)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text[i].isSpace();
        if (blank && start >= 0) {
            visit(text.sliced(start, i - start));
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
}

QList<QStringView> words(QStringView text)
{
    QList<QStringView> found;
    forEachWord(text, [&found](QStringView word) { found.append(word); });
    return found;
}

bool isDottedHand(QStringView word)
{
    return word.count(u'.') == 3;
}

Hand dottedHand(QStringView word)
{
    // Read in place, suit by suit: a file of games reads tens of thousands of these.
    Hand hand;
    qsizetype from = 0;
    for (std::size_t suit = 0; suit < 4; ++suit) {
        qsizetype dot = word.indexOf(u'.', from);
        if (dot < 0)
            dot = word.size();
        // appended to the empty suit, which takes the room it needs at once
        AppendRanks(hand.suits[suit], word.sliced(from, dot - from));
        from = std::min(dot + 1, word.size());
    }
    return hand;
}

FormReading dealReading(Deal deal)
{
    FormReading reading;
    reading.deal = std::move(deal);
    return reading;
}

// "n AKQ.JT9.8765.432 e ... s ... w ...": a seat letter before each dotted hand.
FormReading readSeatLetterHands(const QList<QStringView> &tokens)
{
    if (tokens.size() < 4 || tokens.size() > 8 || tokens.size() % 2 != 0)
        return {};
    Deal deal;
    for (qsizetype i = 0; i < tokens.size(); i += 2) {
        const std::optional<Seat> seat = tokens[i].size() == 1 ? SeatByLetter(tokens[i][0]) : std::nullopt;
        if (!seat || deal.hand(*seat) || !isDottedHand(tokens[i + 1]))
            return {};
        deal.hand(*seat) = dottedHand(tokens[i + 1]);
    }
    return dealReading(std::move(deal));
}

} // namespace

std::optional<Seat> SeatByLetter(QChar letter)
{
    switch (letter.toUpper().unicode()) {
    case u'N':
        return Seat::North;
    case u'E':
        return Seat::East;
    case u'S':
        return Seat::South;
    case u'W':
        return Seat::West;
    default:
        return std::nullopt;
    }
}

FormReading ReadDealString(QStringView value, Language language)
{
    FormReading reading;
    const std::optional<Seat> first
        = value.size() >= 2 && value[1] == u':' ? SeatByLetter(value[0]) : std::nullopt;
    // the four hands as words of their own, counted without a list: every game of a file has one
    std::array<QStringView, 4> hands;
    qsizetype handCount = 0;
    forEachWord(value.sliced(first ? 2 : 0), [&](QStringView word) {
        if (handCount < 4)
            hands[static_cast<std::size_t>(handCount)] = word;
        ++handCount;
    });
    if (!first || handCount != 4) {
        reading.message = QCoreApplication::translate("DealString", "PBN-spillets Deal-tag kan ikke læses");
        return reading;
    }
    Deal deal;
    for (qsizetype i = 0; i < 4; ++i) {
        const Seat seat = Seats[(static_cast<std::size_t>(*first) + static_cast<std::size_t>(i)) % 4];
        const QStringView hand = hands[static_cast<std::size_t>(i)];
        if (hand == u"-")
            continue;
        if (!isDottedHand(hand)) {
            reading.message = QCoreApplication::translate("DealString", "hånden hos %1 har ikke fire farver")
                                  .arg(Words(language).seatName(seat));
            return reading;
        }
        deal.hand(seat) = dottedHand(hand);
    }
    return dealReading(std::move(deal));
}

FormReading ReadBareDealString(QStringView text, Language language)
{
    const QStringView trimmed = text::TrimmedView(text);
    if (trimmed.size() < 2 || trimmed.size() > LongestBareDeal)
        return {};
    if (trimmed[1] == u':' && SeatByLetter(trimmed[0])) {
        if (trimmed.contains(u'\n') || trimmed.contains(u'\r'))
            return {};
        const QList<QStringView> hands = words(trimmed.sliced(2));
        const bool shaped = hands.size() == 4
            && std::all_of(hands.begin(), hands.end(),
                [](QStringView hand) { return hand == u"-" || isDottedHand(hand); });
        return shaped ? ReadDealString(trimmed, language) : FormReading();
    }
    return readSeatLetterHands(words(trimmed));
}

} // namespace vedholt::formats
