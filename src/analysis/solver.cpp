// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place that calls the double-dummy solver library.

#include "analysis/solver.h"

#include "deal/vocabulary.h"
#include "formats/pbn.h"
#include "text/failure.h"

#include <dds/dll.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

// The library numbers the strains of a table and of a search as ours: spades, hearts, diamonds,
// clubs, notrump.
int libraryStrain(Strain strain)
{
    return static_cast<int>(strain);
}

// A contract's strain the library numbers notrump, spades, hearts, diamonds, clubs.
Strain strainOfDenomination(int denomination)
{
    return denomination == 0 ? Strain::NoTrump : static_cast<Strain>(denomination - 1);
}

// The library numbers its vulnerabilities none, both, North-South, East-West.
int libraryVulnerability(deal::Vulnerability vulnerable)
{
    switch (vulnerable) {
    case deal::Vulnerability::None:
        return 0;
    case deal::Vulnerability::Both:
        return 1;
    case deal::Vulnerability::NorthSouth:
        return 2;
    case deal::Vulnerability::EastWest:
        return 3;
    }
    return 0;
}

void expect(int status)
{
    if (status == RETURN_NO_FAULT)
        return;
    char line[80] = {};
    ErrorMessage(status, line);
    throw Failure(u"Dobbelt dummy-beregningen mislykkedes: "_s + QString::fromLatin1(line));
}

// The library's rank of ours: 2 the two .. 14 the ace.
int libraryRank(int rank)
{
    return 14 - rank;
}

// The deal string of our own PBN writer ("E:873.KQJT62.Q9.A7 ..."), as the library reads it.
QByteArray pbnDeal(const deal::Deal &dealt)
{
    return formats::PbnDealString(dealt).toLatin1();
}

// Bounds the library's memory once, before its first search. Two threads share a table's strains;
// more would each keep tables of their own within the same bound, and so smaller ones.
void setUpLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { SetResources(SolverMemoryMb, 2); });
}

// The library's holdings: a bit for each rank, 2 to 14 the ace, by seat and suit as ours.
void fillHoldings(unsigned int (&holdings)[DDS_HANDS][DDS_SUITS], const deal::Deal &dealt)
{
    for (const deal::Seat seat : deal::Seats) {
        for (const deal::Suit suit : deal::Suits) {
            unsigned int bits = 0;
            for (const QChar rank : dealt.hand(seat)->suits[deal::IndexOf(suit)])
                bits |= 1U << libraryRank(static_cast<int>(deal::Ranks.indexOf(rank)));
            holdings[deal::IndexOf(seat)][deal::IndexOf(suit)] = bits;
        }
    }
}

// The tricks the library names for one card of each run of equal cards, and for the lower cards
// equal to it as bits by rank, by our suit and rank; -1 for a card it does not name.
std::array<std::array<int, 13>, 4> tricksByCard(const futureTricks &future)
{
    std::array<std::array<int, 13>, 4> tricks {};
    for (auto &suit : tricks)
        suit.fill(-1);
    for (int i = 0; i < future.cards && i < 13; ++i) {
        const int suit = future.suit[i];
        if (suit < 0 || suit > 3)
            continue;
        for (int rank = 2; rank <= 14; ++rank) {
            if (rank == future.rank[i] || (future.equals[i] & (1 << rank)))
                tricks[static_cast<std::size_t>(suit)][static_cast<std::size_t>(14 - rank)] = future.score[i];
        }
    }
    return tricks;
}

// The table of the library's results and the par that goes with it on the deal's dealer and
// vulnerability.
DoubleDummy solvedOf(const deal::Deal &dealt, ddTableResults &results)
{
    DoubleDummy solved;
    for (const deal::Seat seat : deal::Seats) {
        for (const Strain strain : deal::Strains)
            solved.table.at(seat, strain) = results.resTable[libraryStrain(strain)][static_cast<int>(seat)];
    }

    parResultsMaster par {};
    expect(DealerParBin(&results, &par, static_cast<int>(dealt.dealer.value_or(deal::Seat::North)),
        libraryVulnerability(dealt.vulnerable.value_or(deal::Vulnerability::None))));
    solved.par.score = par.score;
    for (int i = 0; i < par.number && i < 10; ++i) {
        const contractType &contract = par.contracts[i];
        if (contract.level < 1)
            continue; // passed out
        solved.par.contracts.append(
            { contract.level, strainOfDenomination(contract.denom), static_cast<Declarers>(contract.seats),
                contract.underTricks > 0 ? -contract.underTricks : contract.overTricks });
    }
    return solved;
}

