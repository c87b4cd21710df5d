# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts in this folder: installing Debian packages that are missing.

# ensure_packages PKG...: installs the packages that are not installed yet (sudo when not root).
ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A stage script (scripts/test-*.sh) runs whole when called without a step: it installs what it needs,
# builds what it tests and runs. Called with --install it stops after installing, with --build after
# building; dev.sh uses the two to install every stage's packages before anything runs (one apt at a
# time) and to build the long builds beside the stages that mostly wait on a window.
# stage_stops_after STEP: ends the script here when it was called to stop after STEP (install, build).
stage_stops_after() {
    case "${stage_step:-}" in
    --install) exit 0 ;;
    --build) [ "$1" = build ] && exit 0 ;;
    esac
    return 0
}
