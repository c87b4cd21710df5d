// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/playvalues.h"

#include <QList>

#include <functional>

namespace vedholt::analysis {

// The double-dummy table and the par result of a deal that DealForSolver gave. Calls the solver
// library, so only a process of its own may call it: the library cannot be cancelled, takes minutes
// on rare deals, must not run two tables at once and writes dump.txt into the current folder after
// an error. An error of the library is a Failure with its text.
DoubleDummy Solve(const deal::Deal &deal);

// The tables and par of many deals, each as Solve gives it, in the deals' order, by the library's
// batch call, which shares its threads among the tables: MaxTablesPerCall deals a call. progress
// is told the deals done after each call. The same cautions hold as for Solve.
extern const int MaxTablesPerCall;
QList<DoubleDummy> SolveTables(
    const QList<deal::Deal> &deals, const std::function<void(qsizetype done)> &progress = {});

// Declarer's tricks after each card the opening leader may lead against the contract, for a deal that
// DealForLeads gave: the library's single-board search with the leader on lead in the contract's
// strain. The same cautions hold as for Solve.
LeadResult SolveLeads(const deal::Deal &deal, const LeadContract &contract);

// The same for the given cards alone, in their order, each by a search of its own from the trick it
// opens: a few cards cost a few searches, where every card costs a search of all of them. A card the
// leader does not hold is left out. The same cautions hold as for Solve.
LeadResult SolveLeads(const deal::Deal &deal, const LeadContract &contract, const QList<deal::Card> &cards);

// Declarer's tricks before the lead and after each card of a play that CheckPlay accepted, for a deal
// that CompleteDeal gave: the library's play analysis, the whole play in one call. The same cautions
// hold as for Solve.
PlayValues SolvePlay(const PlayQuestion &play);

// The tricks each card of the player to play gives in a position that PositionProblem accepts: the
// library's single-board search from the trick under way. The same cautions hold as for Solve.
PositionValues SolvePosition(const PositionQuestion &position);

// The most memory the library keeps for its searches, in megabytes, whatever the number of deals
// solved: without a bound its tables grow with every deal for as long as the process lives.
inline constexpr int SolverMemoryMb = 64;

} // namespace vedholt::analysis
