#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything with the address and undefined behaviour sanitizers (the asan preset) and runs the
# whole test suite on it. Any sanitizer report fails the stage: undefined behaviour stops the test at
# once (-fno-sanitize-recover=all), and so do memory errors and leaks. No leak is suppressed: the
# suite runs leak-free, Qt and fontconfig included.
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/lib.sh
stage_step=${1:-}

ensure_packages clang libclang-rt-14-dev g++ cmake ninja-build pkg-config help2man qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libdds-dev \
    fonts-liberation fonts-wine fonts-dejavu-core qt6-translations-l10n poppler-utils
stage_stops_after install

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake --preset asan >/dev/null
cmake --build --preset asan
stage_stops_after build
ctest --preset asan -j "$(nproc)"
