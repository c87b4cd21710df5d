#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ source follows the committed .clang-format; prints the files that do not.
#   clang-format -i <file>   formats one in place
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/lib.sh
stage_step=${1:-}
ensure_packages clang-format
stage_stops_after build # nothing to build: --install and --build both stop here

mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
    clang-format --dry-run "${files[@]}" 2>&1 | grep -oE '^[^: ]+\.(cpp|h):' | tr -d : | sort -u | sed 's/^/not formatted: /' >&2
    exit 1
fi
echo "all ${#files[@]} C++ files formatted"
