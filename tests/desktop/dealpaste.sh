#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A result file of several boards pasted into the editor on a real X server: the user types a board
# number into "Spil nummer", another program puts the file on the clipboard, and "Indsæt fra
# clipboard" fills the fields from that board's game. The fields are read back the way the writer
# gets them out: "Indsæt diagram" and "Send html-kode til clipboard", then the HTML from the clipboard.
#
#   tests/desktop/dealpaste.sh BINARY
#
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
check "no message box" sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"

click tab_tekst
click Memo2
click Button11 # "Indsæt diagram"
click Button12 # "Send html-kode til clipboard"
expect_clipboard "board 2's fields, read back as the article's HTML" "$here/dealpaste.html"

check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "deal paste"
