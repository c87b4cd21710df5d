#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The foreign files stage: deal files that other programs write, read with "vedholt-text
# clipboard-deal" board by board. The files come from Debian's packages at test time (the example
# play records of tenace, the PBN that deal and dealer write, dealer's one-line forms); none is kept
# in the repository. Every board must give its fields: a refusal of a well-formed deal fails the stage.
# A board that carries its play (tenace's vugraph records do) must give that play, fitting the deal.
#   bash scripts/test-foreign-files.sh          writes what was read, a line per file
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh
stage_step=${1:-}
ensure_packages tenace deal dealer
stage_stops_after install

cmake --preset dev >/dev/null
cmake --build --preset dev --target vedholt-text >/dev/null
stage_stops_after build
reader=$PWD/build/dev/src/cli/vedholt-text
work=$PWD/build/foreign-files
rm -rf "$work"
mkdir -p "$work/files" "$work/boards"
export PATH=$PATH:/usr/games

# The files, written by the programs themselves.
cp /usr/share/doc/tenace/examples/*.lin "$work/files/"
for gz in /usr/share/doc/tenace/examples/*.lin.gz; do
    [ -e "$gz" ] && gunzip -c "$gz" >"$work/files/$(basename "$gz" .gz)"
done
# deal finds its format scripts relative to its library folder.
(cd /usr/share/deal && deal -s 1 -i format/pbn 16) >"$work/files/deal-pbn.pbn"
(cd /usr/share/deal && deal -s 2 -i format/par 4 2>/dev/null) >"$work/files/deal-par.pbn"
for action in printpbn printoneline printcompact; do
    printf 'generate 100\nproduce 8\naction %s\n' "$action" | dealer -s 3 \
        | sed '/^Generated\|^Produced\|^Initial random seed\|^Time needed/d' >"$work/files/dealer-$action.txt"
done

failures=0
summary=()

# Two of tenace's small examples carry a play that no table could have played, and the reader must
# refuse it with the reason: 7nt-south.lin's first trick holds two of East's clubs (its ten comes back
# in trick 7), and triple-coup.lin has no auction, so no contract and no leader (its play repeats
# cards as well).
declare -A refused_plays=(
    [7nt-south.lin]='Stik 1: Vest har ikke ♣T'
    [triple-coup.lin]='Spilforløbet kan ikke følges uden en kontrakt i meldingen'
)

# read FILE BOARD...: reads one text, with "--board" when a board is given; the fields must hold a
# deal (Edit17 .. Edit32) and, for a board asked for, that board. A play the text carries must fit the
# deal and the auction's contract, or be refused for the reason refused_plays gives its file; the
# play read is left in $play and the refusal in $play_fault ("" for none).
play=
play_fault=
read_text() {
    local file=$1 board=${2:-} out expected
    local args=(clipboard-deal)
    [ -n "$board" ] && args+=(--board "$board")
    play=
    play_fault=
    expected=${refused_plays[$(basename "$file" | sed 's/\.lin\.[0-9]*$/.lin/')]:-}
    if ! out=$("$reader" "${args[@]}" <"$file" 2>&1); then
        echo "FAIL: $file${board:+ board $board}: $out"
        failures=$((failures + 1))
        return
    fi
    if ! grep -q '^Edit32=' <<<"$out" || { [ -n "$board" ] && ! grep -qx "Edit37=$board" <<<"$out"; }; then
        echo "FAIL: $file${board:+ board $board} gives no deal:"
        echo "$out"
        failures=$((failures + 1))
    fi
    play=$(sed -n 's/^Spilforløb=//p' <<<"$out")
    play_fault=$(sed -n 's/^Spilforløbsfejl=//p' <<<"$out")
    if [ "$play_fault" != "$expected" ]; then
        echo "FAIL: $file${board:+ board $board}: the play's refusal is '$play_fault', not '$expected'"
        failures=$((failures + 1))
    fi
}

# count_play PIECE: a board read alone that carries play (LIN pc| or mc|, a PBN Play section) must
# give it or refuse it; counts the plays checked, their cards and claims, and the plays refused.
plays=0 cards=0 claims=0 refused=0
count_play() {
    local piece=$1
    if ! grep -q 'pc|\|mc|\|^\[Play ' "$piece"; then
        return
    fi
    if [ -n "$play_fault" ]; then
        refused=$((refused + 1))
        return
    fi
    if [ -z "$play" ]; then
        echo "FAIL: $piece carries a play that was not read"
        failures=$((failures + 1))
        return
    fi
    local words
    read -ra words <<<"$play"
    plays=$((plays + 1))
    if [[ ${words[-1]} =~ ^[0-9]+$ ]]; then
        claims=$((claims + 1))
        cards=$((cards + ${#words[@]} - 1))
    else
        cards=$((cards + ${#words[@]}))
    fi
}

for file in "$work"/files/*; do
    name=$(basename "$file")
    boards=0
    numbers=
    case "$name" in
    *.lin)
        # The whole record picked by each board number it names, then each board on its own.
        numbers=$(grep -o 'ah|Board [0-9]*' "$file" | grep -o '[0-9]*$' || true)
        [ -n "$numbers" ] || numbers=$(grep -o 'qx|[oc][0-9]*|' "$file" | grep -o '[0-9]*' | sort -un || true)
        for n in $numbers; do
            read_text "$file" "$n"
        done
        # A board starts at its qx| (or at its md| in a record without qx|).
        if grep -q 'qx|' "$file"; then
            awk -v dir="$work/boards" -v base="$name" 'BEGIN { RS = "qx\\|"; n = 0 }
                NR > 1 && /md\|/ { n++; printf "qx|%s", $0 > (dir "/" base "." n) }' "$file"
        else
            cp "$file" "$work/boards/$name.1"
        fi
        for piece in "$work/boards/$name".*; do
            read_text "$piece"
            count_play "$piece"
            boards=$((boards + 1))
        done
        ;;
    *)
        # Games apart by empty lines: each game alone, then the whole file by each Board it has.
        if grep -q '^\[Deal ' "$file"; then
            awk -v dir="$work/boards" -v base="$name" 'BEGIN { RS = "" }
                /\[Deal / { n++; print > (dir "/" base "." n) }' "$file"
            numbers=$(grep -o '^\[Board "[0-9]*"' "$file" | grep -o '[0-9]*' || true)
            for n in $numbers; do
                read_text "$file" "$n"
            done
        elif [ "$name" = dealer-printoneline.txt ]; then
            # a deal a line
            awk -v dir="$work/boards" -v base="$name" 'NF { n++; print > (dir "/" base "." n) }' "$file"
        else
            # a hand a line, the deals one after another
            awk -v dir="$work/boards" -v base="$name" 'NF { n++; print > (dir "/" base "." int((n + 3) / 4)) }' "$file"
        fi
        for piece in "$work/boards/$name".*; do
            read_text "$piece"
            boards=$((boards + 1))
        done
        ;;
    esac
    summary+=("$name: $boards boards, $(wc -w <<<"$numbers") picked from the whole file by number, $plays plays read and checked ($cards cards, $claims claims), $refused refused")
    plays=0 cards=0 claims=0 refused=0
done

printf '%s\n' "${summary[@]}"
if [ "$failures" -gt 0 ]; then
    echo "$failures readings failed"
    exit 1
fi
echo "every board of every file read"
