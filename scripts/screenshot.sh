#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's pictures of the main window and every picture of the user guide, on a private X
# server, from the program itself: one command remakes them all.
#   scripts/screenshot.sh [BINARY]    (BINARY defaults to the dev build's editor)
# Writes docs/main-window.png (the "Diagram" page with a game pasted from the clipboard: deal,
# auction, lead, double-dummy table), docs/article-page.png (the "Tekst" page with an article built
# from it) and docs/news-window.png (the change log), and the user guide's pictures in docs/guide/:
# the window as it starts, the error box of a board number that is none, the "Filer", "Sprog" (with
# "Artiklens sprog" open), "Spil" and "Hjælp" menus each cut to its full length, the two pages,
# board 14 drawn as a picture by vedholt-text, and the double-dummy table with the lead table of
# board 14 led from the ♦3; docs/guide-in-browser.png, the guide's top as a browser shows it; and
# docs/webpage-phone.png and docs/webpage-desktop.png, the web page of a column with every kind of
# block at 360 and 1280 px, as the browser stage (scripts/test-browser.sh) opens it.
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

# menu_shot NAME X [KEY...]: the menu whose caption is at X on the menu bar open, the keys pressed in
# it, the whole screen in NAME.png and the bottom of the lowest open menu, in the window's
# coordinates, in NAME.bottom, so that the picture shows the menu to its last item however long it
# grows.
menu_shot() {
    local name=$1 x=$2 window bottom=0 top height win_top
    shift 2
    xdotool mousemove --window "$vedholt_window" "$x" $((vedholt_menu / 2)) click 1
    sleep 0.4
    [ "$#" -eq 0 ] || press "$@"
    sleep 0.4
    import -window root "$session_dir/$name.png"
    win_top=$(xwininfo -id "$vedholt_window" | awk '/Absolute upper-left Y/ { print $4 }')
    # the open menus are the editor's other windows on the screen
    for window in $(xdotool search --onlyvisible --pid "$vedholt_pid"); do
        [ "$window" != "$vedholt_window" ] || continue
        read -r top height < <(xwininfo -id "$window" |
            awk '/Absolute upper-left Y/ { y = $4 } /^  Height:/ { print y, $2 }')
        if [ "$height" -lt 900 ] && [ $((top + height - win_top)) -gt "$bottom" ]; then
            bottom=$((top + height - win_top))
        fi
    done
    if [ "$bottom" -eq 0 ]; then
        echo "The menu at $x did not open for $name" >&2
        exit 1
    fi
    echo $((bottom + 6)) >"$session_dir/$name.bottom"
    press Escape Escape
    sleep 0.3
}

menu_shot help-menu "$help_menu_x"
menu_shot file-menu "$file_menu_x"
# "Sprog" with "Artiklens sprog", its last item, open beside it
menu_shot language-menu "$language_menu_x" Up Right
menu_shot game-menu "$game_menu_x"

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

# The lead table of board 14 as the guide tells it: West leads the ♦3.
sed 's/^SJ S2 S3 SK$/D3 D2 D9 D4/' tests/desktop/game.pbn >"$session_dir/lead.pbn"
grep -q '^D3 D2 D9 D4$' "$session_dir/lead.pbn"
clipboard_put "$session_dir/lead.pbn"
click tab_diagram
click Button8
sleep 0.5
wait_for 60 session_calculator_idle || true
sleep 0.5
screenshot "$session_dir/lead.png"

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
# menu_cut NAME FILE: the menu's picture, the window's width and down to the lowest open menu.
menu_cut() {
    convert "$session_dir/$1.png" -crop "${vedholt_width}x$(cat "$session_dir/$1.bottom")+${win_x}+${win_y}" +repage \
        -strip "$2"
}
menu_cut help-menu docs/guide/hjaelp-menu.png
menu_cut file-menu docs/guide/filer-menu.png
menu_cut language-menu docs/guide/sprog-menu.png
menu_cut game-menu docs/guide/spil-menu.png
# the double-dummy table and the lead table beside it, under the hands
convert "$session_dir/lead.png" -crop "494x150+$((page_left + 69))+$((page_top + 209 + 440 + vedholt_menu))" +repage \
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

# The guide as a browser shows it, its top, for the README.
ensure_packages chromium
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=700,1750 \
    --screenshot="$PWD/docs/guide-in-browser.png" "file://$PWD/docs/guide/brugsvejledning.html" 2>/dev/null
# The column of every kind of block as a web page, on a phone and on a desktop.
shots=$(mktemp -d)
BROWSER_SHOTS=$shots bash scripts/test-browser.sh >/dev/null
cp "$shots/webpage-360.png" docs/webpage-phone.png
cp "$shots/webpage-1280.png" docs/webpage-desktop.png
rm -r "$shots"
ls -l docs/main-window.png docs/article-page.png docs/news-window.png docs/guide-in-browser.png \
    docs/webpage-phone.png docs/webpage-desktop.png docs/guide/*.png
