#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets of the pure transformations with clang and runs each for a bounded
# time, starting from the seeds in tests/fuzz/corpus/<target>. Any crash, sanitizer report, broken
# property, slow input (-timeout) or memory blow-up (-rss_limit_mb) fails the stage; the input that
# did it is left in build/fuzz/artifacts/.
#   FUZZ_SECONDS=600 bash scripts/test-fuzz.sh               every target ten minutes
#   FUZZ_SECONDS=600 bash scripts/test-fuzz.sh html suits     only those targets
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/lib.sh

ensure_packages clang libclang-rt-14-dev cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev

seconds=${FUZZ_SECONDS:-12}
build=build/fuzz
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(linelist strtoint html suits preformat clipboarddeal dealforms diagramblock conversion handanalysis articlefile)

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEDHOLT_FUZZ=ON -DVEDHOLT_WERROR=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
summary=()
for target in "${targets[@]}"; do
    # A number is short; the texts get room for many lines without slowing every run.
    max_len=4096
    [ "$target" = strtoint ] && max_len=64
    work="$build/corpus/$target"   # new inputs go here, the committed seeds stay as they are
    mkdir -p "$work"
    log="$build/fuzz_$target.log"
    echo "== fuzz_$target: ${seconds}s"
    if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$work" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$target found a fault; the input is in $build/artifacts/" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    took=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\2/p' "$log")
    summary+=("$(printf '%-14s %6ss %12s runs' "$target" "${took:-$seconds}" "${runs:-?}")")
done
printf '%s\n' "fuzz targets, time run and inputs tried:" "${summary[@]}"
