// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealcheck.h"

#include "deal/vocabulary.h"

#include <QCoreApplication>
#include <array>
#include <bitset>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// Also the stride of the seen bits: suit*13+rank numbers the 52 cards 0–51.
constexpr int HandSize = 13;

QString cardName(int suit, qsizetype rank, const Vocabulary &words)
{
    return words.card({ Suits[static_cast<std::size_t>(suit)], static_cast<int>(rank) });
}

bool isCards(QStringView holding)
{
    // Both languages' honour letters, the spot cards and X, matched after upper-casing.
    static constexpr QStringView cards = u"EKDBAQJT98765432X";
    bool anyCard = false;
    bool hyphen = false;
    // Blanks are passed over, "10" is one card, and any other character ends with false. "KD-"
    // fails, "-" alone passes, and an empty text passes as a void.
    for (qsizetype i = 0; i < holding.size(); ++i) {
        const QChar c = holding[i].toUpper();
        if (c.isSpace())
            continue;
        if (c == u'-') {
            hyphen = true;
        } else if (c == u'1' && i + 1 < holding.size() && holding[i + 1] == u'0') {
            anyCard = true;
            ++i;
        } else if (cards.contains(c)) {
            anyCard = true;
        } else {
            return false;
        }
    }
    // A hyphen stands for a void, alone; among cards it is no card.
    return !(hyphen && anyCard) && holding.count(u'-') <= 1;
}

// A message box shows a line of a pasted page in part: its first 60 characters, never half of one.
QString quotedPart(const QString &text)
{
    constexpr qsizetype shown = 60;
    if (text.size() <= shown)
        return text;
    // If the 60th character is a high surrogate, the cut moves back one so its pair stays whole;
    // the ellipsis marks the cut.
    const qsizetype cut = text[shown - 1].isHighSurrogate() ? shown - 1 : shown;
    return text.first(cut) + u'…';
}

} // namespace

std::optional<QString> CheckCopiedHoldings(const QList<FieldAssignment> &fields, Language language)
{
    const Vocabulary &words = Words(language);
    // The holding fields go North, West, East, South, four suits each.
    static constexpr Seat fieldSeats[] = { Seat::North, Seat::West, Seat::East, Seat::South };
    for (const FieldAssignment &field : fields) {
        const int holding = field.edit - DealFields::First;
        // Only the sixteen holding fields from DealFields::First are checked; other fields are
        // passed over.
        if (holding < 0 || holding >= 16 || isCards(field.text))
            continue;
        // The first failing field is named by seat (offset / 4) and suit (offset % 4): offset 6 is
        // West's third suit.
        return u"%1 %2 '%3'"_s.arg(words.seatName(fieldSeats[holding / 4]),
            words.suit(Suits[static_cast<std::size_t>(holding % 4)]), quotedPart(field.text));
    }
    return std::nullopt;
}

std::optional<QString> CheckDeal(Deal &deal, Language language)
{
    const Vocabulary &words = Words(language);
    // One set for all hands, so a card given twice within a hand or across two is caught.
    std::bitset<52> seen;
    qsizetype cards = 0;
    for (const Seat seat : Seats) {
        const auto &hand = deal.hand(seat);
        if (!hand)
            continue;
        // Characters before any suit letter are reported first, naming the first of them.
        if (!hand->suitless.isEmpty())
            return QCoreApplication::translate("DealCheck", "kort '%1' uden farve hos %2")
                .arg(hand->suitless.front(), words.seatName(seat));
        for (int suit = 0; suit < 4; ++suit) {
            for (const QChar c : hand->suits[suit]) {
                const qsizetype rank = Ranks.indexOf(c);
                if (rank < 0)
                    return QCoreApplication::translate("DealCheck", "ukendt kort '%1' hos %2")
                        .arg(c, words.seatName(seat));
                const auto bit = static_cast<std::size_t>(suit * HandSize + rank);
                if (seen.test(bit))
                    return QCoreApplication::translate("DealCheck", "%1 står to gange")
                        .arg(cardName(suit, rank, words));
                seen.set(bit);
            }
        }
        // Checked after the cards, so a repeated or unknown rank is named before an overlong hand.
        if (hand->cardCount() > HandSize)
            return QCoreApplication::translate("DealCheck", "%1 har %2 kort")
                .arg(words.seatName(seat))
                .arg(hand->cardCount());
        cards += hand->cardCount();
    }
    // Every hand is unknown or empty.
    if (cards == 0)
        return QCoreApplication::translate("DealCheck", "der er ingen kort i spillet");

    std::optional<Seat> unknown;
    int known = 0;
    // Every known hand must hold as many cards as the largest, so a partly played deal passes when
    // the hands are even; 13, 13 and 12 names the hand with 12.
    qsizetype most = 0;
    for (const Seat seat : Seats) {
        if (const auto &hand = deal.hand(seat)) {
            ++known;
            most = std::max(most, hand->cardCount());
        } else {
            unknown = seat;
        }
    }
    for (const Seat seat : Seats) {
        const auto &hand = deal.hand(seat);
        if (hand && hand->cardCount() != most)
            return QCoreApplication::translate("DealCheck", "%1 har %2 kort")
                .arg(words.seatName(seat))
                .arg(hand->cardCount());
    }
    // With exactly three known hands of 13, the 13 unseen cards make up the fourth, written into
    // deal in place; unknown is set since one seat was skipped.
    if (known == 3 && most == HandSize) {
        Hand rest;
        for (int suit = 0; suit < 4; ++suit) {
            for (qsizetype rank = 0; rank < Ranks.size(); ++rank) {
                if (!seen.test(static_cast<std::size_t>(suit * HandSize + rank)))
                    rest.suits[suit] += Ranks[rank];
            }
        }
        deal.hand(*unknown) = rest;
    }
    return std::nullopt;
}

} // namespace vedholt::deal
