#!/usr/bin/env bash
# Set-up, build and run in one place, for a fresh Debian 12 machine and for CI.
#   scripts/dev.sh run    install what is missing, build, start the editor
#   scripts/dev.sh test   install what is missing, build, run every test
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD

# Debian packages the build, the tests and the editor's fonts need.
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation fonts-wine fonts-dejavu-core
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
}

case "${1:-}" in
run)
    install_missing
    build dev
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: start this from a desktop session (DISPLAY or WAYLAND_DISPLAY unset)." >&2
        exit 2
    fi
    exec "$root/build/dev/src/app/vedholt"
    ;;
test)
    install_missing
    build dev
    ctest --preset dev
    ;;
*)
    sed -n '2,4p' "$0"
    exit 2
    ;;
esac
