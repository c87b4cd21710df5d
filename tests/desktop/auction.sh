#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A PBN game with its auction and lead pasted into the editor on a real X server, turned twice with
# the keyboard ("Drej med uret", Ctrl+R), put into the article with "Indsæt diagram" and read back
# through "Send html-kode til clipboard"; then "Kopiér link til håndviser" from the Spil menu by its
# access keys, read back from the clipboard.
#
#   tests/desktop/auction.sh BINARY
#
# Needs Xvfb, openbox, xdotool and xclip.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt}")
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_vedholt "$binary"

check "another program's clipboard holds the game" clipboard_put "$here/game.pbn"
click Button8 # "Indsæt fra clipboard"
check "no message box" sh -c "! xdotool search --onlyvisible --name '^Vedholt\$' >/dev/null"
screenshot "$session_dir/pasted.png"

# Turned twice by the shortcut: the declarer South sits North, the dealer East sits West.
click Edit17
press ctrl+r ctrl+r
screenshot "$session_dir/turned.png"

click tab_tekst
click Memo2
click Button11 # "Indsæt diagram"
click Button12 # "Send html-kode til clipboard"
expect_clipboard "the turned game with its auction and lead, read back as the article's HTML" \
    "$here/auction.html"

# The Spil menu by its access keys: Alt+S opens it, K takes "Kopiér link til håndviser".
press alt+s k
expected_link="https://www.bridgebase.com/tools/handviewer.html?n=sa62h975dj864cjt2&e=sjt94hdak53cq8543"
expected_link+="&s=skq5ha843dt72ck96&w=s873hkqjt62dq9ca7&d=w&v=-&b=14&nn=Sofie&en=Vera&sn=Niels&wn=Ole"
expected_link+="&a=2hppdp3nppp&p=sj"
wait_for 5 sh -c "[ \"\$(xclip -o -selection clipboard -target UTF8_STRING)\" = '$expected_link' ]" || true
check "the link to the hand viewer, read back from the clipboard" \
    test "$(clipboard_get)" = "$expected_link"
[ "$(clipboard_get)" = "$expected_link" ] || clipboard_get >&2

check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "auction"
