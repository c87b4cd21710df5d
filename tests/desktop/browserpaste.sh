#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The article pasted into a web page's visual editor, as a writer pastes it into the site: the editor
# sends its HTML to the clipboard, and Chromium, on the same X server, pastes it with Ctrl+V into an
# editable part of a local page, whose own script shows what it got in the window's title. Run on
# request, not by the test stage: the browser is a large install.
#
#   tests/desktop/browserpaste.sh BINARY [FOLDER]
#
# Given a folder, it leaves there a screenshot of the page with the pasted article. Needs Chromium
# besides what the other desktop tests need.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:?usage: $0 path/to/vedholt [folder]}")
pictures=${2:-}
browser=$(command -v chromium) || { echo "Chromium is not installed (apt-get install chromium)" >&2; exit 2; }
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

session_start
session_start_vedholt "$binary"

type_sample_article
click Button12 # "Send html-kode til clipboard"
wait_for 5 sh -c "xclip -o -selection clipboard -target TARGETS | grep -qx text/html"

cat >"$session_dir/page.html" <<'PAGE'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>klar</title></head>
<body style="font-family: sans-serif">
<p>Sidens redigeringsfelt:</p>
<div id="editor" contenteditable="true" style="border: 1px solid #888; min-height: 300px; padding: 8px"></div>
<script>
const editor = document.getElementById('editor');
editor.focus();
editor.addEventListener('input', () => { document.title = 'indsat:' + editor.innerHTML.replace(/\s+/g, ' '); });
</script>
</body></html>
PAGE
session_spawn "$session_dir/chromium.log" "$browser" --no-sandbox --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync --password-store=basic \
    --user-data-dir="$session_dir/chromium" --window-size=900,700 --window-position=0,0 \
    "file://$session_dir/page.html"
page=$(timeout 60 xdotool search --sync --onlyvisible --name '^klar' | head -n1) || true
check "Chromium shows the page" test -n "$page"
[ -n "$page" ] || check_summary "browser paste"
xdotool windowactivate --sync "$page"
xdotool mousemove --window "$page" 300 250 click 1
sleep 0.5
xdotool key ctrl+v
wait_for 10 sh -c "xdotool getwindowname $page | grep -q '^indsat:'" || true
pasted=$(xdotool getwindowname "$page")
echo "the page's editor holds: $pasted"
check "the page's editor got the article as HTML" grep -q '<pre>' <<<"$pasted"
check "not as its source code" test "${pasted/&lt;/}" = "$pasted"
check "hearts and diamonds are red in it" \
    grep -Eq 'color: (#ff0000|rgb\(255, 0, 0\));?">♥</span>.*color: (#ff0000|rgb\(255, 0, 0\));?">♦</span>' <<<"$pasted"
check "the lines outside the block are broken where the article breaks them" grep -q 'udspil.<br>' <<<"$pasted"
import -window "$page" "$session_dir/browser.png"
[ -z "$pictures" ] || cp "$session_dir/browser.png" "$pictures/browser-paste.png"

check_summary "browser paste"
