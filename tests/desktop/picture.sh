#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The deal as a picture and the article as readers see it, on a real X server with real keys: board
# 14 pasted, the auction and lead typed after Tab from "ØV", the boxes "Vis Ø" and "Vis V" reached by
# Tab and cleared with Space, the diagram put in the article and read back as HTML; the picture copied
# with Ctrl+Shift+C and read from the clipboard as image/png by another program, and saved as SVG and
# PNG through the save dialog; the web view opened with F5 beside the editor, following the typing,
# scrolled and closed with Esc; the article saved as PDF by the Filer menu's access keys.
#
#   tests/desktop/picture.sh BINARY [SHOTS]
#
# SHOTS, when given, is a folder that receives the pictures made on the way and screenshots of them
# (the clipboard's image shown in an image viewer, the web view beside the editor, the PDF's first
# page). Needs Xvfb, openbox, xdotool, xclip, ImageMagick, xmllint and pdftoppm.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [screenshot folder]}")
shots=${2:-}
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
out=$session_dir/out
mkdir -p "$out"

# keep FILE...: copies the files to the shots folder, when one is given.
keep() {
    if [ -n "$shots" ]; then
        mkdir -p "$shots"
        cp "$@" "$shots/"
    fi
}

# save_through_dialog TITLE PATH: types PATH into the save dialog with that title and takes it.
save_through_dialog() {
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) || true
    check "the save dialog \"$1\" opens" test -n "$dialog"
    sleep 0.5
    press ctrl+a
    type_text "$2"
    press Return
}

# png_size FILE: "WIDTHxHEIGHT" of a PNG image.
png_size() {
    identify -format '%wx%h' "$1"
}

session_start_vedholt "$binary"

# --- The deal, the auction and the lead, the boxes by Tab and Space ----------------------------

check "another program's clipboard holds board 14" clipboard_put "$here/board14.txt"
click Button8 # "Indsæt fra clipboard"
click Edit34
type_text "Klubaften"
click Edit35
type_text "Par 3"
click Edit36
type_text "Par 6"
press Tab # "Melding"
type_text "1k pas 1h 2r 2h pas 4h pas pas pas"
press Tab # "Udspil"
type_text "RD"
press Tab Tab # "Vis N", "Vis Ø"
press space
press Tab Tab # "Vis S", "Vis V"
press space
screenshot "$out/diagram-page.png"

click tab_tekst
click Memo2
click Button11 # "Indsæt diagram"
click Button12 # "Send html-kode til clipboard"
expect_clipboard "Tab from \"ØV\" reached Melding, Udspil and the boxes; Space left East and West out" \
    "$here/picture.html"

# --- The picture on the clipboard, read by another program ------------------------------------

press ctrl+shift+c
wait_for 5 sh -c "xclip -o -selection clipboard -target TARGETS | grep -qx image/png" || true
check "Ctrl+Shift+C offers the diagram as image/png" \
    sh -c "xclip -o -selection clipboard -target TARGETS | grep -qx image/png"
timeout 5 xclip -o -selection clipboard -target image/png >"$out/clipboard-north-south.png" || true
check "the clipboard's image is a PNG" sh -c "file '$out/clipboard-north-south.png' | grep -q 'PNG image data'"

# shown in an image viewer, as a reader would paste it
session_spawn "$session_dir/display.log" display -title "Udklip" "$out/clipboard-north-south.png"
viewer_pid=${session_pids[-1]}
check "an image viewer shows the clipboard's picture" \
    sh -c "timeout 10 xdotool search --sync --onlyvisible --name Udklip >/dev/null"
sleep 0.5
import -window root "$out/clipboard-in-viewer.png"
kill -TERM -- "-$viewer_pid" 2>/dev/null || true

# --- Saved through the dialog: North and South as SVG, then all four as PNG ---------------------

