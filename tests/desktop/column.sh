#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The column as a document on a real X server, with real keys and a screen reader's eyes: a real deal
# pasted, its diagram put between two paragraphs with Ctrl+D, the deal emptied on the page and taken
# back from the diagram with "Hent spillet fra artiklen" (Ctrl+Shift+H), two cards swapped, the
# diagram written again with "Opdatér spillet i artiklen" (Ctrl+Shift+U), and one Ctrl+Z bringing
# the article back byte for byte; "Sprog → Artiklens sprog → Engelsk" chosen by the keyboard and
# Dansk again; the two items greyed and lit as the caret leaves and enters the diagram, and the new
# items of "Filer", "Spil" and "Sprog" as a screen reader finds them.
#
#   tests/desktop/column.sh BINARY
#
# Needs Xvfb, openbox, xdotool, xclip, ImageMagick, dbus-daemon, at-spi2-core and python3-pyatspi.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt}")
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_accessibility
session_start_vedholt "$binary"

fetch="Hent spillet fra artiklen"
update="Opdatér spillet i artiklen"

# item_is MENU NAME STATE...: a screen reader finds NAME in MENU as a menu item with each STATE
# ("enabled", "disabled", "checked", "keys Ctrl+Shift+H"); waits a little, as a screen reader
# hears the change a moment after it.
item_is() {
    local menu=$1 name=$2 line state
    shift 2
    for _ in $(seq 20); do
        line=$(atspi item "$name" 2>/dev/null | grep -F "$menu > $name: " | head -n1) || true
        local all=1
        for state in "menu item" "$@"; do
            case ", ${line#*: }," in
                *", $state,"*) ;;
                *) all=0 ;;
            esac
        done
        [ "$all" = 0 ] || return 0
        sleep 0.1
    done
    echo "  found: ${line:-nothing}" >&2
    return 1
}

# html: the article as "Send html-kode til clipboard" puts it there, clicked on the "Tekst" page; the
# clicks leave the caret where it was.
html() {
    click tab_tekst
    click Button12
    sleep 0.3
    clipboard_get
}

field() {
    atspi text "$1"
}

no_box() {
    ! xdotool search --onlyvisible --name '^Vedholt$' >/dev/null
}

# --- The new menu items as a screen reader finds them -------------------------------------------

check "Filer → Gem som PBN… is a menu item, enabled" item_is Filer "Gem som PBN…" enabled
check "Filer → Gem som webside… is a menu item, enabled" item_is Filer "Gem som webside…" enabled
check "Filer → Kopiér som webside is a menu item, enabled" item_is Filer "Kopiér som webside" enabled
check "Sprog → Artiklens sprog is a menu item with its access key" item_is Sprog "Artiklens sprog" enabled "keys Alt+A"
for language in Dansk Svensk Norsk Engelsk Tysk Fransk Spansk; do
    check "Artiklens sprog → $language is a menu item" item_is "Artiklens sprog" "$language" enabled
done
check "Artiklens sprog → Dansk is checked at start, as the window is Danish" \
    item_is "Artiklens sprog" Dansk checked
check "Spil → $fetch: greyed with an empty article, its keys Ctrl+Shift+H" \
    item_is Spil "$fetch" disabled "keys Ctrl+Shift+H"
check "Spil → $update: greyed with an empty article, its keys Ctrl+Shift+U" \
    item_is Spil "$update" disabled "keys Ctrl+Shift+U"

# --- A real deal, its diagram between two paragraphs --------------------------------------------

check "another program's clipboard holds board 14 with its auction and play" clipboard_put "$here/game.pbn"
click Button8 # "Indsæt fra clipboard"
check "the deal is on the page: North's spades KD5" wait_for 5 sh -c "[ \"\$(/usr/bin/python3 '$here/atspi.py' text 'Nord spar')\" = KD5 ]"
type_diagram_between_paragraphs
inserted=$(html)
printf '%s\n' "$inserted" >"$session_dir/inserted.html"
check "the diagram is in the article, between the paragraphs" \
    test "$(grep -c '♠ KD5' <<<"$inserted")" -eq 1
