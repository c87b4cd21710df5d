#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the platform speaks, on a real X server: "Send html-kode til clipboard" offers the fragment
# both as text and as HTML, as another X client reads them with xclip; "Åbn" shows Qt's file dialog
# in Danish; the article's context menu takes a command back.
#
#   tests/desktop/richpaste.sh BINARY [FOLDER]
#
# Given a folder, it leaves there a screenshot of the file dialog. Needs Xvfb, openbox, xdotool,
# xclip and ImageMagick's import.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [folder]}")
pictures=${2:-}
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_vedholt "$binary"

type_sample_article
click Button12 # "Send html-kode til clipboard"

# The clipboard's owner is asked for the kinds it offers, then for each.
printf '%s\r\n' 'Syd spillede 4<span style="color: #ff0000;">♥</span> efter <span style="color: #ff0000;">♦</span>K-udspil.<br>' \
    '<pre>' '  Nord 4<span style="color: #ff0000;">♥</span>' '</pre>' 'Det gav plus.<br>' >"$session_dir/fragment"
wait_for 5 sh -c "xclip -o -selection clipboard -target UTF8_STRING | cmp -s - '$session_dir/fragment'" || true
targets=$(timeout 5 xclip -o -selection clipboard -target TARGETS || true)
echo "the clipboard offers: $(tr '\n' ' ' <<<"$targets")"
check "the clipboard offers the fragment as text" grep -qx 'UTF8_STRING' <<<"$targets"
check "the clipboard offers it as HTML beside the text" grep -qx 'text/html' <<<"$targets"
check "the text is the fragment, for a source view" \
    sh -c "timeout 5 xclip -o -selection clipboard -target UTF8_STRING | cmp -s - '$session_dir/fragment'"
check "the HTML is the same fragment, for an editor that pastes it formatted" \
    sh -c "timeout 5 xclip -o -selection clipboard -target text/html | cmp -s - '$session_dir/fragment'"
if ! timeout 5 xclip -o -selection clipboard -target text/html | cmp -s - "$session_dir/fragment"; then
    diff <(cat -A "$session_dir/fragment") <(timeout 5 xclip -o -selection clipboard -target text/html | cat -A) || true
fi

# Qt's own file dialog, in Danish from Qt's catalogue: Ctrl+O with the article unsaved asks first.
press ctrl+o
if wait_for 5 xdotool search --onlyvisible --name '^Vedholt$'; then
    press alt+i # "Gem ikke"
fi
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Åbn artikel' | head -n1) || true
check "\"Åbn\" shows the file dialog" test -n "$dialog"
if [ -n "$dialog" ]; then
    sleep 0.5
    import -window "$dialog" "$session_dir/file-dialog.png"
    [ -z "$pictures" ] || cp "$session_dir/file-dialog.png" "$pictures/file-dialog.png"
    press Escape
fi
check "the file dialog closes with Esc" \
    wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Åbn artikel' >/dev/null"

# The article's context menu, in Danish, takes "Indsæt korttegn" back with its own "Fortryd" (F).
read -r x y <<<"${vedholt_points[Memo2]}"
xdotool mousemove --window "$vedholt_window" "$x" $((y + vedholt_menu)) click 3
sleep 0.5
press f
click Button12 # "Send html-kode til clipboard"
printf '%s\r\n' 'Syd spillede 4H efter RK-udspil.<br>' '<pre>' '  Nord 4H' '</pre>' 'Det gav plus.<br>' \
    >"$session_dir/undone"
wait_for 5 sh -c "xclip -o -selection clipboard -target UTF8_STRING | cmp -s - '$session_dir/undone'" || true
check "the context menu's Fortryd takes the suit signs back" \
    sh -c "timeout 5 xclip -o -selection clipboard -target UTF8_STRING | cmp -s - '$session_dir/undone'"

check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "rich paste"
