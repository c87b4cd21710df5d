#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The editor on a laptop's screen of 1366 x 768, shorter than its window, driven with real keys and
# the mouse: the window is as tall as the screen allows with its frame on the screen, and the deal
# page scrolls. A deal is pasted with the button at the page's top, the wheel scrolls to the lead
# field under the hands, where a click and typing land; Tab from the "Diagram" tab walks the page
# down to the lead, scrolling the double-dummy table under it into view; and both leads come out in
# the article's diagrams. A window manager started while the editor runs frames it anew, and it fits.
#
#   tests/desktop/smallscreen.sh BINARY [FOLDER]
#
# Given a folder, it leaves a picture of the window there (smallscreen-table.png). Needs Xvfb,
# openbox, xdotool, xclip, x11-utils and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [folder]}")
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_screen=1366x768
session_start
session_start_vedholt "$binary"
wid=$vedholt_window

# --- The window on the screen ------------------------------------------------------------------

# window_placement: the frame's extents and the window's place and size, as the window system has
# them now.
window_placement() {
    read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$wid" _NET_FRAME_EXTENTS |
        sed 's/.*= //; s/,//g')
    read -r win_x win_y vedholt_width vedholt_height < <(xwininfo -id "$wid" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width:/ { w = $2 } /^  Height:/ { print x, y, w, $2 }')
}
# fits_the_screen: the window with its frame fills the screen's height and lies on it.
fits_the_screen() {
    window_placement
    [ "$((win_y - frame_top))" -ge 0 ] && [ "$((win_y + vedholt_height + frame_bottom))" -le 768 ] &&
        [ "$((win_x - frame_left))" -ge 0 ] && [ "$((win_x + vedholt_width + frame_right))" -le 1366 ] &&
        [ "$((frame_top + vedholt_height + frame_bottom))" -eq 768 ]
}
# The window fits itself once the window manager has put its frame round it, which a busy machine
# may do some time after the window shows: it is read once it has settled.
wait_for 10 fits_the_screen || true
window_placement
session_measure_menu
client_height=$((vedholt_height - vedholt_menu))
check "window and frame on the screen (frame from $((win_y - frame_top)) to $((win_y + vedholt_height + frame_bottom)))" \
    test "$((win_y - frame_top))" -ge 0 -a "$((win_y + vedholt_height + frame_bottom))" -le 768 \
    -a "$((win_x - frame_left))" -ge 0 -a "$((win_x + vedholt_width + frame_right))" -le 1366
check "as tall as the screen allows" test "$((frame_top + vedholt_height + frame_bottom))" -eq 768
check "571 wide, the client area ${client_height} high below the ${vedholt_menu}-pixel menu bar" \
    test "$vedholt_width" -eq 571 -a "$client_height" -lt 934
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
one_size() {
    grep -qF "minimum size: $vedholt_width by $vedholt_height" <<<"$hints" &&
        grep -qF "maximum size: $vedholt_width by $vedholt_height" <<<"$hints"
}
check "still one size: minimum and maximum ${vedholt_width} by ${vedholt_height}" one_size

# --- The page scrolls --------------------------------------------------------------------------

check "another program's clipboard holds a deal copied as text" clipboard_put "$here/deal.txt"
click Button8 # "Indsæt fra clipboard", at the top of the page
check "the table is calculated" wait_for 60 session_calculator_idle

# The page is 863 pixels high; its part of the window is the client area less both tab strips and
# frames. Scrolled to its end, the lead field (69 + 80, 209 + 412 on the page) lies that much higher.
page_view=$((client_height - 2 * 27 - 2 * 4))
scrolled=$((863 - page_view))
lead_x=$((page_left + 69 + 80 + 30))
lead_y=$((page_top + 209 + 412 + 12 - scrolled))
screenshot "$session_dir/top.png"
xdotool mousemove --window "$wid" "$((page_left + 69 + 146 + 60))" $((vedholt_menu + page_top + 300))
for _ in 1 2 3 4 5 6 7 8; do
    xdotool click 5
    sleep 0.05
done
sleep 0.3
xdotool mousemove --window "$wid" "$lead_x" $((vedholt_menu + lead_y)) click 1
sleep 0.2
type_text "h3"
press ctrl+d # "Spil → Indsæt diagram her": this lead goes into the article now
screenshot "$session_dir/wheel.png"
check "the wheel scrolled the page" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/top.png' '$session_dir/wheel.png' null: 2>&1)\" != 0 ]"

# Back to the top by the wheel, then Tab from the "Diagram" tab: the hands, board, "Giver/zone",
# the button, the four fields above the hands, "Melding" and "Udspil", 25 in all, each scrolled into
# view; the last one brings the table under it along.
for _ in 1 2 3 4 5 6 7 8; do
    xdotool click 4
    sleep 0.05
done
click tab_diagram
for _ in $(seq 25); do
    xdotool key Tab
    sleep 0.05
done
# entering "Giver/zone" on the way gave board 7's vulnerability: the table is calculated again
wait_for 60 session_calculator_idle || true
screenshot "$session_dir/smallscreen-table.png"
[ -z "${2:-}" ] || cp "$session_dir/smallscreen-table.png" "$2/smallscreen-table.png"
# "Melding" (69 + 16, 209 + 382 on the page) stands where the wheel put it: the same pixels in both.
melding="400x24+$((page_left + 69 + 16))+$((vedholt_menu + page_top + 209 + 382 - scrolled))"
same_melding() {
    [ "$(compare -metric AE "$session_dir/wheel.png[$melding]" \
        "$session_dir/smallscreen-table.png[$melding]" null: 2>&1)" = 0 ]
}
check "Tab scrolled the page to its end, as the wheel did" same_melding
type_text "s2" # over "h3", which Tab selected

click tab_tekst
click Memo2
click Button11 # "Indsæt diagram"
click Button12 # "Send html-kode til clipboard"
leads_in_article() {
    local html
    html=$(clipboard_get)
    grep -qF 'Udspil: <span style="color: #ff0000;">♥</span>3' <<<"$html" && grep -qF 'Udspil: ♠2' <<<"$html"
}
check "the leads typed after a click and after Tab are in the article's diagrams" wait_for 5 leads_in_article

# --- A window manager that comes later -----------------------------------------------------------

# Without a window manager the window has no frame and takes the screen's whole height; one started
# while the editor runs frames the window where it stands and tells it only by showing it anew. The X
# server lays the window out anew once the manager is gone; on a machine busy with other builds that
# has taken more than ten seconds, so the wait is longer than the rest.
kill -TERM -- "-$session_wm_pid"
wait_for 10 sh -c "! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || true
check "without a frame the window is as tall as the screen" wait_for 30 sh -c \
    "xwininfo -id $wid | grep -q '^  Height: 768\$'"
session_spawn "$session_dir/openbox-later.log" openbox --sm-disable
check "framed anew, the window fits the screen again" wait_for 10 fits_the_screen

check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "small screen"
