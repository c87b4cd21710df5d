// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's pieces as data: seats, suits, strains, ranks, cards, calls and contracts, each in one
// order for the whole program. How they are written is the vocabulary's business (vocabulary.h) for
// what a reader sees, and the file forms' (src/formats) for what another program reads.

#include <QStringView>

#include <array>
#include <cstddef>

namespace vedholt::deal {

// The seats clockwise, the order every file form and every message uses.
enum class Seat { North, East, South, West };
inline constexpr std::array<Seat, 4> Seats { Seat::North, Seat::East, Seat::South, Seat::West };

// The seat steps places on, clockwise: the next to play is one on, partner two.
constexpr Seat SeatAfter(Seat seat, int steps = 1)
{
    return Seats[static_cast<std::size_t>((static_cast<int>(seat) + steps % 4 + 4) % 4)];
}
constexpr std::size_t IndexOf(Seat seat)
{
    return static_cast<std::size_t>(seat);
}

enum class Vulnerability { None, NorthSouth, EastWest, Both };
inline constexpr std::array<Vulnerability, 4> Vulnerabilities { Vulnerability::None,
    Vulnerability::NorthSouth, Vulnerability::EastWest, Vulnerability::Both };

// The suits from the highest; a hand, a diagram and a file form list them in this order.
enum class Suit { Spades, Hearts, Diamonds, Clubs };
inline constexpr std::array<Suit, 4> Suits { Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs };
constexpr std::size_t IndexOf(Suit suit)
{
    return static_cast<std::size_t>(suit);
}

// What a contract is played in: a suit as trumps, in the suits' order, or no trumps.
enum class Strain { Spades, Hearts, Diamonds, Clubs, NoTrump };
inline constexpr std::array<Strain, 5> Strains { Strain::Spades, Strain::Hearts, Strain::Diamonds,
    Strain::Clubs, Strain::NoTrump };
constexpr std::size_t IndexOf(Strain strain)
{
    return static_cast<std::size_t>(strain);
}
constexpr Strain StrainOf(Suit suit)
{
    return static_cast<Strain>(suit);
}
// A bid outranks another of its level by its strain: clubs 0, diamonds, hearts, spades, no trumps 4.
constexpr int BiddingRank(Strain strain)
{
    return strain == Strain::NoTrump ? 4 : 3 - static_cast<int>(strain);
}

// The ranks of a suit, falling, by the letters the file forms write them (A K Q J T, the ten "T");
// a rank is its place here, 0 the ace .. 12 the two. The letters are an array of their own, defined
// once: a view of a string literal in a header would point at each source file's own copy of it,
// where the linker does not merge them (as in the sanitizer build), and a loop from one copy's start
// to another copy's end runs off the first.
inline constexpr int RankCount = 13;
extern const char16_t RankLetters[14];
inline const QStringView Ranks { RankLetters, RankCount };
// The rank a letter of Ranks names; -1 for any other sign.
int RankOfCode(QChar code);
// How often each rank stands in a suit written in those letters, by rank; other signs are passed over.
std::array<qsizetype, RankCount> RankCounts(QStringView suit);

// The letters the file forms and the calculator's protocol name seats and suits by.
extern const char16_t SeatCodeLetters[5]; // "NESW", by Seat
extern const char16_t SuitCodeLetters[5]; // "SHDC", by Suit
inline const QStringView SeatCodes { SeatCodeLetters, 4 };
inline const QStringView SuitCodes { SuitCodeLetters, 4 };

// One card: its suit and its rank, the place in Ranks (0 the ace .. 12 the two).
struct Card
{
    Suit suit = Suit::Spades;
    int rank = 0;

    friend bool operator==(const Card &, const Card &) = default;
};

// One call of an auction.
struct Call
{
    enum class Kind { Bid, Pass, Double, Redouble, Unknown };
    Kind kind = Kind::Unknown;
    int level = 0; // 1 .. 7 for a bid
    Strain strain = Strain::Clubs;

    friend bool operator==(const Call &, const Call &) = default;
};

// A contract: its level, strain, doubling (1 doubled, 2 redoubled) and declarer.
struct Contract
{
    int level = 1;
    Strain strain = Strain::Clubs;
    int doubled = 0;
    Seat declarer = Seat::North;

    // Declarer's left-hand opponent, who leads.
    Seat leader() const { return SeatAfter(declarer); }
    // The tricks declarer needs.
    int target() const { return level + 6; }

    friend bool operator==(const Contract &, const Contract &) = default;
};

} // namespace vedholt::deal