# the caret after the diagram, on "Andet afsnit."
check "caret after the diagram: $fetch greyed" item_is Spil "$fetch" disabled
check "caret after the diagram: $update greyed, the deal is as the diagram has it" item_is Spil "$update" disabled
press Up Up
check "caret in the diagram: $fetch lit" item_is Spil "$fetch" enabled
check "caret in the diagram: $update still greyed" item_is Spil "$update" disabled
press ctrl+Home
check "caret in the first paragraph: $fetch greyed again" item_is Spil "$fetch" disabled

# --- The deal taken back from the article, changed, and written again ---------------------------

click tab_diagram
click Edit34
press ctrl+shift+n # "Nyt spil": the page empty
check "Nyt spil empties the page" wait_for 5 sh -c "[ -z \"\$(/usr/bin/python3 '$here/atspi.py' text 'Nord spar')\" ]"
click tab_tekst # the caret back where it was, at the article's start
press ctrl+End Up Up Up Up
check "caret in the diagram again: $fetch lit" item_is Spil "$fetch" enabled
press ctrl+shift+h
check "Ctrl+Shift+H puts the diagram's deal back on the page" \
    wait_for 5 sh -c "[ \"\$(/usr/bin/python3 '$here/atspi.py' text 'Nord spar')\" = KD5 ]"
check "and its West spades" test "$(field 'Vest spar')" = BT94
check "the deal as the diagram has it: $update greyed" item_is Spil "$update" disabled

# North's ♠5 and West's ♠4 change hands; Tab walks North's suits, then West's.
click tab_diagram
click Edit17
press ctrl+a
type_text "KD4"
press Tab Tab Tab Tab ctrl+a
type_text "BT95"
press Tab
check "the changed deal: $update lit" item_is Spil "$update" enabled
press ctrl+shift+u
updated=$(html)
printf '%s\n' "$updated" >"$session_dir/updated.html"
check "Ctrl+Shift+U writes the diagram again: North ♠KD4" test "$(grep -c '♠ KD4' <<<"$updated")" -eq 1
check "and West ♠BT95" test "$(grep -c '♠ BT95' <<<"$updated")" -eq 1
check "the old cards are gone" test "$(grep -c '♠ KD5\|♠ BT94' <<<"$updated")" -eq 0
check "the paragraphs are untouched" \
    test "$(grep -c 'Første afsnit\.' <<<"$updated")" -eq 1 -a "$(grep -c 'Andet afsnit\.' <<<"$updated")" -eq 1
check "one diagram, no more" test "$(grep -c '^Udspil: ' <<<"$updated")" -eq 1
check "the deal as the article has it now: $update greyed" item_is Spil "$update" disabled

click tab_tekst
press ctrl+z
undone=$(html)
printf '%s\n' "$undone" >"$session_dir/undone.html"
check "one Ctrl+Z brings the article back byte for byte" test "$undone" = "$inserted"
check "the page's deal differs again from the article's: $update lit" item_is Spil "$update" enabled

# --- The article's language, by the keyboard -----------------------------------------------------

# "Sprog" has no access key of its own: Alt+F opens "Filer", Right goes on to "Sprog", A opens
# "Artiklens sprog" on its first language, Dansk; three down is Engelsk.
press ctrl+Home
press alt+f Right a Down Down Down Return
english=$(html)
printf '%s\n' "$english" >"$session_dir/english.html"
check "Artiklens sprog → Engelsk writes the diagram in English: North ♠KQ5" \
    test "$(grep -c '♠ KQ5' <<<"$english")" -eq 1
check "no Danish lead line any more" test "$(grep -c '^Udspil: ' <<<"$english")" -eq 0
check "the prose stays as written" test "$(grep -c 'Første afsnit\.' <<<"$english")" -eq 1
check "Artiklens sprog → Engelsk is checked" item_is "Artiklens sprog" Engelsk checked
check "the window stays Danish: Sprog → Dansk is checked" item_is Sprog Dansk checked
check "and the menus still speak Danish" item_is Spil "$fetch"
press alt+f Right a Return
danish=$(html)
printf '%s\n' "$danish" >"$session_dir/danish.html"
check "Artiklens sprog → Dansk gives the Danish article back byte for byte" test "$danish" = "$inserted"
check "Artiklens sprog → Dansk is checked" item_is "Artiklens sprog" Dansk checked
press ctrl+z
check "Ctrl+Z takes Dansk back in one step: English again" test "$(html)" = "$english"

check "no message box" no_box
check "the editor is still running" kill -0 "$vedholt_pid"

check_summary "column"
