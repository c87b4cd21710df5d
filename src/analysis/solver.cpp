// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place that calls the double-dummy solver library.

#include "analysis/solver.h"

#include "deal/vocabulary.h"
#include "formats/pbn.h"
#include "text/failure.h"

#include <dds/dll.h>

#include <algorithm>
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

    // The library names one card of each run of equal cards and the lower ones equal to it as bits
    // by rank (2 .. 14, the ace); its score is the leader's side's tricks.
    std::array<std::array<int, 13>, 4> tricks {};
    for (auto &suit : tricks)
        suit.fill(-1);
    for (int i = 0; i < future.cards && i < 13; ++i) {
        const int declarers = 13 - future.score[i];
        const int suit = future.suit[i];
        if (suit < 0 || suit > 3)
            continue;
        for (int rank = 2; rank <= 14; ++rank) {
            if (rank == future.rank[i] || (future.equals[i] & (1 << rank)))
                tricks[static_cast<std::size_t>(suit)][static_cast<std::size_t>(14 - rank)] = declarers;
        }
    }

    LeadResult result { contract, {} };
    const deal::Hand &hand = *dealt.hand(contract.leader());
    for (const deal::Suit suit : deal::Suits) {
        for (int rank = 0; rank < deal::RankCount; ++rank) {
            if (!hand.suits[deal::IndexOf(suit)].contains(deal::Ranks[rank]))
                continue;
            const int declarers = tricks[deal::IndexOf(suit)][static_cast<std::size_t>(rank)];
            if (declarers < 0)
                throw Failure(u"Dobbelt dummy-beregningen mislykkedes: intet resultat for %1"_s.arg(
                    deal::Words().card({ suit, rank })));
            result.leads.append({ { suit, rank }, declarers });
        }
    }
    return result;
}

} // namespace vedholt::analysis
