#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a user gets: the files `cmake --install` puts into the standard places, validated as a
# desktop would read them, and the Debian package made from them, which must start from its desktop
# entry's command.
#
#   tests/desktop/install.sh BUILD_DIR
#
# With INSTALL_DEB=1 (CI sets it) the package is also installed into this system with apt-get, its
# program started from the desktop entry as installed, and the package removed again.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?usage: $0 BUILD_DIR}")
id=org.vedholt.Vedholt
# shellcheck source=tests/desktop/session.sh
source "$here/session.sh"

# quietly COMMAND...: runs COMMAND, showing its output only when it fails.
# shellcheck disable=SC2317 # called through check
quietly() {
    local out
    out=$("$@" 2>&1) && return 0
    printf '%s\n' "$out"
    return 1
}

# starts_from_desktop_entry ROOT: the program that ROOT's desktop entry names comes up as a window.
# shellcheck disable=SC2317 # called through check
starts_from_desktop_entry() {
    local root=$1 exec
    exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
    PATH=$root/usr/bin:$PATH session_start_vedholt "$exec" && session_stop_vedholt
}

session_start
root=$session_dir/root
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
icon=$root/usr/share/icons/hicolor/scalable/apps/$id.svg

# --- cmake --install --------------------------------------------------------------------------

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
check "program installed as /usr/bin/vedholt" test -x "$root/usr/bin/vedholt"
check "transformer installed as /usr/bin/vedholt-text" test -x "$root/usr/bin/vedholt-text"
check "installed transformer turns suit letters into symbols" \
    test "$(printf 'S E K 5 3' | "$root/usr/bin/vedholt-text" suits)" = "$(printf '\xe2\x99\xa0 E K 5 3\r')"
check "desktop entry in /usr/share/applications" test -f "$desktop"
check "icon in the hicolor theme, scalable" test -f "$icon"
check "metainfo in /usr/share/metainfo" test -f "$metainfo"
check "nothing else installed" test "$(cd "$root" && find . -type f | wc -l)" -eq 5

check "desktop-file-validate accepts the desktop entry" quietly desktop-file-validate "$desktop"
for key in 'Name=Vedholt' 'GenericName\[da\]=.' 'Comment\[da\]=.' 'Categories=Office;' "Icon=$id" \
    'Exec=vedholt'; do
    check "desktop entry has $key" grep -q "^$key" "$desktop"
done
check "appstreamcli validate --no-net accepts the metainfo" quietly appstreamcli validate --no-net "$metainfo"
check "appstreamcli finds the metainfo, desktop entry and icon consistent" \
    quietly appstreamcli validate-tree --no-net "$root"
check "metainfo carries the project's version" \
    grep -q "<release version=\"$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")\"" "$metainfo"
check "icon is well-formed SVG" quietly xmllint --noout "$icon"
check "icon is drawn on a square" grep -q '<svg [^>]*viewBox="0 0 128 128"' "$icon"

# --- The Debian package -----------------------------------------------------------------------

(cd "$build" && cpack -G DEB -B "$session_dir/package" >/dev/null)
deb=$(ls "$session_dir"/package/vedholt_*.deb)
check "cpack made $(basename "$deb")" test -f "$deb"
control=$(dpkg-deb -f "$deb")
for dep in libqt6core6 libqt6gui6 libqt6widgets6 fonts-wine fonts-liberation fonts-dejavu-core; do
    check "package depends on $dep" grep -qE "^Depends:.*\b$dep\b" <<<"$control"
done
check "package holds the five installed files" \
    test "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort | tr '\n' ' ')" = \
    "./usr/bin/vedholt ./usr/bin/vedholt-text ./usr/share/applications/$id.desktop ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/metainfo/$id.metainfo.xml "
# A system with nothing installed (an empty package status) must find every dependency in the archive.
if compgen -G '/var/lib/apt/lists/*Packages*' >/dev/null; then
    touch "$session_dir/empty-status"
    check "dependencies resolve from the archive alone" \
        quietly apt-get -s -o Dir::State::status="$session_dir/empty-status" install --no-install-recommends "$deb"
fi

dpkg-deb -x "$deb" "$session_dir/unpacked"
check "the packaged program starts from its desktop entry's command" \
    starts_from_desktop_entry "$session_dir/unpacked"

if [ "${INSTALL_DEB:-0}" = 1 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if dpkg-query -W vedholt >/dev/null 2>&1; then
        echo "skip installing the package: vedholt is installed on this system already"
    else
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null
        check "apt-get installed the package" dpkg-query -W vedholt
        check "the installed program starts from its desktop entry's command" starts_from_desktop_entry /
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq vedholt >/dev/null
        check "apt-get removed the package" sh -c '! dpkg-query -W -f="\${Status}" vedholt 2>/dev/null | grep -q "ok installed"'
    fi
fi

check_summary install
