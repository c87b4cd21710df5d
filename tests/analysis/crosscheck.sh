#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares the double-dummy tables of ddtables.txt three ways: as written there, as vedholt-text
# computes them (the deal read from a PBN text, then "dd --raw") and as Debian's `deal` program
# computes them with its own copy of the solver. Not part of the test run: it needs `deal`.
# With --random N it compares N further deals that `deal` deals itself (a fixed seed) as well.
#   tests/analysis/crosscheck.sh [--random N] [VEDHOLT_TEXT]   (default build/dev/src/cli/vedholt-text)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
random=0
if [ "${1:-}" = --random ]; then
    random=${2:?--random needs a number of deals}
    shift 2
fi
program=${1:-$here/../../build/dev/src/cli/vedholt-text}
deal=$(command -v deal || echo /usr/games/deal)
[ -x "$deal" ] || { echo "crosscheck: Debian's deal program is not installed (apt-get install deal)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The fixtures, then the random deals with the tables `deal` gives them.
fixtures=$work/fixtures.txt
grep -v '^#' "$here/ddtables.txt" >"$fixtures"
if [ "$random" -gt 0 ]; then
    cat >"$work/random.tcl" <<'TCL'
main {
    set out {}
    foreach hand {north south east west} {
        foreach denom {notrump spades hearts diamonds clubs} { lappend out [deal::tricks $hand $denom] }
    }
    set pbn "N:[join [north] .] [join [east] .] [join [south] .] [join [west] .]"
    puts "random|[string map {- {}} $pbn]|[join $out { }]"
    accept
}
TCL
    (cd "$work" && "$deal" -s 7 -i random.tcl "$random") | grep '^random|' >>"$fixtures"
fi

# One Tcl line per deal: the hands as deal's diagram list ({S H D C}, "-" for a void), North first.
{
    echo 'proc row {diagram} { set out {}; foreach hand {north south east west} { foreach denom {notrump spades hearts diamonds clubs} { lappend out [dds -diagram $diagram $hand $denom] } }; return [join $out " "] }'
    while IFS='|' read -r name pbn tricks; do
        diagram=""
        for hand in ${pbn#N:}; do
            IFS=. read -r s h d c <<<"$hand"
            diagram+=" {${s:--} ${h:--} ${d:--} ${c:--}}"
        done
        echo "puts \"[row {$diagram}]\""
    done <"$fixtures"
    echo 'exit'
} >"$work/tables.tcl"
(cd "$work" && "$deal" -x tables.tcl) >"$work/deal.txt"

deals=0 agreed=0 cells=0 cellsAgreed=0 failed=0
while IFS='|' read -r name pbn tricks; do
    deals=$((deals + 1))
    theirs=$(sed -n "${deals}p" "$work/deal.txt")
    ours=$(printf '[Deal "%s"]\n' "$pbn" | (cd "$work" && "$program" clipboard-deal | "$program" dd --raw) | head -1)
    read -ra a <<<"$theirs"
    read -ra b <<<"$ours"
    read -ra c <<<"$tricks"
    same=0
    for i in $(seq 0 19); do
        cells=$((cells + 1))
        if [ "${a[i]:-x}" = "${b[i]:-y}" ] && [ "${b[i]:-y}" = "${c[i]:-z}" ]; then
            same=$((same + 1))
        fi
    done
    cellsAgreed=$((cellsAgreed + same))
    if [ "$same" = 20 ]; then
        agreed=$((agreed + 1))
    else
        failed=1
        printf '%s differs\n  deal:        %s\n  vedholt-text: %s\n  ddtables:     %s\n' "$name" "$theirs" "$ours" "$tricks"
    fi
done <"$fixtures"

echo "crosscheck: $agreed of $deals deals, $cellsAgreed of $cells cells agree"
[ -e "$work/dump.txt" ] && echo "crosscheck: the solver left a dump.txt" && failed=1
exit "$failed"
