#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The play's double-dummy values against an independent solver: every play record of tenace's
# examples and of the real files (VEDHOLT_PLAY_FILES, /work/shared/realfiles/play by default), cut
# board by board, its value before the lead and after every card from "vedholt-text play --json"
# compared with Debian's deal (tests/analysis/compare-deal-play.py). Every card must agree.
#   bash scripts/test-play-values.sh             prints the disagreements and the totals
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh
stage_step=${1:-}
ensure_packages tenace deal
stage_stops_after install

cmake --preset dev >/dev/null
cmake --build --preset dev --target vedholt-text >/dev/null
stage_stops_after build
reader=$PWD/build/dev/src/cli/vedholt-text
work=$PWD/build/compare-deal-play
rm -rf "$work"
mkdir -p "$work"
play_files=${VEDHOLT_PLAY_FILES:-/work/shared/realfiles/play}

# A LIN board starts at its qx| (or at its md| in a record without qx|); PBN games stand apart by
# empty lines. Only the pieces that carry a play are compared.
for file in /usr/share/doc/tenace/examples/*.lin "$play_files"/*.lin "$play_files"/*.pbn; do
    [ -e "$file" ] || continue
    name=$(basename "$file")
    case "$name" in
    *.lin)
        if grep -q 'qx|' "$file"; then
            awk -v dir="$work" -v base="$name" 'BEGIN { RS = "qx\\|"; n = 0 }
                NR > 1 && /md\|/ { n++; printf "qx|%s", $0 > (dir "/" base "." n) }' "$file"
        else
            cp "$file" "$work/$name.1"
        fi
        ;;
    *.pbn)
        awk -v dir="$work" -v base="$name" 'BEGIN { RS = "" }
            /\[Deal / { n++; print > (dir "/" base "." n) }' "$file"
        ;;
    esac
done

records=()
for piece in "$work"/*; do
    out=$("$reader" clipboard-deal <"$piece" 2>/dev/null || true)
    # A play that does not fit its deal (two of tenace's small examples) has nothing to compare.
    if grep -q '^Spilforløb=[A-Z]' <<<"$out"; then
        records+=("$piece")
    fi
done
python3 tests/analysis/compare-deal-play.py "$reader" /usr/games/deal "${records[@]}"
