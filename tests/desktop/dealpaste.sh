#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A result file of several boards pasted into the editor on a real X server: the user types a board
# number into "Spil nummer", another program puts the file on the clipboard, and "Indsæt fra
# clipboard" lists the boards with that one chosen; the arrows move the choice and Return takes it.
# The fields are read back the way the writer gets them out: "Indsæt diagram" and "Send html-kode til
# clipboard", then the HTML from the clipboard.
#
#   tests/desktop/dealpaste.sh BINARY [FOLDER]
#
# Given a folder, it leaves a picture of the list there (chooser.png).
# Needs Xvfb, openbox, xdotool and xclip.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt}")
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_vedholt "$binary"

# Board 2 is the second of the three games; it names no dealer or vulnerability, so they come from
# its place in the cycle ("Ø/NS").
click Edit37
press ctrl+a
type_text "2"
check "another program's clipboard holds the result file" clipboard_put "$here/boards.pbn"
click Button8 # "Indsæt fra clipboard"
chooser=$(timeout 10 xdotool search --sync --onlyvisible --name '^Indsæt fra clipboard$' | head -n1) || true
check "the boards are listed to choose from" test -n "$chooser"
if [ -n "$chooser" ]; then
    import -window "$chooser" "$session_dir/chooser.png"
    [ -z "${2:-}" ] || cp "$session_dir/chooser.png" "$2/chooser.png"
fi
# Board 2 is chosen first; Down and Up come back to it, and Return takes it.
press Down Up Return
check "the list is gone" wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Indsæt fra clipboard\$'"
check "no message box" sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"

click tab_tekst
click Memo2
click Button11 # "Indsæt diagram"
click Button12 # "Send html-kode til clipboard"
expect_clipboard "board 2's fields, read back as the article's HTML" "$here/dealpaste.html"

check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "deal paste"
