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

echo "-- the editor on a desktop"
bash tests/desktop/e2e.sh build/dev/src/app/vedholt
echo "-- a result file of several boards pasted"
bash tests/desktop/dealpaste.sh build/dev/src/app/vedholt
echo "-- the evening's results file listed, sorted, filtered, a board taken to the deal page"
bash tests/desktop/evening.sh build/dev/src/app/vedholt
echo "-- saved, killed, recovered and undone"
bash tests/desktop/files.sh build/dev/src/app/vedholt
echo "-- the double-dummy table of a pasted deal"
bash tests/desktop/doubledummy.sh build/dev/src/app/vedholt
echo "-- the lead table of a play record with its auction, inserted at the caret"
bash tests/desktop/leads.sh build/dev/src/app/vedholt
echo "-- a game with its auction pasted, turned and copied out"
bash tests/desktop/auction.sh build/dev/src/app/vedholt
echo "-- the deal as a picture, the article as a web page and a PDF"
bash tests/desktop/picture.sh build/dev/src/app/vedholt
echo "-- the web view as a screen reader finds it, its text selected and copied"
bash tests/desktop/accessibility.sh build/dev/src/app/vedholt
echo "-- Sprog: the window and Qt's dialogs in English at once, and pixel for pixel Danish again"
bash tests/desktop/language.sh build/dev/src/app/vedholt
echo "-- the article as text and as HTML on the clipboard, Qt's file dialog in Danish"
bash tests/desktop/richpaste.sh build/dev/src/app/vedholt
echo "-- writing a column: the keyboard in the article, diagrams at the caret, a deal taken back"
bash tests/desktop/writing.sh build/dev/src/app/vedholt
echo "-- a laptop's screen: the window fits and the deal page scrolls"
bash tests/desktop/smallscreen.sh build/dev/src/app/vedholt
echo "-- install and package"
if [ -n "${CI:-}" ]; then
    export INSTALL_DEB=${INSTALL_DEB:-1}
fi
bash tests/desktop/install.sh build/dev
