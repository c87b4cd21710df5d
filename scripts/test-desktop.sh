#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop stage: the editor under a real X server with a window manager, driven by real X input,
# then the install rules and the Debian package. Runs on the dev build; scripts/dev.sh test calls it.
# In CI (CI set) the package is also installed into the system, started and removed again.
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh
stage_step=${1:-}

ensure_packages xvfb xauth openbox xdotool xclip x11-utils x11-xkb-utils imagemagick appstream desktop-file-utils \
    libxml2-utils lintian poppler-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi
stage_stops_after install

cmake --preset dev >/dev/null
# the programs and what the install takes besides them: manual pages, change log, the guide
cmake --build --preset dev --target vedholt vedholt-text vedholt_manpages vedholt_changelog vedholt_guide >/dev/null
stage_stops_after build

# Each script drives its own X server, window manager and settings folder, and mostly waits on the
# window: they run side by side, a few at a time, and their reports print in order once all are done.
scripts=(
    "e2e|the editor on a desktop"
    "dealpaste|a result file of several boards pasted"
    "evening|the evening's results file listed, sorted, filtered, a board taken to the deal page"
    "files|saved, killed, recovered and undone"
    "doubledummy|the double-dummy table of a pasted deal"
    "leads|the lead table of a play record with its auction, inserted at the caret"
    "auction|a game with its auction pasted, turned and copied out"
    "picture|the deal as a picture, the article as a web page and a PDF"
    "accessibility|the web view as a screen reader finds it, its text selected and copied"
    "language|Sprog: the window and Qt's dialogs in English at once, and pixel for pixel Danish again"
    "richpaste|the article as text and as HTML on the clipboard, Qt's file dialog in Danish"
    "writing|writing a column: the keyboard in the article, diagrams at the caret, a deal taken back"
    "column|the column's deals alive: fetched, changed, written again and undone, the article in English and back"
    "smallscreen|a laptop's screen: the window fits and the deal page scrolls"
)
side_by_side=${DESKTOP_JOBS:-3}
out=build/desktop
rm -rf "$out"
mkdir -p "$out"
for entry in "${scripts[@]}"; do
    name=${entry%%|*}
    while [ "$(jobs -rp | wc -l)" -ge "$side_by_side" ]; do
        wait -n || true
    done
    (
        start=$SECONDS
        status=0
        bash "tests/desktop/$name.sh" build/dev/src/app/vedholt >"$out/$name.log" 2>&1 || status=$?
        echo "$status $((SECONDS - start))" >"$out/$name.status"
    ) &
done
wait
failed=0
for entry in "${scripts[@]}"; do
    name=${entry%%|*}
    read -r status took <"$out/$name.status"
    echo "-- ${entry#*|} ($took s)"
    cat "$out/$name.log"
    if [ "$status" -ne 0 ]; then
        echo "FAILED: tests/desktop/$name.sh (exit $status)"
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1

echo "-- install and package"
if [ -n "${CI:-}" ]; then
    export INSTALL_DEB=${INSTALL_DEB:-1}
fi
bash tests/desktop/install.sh build/dev
