#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Set-up, build and run in one place, for a fresh Debian 12 machine and for CI.
#   scripts/dev.sh run    install what is missing, build, start the editor
#   scripts/dev.sh test   install what is missing, build, run every test
#   scripts/dev.sh bench  install what is missing, build, run the benchmark (never part of test)
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD
source scripts/lib.sh

# What the build, the tests and the editor's fonts need, Qt's catalogues for its own dialogs, and
# lupdate and lrelease with their CMake commands for the window's translations, and pdftotext, with
# which tests read the hand records' PDF and an article's PDF back.
packages=(
    g++ cmake ninja-build pkg-config help2man dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libdds-dev libxml2-utils
    fonts-liberation fonts-wine fonts-dejavu-core qt6-translations-l10n
    qt6-l10n-tools qt6-tools-dev poppler-utils
)

# build PRESET [TARGET...]: configures and builds the preset, everything or only the targets named.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

case "${1:-}" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: start this from a desktop session (DISPLAY or WAYLAND_DISPLAY unset)." >&2
        exit 2
    fi
    ensure_packages "${packages[@]}"
    build dev vedholt
    exec "$root/build/dev/src/app/vedholt"
    ;;
test)
    started=$SECONDS
    last=$SECONDS
    # took WHAT: how long the step just ended took, so that a slow stage shows in CI's log.
    took() {
        echo "-- $1: $((SECONDS - last)) s"
        last=$SECONDS
    }
    ensure_packages "${packages[@]}"
    # Every further stage (scripts/test-*.sh) installs what it needs before anything runs.
    for stage in scripts/test-*.sh; do
        bash "$stage" --install
    done
    build dev
    # The sanitizer and fuzz builds need no display: they build at low priority beside the dev build's
    # tests and the stages that mostly wait on a window, and run their own tests after those.
    later=(scripts/test-fuzz.sh scripts/test-sanitizers.sh)
    setsid bash -c 'for stage; do nice -n 19 bash "$stage" --build || exit 1; done' - "${later[@]}" \
        >build/later-builds.log 2>&1 &
    builder=$!
    trap 'kill -- -"$builder" 2>/dev/null || true' EXIT
    took "the build"
    ctest --preset dev -j "$(nproc)"
    took "ctest"
    for stage in scripts/test-*.sh; do
        [[ " ${later[*]} " == *" $stage "* ]] && continue
        echo "== $stage"
        bash "$stage"
        took "$stage"
    done
    echo "== the builds of ${later[*]}"
    if ! wait "$builder"; then
        tail -n 60 build/later-builds.log
        exit 1
    fi
    took "waiting for those builds"
    for stage in "${later[@]}"; do
        echo "== $stage"
        bash "$stage"
        took "$stage"
    done
    echo "all stages passed in $((SECONDS - started)) s"
    ;;
bench)
    ensure_packages "${packages[@]}"
    build dev
    # Its figures are ratios measured in one run; it exits 1 when one misses its target.
    exec "$root/build/dev/bench/vedholt-bench" "${@:2}"
    ;;
*)
    sed -n '6,8p' "$0"
    exit 2
    ;;
esac
