#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The editor as a screen reader finds it, over AT-SPI on a desktop's own session bus: the article
# typed, the web view opened with F5 is a window holding a read-only document whose text is the
# article as the page shows it, and follows the typing; a part selected by the screen reader and
# the whole page by Ctrl+A are copied with Ctrl+C, as another program reads the clipboard; Esc
# closes the view.
#
#   tests/desktop/accessibility.sh BINARY
#
# Needs Xvfb, openbox, xdotool, xclip, dbus-daemon, at-spi2-core and python3-pyatspi.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt}")
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_accessibility
session_start_vedholt "$binary"

type_sample_article
press F5
web=$(timeout 10 xdotool search --sync --onlyvisible --name '^Artiklen som webside$' | head -n1) || true
check "F5 opens the web view" test -n "$web"
page="Syd spillede 4♥ efter ♦K-udspil.
  Nord 4♥
Det gav plus."
check "a screen reader finds the web view as a window holding the article's text, read-only" \
    atspi page "Artiklen som webside" "$page"

# the web view has the focus F5 gave it; what a screen reader selects, Ctrl+C copies
check "a screen reader selects a part of the page" atspi select "Artiklen som webside" 4 12
press ctrl+c
wait_for 5 sh -c "[ \"\$(xclip -o -selection clipboard -target UTF8_STRING)\" = spillede ]" || true
check "Ctrl+C copies the part the screen reader selected" \
    test "$(clipboard_get || true)" = spillede
press ctrl+a ctrl+c
wait_for 5 sh -c "xclip -o -selection clipboard -target UTF8_STRING | grep -q plus" || true
check "Ctrl+A and Ctrl+C copy the whole page" test "$(clipboard_get || true)" = "$page"

# typing on in the editor: the page read follows
xdotool windowactivate --sync "$vedholt_window"
click Memo2
press ctrl+End
type_text "Vest fik ingen stik."
check "the text the screen reader reads follows the typing" \
    atspi page "Artiklen som webside" "$page
Vest fik ingen stik."

xdotool windowactivate --sync "$web"
press Escape
wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Artiklen som webside\$'" || true
check "Esc closes the web view" sh -c "! xdotool search --onlyvisible --name '^Artiklen som webside\$' >/dev/null"

check "the editor is still running" kill -0 "$vedholt_pid"
check_summary "accessibility"
