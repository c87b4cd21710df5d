#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets of the pure transformations in the sanitizers' build (clang, the asan
# preset) and runs each for a bounded time, starting from the seeds in tests/fuzz/corpus/<target>. Any crash, sanitizer report, broken
# property, slow input (-timeout) or memory blow-up (-rss_limit_mb) fails the stage; the input that
# did it is left in build/fuzz/artifacts/.
#   FUZZ_SECONDS=600 bash scripts/test-fuzz.sh               every target ten minutes
#   FUZZ_SECONDS=600 bash scripts/test-fuzz.sh html suits     only those targets
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/lib.sh
stage_step=
case "${1:-}" in --install | --build) stage_step=$1 && shift ;; esac

ensure_packages clang libclang-rt-14-dev g++ cmake ninja-build pkg-config help2man qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libdds-dev
stage_stops_after install

seconds=${FUZZ_SECONDS:-8}  # a smoke test in every run; a changed reader is fuzzed for minutes
bin=build/asan/tests/fuzz   # the targets, built with everything else the sanitizers' stage tests
build=build/fuzz            # what the runs leave: new inputs, artifacts, logs
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(linelist strtoint html suits preformat clipboarddeal dealforms diagramblock conversion handanalysis articlefile scoretable play session pbndocument)

cmake --preset asan >/dev/null
cmake --build --preset asan --target "${targets[@]/#/fuzz_}"
stage_stops_after build

mkdir -p "$build/artifacts"
# fuzz TARGET: runs one target for its time and leaves a summary line in $build/fuzz_TARGET.summary.
fuzz() {
    local target=$1
    # A number is short; the texts get room for many lines without slowing every run.
    local max_len=4096
    [ "$target" = strtoint ] && max_len=64
    local work="$build/corpus/$target"   # new inputs go here, the committed seeds stay as they are
    mkdir -p "$work"
    local log="$build/fuzz_$target.log"
    if ! "$bin/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$work" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$target found a fault; the input is in $build/artifacts/" >&2
        return 1
    fi
    local runs took
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    took=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\2/p' "$log")
    printf '%-14s %6ss %12s runs\n' "$target" "${took:-$seconds}" "${runs:-?}" >"$build/fuzz_$target.summary"
}

# Each target runs on one core: as many run side by side as there are cores. A target that found
# nothing leaves its summary line; one without it failed and has said why.
cores=$(nproc)
for target in "${targets[@]}"; do
    echo "== fuzz_$target: ${seconds}s"
    rm -f "$build/fuzz_$target.summary"
    fuzz "$target" &
    while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do
        wait -n || true
    done
done
wait
failed=()
for target in "${targets[@]}"; do
    [ -f "$build/fuzz_$target.summary" ] || failed+=("fuzz_$target")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
echo "fuzz targets, time run and inputs tried:"
for target in "${targets[@]}"; do
    cat "$build/fuzz_$target.summary"
done
