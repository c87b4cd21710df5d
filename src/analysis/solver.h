// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/doubledummy.h"

namespace vedholt::analysis {

// The double-dummy table and the par result of a deal that DealForSolver gave. Calls the solver
// library, so only a process of its own may call it: the library cannot be cancelled, takes minutes
// on rare deals, must not run two tables at once and writes dump.txt into the current folder after
// an error. An error of the library is a Failure with its text.
DoubleDummy Solve(const deal::ForeignDeal &deal);

} // namespace vedholt::analysis