template <typename Cards> void copyCards(Cards &cards, const deal::Deal &dealt)
{
    const QByteArray pbn = pbnDeal(dealt);
    if (pbn.size() >= static_cast<qsizetype>(sizeof cards))
        throw Failure(u"Dobbelt dummy-beregningen mislykkedes: spillet er for langt"_s);
    std::memcpy(cards, pbn.constData(), static_cast<std::size_t>(pbn.size()));
}

} // namespace

// The batch call takes as many tables as its header's bound on boards allows with all five strains
// asked for; its arrays hold that many.
const int MaxTablesPerCall = std::min(MAXNOOFTABLES, MAXNOOFBOARDS / DDS_STRAINS);

DoubleDummy Solve(const deal::Deal &dealt)
{
    ddTableDealPBN input {};
    copyCards(input.cards, dealt);
    setUpLibrary();
    ddTableResults results {};
    expect(CalcDDtablePBN(input, &results));
    return solvedOf(dealt, results);
}

QList<DoubleDummy> SolveTables(
    const QList<deal::Deal> &deals, const std::function<void(qsizetype done)> &progress)
{
    setUpLibrary();
    QList<DoubleDummy> solved;
    solved.reserve(deals.size());
    // The structures are large (a few hundred kilobytes), so they live on the heap, once.
    auto input = std::make_unique<ddTableDealsPBN>();
    auto results = std::make_unique<ddTablesRes>();
    int strains[DDS_STRAINS] = { 0, 0, 0, 0, 0 }; // 0: the strain is wanted
    for (qsizetype start = 0; start < deals.size(); start += MaxTablesPerCall) {
        const qsizetype count = std::min<qsizetype>(MaxTablesPerCall, deals.size() - start);
        *input = {};
        *results = {};
        input->noOfTables = static_cast<int>(count);
        for (qsizetype i = 0; i < count; ++i)
            copyCards(input->deals[i].cards, deals[start + i]);
        // mode -1: no par from the library here; it is worked out per deal on its own dealer
        expect(CalcAllTablesPBN(input.get(), -1, strains, results.get(), nullptr));
        for (qsizetype i = 0; i < count; ++i)
            solved.append(solvedOf(deals[start + i], results->results[i]));
        if (progress)
            progress(solved.size());
    }
    return solved;
}

LeadResult SolveLeads(const deal::Deal &dealt, const LeadContract &contract)
{
    dealPBN input {};
    copyCards(input.remainCards, dealt);
    input.trump = libraryStrain(contract.strain);
    input.first = static_cast<int>(contract.leader()); // the library's seats run N, E, S, W, as ours
    // No card of the first trick is played yet.
    for (int i = 0; i < 3; ++i) {
        input.currentTrickSuit[i] = 0;
        input.currentTrickRank[i] = 0;
    }

    setUpLibrary();
    futureTricks future {};
    // Every card wanted (3), whatever the score (-1), searching even a lone card (1).
    expect(SolveBoardPBN(input, -1, 3, 1, &future, 0));

    // The library's score is the leader's side's tricks.
    const auto tricks = tricksByCard(future);
    LeadResult result { contract, {} };
    const deal::Hand &hand = *dealt.hand(contract.leader());
    for (const deal::Suit suit : deal::Suits) {
        for (int rank = 0; rank < deal::RankCount; ++rank) {
            if (!hand.suits[deal::IndexOf(suit)].contains(deal::Ranks[rank]))
                continue;
            const int leaders = tricks[deal::IndexOf(suit)][static_cast<std::size_t>(rank)];
            if (leaders < 0)
                throw Failure(u"Dobbelt dummy-beregningen mislykkedes: intet resultat for %1"_s.arg(
                    deal::Words().card({ suit, rank })));
            result.leads.append({ { suit, rank }, deal::RankCount - leaders });
        }
    }
    return result;
}

