#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Nothing lost, on a real X server with real keys: an article typed and saved with Ctrl+S under a
# typed name, its bytes checked; the program killed outright and started again, "Filer → Gendan
# kladde" bringing back the article and the deal fields; Ctrl+Z after "Indsæt diagram" giving back
# the text before it. The article is read back through the clipboard, as another program gets it.
#
#   tests/desktop/files.sh BINARY [SHOTS]
#
# SHOTS, when given, is a folder that receives the screenshots taken on the way (the "Filer" menu
# open, the save dialog, the list of drafts, the restored article). Needs Xvfb, openbox, xdotool,
# xclip and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [screenshot folder]}")
shots=${2:-}
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
# The drafts (in XDG_DATA_HOME) and the saved article stay in the session's folder.
mkdir -p "$session_dir/articles"
drafts=$XDG_DATA_HOME/Vedholt/kladder

# shot NAME: the whole screen, for the menus and dialogs that are windows of their own.
shot() {
    import -window root "$session_dir/$1.png"
    if [ -n "$shots" ]; then
        mkdir -p "$shots"
        cp "$session_dir/$1.png" "$shots/"
    fi
}

# copy_of CONTROL: what Ctrl+A, Ctrl+C in the control put on the clipboard, with LF line breaks (the
# editor's Ctrl+C gives the breaks as the desktop writes them).
copy_of() {
    click "$1"
    press ctrl+a ctrl+c
    sleep 0.2
    clipboard_get | tr -d '\r'
}

session_start_vedholt "$binary"

# --- An article typed and saved under a typed name ---------------------------------------------

click tab_diagram
click Edit17
type_text "EK53"
click Edit35
type_text "Hansen - Jensen"
click tab_tekst
click Memo2
typed_lines=("Aftenens klumme" "Syd spillede 4S og fik 420 på det.")
type_text "${typed_lines[0]}"
press Return
type_text "${typed_lines[1]}"

press ctrl+s
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Gem artikel som$' | head -n1) || true
check "Ctrl+S with no file asks for a name" test -n "$dialog"
sleep 0.5
shot save-dialog
press ctrl+a
type_text "$session_dir/articles/klumme"
press Return
wait_for 5 test -f "$session_dir/articles/klumme.txt" || true
printf '%s\r\n%s' "${typed_lines[0]}" "${typed_lines[1]}" >"$session_dir/expected-file"
check "the file holds the article as typed: UTF-8, CR LF, \".txt\" added" \
    cmp -s "$session_dir/articles/klumme.txt" "$session_dir/expected-file"
cmp -s "$session_dir/articles/klumme.txt" "$session_dir/expected-file" ||
    od -c "$session_dir/articles/klumme.txt" | head -10
check "the caption names the file" \
    test "$(xdotool getwindowname "$vedholt_window")" = "klumme.txt – Vedholt (2021-08-22)"

# more typing after the save, then a pause long enough for the draft
press Return
type_text "Vest kom ud med ruder"
typed_lines+=("Vest kom ud med ruder")
check "the caption shows the unsaved change" \
    test "$(xdotool getwindowname "$vedholt_window")" = "klumme.txt* – Vedholt (2021-08-22)"
sleep 3
typed=$(printf '%s\n%s\n%s' "${typed_lines[@]}")
echo "typed before kill -9:"
printf '%s\n' "$typed" | sed 's/^/    | /'

# --- Killed outright, started again, the draft restored ---------------------------------------

kill -KILL -- "-$vedholt_pid"
{ wait "$vedholt_pid"; } 2>/dev/null || true
rest=()
for pid in "${session_pids[@]}"; do
    [ "$pid" = "$vedholt_pid" ] || rest+=("$pid")
done
session_pids=("${rest[@]}")
check "a draft was left behind" sh -c "ls '$drafts'/*.vhk >/dev/null"

session_start_vedholt "$binary"
check "the window starts empty, with today's caption" \
    test "$(xdotool getwindowname "$vedholt_window")" = "Vedholt (2021-08-22)"
press alt+f
sleep 0.5
shot filer-menu
press Down Return # "Gendan kladde", the second item
list=$(timeout 10 xdotool search --sync --onlyvisible --name '^Gendan kladde$' | head -n1) || true
check "\"Filer → Gendan kladde\" lists the drafts" test -n "$list"
sleep 0.5
shot draft-list
press Return
sleep 0.5
shot restored
restored=$(copy_of Memo2)
echo "brought back by \"Gendan kladde\":"
printf '%s\n' "$restored" | sed 's/^/    | /'
check "the article is back" test "$restored" = "$typed"
click tab_diagram
spades=$(copy_of Edit17)
pair=$(copy_of Edit35)
echo "    deal fields: North's spades \"$spades\", NS \"$pair\""
check "North's spades are back" test "$spades" = "EK53"
check "the pair's names are back" test "$pair" = "Hansen - Jensen"
check "the caption names the file again, unsaved" \
    test "$(xdotool getwindowname "$vedholt_window")" = "klumme.txt* – Vedholt (2021-08-22)"

# --- Ctrl+Z after "Indsæt diagram" ------------------------------------------------------------

click tab_tekst
click Memo2
click Button11 # "Indsæt diagram"
click Memo2
with_diagram=$(copy_of Memo2)
check "\"Indsæt diagram\" added the diagram after the article" \
    test "${with_diagram#"$typed"}" != "$with_diagram" -a "$(printf '%s' "$with_diagram" | tail -n1)" = "</pre>"
press ctrl+z
check "Ctrl+Z gives the text before \"Indsæt diagram\"" test "$(copy_of Memo2)" = "$typed"
press ctrl+shift+z
check "Ctrl+Shift+Z does it again" test "$(copy_of Memo2)" = "$with_diagram"
click Button11 # a second diagram; the focus stays on the button clicked
press ctrl+z
check "Ctrl+Z on the button just clicked takes it back too" test "$(copy_of Memo2)" = "$with_diagram"

# --- The menu by keys: Alt, arrows, Esc --------------------------------------------------------

press alt Down
sleep 0.3
shot alt-down
check "Alt, Down opens \"Filer\"" sh -c "xdotool search --onlyvisible --class vedholt | wc -l | grep -qv '^1$'"
press Escape Escape
sleep 0.3
check "Escape, Escape close it again" sh -c "xdotool search --onlyvisible --class vedholt | wc -l | grep -q '^1$'"
sleep 0.3
press ctrl+q
wait_for 5 sh -c "! kill -0 $vedholt_pid 2>/dev/null" || true
check "Ctrl+Q (\"Afslut\") ends the program at once, without a question" sh -c "! kill -0 $vedholt_pid 2>/dev/null"

check_summary "files"
