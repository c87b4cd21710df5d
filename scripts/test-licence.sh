#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The licence stage: every file in the repository states its copyright and licence, in its own
# header or in .reuse/dep5, and every licence named has its text in LICENSES/.
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh
stage_step=${1:-}
ensure_packages reuse
stage_stops_after build # nothing to build: --install and --build both stop here

# Files that git ignores (the build folders) are not looked at.
reuse lint
