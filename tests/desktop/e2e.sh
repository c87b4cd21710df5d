#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The editor on a real X server, driven as a person would drive it: another program puts a deal on
# the clipboard, the mouse and keyboard are real X input, and another program reads the HTML back.
# It also checks what the window manager is told: title, size, a window that cannot be resized.
#
#   tests/desktop/e2e.sh BINARY
#
# Needs Xvfb, openbox, xdotool, xclip, xprop/xwininfo (x11-utils) and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt}")
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
# The desktop's opener of web addresses, as the editor finds it on its PATH: this one only notes the
# address it is given, so no browser starts.
mkdir "$session_dir/bin"
cat >"$session_dir/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$session_dir/opened"
EOF
chmod +x "$session_dir/bin/xdg-open"
PATH=$session_dir/bin:$PATH session_start_vedholt "$binary"
wid=$vedholt_window

# --- What the window manager sees -------------------------------------------------------------

check "title is \"Vedholt (2021-08-22)\"" \
    grep -qxF '_NET_WM_NAME(UTF8_STRING) = "Vedholt (2021-08-22)"' <<<"$(xprop -id "$wid" _NET_WM_NAME)"
check "window class is vedholt, the desktop entry's StartupWMClass" \
    grep -qF '= "vedholt", ' <<<"$(xprop -id "$wid" WM_CLASS)"
check "window is 571 wide (got $vedholt_width)" test "$vedholt_width" -eq 571

