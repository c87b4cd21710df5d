#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The lead table's invariant over many random deals, every declarer in every strain on each: the best
# lead for the defence gives declarer exactly the tricks of the double-dummy table's cell, and no lead
# gives fewer. The test run checks one contract on each deal of ddtables.txt; this takes as many
# random deals as asked (default 200), a few seconds of processor time each. Not part of the test run.
#   tests/analysis/leadinvariant.sh [DEALS] [TST_SOLVER]   (default build/dev/tests/analysis/tst_solver)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
deals=${1:-200}
program=${2:-$here/../../build/dev/tests/analysis/tst_solver}
start=$(date +%s.%N)
VEDHOLT_LEAD_DEALS=$deals "$program" leadsAgreeWithTable | grep -v '^PASS'
end=$(date +%s.%N)
printf '%s deals, %s contracts (4 declarers x 5 strains each), %.0f s\n' "$deals" $((deals * 20)) \
    "$(echo "$end - $start" | bc)"
