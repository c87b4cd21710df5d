// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/vocabulary.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

const char16_t RankLetters[14] = u"AKQJT98765432";
const char16_t SeatCodeLetters[5] = u"NESW";
const char16_t SuitCodeLetters[5] = u"SHDC";

namespace {

// Defined once for the same reason as the rank codes (bridge.h).
const char16_t danishRanks[14] = u"EKDBT98765432";

// Made at its first use, so that any other file's static objects may print through it.
const Vocabulary &danishWords()
{
    static const Vocabulary danish {
        QStringView(danishRanks, RankCount),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        u"SHRK",
        { u"spar"_s, u"hjerter"_s, u"ruder"_s, u"klør"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"UT"_s },
        { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s },
        { u"Nord"_s, u"Øst"_s, u"Syd"_s, u"Vest"_s },
        { u"NS"_s, u"ØV"_s },
        { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s },
        u"pas"_s,
        u"D"_s,
        // Not "RD": "Indsæt korttegn" would take an R before the honour letter D for a diamond sign.
        u"Rd"_s,
        u"?"_s,
        { QString(), u"D"_s, u"RD"_s },
        { QString(), u"doblet"_s, u"redoblet"_s },
        u"Udspil"_s,
        u"Par"_s,
        u"Udspil mod %1 af %2 (%3 spiller ud)"_s,
        u"* sætter kontrakten"_s,
        u"[ ] er spillet ud"_s,
        u"Spil"_s,
        u"hp"_s,
    };
    return danish;
}

} // namespace

QString Vocabulary::ranks(QStringView codes) const
{
    QString letters;
    letters.reserve(codes.size());
    for (const QChar code : codes) {
        const qsizetype rank = Ranks.indexOf(code);
        letters += rank < 0 ? code : rankLetters[rank];
    }
    return letters;
}

QString Vocabulary::call(const Call &call) const
{
    switch (call.kind) {
    case Call::Kind::Bid:
        return bid(call.level, call.strain);
    case Call::Kind::Pass:
        return pass;
    case Call::Kind::Double:
        return doubled;
    case Call::Kind::Redouble:
        return redoubled;
    case Call::Kind::Unknown:
        break;
    }
    return unknownCall;
}

QString Vocabulary::card(const Card &card) const
{
    return suit(card.suit) + rank(card.rank);
}

QString Vocabulary::bid(int level, Strain strain, int doubled) const
{
    return QString::number(level) + this->strain(strain) + doublingMarks[std::clamp(doubled, 0, 2)];
}

std::optional<Seat> Vocabulary::seatOfLetter(QChar letter) const
{
    for (const Seat seat : Seats) {
        if (seatLetter(seat) == letter)
            return seat;
    }
    return std::nullopt;
}

std::optional<Suit> Vocabulary::suitOfSign(QChar sign) const
{
    for (const Suit suit : Suits) {
        if (this->suit(suit) == sign)
            return suit;
    }
    return std::nullopt;
}

std::optional<Suit> Vocabulary::suitOfLetter(QChar letter) const
{
    if (const qsizetype suit = suitLetters.indexOf(letter); suit >= 0)
        return Suits[static_cast<std::size_t>(suit)];
    return std::nullopt;
}

std::optional<Strain> Vocabulary::strainOfSign(QStringView sign) const
{
    for (const Strain strain : Strains) {
        if (this->strain(strain) == sign)
            return strain;
    }
    return std::nullopt;
}

std::optional<Vulnerability> Vocabulary::vulnerabilityOfWord(QStringView word) const
{
    for (std::size_t i = 0; i < vulnerabilities.size(); ++i) {
        if (vulnerabilities[i] == word)
            return static_cast<Vulnerability>(i);
    }
    return std::nullopt;
}

const Vocabulary &Words(Language)
{
    return danishWords();
}

} // namespace vedholt::deal