click tab_diagram
press alt+s e # "Gem diagram som billede…"
save_through_dialog "Gem diagram som billede" "$out/board14-north-south.svg"
wait_for 5 test -s "$out/board14-north-south.svg" || true
check "the SVG is well formed" xmllint --noout "$out/board14-north-south.svg"
check "the SVG holds North's and South's cards as text, and no card of East or West" sh -c \
    "grep -q '>KD5</text>' '$out/board14-north-south.svg' && grep -q '>B8654</text>' '$out/board14-north-south.svg' \
     && ! grep -q '>DBT62</text>' '$out/board14-north-south.svg' && ! grep -q '>BT94</text>' '$out/board14-north-south.svg'"

# Every hand again, the other way round: Shift+Tab from the outer tab strip comes round to "Vis V";
# Space, then Shift+Tab twice to "Vis Ø", Space.
click tab_import
press shift+Tab space
press shift+Tab shift+Tab space
press ctrl+shift+c
sleep 0.5
timeout 5 xclip -o -selection clipboard -target image/png >"$out/clipboard-all-hands.png" || true
press alt+s e
save_through_dialog "Gem diagram som billede" "$out/board14"
wait_for 5 test -s "$out/board14.png" || true
check "a name without a file type is saved as PNG" sh -c "file '$out/board14.png' | grep -q 'PNG image data'"
check "the saved PNG is the image the clipboard had" cmp -s "$out/board14.png" "$out/clipboard-all-hands.png" ||
    compare -metric AE "$out/board14.png" "$out/clipboard-all-hands.png" null: 2>&1 | head -1
check "the picture keeps its size when hands are left out" \
    test "$(png_size "$out/board14.png")" = "$(png_size "$out/clipboard-north-south.png")"
press alt+s e
save_through_dialog "Gem diagram som billede" "$out/board14-all.svg"
wait_for 5 test -s "$out/board14-all.svg" || true
check "the SVG of all four hands holds East's cards" grep -q '>DBT62</text>' "$out/board14-all.svg"

# --- The web view beside the editor ------------------------------------------------------------

# the editor moved to the screen's left edge, as a writer makes room for the view
xdotool windowmove "$vedholt_window" 0 0
sleep 0.5
click tab_tekst
click Memo2
press F5
web=$(timeout 10 xdotool search --sync --onlyvisible --name '^Artiklen som webside$' | head -n1) || true
check "F5 opens the web view" test -n "$web"
main_right=$(($(xdotool getwindowgeometry --shell "$vedholt_window" | sed -n 's/^X=//p') + vedholt_width))
web_left=$(xdotool getwindowgeometry --shell "$web" | sed -n 's/^X=//p')
check "the web view stands beside the editor, not over it" test "$web_left" -ge "$main_right"
sleep 0.5
import -window "$web" "$out/web-before.png"
click Memo2
press ctrl+End Return
type_text "Syd vandt 4H med en overtraek."
sleep 1
import -window "$web" "$out/web-after.png"
check "the web view follows the typing" sh -c "! cmp -s '$out/web-before.png' '$out/web-after.png'"
import -window root "$out/web-view-beside-editor.png"
xdotool mousemove --window "$web" 200 200 click 1 click 5 click 5
press End Home Down
press Escape
wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Artiklen som webside\$'" || true
check "Esc closes the web view" sh -c "! xdotool search --onlyvisible --name '^Artiklen som webside\$' >/dev/null"

# --- The article as a PDF ----------------------------------------------------------------------

press alt+f p # "Gem som PDF…"
save_through_dialog "Gem som PDF" "$out/bulletin"
wait_for 10 test -s "$out/bulletin.pdf" || true
check "\"Gem som PDF…\" writes a PDF, \".pdf\" added" sh -c "head -c 5 '$out/bulletin.pdf' | grep -q '%PDF-'"
pdftoppm -png -r 60 -f 1 -l 1 "$out/bulletin.pdf" "$out/bulletin-page" 2>/dev/null || true
check "the PDF's first page renders" sh -c "ls '$out'/bulletin-page*.png >/dev/null"

check "the editor is still running" kill -0 "$vedholt_pid"
keep "$out"/*.png "$out"/*.svg "$out"/*.pdf
check_summary "picture"
