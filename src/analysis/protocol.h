// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window and the calculator's process say to each other: requests and answers as data,
// never as text for a reader. Each is a few lines of codes and numbers, LF after each, ended by an
// empty line:
//
//   table                              leads
//   deal N:KQ5.A843.T72.K96 ...        deal N:KQ5.A843.T72.K96 ...
//   dealer E                           dealer E
//   vulnerable None                    vulnerable None
//                                      contract 3 NT 0 S
//
// answered by
//
//   tricks 4 4 5 5 4 ... (20 numbers)  contract 3 NT 0 S
//   par -140                           lead SJ 5
//   contract 1 H EW 2                  lead ST 5
//                                      ...
//
// or by "failure" and what went wrong. Seats are N E S W, pairs NS and EW, strains S H D C NT, cards
// suit and rank codes ("ST" the ten of spades); a contract is its level, strain, doubling (0, 1 doubled,
// 2 redoubled) and declarer; a par contract's last number is its tricks over, or under as a negative
// number for a doubled sacrifice. The table's numbers go by seat, then by strain, in those orders.
//
// A play is asked as "play", the deal, its contract and a line "cards SQ SA S2 D3 ..." of the cards
// in playing order, and answered by the contract and "values 9 9 9 8 ...": declarer's tricks before
// the lead and after each card. A position is asked as "position", its hands as a deal (the cards
// still held; its dealer and vulnerability do not count), "leader S", "trumps NT" and "trick SQ SA"
// with the cards of the trick under way ("trick" alone when none), and answered by "position" and
// the seat to play, then "card SA 4" for each card it may play: the tricks its side takes from there.

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/playvalues.h"
#include "deal/deal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace vedholt::analysis {

// The double-dummy table and par of a deal that DealForSolver gave.
struct TableRequest
{
    deal::Deal deal;
};

// Declarer's tricks after each lead against a contract, for a deal that DealForLeads gave.
struct LeadsRequest
{
    deal::Deal deal;
    deal::Contract contract;
};

// Declarer's tricks before the lead and after each card of a play (PlayValues).
struct PlayRequest
{
    PlayQuestion play;
};

// The tricks each card of the player to play gives in a position (PositionValues).
struct PositionRequest
{
    PositionQuestion position;
};

// The tables and par of many deals at once, for a session's boards: the calculator answers them by the
// library's batch call. Written as "tables" and the count, then each deal's three lines.
struct TablesRequest
{
    QList<deal::Deal> deals;
};

using Request = std::variant<TableRequest, LeadsRequest, PlayRequest, PositionRequest, TablesRequest>;

// The deals a window puts in one TablesRequest: one, so that its progress moves with every board
// and a list closed stops after the board at hand (the library still shares its threads among the
// deal's five strains); the calculator splits a larger request into the library's calls as the
// library's header bounds them.
inline constexpr qsizetype TablesPerRequest = 1;

// The calculation could not be made; detail says why, for a log rather than for the writer.
struct CalculationFailure
{
    QString detail;

    friend bool operator==(const CalculationFailure &, const CalculationFailure &) = default;
};

// The answer to a TablesRequest: a table and par a deal, in the request's order. Written as "tables"
// and the count, then each one's lines as a single table's answer writes them.
struct TablesAnswer
{
    QList<DoubleDummy> tables;

    friend bool operator==(const TablesAnswer &, const TablesAnswer &) = default;
};

using Answer
    = std::variant<DoubleDummy, LeadResult, PlayValues, PositionValues, CalculationFailure, TablesAnswer>;

// A request or an answer in its lines, the empty line that ends it included.
QByteArray WriteRequest(const Request &request);
QByteArray WriteAnswer(const Answer &answer);

// What those write, read back, the empty line that ends it left out or not; nothing for lines of any
// other form. A request's deal is read, not checked: the calculator checks it before the solver sees it.
std::optional<Request> ReadRequest(QByteArrayView lines);
std::optional<Answer> ReadAnswer(QByteArrayView lines);

// A request's deal: the deal of a table, leads or play, the hands of a position; a request for many
// tables has none of its own, so it is not asked of one.
const deal::Deal &RequestDeal(const Request &request);

} // namespace vedholt::analysis
