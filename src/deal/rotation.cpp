// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/rotation.h"

#include "deal/vocabulary.h"
#include "text/strings.h"

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The first field of each seat's holdings, clockwise: North, East, South, West.
constexpr int firstHoldingField[] = { 17, 25, 29, 21 };

// "a - b" as "b - a" when the text is two names joined by exactly one " - " and the swap is again
// such a text, so that swapping twice always gives the text back; any other text stays whole.
QString swappedPair(const QString &pair)
{
    static const QString joint = u" - "_s;
    if (pair.count(joint) != 1)
        return pair;
    const qsizetype at = pair.indexOf(joint);
    const QString swapped = pair.sliced(at + joint.size()) + joint + pair.first(at);
    return swapped.count(joint) == 1 ? swapped : pair;
}

} // namespace

QString TurnedDealerVulnerability(QStringView text, Turn turn)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return text.toString();
    const QString dealer = text::AnsiUpperCase(text::TrimmedView(text.first(slash)));
    const QString vulnerable = text::AnsiUpperCase(text::TrimmedView(text.sliced(slash + 1)));
    const Vocabulary &words = Words();
    const std::optional<Seat> seat = dealer.size() == 1 ? words.seatOfLetter(dealer.front()) : std::nullopt;
    std::optional<Vulnerability> word;
    for (const Vulnerability v : Vulnerabilities) {
        if (vulnerable == text::AnsiUpperCase(words.vulnerability(v)))
            word = v;
    }
    if (!seat && !word)
        return text.toString();
    const QString dealerPart = seat ? words.seatLetter(SeatAfter(*seat, turn == Turn::Clockwise ? 1 : 3))
                                    : text.first(slash).toString();
    // One seat on, North-South and East-West change places; none and both stay.
    const QString vulnerablePart = !word     ? text.sliced(slash + 1).toString()
        : *word == Vulnerability::NorthSouth ? words.vulnerability(Vulnerability::EastWest)
        : *word == Vulnerability::EastWest   ? words.vulnerability(Vulnerability::NorthSouth)
                                             : words.vulnerability(*word);
    return dealerPart + u'/' + vulnerablePart;
}

DealFields TurnedDeal(const DealFields &fields, Turn turn)
{
    DealFields turned = fields;
    for (int seat = 0; seat < 4; ++seat) {
        const int to = turn == Turn::Clockwise ? (seat + 1) % 4 : (seat + 3) % 4;
        for (int suit = 0; suit < 4; ++suit)
            turned[firstHoldingField[to] + suit] = fields[firstHoldingField[seat] + suit];
    }
    // Clockwise, West and East become North and South, and North and South become East and West in
    // the other order; the other way round, North and South become West and East.
    if (turn == Turn::Clockwise) {
        turned[35] = swappedPair(fields[36]);
        turned[36] = fields[35];
    } else {
        turned[35] = fields[36];
        turned[36] = swappedPair(fields[35]);
    }
    turned[38] = TurnedDealerVulnerability(fields[38], turn);
    return turned;
}

} // namespace vedholt::deal
