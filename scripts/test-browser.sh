#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The column's web page in a real browser: the page of a column with every kind of block
# (tests/article/webpage-column) opened in Debian's chromium, headless, through puppeteer-core, at 360
# and 1280 px wide. Nothing may be wider than the screen, nothing fetched from elsewhere, axe-core
# must find no violation, and the first diagram's suits must be read by their names
# (tests/browser/check-webpage.mjs). axe-core and puppeteer-core come from the npm registry into
# build/browser-test (not committed), at the versions pinned below.
#   bash scripts/test-browser.sh             screenshots in build/browser-test (BROWSER_SHOTS= elsewhere)
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh
stage_step=${1:-}
work=$PWD/build/browser-test
ensure_packages chromium nodejs fonts-dejavu-core
# A node of its own (as NodeSource's) brings npm and refuses Debian's.
command -v npm >/dev/null || ensure_packages npm
mkdir -p "$work"
if [ ! -f "$work/node_modules/axe-core/axe.min.js" ] || [ ! -d "$work/node_modules/puppeteer-core" ]; then
    printf '{ "private": true, "dependencies": { "axe-core": "4.11.0", "puppeteer-core": "24.43.1" } }\n' \
        >"$work/package.json"
    (cd "$work" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi
stage_stops_after install

cmake --preset dev >/dev/null
cmake --build --preset dev --target webpage-column >/dev/null
stage_stops_after build

shots=${BROWSER_SHOTS:-$work}
mkdir -p "$shots"
build/dev/tests/article/webpage-column da >"$work/column-da.html"
checker=$PWD/tests/browser/check-webpage.mjs
(cd "$work" && node "$checker" /usr/bin/chromium node_modules/axe-core/axe.min.js column-da.html "$shots" \
    spar,hjerter,ruder,klør)
