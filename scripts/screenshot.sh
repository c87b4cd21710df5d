#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's pictures of the main window on a private X server, with a game (deal, auction,
# lead) pasted from the clipboard, its double-dummy table, and an article built from it:
#   scripts/screenshot.sh [BINARY]    (BINARY defaults to the dev build's editor)
# Writes docs/main-window.png (the "Diagram" page), docs/article-page.png (the "Tekst" page) and
# docs/news-window.png (the change log), and the user guide's pictures in docs/guide/: the window as
# it starts, the error box of a board number that is none, the "Hjælp", "Filer" and "Spil" menus, the
# two pages, board 14 drawn as a picture by vedholt-text, and the double-dummy table with the
# lead table.
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh
ensure_packages xvfb xauth openbox xdotool xclip x11-utils x11-xkb-utils imagemagick

binary=${1:-build/dev/src/app/vedholt}
if [ ! -x "$binary" ]; then
    echo "No editor at $binary: build it first (cmake --preset dev && cmake --build --preset dev)" >&2
    exit 2
fi
mkdir -p docs/guide
# shellcheck source=tests/desktop/session.sh
source tests/desktop/session.sh

session_start
session_start_vedholt "$binary"
# "Giver/zone", below "Spil nummer" in Panel1
vedholt_points[Edit38]="$((page_left + 69 + 16 + 47)) $((page_top + 209 + 46 + 12))"

screenshot "$session_dir/start.png"
# Entering "Giver/zone" while "Spil nummer" holds no number: the error box, over the window
click Edit38
timeout 10 xdotool search --sync --onlyvisible --name '^Vedholt$' >/dev/null
sleep 0.3
import -window root "$session_dir/error.png"
press Return
sleep 0.3

# "Hjælp" open, its items showing
xdotool mousemove --window "$vedholt_window" "$help_menu_x" $((vedholt_menu / 2)) click 1
sleep 0.4
import -window root "$session_dir/help-menu.png"
press Escape
sleep 0.3

# "Filer" open, its items and their keys showing
xdotool mousemove --window "$vedholt_window" "$file_menu_x" $((vedholt_menu / 2)) click 1
sleep 0.4
import -window root "$session_dir/file-menu.png"
press Escape
sleep 0.3

# "Spil" open, its items and their keys showing
xdotool mousemove --window "$vedholt_window" "$game_menu_x" $((vedholt_menu / 2)) click 1
sleep 0.4
import -window root "$session_dir/game-menu.png"
press Escape
sleep 0.3

clipboard_put tests/desktop/game.pbn
click Button8 # "Indsæt fra clipboard"
# the double-dummy table, from the editor's own calculator
wait_for 10 pgrep -g "$vedholt_pid" -x vedholt-text
sleep 2
screenshot "$session_dir/diagram.png"

click tab_tekst
click Memo2
type_text "Første spil: Syd spillede 3UT efter spar knægt ud."
click Button11 # "Indsæt diagram"
click Button13 # "Indsæt korttegn"
# "Spil → Indsæt dobbelt dummy", by the item's access key
xdotool mousemove --window "$vedholt_window" "$game_menu_x" $((vedholt_menu / 2)) click 1
sleep 0.3
press b
sleep 0.3
screenshot "$session_dir/article.png"

# "Hjælp", then its second item, "Nyheder/programmeringslog"
xdotool mousemove --window "$vedholt_window" "$help_menu_x" $((vedholt_menu / 2)) click 1
sleep 0.3
press Down Down Return
news_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Nyheder/Programmeringslog$' | head -n1)
sleep 0.3
import -window root "$session_dir/news.png"

convert "$session_dir/diagram.png" -strip docs/main-window.png
convert "$session_dir/article.png" -strip docs/article-page.png
# the news window over the main window, as the desktop shows it
convert "$session_dir/news.png" -strip docs/news-window.png
# The guide's pictures. The boxes and menus are separate windows, so those come from the whole
# screen, cut to the main window's place.
read -r win_x win_y < <(xwininfo -id "$vedholt_window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { print x, $4 }')
cut_window() {
    convert "$1" -crop "${vedholt_width}x${vedholt_height}+${win_x}+${win_y}" +repage -strip "$2"
}
convert "$session_dir/start.png" -strip docs/guide/vindue.png
cut_window "$session_dir/error.png" docs/guide/fejlboks.png
convert "$session_dir/help-menu.png" -crop "${vedholt_width}x160+${win_x}+${win_y}" +repage -strip docs/guide/hjaelp-menu.png
convert "$session_dir/file-menu.png" -crop "${vedholt_width}x230+${win_x}+${win_y}" +repage -strip docs/guide/filer-menu.png
convert "$session_dir/game-menu.png" -crop "${vedholt_width}x424+${win_x}+${win_y}" +repage -strip docs/guide/spil-menu.png
# the double-dummy table and the lead table beside it, under the hands
convert "$session_dir/diagram.png" -crop "494x150+$((page_left + 69))+$((page_top + 209 + 440 + vedholt_menu))" +repage \
    -strip docs/guide/udspil.png
cp docs/main-window.png docs/guide/diagram.png
cp docs/article-page.png docs/guide/tekst.png
# Board 14 of the guide as a picture, from the same fields as its diagram.
"$(dirname "$binary")/../cli/vedholt-text" picture --png docs/guide/diagram-billede.png <<'FIELDS'
Edit33=22.08.2021
Edit34=Klubaften
Edit35=Par 3
Edit36=Par 6
Edit37=14
Edit38=Ø/Ingen
Edit17=KD5
Edit18=E843
Edit19=T72
Edit20=K96
Edit21=BT94
Edit22=K5
Edit23=EK3
Edit24=D853
Edit25=873
Edit26=DBT62
Edit27=D9
Edit28=E74
Edit29=E62
Edit30=97
Edit31=B8654
Edit32=BT2
Melding=1k pas 1h 2r 2h pas 4h pas pas pas
Udspil=RD
FIELDS
[ -n "$news_window" ] || { echo "The change log did not open" >&2; exit 1; }
ls -l docs/main-window.png docs/article-page.png docs/news-window.png docs/guide/*.png