LeadResult SolveLeads(const deal::Deal &dealt, const LeadContract &contract, const QList<deal::Card> &cards)
{
    setUpLibrary();
    const deal::Seat leader = contract.leader();
    const deal::Hand &hand = *dealt.hand(leader);
    LeadResult result { contract, {} };
    for (const deal::Card &card : cards) {
        const int rank = libraryRank(card.rank);
        if (!hand.suits[deal::IndexOf(card.suit)].contains(deal::Ranks[card.rank]))
            continue;
        ::deal input {};
        input.trump = libraryStrain(contract.strain);
        input.first = static_cast<int>(leader);
        fillHoldings(input.remainCards, dealt);
        // the card is on the table, no longer in the leader's hand
        input.remainCards[static_cast<int>(leader)][deal::IndexOf(card.suit)] &= ~(1U << rank);
        input.currentTrickSuit[0] = static_cast<int>(card.suit);
        input.currentTrickRank[0] = rank;
        futureTricks future {};
        // The best card of dummy (1), whatever the score (-1), searching even a lone card (1); its
        // score is declarer's side's tricks, the trick under way included.
        expect(SolveBoard(input, -1, 1, 1, &future, 0));
        result.leads.append({ card, future.score[0] });
    }
    return result;
}

PlayValues SolvePlay(const PlayQuestion &play)
{
    if (play.cards.size() > 52)
        throw Failure(u"Dobbelt dummy-beregningen mislykkedes: spillet har mere end 52 kort"_s);
    ::deal input {};
    input.trump = libraryStrain(play.contract.strain);
    input.first = static_cast<int>(play.contract.leader()); // the opening leader, seats as ours
    fillHoldings(input.remainCards, play.deal);
    playTraceBin trace {};
    trace.number = static_cast<int>(play.cards.size());
    for (qsizetype i = 0; i < play.cards.size(); ++i) {
        trace.suit[i] = static_cast<int>(play.cards[i].suit);
        trace.rank[i] = libraryRank(play.cards[i].rank);
    }

    setUpLibrary();
    solvedPlay solved {};
    // The library refuses a play of no cards; the value before the lead is then its only one.
    if (play.cards.isEmpty()) {
        futureTricks future {};
        expect(SolveBoard(input, -1, 1, 1, &future, 0));
        return { play.contract, { deal::RankCount - future.score[0] } };
    }
    expect(AnalysePlayBin(input, trace, &solved, 0));
    // Its numbers are declarer's tricks, one before the lead and one after each card, except in the
    // last trick: there every hand holds one card, the play is forced and the library stops, so
    // each of those cards leaves the value as the twelfth trick left it.
    const int lastTrickStart = 48;
    if (solved.number < 1 || solved.number > trace.number + 1
        || (solved.number < trace.number + 1 && solved.number < lastTrickStart + 1))
        throw Failure(u"Dobbelt dummy-beregningen mislykkedes: %1 værdier for %2 kort"_s.arg(solved.number)
                          .arg(trace.number));
    PlayValues values { play.contract, {} };
    for (int i = 0; i < solved.number; ++i)
        values.tricks.append(solved.tricks[i]);
    while (values.tricks.size() < trace.number + 1)
        values.tricks.append(values.tricks.back());
    return values;
}

PositionValues SolvePosition(const PositionQuestion &position)
{
    ::deal input {};
    input.trump = libraryStrain(position.trumps);
    input.first = static_cast<int>(position.leader);
    fillHoldings(input.remainCards, position.hands);
    for (qsizetype i = 0; i < 3; ++i) {
        const bool played = i < position.trick.size();
        input.currentTrickSuit[i] = played ? static_cast<int>(position.trick[i].suit) : 0;
        input.currentTrickRank[i] = played ? libraryRank(position.trick[i].rank) : 0;
    }

    setUpLibrary();
    futureTricks future {};
    // Every card wanted (3), whatever the score (-1), searching even a lone card (1).
    expect(SolveBoard(input, -1, 3, 1, &future, 0));

    // The score is the tricks of the side to play, from the trick under way on.
    const auto tricks = tricksByCard(future);
    const deal::Seat player = deal::SeatAfter(position.leader, static_cast<int>(position.trick.size()));
    PositionValues result { player, {} };
    const deal::Hand &hand = *position.hands.hand(player);
    for (const deal::Suit suit : deal::Suits) {
        for (int rank = 0; rank < deal::RankCount; ++rank) {
            if (!hand.suits[deal::IndexOf(suit)].contains(deal::Ranks[rank]))
                continue;
            const int value = tricks[deal::IndexOf(suit)][static_cast<std::size_t>(rank)];
            // A card that does not follow the suit led is not among them.
            if (value >= 0)
                result.cards.append({ { suit, rank }, value });
        }
    }
    return result;
}

} // namespace vedholt::analysis
