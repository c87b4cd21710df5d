#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# "Sprog" on a real desktop, driven by real X input: Engelsk changes every caption of the first
# screen and of each menu at once, as a screen reader reads them, and Qt's file dialog speaks
# English; Dansk again brings back the first screen pixel for pixel; the choice is there at the next
# start.
#
#   tests/desktop/language.sh BINARY [FOLDER]
#
# Given a folder, it leaves there screenshots of the first screen in English and in Swedish. Needs
# Xvfb, openbox, xdotool, ImageMagick, dbus-daemon, at-spi2-core and python3-pyatspi.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [folder]}")
pictures=${2:-}
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_accessibility
session_start_vedholt "$binary"

# The pointer out of the window, so that no caption is drawn as hovered in a screenshot.
rest_pointer() {
    xdotool mousemove 1270 1010
    sleep 0.3
}

# choose_language CAPTION ITEMS: opens the language menu, whose caption is CAPTION in the language
# shown, with a click on it, and takes the item ITEMS steps down with the arrow keys and Return.
choose_language() {
    local x y
    read -r x y < <(atspi where "$1")
    xdotool mousemove "$x" "$y" click 1
    sleep 0.3
    for ((i = 0; i < $2; i++)); do
        press Down
    done
    press Return
    rest_pointer
}

# first_screen FILE: the names a screen reader finds in the editor, one a line.
first_screen() {
    atspi names >"$1"
}

# shows NAME: the editor shows a screen reader something of that name.
shows() {
    atspi names >"$session_dir/names" && grep -qxF -- "$1" "$session_dir/names"
}

# has FILE NAME...: FILE has a line that is each NAME.
has() {
    local file=$1 name
    shift
    for name in "$@"; do
        grep -qxF -- "$name" "$file" || { echo "  no '$name'" >&2; return 1; }
    done
}

# lacks FILE NAME...: FILE has no line that is any NAME.
lacks() {
    local file=$1 name
    shift
    for name in "$@"; do
        ! grep -qxF -- "$name" "$file" || { echo "  still '$name'" >&2; return 1; }
    done
}

# The captions of the first screen and of the menus, in Danish and in English, by position.
danish=("Filer" "Sprog" "Spil" "Hjælp" "Tekst" "Indsæt diagram" "Indsæt korttegn" "Præformattér markeret tekst"
    "Præformattér alt" "Send html-kode til clipboard" "Åbn" "Gendan kladde" "Gem" "Gem som" "Vis som webside"
    "Gem som PDF…" "Afslut" "Dansk" "Svensk" "Norsk" "Engelsk" "Tysk" "Fransk" "Spansk" "Nyt spil"
    "Fortryd spil" "Gentag spil" "Drej med uret" "Drej mod uret" "Kopiér som PBN" "Kopiér som LIN"
    "Kopiér link til håndviser" "Kopiér diagram som billede" "Gem diagram som billede…"
    "Indsæt spil fra fil…" "Indsæt diagram her" "Indsæt dobbelt dummy" "Indsæt udspilsanalyse"
    "Brugsvejledning" "Nyheder/programmeringslog")
english=("File" "Language" "Deal" "Help" "Text" "Insert diagram" "Insert suit symbols" "Preformat selected text"
    "Preformat all" "Send HTML to clipboard" "Open" "Restore draft" "Save" "Save as" "Show as web page"
    "Save as PDF…" "Quit" "Danish" "Swedish" "Norwegian" "English" "German" "French" "Spanish" "New deal"
    "Undo deal" "Redo deal" "Rotate clockwise" "Rotate anticlockwise" "Copy as PBN" "Copy as LIN"
    "Copy link to hand viewer" "Copy diagram as picture" "Save diagram as picture…"
    "Insert deal from file…" "Insert diagram here" "Insert double dummy" "Insert lead analysis"
    "User guide (in Danish)" "News/development log")

rest_pointer
screenshot "$session_dir/danish.png"
first_screen "$session_dir/danish.txt"
check "at start every caption is Danish" has "$session_dir/danish.txt" "${danish[@]}"

# "Sprog": Dansk, Svensk, Norsk, Engelsk, ...
choose_language Sprog 4
wait_for 5 shows File || true
first_screen "$session_dir/english.txt"
check "Engelsk: every caption of the first screen and of each menu is English" \
    has "$session_dir/english.txt" "${english[@]}"
check "Engelsk: none is Danish any more" lacks "$session_dir/english.txt" "${danish[@]}"
screenshot "$session_dir/english.png"
check "Engelsk: the first screen looks different" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/danish.png' '$session_dir/english.png' null: 2>&1)\" != 0 ]"
[ -z "$pictures" ] || cp "$session_dir/english.png" "$pictures/first-screen-english.png"

# Qt's own file dialog in English, under our English caption; nothing to save, so no question first.
press ctrl+o
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Open article' | head -n1) || true
check "Engelsk: Ctrl+O shows the file dialog \"Open article\"" test -n "$dialog"
if [ -n "$dialog" ]; then
    sleep 0.5
    atspi names >"$session_dir/dialog.txt"
    check "Engelsk: Qt's file dialog speaks English" has "$session_dir/dialog.txt" "Look in:" "Files of type:"
    check "Engelsk: and no Danish" lacks "$session_dir/dialog.txt" "Kig i:" "Filer af type:"
    press Escape
fi
check "the file dialog closes with Esc" wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Open article' >/dev/null"

# Back to Dansk, the language menu's first item.
choose_language Language 1
wait_for 5 shows Filer || true
first_screen "$session_dir/danish-again.txt"
check "Dansk again: every caption is Danish" has "$session_dir/danish-again.txt" "${danish[@]}"
screenshot "$session_dir/danish-again.png"
check "Dansk again: the first screen is pixel for pixel what it was" \
    sh -c "[ \"\$(compare -metric AE '$session_dir/danish.png' '$session_dir/danish-again.png' null: 2>&1)\" = 0 ]"

# Svensk, kept for the next start.
choose_language Sprog 2
wait_for 5 shows Arkiv || true
screenshot "$session_dir/swedish.png"
[ -z "$pictures" ] || cp "$session_dir/swedish.png" "$pictures/first-screen-swedish.png"
session_stop_vedholt
session_start_vedholt "$binary"
wait_for 5 shows Arkiv || true
first_screen "$session_dir/swedish-again.txt"
check "Svensk is there at the next start" has "$session_dir/swedish-again.txt" "Arkiv" "Språk" "Hjälp"

check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "language"
