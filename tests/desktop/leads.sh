#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The opening lead analysed on a real X server: a play record (LIN) with its auction and lead pasted
# with "Indsæt fra clipboard"; the editor's own vedholt-text process calculates the double-dummy
# table and the lead table beside it; "Spil → Indsæt udspilsanalyse", taken from the menu with Alt,
# the arrow keys and Return, inserts the lead table where the caret stands in the article, and "Send
# html-kode til clipboard" gives it as HTML, read back from the clipboard as another program gets it.
#
#   tests/desktop/leads.sh BINARY [SCREENSHOT]
#
# SCREENSHOT, when given, is where the deal page with both tables is saved. Needs Xvfb, openbox,
# xdotool, xclip and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [screenshot.png]}")
shot=${2:-}
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_vedholt "$binary"

# The lead table's place on the page: right of the double-dummy table's columns, from its top.
leads_area() {
    local x=$((page_left + 69 + 216)) y=$((page_top + 209 + 450 + vedholt_menu))
    import -window "$vedholt_window" -crop "260x90+$x+$y" +repage "$1"
}

leads_area "$session_dir/before.png"
check "another program's clipboard holds a play record with its auction" clipboard_put "$here/board14.lin"
click Button8 # "Indsæt fra clipboard"
check "no message box" sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"
check "the editor starts its calculator" wait_for 5 session_calculator
check "both calculations end" wait_for 60 session_calculator_idle
sleep 0.3
leads_area "$session_dir/after.png"
check "the lead table is on screen beside the double-dummy table" \
    sh -c "! compare -metric AE '$session_dir/before.png' '$session_dir/after.png' null: 2>/dev/null"
if [ -n "$shot" ]; then
    screenshot "$shot"
fi

# The caret at the start of the article's second line: the block goes in between the two lines.
click tab_tekst
click Memo2
type_text "Første linie"
press Return
type_text "Anden linie"
press Home
# "Spil" opened by Alt+S and closed by Esc (the first closes the menu, the second leaves the menu bar):
# nothing happens. Then opened again with its first item marked; Up wraps round to its last item,
# "Indsæt resultater", and four more steps up, past the two "Indsæt slutposition" items and "Indsæt
# spilforløb", reach "Indsæt udspilsanalyse"; Return chooses it.
press alt+s Escape Escape
press alt+s Up Up Up Up Up Return
check "no message box" sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"
# Ctrl+Z takes it back in one step; Alt+S and the item's access key U put it in again, at the caret
# that the undo left where it was.
sleep 0.5
press ctrl+z
sleep 0.3
press alt+s u

click Button12 # "Send html-kode til clipboard"
expect_clipboard "the lead table inserted at the caret, read back as the article's HTML" "$here/leads.html"

check "the editor is still running" kill -0 "$vedholt_pid"
check "no dump.txt in the editor's folder" test ! -e dump.txt

check_summary "lead table"
