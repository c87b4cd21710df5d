#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares our par line with the par that Debian's `deal` program reaches by its own bidding ladder
# (its Tcl "parscore"), on deals that `deal` deals itself (a fixed seed), the dealer and the
# vulnerability going round all sixteen pairs. For each deal it compares the contract's level and
# strain, whether it is doubled, the declarer (theirs one seat, which must be among ours) and the
# score. Not part of the test run: it needs `deal` and calls the solver once a deal.
#   tests/analysis/parcheck.sh [DEALS] [VEDHOLT_TEXT]   (default 208 deals, build/dev/src/cli/vedholt-text)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
deals=${1:-208}
program=${2:-$here/../../build/dev/src/cli/vedholt-text}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
deal=$(command -v deal || echo /usr/games/deal)
[ -x "$deal" ] || { echo "parcheck: Debian's deal program is not installed (apt-get install deal)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line a deal: the hands as a PBN deal string, dealer, vulnerability, and deal's par: contract
# ("4 hearts", "5 diamonds doubled" or "Pass"), declarer, score from North-South's side.
cat >"$work/par.tcl" <<'TCL'
source lib/parscore.tcl
set n 0
main {
    global n
    set dealer [lindex {north east south west} [expr {$n % 4}]]
    set vulnerable [lindex {None NS EW All} [expr {($n / 4) % 4}]]
    incr n
    set hands "N:[join [north] .] [join [east] .] [join [south] .] [join [west] .]"
    set par [parscore $dealer $vulnerable]
    puts "[string map {- {}} $hands]|$dealer|$vulnerable|[lindex $par 0]|[lindex $par 1]|[lindex $par 2]"
    accept
}
TCL
(cd /usr/share/deal && "$deal" -s 17 -i format/none -i "$work/par.tcl" "$deals") >"$work/theirs.txt"

# Our par line of one deal, through the paste and "dd --raw" as the editor gets it.
our_par() {
    local hands=$1 dealer=$2 vulnerable=$3
    printf '[Dealer "%s"]\n[Vulnerable "%s"]\n[Deal "%s"]\n' "${dealer:0:1}" "$vulnerable" "$hands" \
        | (cd "$work" && "$program" clipboard-deal | "$program" dd --raw) | sed -n 2p
}

compared=0 strain_agrees=0 doubled_agrees=0 declarer_agrees=0 score_agrees=0 all_agree=0
while IFS='|' read -r hands dealer vulnerable contract declarer score; do
    compared=$((compared + 1))
    ours=$(our_par "$hands" "$dealer" "$vulnerable")
    # Their contract as we write it: "4♥", "5♦D", "pas"; their declarer as our seat letter.
    read -r level denomination doubled <<<"$contract"
    case "$denomination" in
    notrump) sign=UT ;; spades) sign=♠ ;; hearts) sign=♥ ;; diamonds) sign=♦ ;; clubs) sign=♣ ;; *) sign= ;;
    esac
    [ "$level" = Pass ] && want=pas || want=$level$sign${doubled:+D}
    case "$declarer" in north) seat=N ;; east) seat=Ø ;; south) seat=S ;; west) seat=V ;; *) seat= ;; esac
    [ "$score" -gt 0 ] && score=+$score

    # Ours: "Par: 4♥+1 Ø, 4♠+1 ØV, -450"; each contract split into contract, result and declarers.
    body=${ours#Par: }
    our_score=${body##*, }
    same_strain=0 same_doubled=0 same_declarer=0
    IFS=',' read -ra parts <<<"${body%, *}"
    for part in "${parts[@]}"; do
        part=${part# }
        written=${part%% *}
        who=${part#* }
        [ "$written" = "$part" ] && who=
        bare=$(sed 's/[+-][0-9]*$//' <<<"$written")
        if [ "${bare%D}" = "${want%D}" ]; then
            same_strain=1
            [ "$bare" = "$want" ] && same_doubled=1
            if [ "$want" = pas ] || [[ "$who" == *"$seat"* ]]; then same_declarer=1; fi
        fi
    done
    strain_agrees=$((strain_agrees + same_strain))
    doubled_agrees=$((doubled_agrees + same_doubled))
    declarer_agrees=$((declarer_agrees + same_declarer))
    [ "$our_score" = "$score" ] && score_agrees=$((score_agrees + 1))
    if [ "$same_strain$same_doubled$same_declarer" = 111 ] && [ "$our_score" = "$score" ]; then
        all_agree=$((all_agree + 1))
    else
        printf 'deal %d differs: %s, %s/%s\n  deal:         %s %s, %s\n  vedholt-text: %s\n' "$compared" \
            "$hands" "$dealer" "$vulnerable" "$want" "$seat" "$score" "$ours"
    fi
done <"$work/theirs.txt"

echo "parcheck: $compared deals compared; level and strain agree on $strain_agrees, doubled on" \
    "$doubled_agrees, declarer on $declarer_agrees, score on $score_agrees; all of them on $all_agree"
[ -e "$work/dump.txt" ] && echo "parcheck: the solver left a dump.txt" && exit 1
[ "$all_agree" = "$compared" ]
