// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/bridge.h"
#include "deal/deal.h"
#include "deal/dealdocument.h"
#include "deal/dealfields.h"
#include "deal/vocabulary.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::analysis {

using deal::Strain;

// The strains in the order the table shows them: notrump first, then the suits from spades down.
inline constexpr std::array<Strain, 5> TableStrains { Strain::NoTrump, Strain::Spades, Strain::Hearts,
    Strain::Diamonds, Strain::Clubs };

// The declarers in the order the table shows them: the North-South pair first.
inline constexpr std::array<deal::Seat, 4> TableSeats { deal::Seat::North, deal::Seat::South,
    deal::Seat::East, deal::Seat::West };

// The tricks each declarer takes in each strain, both sides playing their best with all cards seen.
struct TrickTable
{
    std::array<std::array<int, 5>, 4> tricks {}; // by deal::Seat, then by Strain

    int &at(deal::Seat seat, Strain strain) { return tricks[deal::IndexOf(seat)][deal::IndexOf(strain)]; }
    int at(deal::Seat seat, Strain strain) const
    {
        return tricks[deal::IndexOf(seat)][deal::IndexOf(strain)];
    }

    friend bool operator==(const TrickTable &, const TrickTable &) = default;
};

// Who may declare a par contract: one player, when only he makes it, or either of a pair.
enum class Declarers { North, East, South, West, NorthSouth, EastWest };
// The declarers as the calculator's protocol and the command line's data write them, by Declarers.
inline constexpr std::array<QLatin1StringView, 6> DeclarersCodes { QLatin1StringView("N"),
    QLatin1StringView("E"), QLatin1StringView("S"), QLatin1StringView("W"), QLatin1StringView("NS"),
    QLatin1StringView("EW") };

// One par contract. result is the tricks over the contract (0 to 6) or, for a sacrifice, below it as a
// negative number; a sacrifice is doubled.
struct ParContract
{
    int level = 1;
    Strain strain = Strain::NoTrump;
    Declarers declarers = Declarers::NorthSouth;
    int result = 0;

    friend bool operator==(const ParContract &, const ParContract &) = default;
};

// The par result: the score from North-South's side and the contracts that give it; none when the
// deal is passed out.
struct ParResult
{
    int score = 0;
    QList<ParContract> contracts;

    friend bool operator==(const ParResult &, const ParResult &) = default;
};

struct DoubleDummy
{
    TrickTable table;
    ParResult par;

    friend bool operator==(const DoubleDummy &, const DoubleDummy &) = default;
};

// The deal of the deal fields as the solver may take it: checked (deal::CheckDeal), four hands of 13,
// dealer and vulnerability from "Giver/zone" or the board's place in the cycle (North and nobody
// vulnerable when neither says); or, when the deal is not complete, the reason as one Danish sentence
// without a full stop that starts with a capital letter ("Syd har 12 kort"). The holdings are read in
// the language's letters as well as the Danish and English ones.
struct SolverDeal
{
    std::optional<deal::Deal> deal;
    QString reason;
};
SolverDeal DealForSolver(const deal::DealFields &fields, deal::Language language = deal::Language::Danish);
// The same from what the fields say, read once (deal::ReadDealFields).
SolverDeal DealForSolver(const deal::DealReading &reading);
// The same check for a deal read otherwise (from the calculator's request).
SolverDeal CompleteDeal(deal::Deal dealt, deal::Language language = deal::Language::Danish);

// The par line: "Par: " and the contracts, each "4♠ NS" (in notrump "3UT ØV", tricks over or under
// as "+1" or "-2", a doubled one with "D" after the strain, a single declarer as "N", "Ø", "S" or
// "V"), then the score with its sign, all separated by ", ". A passed-out deal is "Par: pas, 0".
// Each contract stands at the level the solver gives it, the level both sides reach when both bid
// their best: "3♣ N" where the other side would outbid a lower one, "4♠+1" with an overtrick. A
// lower level that scores the same is no par contract, since the other side would bid over it.
// In another language, its words and notrump ("3NT EW").
QString ParLine(const ParResult &par, deal::Language language = deal::Language::Danish);

// The table and the par line as a preformatted block for the article: "<pre>", the strain header,
// one row per declarer (N, S, Ø, V) in columns three characters wide, the par line and "</pre>",
// every line between the markers indented by one blank so that the article's own commands
// ("Indsæt korttegn", "Præformattér alt", the HTML fragment) leave it as it is.
// The header's strains and the rows' seat letters are the language's.
QStringList DoubleDummyBlock(
    const TrickTable &table, const QString &parLine, deal::Language language = deal::Language::Danish);

// The result as "dd --raw" writes it: the 20 numbers of the table in one line (rows and columns in
// the table's order), the par line in the next, LF after each.
QString RawResult(const DoubleDummy &result);

} // namespace vedholt::analysis
