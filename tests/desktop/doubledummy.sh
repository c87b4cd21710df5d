#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The double-dummy table on a real X server: a deal pasted with "Indsæt fra clipboard" is calculated
# by a vedholt-text process of the editor's own; "Spil → Indsæt dobbelt dummy" appends the table and
# the par line to the article, and "Send html-kode til clipboard" gives it as HTML with red hearts and
# diamonds, read back from the clipboard as another program gets it.
#
#   tests/desktop/doubledummy.sh BINARY [SCREENSHOT]
#
# SCREENSHOT, when given, is where the deal page with its table is saved. Needs Xvfb, openbox,
# xdotool and xclip.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [screenshot.png]}")
shot=${2:-}
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_vedholt "$binary"

check "another program's clipboard holds a deal copied as text" clipboard_put "$here/deal.txt"
click Button8 # "Indsæt fra clipboard"
check "the editor starts its calculator" wait_for 5 session_calculator
check "the calculation ends" wait_for 60 session_calculator_idle
sleep 0.3
if [ -n "$shot" ]; then
    screenshot "$shot"
fi

# "Spil" follows "Filer" on the menu bar; "b" is the access key of its item.
click tab_diagram
xdotool mousemove --window "$vedholt_window" "$game_menu_x" $((vedholt_menu / 2)) click 1
sleep 0.3
press b
check "no message box" sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"

click tab_tekst
click Button12 # "Send html-kode til clipboard"
expect_clipboard "the table and par line, read back as the article's HTML" "$here/doubledummy.html"

check "the editor is still running" kill -0 "$vedholt_pid"
check "no dump.txt in the editor's folder" test ! -e dump.txt

check_summary "double dummy"
