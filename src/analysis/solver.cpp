// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place that calls the double-dummy solver library.

#include "analysis/solver.h"

#include "deal/pbn.h"
#include "text/failure.h"

#include <dds/dll.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

// The library's strain of a table row: spades, hearts, diamonds, clubs, notrump.
int libraryStrain(Strain strain)
{
    return strain == Strain::NoTrump ? 4 : static_cast<int>(strain) - 1;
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
QByteArray pbnDeal(const deal::ForeignDeal &dealt)
{
    return deal::PbnDealString(dealt).toLatin1();
}

} // namespace

DoubleDummy Solve(const deal::ForeignDeal &dealt)
{
    ddTableDealPBN input {};
    const QByteArray cards = pbnDeal(dealt);
    if (cards.size() >= static_cast<qsizetype>(sizeof input.cards))
        throw Failure(u"Dobbelt dummy-beregningen mislykkedes: spillet er for langt"_s);
    std::memcpy(input.cards, cards.constData(), static_cast<std::size_t>(cards.size()));

    ddTableResults results {};
    expect(CalcDDtablePBN(input, &results));

    DoubleDummy solved;
    for (const deal::Seat seat : deal::Seats) {
        for (const Strain strain : Strains)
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
        // The library's strains of a contract: notrump, spades, hearts, diamonds, clubs, as ours.
        solved.par.contracts.append(
            { contract.level, static_cast<Strain>(contract.denom), static_cast<Declarers>(contract.seats),
                contract.underTricks > 0 ? -contract.underTricks : contract.overTricks });
    }
    return solved;
}

} // namespace vedholt::analysis
