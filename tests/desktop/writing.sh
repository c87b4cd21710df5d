#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writing a column on a real X server, with real keys and clicks: a paste over a deal typed by hand
# taken back with "Fortryd spil" (Ctrl+Alt+Z) and done again from the "Spil" menu by its access keys,
# a diagram put between two paragraphs with Ctrl+D, a word typed right after a click on each command
# of the "Tekst" page landing in the article (Space and Return with it, which no longer press the
# button again), "Nyt spil" (Ctrl+Shift+N) taken back too while Ctrl+N does nothing, and the list of a
# pasted result file closed with Esc. The article is read back as HTML from the clipboard.
#
#   tests/desktop/writing.sh BINARY [FOLDER]
#
# Given a folder, it leaves its pictures there. Needs Xvfb, openbox, xdotool, xclip and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [folder]}")
folder=${2:-}
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_vedholt "$binary"

# picture NAME: the window as it is now, kept in the folder when one was given.
picture() {
    screenshot "$session_dir/$1.png"
    [ -z "$folder" ] || cp "$session_dir/$1.png" "$folder/$1.png"
}

# deal_picture NAME: the "Diagram" page with the keyboard on its tab strip and the double-dummy table
# calculated, so that pictures of the deal differ only by the deal.
deal_picture() {
    click tab_diagram
    if session_calculator >/dev/null; then
        wait_for 60 session_calculator_idle || true
    fi
    picture "$1"
}

# html: the article as "Send html-kode til clipboard" puts it there, clicked from the "Tekst" page.
html() {
    click Button12
    sleep 0.3
    clipboard_get
}

no_box() {
    ! xdotool search --onlyvisible --name '^Vedholt$' >/dev/null
}

# --- A deal typed by hand, a paste over it, taken back -----------------------------------------

click Edit37
press ctrl+a
type_text "3"
click Edit17
type_text "EKD"
click Edit34
type_text "Min egen"
deal_picture deal-typed
check "another program's clipboard holds a deal copied as text" clipboard_put "$here/deal.txt"
click Button8 # "Indsæt fra clipboard": board 7, North's spades KD5
deal_picture deal-pasted
press ctrl+alt+z # "Fortryd spil"
deal_picture deal-taken-back
check "Fortryd spil brings the typed deal back whole" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/deal-typed.png' '$session_dir/deal-taken-back.png' null: 2>&1)\" = 0 ]"

# "Gentag spil" from the "Spil" menu by its access keys: the pasted deal again.
press alt+s g
deal_picture deal-redone
check "Gentag spil brings the pasted deal back" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/deal-pasted.png' '$session_dir/deal-redone.png' null: 2>&1)\" = 0 ]"

# --- The article: a diagram between two paragraphs, typed on after each command -----------------

# On the empty line between two paragraphs, Ctrl+D puts the deal's diagram there.
type_diagram_between_paragraphs
picture diagram-between-paragraphs

# Each command clicked, and typed on at once: the words land in the article, Space and Return with
# them, and no command runs twice.
press ctrl+End
for step in "Button13 alfa" "Button14 bravo" "Button15 charlie" "Button11 delta" "Button12 ekko"; do
    read -r button word <<<"$step"
    click "$button"
    press space Return
    type_text "$word"
done
picture typed-after-each-button
article=$(html)
printf '%s\n' "$article" >"$session_dir/article.html"
for word in alfa bravo charlie delta ekko; do
    check "\"$word\", typed after a click on a command, is in the article once" \
        test "$(grep -c "$word" <<<"$article")" -eq 1
done
check "two diagrams: Ctrl+D's and the button's, no more" test "$(grep -c '^Udspil: ' <<<"$article")" -eq 2
# the first paragraph, the deal's diagram, the second paragraph, in that order
first=$(grep -n 'Første afsnit' <<<"$article" | head -n1 | cut -d: -f1)
diagram=$(grep -n '♠ KD5' <<<"$article" | head -n1 | cut -d: -f1)
second=$(grep -n 'Andet afsnit' <<<"$article" | head -n1 | cut -d: -f1)
check "the diagram between the two paragraphs (lines ${first:-?}, ${diagram:-?}, ${second:-?})" \
    test "${first:-0}" -gt 0 -a "${first:-0}" -lt "${diagram:-0}" -a "${diagram:-0}" -lt "${second:-0}"

# --- A fresh deal, a pasted file's list ---------------------------------------------------------

# The menu opens with Alt+S, the arrows walk it and Esc closes it, leaving the deal as it is.
press alt+s Down Down Down Escape Escape
deal_picture deal-after-menu
check "Alt+S, the arrows and Esc leave the deal as it was" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/deal-pasted.png' '$session_dir/deal-after-menu.png' null: 2>&1)\" = 0 ]"

# Ctrl+N is no command; Ctrl+Shift+N empties the deal, and Ctrl+Alt+Z takes that back.
click Edit34
press ctrl+n
deal_picture deal-after-ctrl-n
check "Ctrl+N changes nothing" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/deal-pasted.png' '$session_dir/deal-after-ctrl-n.png' null: 2>&1)\" = 0 ]"
click Edit34
press ctrl+shift+n
deal_picture deal-new
check "Nyt spil empties the deal" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/deal-pasted.png' '$session_dir/deal-new.png' null: 2>&1)\" != 0 ]"
press ctrl+alt+z
sleep 0.2
click tab_tekst
click Memo2
press ctrl+End ctrl+d
article=$(html)
check "Nyt spil taken back: the pasted deal's diagram a third time" \
    test "$(grep -c '♠ KD5' <<<"$article")" -eq 3

# A result file of three boards pasted: the list comes up; Esc closes it and the deal stays.
check "another program's clipboard holds the result file" clipboard_put "$here/boards.pbn"
click tab_diagram
click Button8
check "the boards are listed to choose from" \
    wait_for 10 sh -c "xdotool search --onlyvisible --name '^Indsæt fra clipboard\$' >/dev/null"
press Escape
check "Esc closes the list" wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Indsæt fra clipboard\$'"
deal_picture deal-after-esc
check "the deal is as it was" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/deal-pasted.png' '$session_dir/deal-after-esc.png' null: 2>&1)\" = 0 ]"

check "no message box" no_box
check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "writing"
