# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# A private X desktop for driving the editor as a person would: Xvfb on a free display, openbox as
# window manager (focus and size hints need one), and the editor's window found and mapped out.
# Sourced by the end-to-end test, the install test and the screenshot script.
#
# Every process started here runs in a session and process group of its own and is ended, group
# and all, by session_stop, which session_start arranges to run when the sourcing script exits,
# whichever way. Should the script itself be killed outright, the processes get SIGTERM from the
# kernel instead (parent-death signal), so no display, window manager or editor outlives it.

session_pids=()
session_dir=
session_keep=0
# The window manager's process group, for a script that ends it on purpose.
session_wm_pid=

# session_spawn LOG COMMAND...: starts COMMAND in the background with its output in LOG.
session_spawn() {
    local log=$1
    shift
    # the background job is no group leader, so setsid makes it one without forking: $! names the group
    setsid setpriv --pdeathsig TERM -- "$@" >"$log" 2>&1 &
    session_pids+=("$!")
}

# session_stop: ends the spawned processes, newest first, and waits for them.
session_stop() {
    local i pid
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        kill -TERM -- "-${session_pids[i]}" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        for _ in $(seq 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    session_pids=()
    if [ -n "$session_dir" ]; then
        if [ "$session_keep" = 1 ]; then
            echo "Logs and screenshots kept in $session_dir" >&2
        else
            rm -rf "$session_dir"
        fi
    fi
    session_dir=
}

# check WHAT COMMAND...: runs COMMAND and reports WHAT as passed or failed. A failure is counted, and
# the session's folder with its logs and screenshots is kept for a look afterwards.
check_failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        check_failures=$((check_failures + 1))
        session_keep=1
    fi
}

# check_summary KIND: ends the script, failing when a check failed.
check_summary() {
    if [ "$check_failures" -gt 0 ]; then
        echo "$check_failures $1 check(s) failed"
        exit 1
    fi
    echo "All $1 checks passed"
    exit 0
}

# wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
wait_for() {
    local tenths=$(($1 * 10))
    shift
    for ((; tenths > 0; tenths--)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# session_start: Xvfb and openbox; exports DISPLAY and the X authority for the commands that follow.
# The screen is 1280 x 1024 unless session_screen says otherwise ("1366x768").
session_start() {
    session_dir=$(mktemp -d "${TMPDIR:-/tmp}/vedholt-desktop.XXXXXX")
    trap session_stop EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP

    # Nobody else may use the display: the server takes the cookie from the file, whatever display
    # the entry names, and the clients find it under the display number once the server has one.
    local cookie
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    export XAUTHORITY=$session_dir/Xauthority
    touch "$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"

    # Settings, caches and runtime files of this desktop stay in its folder.
    export XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache
    export XDG_RUNTIME_DIR=$session_dir/runtime XDG_DATA_HOME=$session_dir/data
    mkdir -m 700 "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"

    # -displayfd writes the display number the server chose once it accepts clients.
    session_spawn "$session_dir/xvfb.log" \
        sh -c 'exec Xvfb -displayfd 3 -auth "$1" -noreset -screen 0 "$3"x24 -nolisten tcp 3>"$2"' \
        Xvfb "$XAUTHORITY" "$session_dir/display" "${session_screen:-1280x1024}"
    if ! wait_for 15 grep -q '^[0-9]' "$session_dir/display"; then
        cat "$session_dir/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        session_keep=1
        return 1
    fi
    DISPLAY=:$(head -n1 "$session_dir/display")
    export DISPLAY
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

    session_spawn "$session_dir/openbox.log" openbox --sm-disable
    # shellcheck disable=SC2034 # read by the scripts that source this one
    session_wm_pid=${session_pids[-1]}
    if ! wait_for 15 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        cat "$session_dir/openbox.log" >&2
        echo "openbox did not start" >&2
        session_keep=1
        return 1
    fi
    # A Danish keyboard, as the editor's user has: "æ", "ø" and "å" are keys of their own. On the
    # server's default layout xdotool would lend them a spare key for a moment, and a character
    # could be lost when the loan ends before the editor has read the key.
    setxkbmap -layout dk
}

# atspi COMMAND...: what a screen reader finds in the editor (tests/desktop/atspi.py), run by Debian's
# Python, which has the AT-SPI bindings, whatever python3 comes first on the path.
session_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
atspi() {
    /usr/bin/python3 "$session_folder/atspi.py" "$@"
}

# session_start_accessibility: a session bus of this desktop's own, with the accessibility bus that a
# screen reader reads, for an editor started after it. Asking the session bus for the accessibility
# bus starts that bus, before the editor looks for it.
session_start_accessibility() {
    session_spawn "$session_dir/dbus.log" \
        sh -c 'exec dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1"' dbus "$session_dir/bus"
    if ! wait_for 10 grep -q . "$session_dir/bus"; then
        cat "$session_dir/dbus.log" >&2
        echo "the session bus did not start" >&2
        exit 1
    fi
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$session_dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    check "the accessibility bus starts" \
        dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null
    # As when a screen reader runs: Qt then tells the accessibility bus what the windows hold.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Where the editor's window is and how it is laid out. Set by session_start_vedholt.
# shellcheck disable=SC2034 # read by the scripts that source this one
vedholt_pid=
vedholt_window=
vedholt_width=
vedholt_height=
vedholt_menu=

# session_start_vedholt BINARY: starts the editor and waits until its window is mapped and active.
# shellcheck disable=SC2034 # the window's size is for the scripts that source this one
session_start_vedholt() {
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 session_spawn "$session_dir/vedholt.log" "$1"
    vedholt_pid=${session_pids[-1]}
    vedholt_window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Vedholt \(' | head -n1) || true
    if [ -z "$vedholt_window" ]; then
        cat "$session_dir/vedholt.log" >&2
        echo "The editor's window did not appear" >&2
        session_keep=1
        return 1
    fi
    if ! wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $vedholt_window ]"; then
        echo "The editor's window did not become active" >&2
        session_keep=1
        return 1
    fi
    vedholt_width=$(xwininfo -id "$vedholt_window" | awk '/^  Width:/ { print $2 }')
    vedholt_height=$(xwininfo -id "$vedholt_window" | awk '/^  Height:/ { print $2 }')
    # The client area is 571 x 934 below the menu bar, and the window is no taller than the two.
    vedholt_menu=$((vedholt_height - 934))
    sleep 0.3 # the first paint and the focus reach the widgets just after the window is mapped
}

# session_measure_menu: the menu bar's height read off the window's pixels (its bottom edge is the
# first row that differs from its top row), for a window shorter than 934 pixels below its menu bar.
session_measure_menu() {
    local shot=$session_dir/menu-bar.png rows
    screenshot "$shot"
    rows=$(convert "$shot" -crop 1x60+300+0 +repage -depth 8 txt:- |
        awk -F'[,:]' 'NR == 2 { first = $0; sub(/^[^:]*:/, "", first) }
                      NR > 2 { line = $0; sub(/^[^:]*:/, "", line); if (line != first) { print $2; exit } }')
    vedholt_menu=$((rows + 1))
}

# session_calculator: the editor's vedholt-text process (in its process group), which it keeps for
# the next deal once it has calculated one.
session_calculator() {
    pgrep -g "$vedholt_pid" -x vedholt-text
}

# session_calculator_idle: the calculator took no processor time for half a second.
session_calculator_idle() {
    local pid before after
    pid=$(session_calculator) || return 1
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep 0.5
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    [ "$before" = "$after" ]
}

# session_stop_vedholt: closes the editor the way the session ends it, and waits for it.
session_stop_vedholt() {
    local pid rest=()
    kill -TERM -- "-$vedholt_pid" 2>/dev/null || true
    wait "$vedholt_pid" 2>/dev/null || true
    for pid in "${session_pids[@]}"; do
        [ "$pid" = "$vedholt_pid" ] || rest+=("$pid")
    done
    session_pids=("${rest[@]}")
    vedholt_pid=
    vedholt_window=
}

# The layout's positions, in the client area below the menu bar. Both page controls have a 27 pixel
# tab strip and a 4 pixel frame, and the inner one fills the outer page, so an inner page starts at
# 8, 54; its tabs lie in the strip from 31 to 54.
page_left=8
page_top=54
declare -A vedholt_points=(
    [tab_import]="30 14"      # the outer strip's only shown tab
    [tab_tekst]="30 41"       # the first tab, "Tekst"
    [tab_diagram]="95 41"     # "Diagram" follows "Tekst", whose tab is 56 pixels wide in Tahoma 13 px
    [Button8]="$((page_left + 81)) $((page_top + 16 + 12))"            # Panel2 at 0, 0
    [Edit34]="$((page_left + 57 + 95 + 135)) $((page_top + 57 + 46 + 12))" # Panel3 at 57, 57
    [Edit35]="$((page_left + 57 + 95 + 135)) $((page_top + 57 + 76 + 12))"
    [Edit36]="$((page_left + 57 + 95 + 135)) $((page_top + 57 + 106 + 12))"
    [Edit37]="$((page_left + 69 + 16 + 47)) $((page_top + 209 + 16 + 12))" # Panel1 at 69, 209
    [Edit38]="$((page_left + 69 + 16 + 47)) $((page_top + 209 + 46 + 12))"
    [Edit17]="$((page_left + 69 + 146 + 60)) $((page_top + 209 + 19 + 12))"
    [Memo2]="$((page_left + 270)) $((page_top + 81 + 300))"            # below Panel4, 81 high
    [Button11]="$((page_left + 68)) $((page_top + 10 + 12))"           # Panel4 at 0, 0
    [Button13]="$((page_left + 68)) $((page_top + 41 + 12))"
    [Button14]="$((page_left + 143 + 88)) $((page_top + 10 + 12))"
    [Button15]="$((page_left + 325 + 88)) $((page_top + 10 + 12))"
    [Button12]="$((page_left + 143 + 88)) $((page_top + 41 + 12))"
)

# The middles of the menu bar's captions, "Filer", "Sprog", "Spil", "Hjælp" (Tahoma 13 px), as a
# screen reader finds them: their letters span about 10-34, 49-82, 97-117 and 133-166.
# shellcheck disable=SC2034 # read by the scripts that source this one
file_menu_x=22
# shellcheck disable=SC2034
language_menu_x=65
# shellcheck disable=SC2034
game_menu_x=107
# shellcheck disable=SC2034
help_menu_x=149

# click CONTROL: a left click in the middle of the control, as a mouse on the screen gives it.
click() {
    local x y
    read -r x y <<<"${vedholt_points[$1]}"
    xdotool mousemove --window "$vedholt_window" "$x" $((y + vedholt_menu)) click 1
    sleep 0.2
}

# press KEY...: real key presses to the focused widget.
press() {
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.1
    done
}

# type_text TEXT: types TEXT key by key.
type_text() {
    xdotool type --delay 15 "$1"
    sleep 0.2
}

# clipboard_put FILE: another X client owns the clipboard with FILE's text, until someone takes it.
clipboard_put() {
    session_spawn "$session_dir/xclip.log" xclip -quiet -selection clipboard -target UTF8_STRING -i "$1"
    wait_for 5 sh -c "xclip -o -selection clipboard -target UTF8_STRING | cmp -s - '$1'"
}

# clipboard_get: the clipboard's text, as another X client reads it.
clipboard_get() {
    timeout 5 xclip -o -selection clipboard -target UTF8_STRING
}

# expect_clipboard WHAT FILE: the clipboard comes to hold FILE's lines, each ending in CR LF.
expect_clipboard() {
    local what=$1 expected=$session_dir/expected
    sed 's/$/\r/' "$2" >"$expected"
    wait_for 5 sh -c "xclip -o -selection clipboard -target UTF8_STRING | cmp -s - '$expected'" || true
    clipboard_get >"$session_dir/received" || true
    check "$what" cmp -s "$session_dir/received" "$expected"
    if ! cmp -s "$session_dir/received" "$expected"; then
        diff <(cat -A "$expected") <(cat -A "$session_dir/received") | head -40 || true
        screenshot "$session_dir/failure-$check_failures.png" || true
    fi
}

# screenshot FILE: the editor's window, without the window manager's frame.
screenshot() {
    import -window "$vedholt_window" "$1"
}

# type_sample_article: on "Tekst", a sentence with suit letters, a block between marker lines and a
# last sentence, the suit letters then made signs with "Indsæt korttegn".
type_sample_article() {
    click tab_tekst
    click Memo2
    type_text "Syd spillede 4H efter RK-udspil."
    press Return
    type_text "<pre>"
    press Return
    type_text "  Nord 4H"
    press Return
    type_text "</pre>"
    press Return
    type_text "Det gav plus."
    click Button13 # "Indsæt korttegn"
}

# type_diagram_between_paragraphs: on "Tekst", two paragraphs with an empty line between them, where
# Ctrl+D puts the deal's diagram; the caret is then after the diagram.
type_diagram_between_paragraphs() {
    click tab_tekst
    click Memo2
    type_text "Første afsnit."
    press Return Return
    type_text "Andet afsnit."
    press ctrl+Home Down ctrl+d
}
