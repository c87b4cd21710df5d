#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares the double-dummy tables of ddtables.txt three ways: as written there, as vedholt-text
# computes them (the deal read from a PBN text, then "dd --raw") and as Debian's `deal` program
# computes them with its own copy of the solver. Then the lead tables ("leads --raw"), card by card,
# with what `deal` gives for the same lead (`dds -leader ... -trick CARD`): for each deal each
# declarer in one strain, the strains turning from deal to deal. Not part of the test run: it needs
# `deal`. With --random N it compares N further deals that `deal` deals itself (a fixed seed) as well.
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

# diagram_of PBN: the hands of a deal ("N:KQ5.A843.T72.K96 ...") as deal's diagram list, North first,
# each hand {S H D C} with "-" for a void.
diagram_of() {
    local hand s h d c diagram=""
    for hand in ${1#N:}; do
        IFS=. read -r s h d c <<<"$hand"
        diagram+=" {${s:--} ${h:--} ${d:--} ${c:--}}"
    done
    echo "$diagram"
}

# One Tcl line per deal: the hands as deal's diagram list ({S H D C}, "-" for a void), North first.
{
    echo 'proc row {diagram} { set out {}; foreach hand {north south east west} { foreach denom {notrump spades hearts diamonds clubs} { lappend out [dds -diagram $diagram $hand $denom] } }; return [join $out " "] }'
    while IFS='|' read -r name pbn tricks; do
        diagram=$(diagram_of "$pbn")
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

seats=(north east south west)
danishSeats=(N Ø S V)
denominations=(notrump spades hearts diamonds clubs)
danishStrains=(UT S H R K)

# One Tcl line per contract: the leader's cards, each with the tricks declarer takes after it.
{
    cat <<'TCL'
proc leads {diagram leader declarer denomination} {
    set hand [lindex $diagram [lsearch {north east south west} $leader]]
    set out {}
    foreach holding $hand suit {S H D C} {
        if {$holding == "-"} continue
        foreach rank [split $holding ""] {
            lappend out "$suit$rank=[dds -diagram $diagram -leader $leader -trick $rank$suit $declarer $denomination]"
        }
    }
    return [join $out " "]
}
TCL
    n=0
    while IFS='|' read -r name pbn _; do
        diagram=$(diagram_of "$pbn")
        for d in 0 1 2 3; do
            strain=$(((n + d) % 5))
            echo "puts \"[leads {$diagram} ${seats[(d + 1) % 4]} ${seats[d]} ${denominations[strain]}]\""
        done
        n=$((n + 1))
    done <"$fixtures"
    echo 'exit'
} >"$work/leads.tcl"
(cd "$work" && "$deal" -x leads.tcl) >"$work/leads.txt"

contracts=0 contractsAgreed=0 leads=0 leadsAgreed=0 n=0
while IFS='|' read -r name pbn _; do
    fields=$(printf '[Deal "%s"]\n' "$pbn" | (cd "$work" && "$program" clipboard-deal) | grep -v '^Edit3[78]=')
    for d in 0 1 2 3; do
        strain=$(((n + d) % 5))
        contracts=$((contracts + 1))
        # North deals; the declarer opens at the one level after the passes before him.
        auction=
        for ((i = 0; i < d; i++)); do auction+="pas "; done
        auction+="1${danishStrains[strain]} pas pas pas"
        ours=$(printf '%s\nEdit38=N/Ingen\nMelding=%s\n' "$fields" "$auction" |
            (cd "$work" && "$program" leads --raw) | sed -n 2p |
            sed 's/\([♠♥♦♣]\)E/\1A/g; s/\([♠♥♦♣]\)D/\1Q/g; s/\([♠♥♦♣]\)B/\1J/g; s/♠/S/g; s/♥/H/g; s/♦/D/g; s/♣/C/g')
        theirs=$(sed -n "${contracts}p" "$work/leads.txt")
        read -ra a <<<"$ours"
        read -ra b <<<"$theirs"
        same=0
        for i in "${!b[@]}"; do
            leads=$((leads + 1))
            if [ "${a[i]:-x}" = "${b[i]}" ]; then
                same=$((same + 1))
            fi
        done
        leadsAgreed=$((leadsAgreed + same))
        if [ "$same" = "${#b[@]}" ] && [ "${#a[@]}" = "${#b[@]}" ]; then
            contractsAgreed=$((contractsAgreed + 1))
        else
            failed=1
            printf '%s, %s declares in %s, differs\n  vedholt-text: %s\n  deal:         %s\n' "$name" \
                "${danishSeats[d]}" "${danishStrains[strain]}" "$ours" "$theirs"
        fi
    done
    n=$((n + 1))
done <"$fixtures"

echo "crosscheck: $contractsAgreed of $contracts lead tables, $leadsAgreed of $leads leads agree"
[ -e "$work/dump.txt" ] && echo "crosscheck: the solver left a dump.txt" && failed=1
exit "$failed"
