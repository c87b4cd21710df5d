#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The evening's file on a real X server, by keys alone: "Filer → Åbn aftenens spil…" (Ctrl+Shift+O)
# opens a real club's results file in a list beside the editor, sorted by interest, the best first;
# the list is sorted by board, falling,
# and Return takes the first board to the deal page; then it is filtered to the boards with a hand
# of 20 points or more, and Return takes the first of those. Each board taken is read back from the
# page through "Indsæt diagram" and "Send html-kode til clipboard".
#
#   tests/desktop/evening.sh BINARY [FOLDER]
#
# Given a folder, it leaves a picture of the list there (session-list.png) and the article with the
# first board's diagram and results (board-results.html). The results file is read
# where it lies (VEDHOLT_SESSION_FILE, by default the Nordic scorer's file beside the checkout); the
# check is skipped without it. Needs Xvfb, openbox, xdotool, xclip and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt}")
file=${VEDHOLT_SESSION_FILE:-$here/../../../shared/realfiles/sessions/fi_sm2.pbn}
if [ ! -r "$file" ]; then
    echo "skipped: no results file at $file"
    exit 0
fi
file=$(realpath "$file")
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

# The boards of the file, and those with a hand of 20 high-card points or more, each highest first.
boards_of() {
    tr -d '\r' <"$file" | awk -v strong="$1" '
        /^\[Board "/ { split($0, q, "\""); board = q[2] }
        /^\[Deal "/ {
            split($0, q, "\""); deal = substr(q[2], 3); n = split(deal, hands, " "); best = 0
            for (h = 1; h <= n; h++) {
                p = gsub(/A/, "A", hands[h]) * 4 + gsub(/K/, "K", hands[h]) * 3 \
                    + gsub(/Q/, "Q", hands[h]) * 2 + gsub(/J/, "J", hands[h])
                if (p > best) best = p
            }
            if (!strong || best >= 20) print board
        }' | sort -un | sort -rn
}
highest=$(boards_of 0 | head -n1)
strongest=$(boards_of 1 | head -n1)

# board_on_page WHAT BOARD: the deal page holds the board, as the diagram's HTML shows it.
board_on_page() {
    xdotool windowactivate --sync "$vedholt_window"
    sleep 0.3
    click tab_tekst
    click Memo2
    press ctrl+a Delete
    click Button11 # "Indsæt diagram"
    click Button12 # "Send html-kode til clipboard"
    wait_for 5 sh -c "xclip -o -selection clipboard -target UTF8_STRING | grep -Eq '^$2[[:space:]]'" || true
    check "$1" sh -c "xclip -o -selection clipboard -target UTF8_STRING | grep -Eq '^$2[[:space:]]'"
    clipboard_get >"$session_dir/board-$2.html" || true
}

session_start
session_start_vedholt "$binary"

press ctrl+shift+o
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Åbn aftenens spil$' | head -n1) || true
check "Ctrl+Shift+O asks for the file" test -n "$dialog"
sleep 0.5
press ctrl+a
type_text "$file"
press Return
list=$(timeout 15 xdotool search --sync --onlyvisible --name "^Aftenens spil – $(basename "$file")\$" | head -n1) || true
check "the list of the evening opens beside the editor" test -n "$list"
[ -n "$list" ] || check_summary "evening"
check "the list is the active window" wait_for 5 sh -c "[ \"\$(xdotool getactivewindow)\" = $list ]"
# the tables are calculated in the background while the list is used; the picture once they are in
# (the list's own calculator is the only one: the deal page is empty, so it asks for nothing)
check "its double-dummy tables come in" wait_for 120 session_calculator_idle
# wide enough for every column in the picture, as on a larger screen
xdotool windowsize --sync "$list" 1270 720 || true
sleep 1
import -window "$list" "$session_dir/session-list.png"
[ -z "${2:-}" ] || cp "$session_dir/session-list.png" "$2/session-list.png"

# "Sortér efter" (Alt+O) Home is the board, falling as the interest was; two Tabs reach the list.
press alt+o Home Tab Tab ctrl+Home Return
check "the list stays open" sh -c "xdotool search --onlyvisible --name '^Aftenens spil – ' >/dev/null"
board_on_page "Return took the highest board, $highest, to the deal page" "$highest"

# "Spil → Indsæt resultater" (Alt+S R) at the end of the article: the board's results under its
# diagram, each distinct result a line and the par line last, read back through the HTML fragment.
click Memo2
press ctrl+End
press alt+s r
click Button12 # "Send html-kode til clipboard"
wait_for 5 sh -c "xclip -o -selection clipboard -target UTF8_STRING | grep -q '^ Par: '" || true
check "Spil → Indsæt resultater put the board's results and par under its diagram" sh -c \
    "xclip -o -selection clipboard -target UTF8_STRING | grep -Eq '^ [1-7](♠|♥|♦|♣|UT)[NØSV]' &&
     xclip -o -selection clipboard -target UTF8_STRING | grep -q '^ Par: '"
clipboard_get >"$session_dir/board-$highest-results.html" || true
[ -z "${2:-}" ] || cp "$session_dir/board-$highest-results.html" "$2/board-results.html"

if [ -n "$strongest" ]; then
    xdotool windowactivate --sync "$list"
    sleep 0.3
    # "Vis" (Alt+V): the last flag, "Styrke"; three Tabs on to the list
    press alt+v End Tab Tab Tab ctrl+Home Return
    board_on_page "filtered by strength, Return took board $strongest" "$strongest"
fi

check "no message box" sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"
check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "evening"