# The menu bar sits above the client area inside the same X window. Its height is read off the
# pixels (its bottom edge is the first row that differs from its top row), so that "height less
# menu bar is 934" measures the client area rather than restating it.
screenshot "$session_dir/start.png"
menu_rows=$(convert "$session_dir/start.png" -crop 1x60+300+0 +repage -depth 8 txt:- |
    awk -F'[,:]' 'NR == 2 { first = $0; sub(/^[^:]*:/, "", first) }
                  NR > 2 { line = $0; sub(/^[^:]*:/, "", line); if (line != first) { print $2; exit } }')
check "client area below the ${vedholt_menu}-pixel menu bar is 934 high (menu bar edge at row ${menu_rows:-?})" \
    test "$((menu_rows + 1))" -eq "$vedholt_menu" -a "$((vedholt_height - menu_rows - 1))" -eq 934

hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
check "size hints: minimum ${vedholt_width} by ${vedholt_height}" \
    grep -qF "program specified minimum size: $vedholt_width by $vedholt_height" <<<"$hints"
check "size hints: maximum ${vedholt_width} by ${vedholt_height}" \
    grep -qF "program specified maximum size: $vedholt_width by $vedholt_height" <<<"$hints"

# _MOTIF_WM_HINTS = flags, functions, decorations, ...: minimise is 0x8 among the functions and 0x20
# among the decorations, maximise 0x10 and 0x40.
read -r _ functions decorations _ < <(xprop -id "$wid" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
check "no minimise or maximise asked for (functions $functions, decorations $decorations)" \
    test $((functions & 0x18)) -eq 0 -a $((decorations & 0x60)) -eq 0
allowed=$(xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS)
check "window manager offers no resize or maximise" \
    test -z "$(grep -oE '_NET_WM_ACTION_(RESIZE|MAXIMIZE_[A-Z]+)' <<<"$allowed")"
xdotool windowsize "$wid" 800 600
sleep 0.3
size_after=$(xdotool getwindowgeometry "$wid" | awk '/Geometry:/ { print $2 }')
check "a resize request leaves the window at ${vedholt_width}x${vedholt_height} (got $size_after)" \
    test "$size_after" = "${vedholt_width}x${vedholt_height}"

read -r _ screen_w screen_h < <(xdotool getdisplaygeometry | sed 's/^/x /')
read -r win_x win_y < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { print x, $4 }')
off_x=$((win_x + vedholt_width / 2 - screen_w / 2))
off_y=$((win_y + vedholt_height / 2 - screen_h / 2))
check "window centred on the screen (off by $off_x, $off_y)" test "${off_x#-}" -le 1 -a "${off_y#-}" -le 1

# --- Hidden tabs stay out of reach -------------------------------------------------------------

# same_picture WHAT REFERENCE: the window looks exactly as in REFERENCE, so no other page showed up.
same_picture() {
    local now=$session_dir/now-$check_failures.png
    screenshot "$now"
    check "$1" sh -c "[ \"\$(compare -metric AE '$2' '$now' null: 2>&1)\" = 0 ]"
}

# At start the outer strip has the focus and "Import" is its only shown tab: neither Right nor the
# wheel over the strip brings up a hidden page.
screenshot "$session_dir/outer.png"
press Right Right End
same_picture "Right and End on the outer strip keep the \"Import\" page" "$session_dir/outer.png"
xdotool mousemove --window "$wid" 30 $((14 + vedholt_menu))
sleep 0.2
screenshot "$session_dir/outer-hover.png"
xdotool click 5 click 5 click 4
sleep 0.2
same_picture "the wheel over the outer strip keeps the \"Import\" page" "$session_dir/outer-hover.png"

# On the inner strip only "Tekst" and "Diagram" are shown: Right from "Tekst" is "Diagram", and
# neither Right nor the wheel goes on past it.
click tab_tekst
click tab_diagram
screenshot "$session_dir/inner.png"
press Left Right
same_picture "Left, Right on the inner strip: \"Tekst\", then \"Diagram\" again" "$session_dir/inner.png"
press Right End
xdotool click 5 click 5
sleep 0.2
same_picture "Right, End and the wheel keep \"Diagram\", the last shown tab" "$session_dir/inner.png"
click tab_import # the outer strip holds the focus again, as at start

# --- A deal from the clipboard into the article, out as HTML ------------------------------------

# At start the outer tab strip has the focus: Tab goes into the import editor beyond the right edge,
# where Ctrl+A selects the instructions so that typing replaces them.
press Tab ctrl+a
type_text "KD9"

check "another program's clipboard text is offered" clipboard_put "$here/deal.txt"
click Button8 # "Indsæt fra clipboard"
# Tab from the board field enters "Giver/zone", which then shows board 7's dealer and vulnerability
# ("S/Alle") in place of the imported "N/Ingen".
click Edit37
press Tab
click tab_tekst
click Memo2
type_text "Første spil: Syd spillede 4H efter R10 ud."
click Button11 # "Indsæt diagram"
click Button13 # "Indsæt korttegn"
click Button12 # "Send html-kode til clipboard"
# article.html: the typed line with its suit letters as red symbols, then the diagram block; two of
# its lines end in a blank ("22.08.2021 " and "Udspil: ").
expect_clipboard "HTML fragment read back from the clipboard" "$here/article.html"

# --- The import buttons, out of the mouse's reach, by Shift+Tab --------------------------------

# From the first holding field Shift+Tab goes to the inner tab strip, then to "Find kandidat", the
# last import button; Space presses it. Its candidate from the import editor, "KD9" (13, 12, 9
# falling), is appended to the article, and the next HTML export carries it.
click tab_diagram
click Edit17
press shift+Tab shift+Tab space
click tab_tekst
click Button12
{
    cat "$here/article.html"
    echo '<test>KD9<br>'
} >"$session_dir/article-and-candidate.html"
expect_clipboard "Shift+Tab route: \"Find kandidat\" found the line typed into the import editor" \
    "$session_dir/article-and-candidate.html"

# A click on the "Diagram" tab leaves the keyboard on its strip: Shift+Tab from there is "Find
# kandidat", and Space presses it, so the candidate is appended a second time.
click tab_diagram
press shift+Tab space
click tab_tekst
click Button12
echo '<test>KD9<br>' >>"$session_dir/article-and-candidate.html"
expect_clipboard "click on \"Diagram\", Shift+Tab, Space: \"Find kandidat\" ran" \
    "$session_dir/article-and-candidate.html"

# --- A page switch does not enter "Giver/zone" -------------------------------------------------

# The user's own dealer and vulnerability over board 7's "S/Alle" survive a trip to "Tekst" and
# back, and so does the board number's prompt: no error box comes up on the way.
click tab_diagram
click Edit38
press ctrl+a
type_text "N/NS"
click tab_tekst
click tab_diagram
click tab_tekst
click Memo2
press ctrl+a Delete
click Button11 # "Indsæt diagram"
click Button12
has_own_text="timeout 5 xclip -o -selection clipboard -target UTF8_STRING | grep -q '^N/NS '"
wait_for 5 sh -c "$has_own_text" || true
check "the typed \"N/NS\" is in the inserted diagram after \"Tekst\" and back" sh -c "$has_own_text"

# With the board number's prompt, entering "Giver/zone" fails once; the focus coming back to it from
# the box, from the menu bar (Alt, Esc) or from a trip to "Tekst" brings no second box.
click tab_diagram
click Edit37
press ctrl+a
type_text "Spil nummer"
click Edit38
wait_for 5 sh -c "xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null" || true
check "entering \"Giver/zone\" under the prompt shows the error box" \
    sh -c "xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"
press Return
sleep 0.5
press alt Escape
click tab_tekst
click tab_diagram
sleep 1
check "Alt and Esc, \"Tekst\" and back bring no second error box" \
    sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"

# --- The user guide, through the desktop's opener ---------------------------------------------

# "Hjælp" is the menu bar's last menu, after "Filer", "Sprog" and "Spil"; Down and Return take its first item,
# "Brugsvejledning".
xdotool mousemove --window "$wid" "$help_menu_x" $((vedholt_menu / 2)) click 1
sleep 0.3
press Down Return
wait_for 5 test -s "$session_dir/opened" || true
opened=$(cat "$session_dir/opened" 2>/dev/null || true)
check "\"Brugsvejledning\" asks the desktop to open the guide's page (${opened:-nothing})" \
    test "$opened" = "file://$(cd "$(dirname "$binary")" && pwd)/guide/brugsvejledning.html?page_id=4325"

# --- A failure in a handler: the application's error box, once --------------------------------

# A board number that is no integer makes entering "Giver/zone" fail. The error box is a real modal
# window titled "Vedholt"; Return closes it, and the focus coming back to "Giver/zone" from the box
# does not count as entering the field again, so no second box follows.
click tab_diagram
click Edit37
press ctrl+a
type_text "Spil 7"
press Tab
wait_for 5 sh -c "xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null" || true
check "a board number that is no integer shows the error box" \
    sh -c "xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"
press Return
sleep 1
check "closing the error box brings no second one" \
    sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"

check "the editor is still running" kill -0 "$vedholt_pid"

check_summary desktop
