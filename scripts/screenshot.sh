#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's pictures of the main window on a private X server, with a deal pasted from the
# clipboard and an article built from it:
#   scripts/screenshot.sh [BINARY]    (BINARY defaults to the dev build's editor)
# Writes docs/main-window.png (the "Diagram" page), docs/article-page.png (the "Tekst" page) and
# docs/news-window.png (the change log).
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh
ensure_packages xvfb xauth openbox xdotool xclip x11-utils x11-xkb-utils imagemagick

binary=${1:-build/dev/src/app/vedholt}
if [ ! -x "$binary" ]; then
    echo "No editor at $binary: build it first (cmake --preset dev && cmake --build --preset dev)" >&2
    exit 2
fi
mkdir -p docs
# shellcheck source=tests/desktop/session.sh
source tests/desktop/session.sh

session_start
session_start_vedholt "$binary"

clipboard_put tests/desktop/deal.txt
click Button8 # "Indsæt fra clipboard"
click Edit37
press Tab # "Giver/zone" from the board number
click Edit34
type_text "Klubaften"
click Edit35
type_text "Par 3"
click Edit36
type_text "Par 6"
screenshot "$session_dir/diagram.png"

click tab_tekst
click Memo2
type_text "Første spil: Syd spillede 4H efter R10 ud."
click Button11 # "Indsæt diagram"
click Button13 # "Indsæt korttegn"
screenshot "$session_dir/article.png"

# "Hjælp", then its second item, "Nyheder/programmeringslog"
xdotool mousemove --window "$vedholt_window" 15 $((vedholt_menu / 2)) click 1
sleep 0.3
press Down Down Return
news_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Nyheder/Programmeringslog$' | head -n1)
sleep 0.3
import -window root "$session_dir/news.png"

convert "$session_dir/diagram.png" -strip docs/main-window.png
convert "$session_dir/article.png" -strip docs/article-page.png
# the news window over the main window, as the desktop shows it
convert "$session_dir/news.png" -strip docs/news-window.png
[ -n "$news_window" ] || { echo "The change log did not open" >&2; exit 1; }
ls -l docs/main-window.png docs/article-page.png docs/news-window.png
