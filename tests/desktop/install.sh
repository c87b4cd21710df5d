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

# guide_address ROOT: the address that "Brugsvejledning" of the program under ROOT hands the
# desktop's opener, which here only notes it.
guide_address() {
    local root=$1 bin=$session_dir/opener
    mkdir -p "$bin"
    rm -f "$session_dir/opened"
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$session_dir" >"$bin/xdg-open"
    chmod +x "$bin/xdg-open"
    PATH=$bin:$PATH session_start_vedholt "$root/usr/bin/vedholt" || return 1
    # "Hjælp" follows "Filer" on the menu bar; Down and Return take "Brugsvejledning"
    xdotool mousemove --window "$vedholt_window" "$help_menu_x" $((vedholt_menu / 2)) click 1
    sleep 0.3
    press Down Return
    wait_for 5 test -s "$session_dir/opened" || true
    session_stop_vedholt
    cat "$session_dir/opened" 2>/dev/null
}

# opens_installed_guide ROOT: that address is the guide installed under ROOT, with the guide's query.
# shellcheck disable=SC2317 # called through check
opens_installed_guide() {
    local got want="file://$1/usr/share/doc/vedholt/brugsvejledning.html?page_id=4325"
    got=$(guide_address "$1")
    [ "$got" = "$want" ] && return 0
    echo "    opened: ${got:-nothing}; wanted: $want"
    return 1
}

session_start
root=$session_dir/root
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
icon=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
doc=$root/usr/share/doc/vedholt
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
repo=$(cd "$here/../.." && pwd)

# What the install puts where, as paths below the prefix: the programs, the desktop's files, the two
# manual pages, lintian's overrides, the licence, the change log and the user guide with every picture
# of docs/guide.
expected_files() {
    printf '%s\n' bin/vedholt bin/vedholt-text share/applications/$id.desktop \
        share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
        share/man/man1/vedholt.1.gz share/man/man1/vedholt-text.1.gz share/lintian/overrides/vedholt \
        share/doc/vedholt/copyright share/doc/vedholt/changelog.gz share/doc-base/vedholt
    (cd "$repo/docs/guide" && printf 'share/doc/vedholt/%s\n' *.html *.png)
}
expected=$(expected_files | LC_ALL=C sort)

# img_sources PAGE: the pictures an HTML page shows, one a line.
img_sources() {
    grep -o '<img [^>]*src="[^"]*"' "$1" | sed 's/.*src="//; s/"$//'
}

# --- cmake --install --------------------------------------------------------------------------

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
check "program installed as /usr/bin/vedholt" test -x "$root/usr/bin/vedholt"
check "transformer installed as /usr/bin/vedholt-text" test -x "$root/usr/bin/vedholt-text"
check "installed transformer turns suit letters into symbols" \
    test "$(printf 'S E K 5 3' | "$root/usr/bin/vedholt-text" suits)" = "$(printf '\xe2\x99\xa0 E K 5 3\r')"
check "desktop entry in /usr/share/applications" test -f "$desktop"
check "icon in the hicolor theme, scalable" test -f "$icon"
check "metainfo in /usr/share/metainfo" test -f "$metainfo"
check "the installed files are exactly the expected ones" \
    test "$(cd "$root/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)" = "$expected"

check "manual pages are gzip'd roff pages of section 1" \
    sh -c "zcat '$root/usr/share/man/man1/vedholt.1.gz' | grep -q '^\.TH VEDHOLT \"1\"' &&
           zcat '$root/usr/share/man/man1/vedholt-text.1.gz' | grep -q '^\.TH VEDHOLT-TEXT \"1\"'"
check "copyright is the machine-readable licence file of the repository" \
    cmp -s "$doc/copyright" "$repo/packaging/copyright"
check "changelog.gz is the repository's CHANGELOG" sh -c "zcat '$doc/changelog.gz' | cmp -s - '$repo/CHANGELOG'"
# gzip -n: no file name and a zero time in the header, so the same change log gives the same bytes
check "changelog.gz carries no name or time" test "$(od -An -tx1 -j3 -N5 "$doc/changelog.gz" | tr -d ' ')" = 0000000000
check "the change log's latest entry is this version ($version)" \
    grep -q "^vedholt ($version) " <(zcat "$doc/changelog.gz" | head -n1)
check "the user guide is installed" test -f "$doc/brugsvejledning.html"
check "the guide's doc-base entry names the installed guide" \
    grep -qx "Index: /usr/share/doc/vedholt/brugsvejledning.html" "$root/usr/share/doc-base/vedholt"
check "the user guide is well-formed HTML" quietly xmllint --html --noout "$doc/brugsvejledning.html"
for picture in $(img_sources "$doc/brugsvejledning.html"); do
    check "the guide's picture $picture is installed beside it" test -f "$doc/$picture"
done
for picture in "$repo"/docs/guide/*.png; do
    check "the guide shows $(basename "$picture")" grep -qF "src=\"$(basename "$picture")\"" "$doc/brugsvejledning.html"
done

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
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libdds0 fonts-wine fonts-liberation fonts-dejavu-core \
    qt6-translations-l10n; do
    check "package depends on $dep" grep -qE "^Depends:.*\b$dep\b" <<<"$control"
done
check "package holds the installed files" \
    test "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort)" = "$expected"
check "package description lines are shorter than 80 characters" \
    sh -c "dpkg-deb -f '$deb' Description | awk 'length >= 80 { bad = 1 } END { exit bad }'"
# Debian's own checks of a package: any error or warning fails; an override would need a comment
# with its reason. The output is shown whether or not it passes.
echo "lintian $(basename "$deb"):"
lintian_out=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) && lintian_ok=1 || lintian_ok=0
printf '%s\n' "${lintian_out:-(no findings)}" | sed 's/^/    /'
check "lintian finds no error or warning" test "$lintian_ok" = 1
# lintian_silent_on TAG: lintian's output above names no tag starting with TAG.
lintian_silent_on() {
    ! grep -q "$1" <<<"$lintian_out"
}
check "lintian finds the programs hardened (fortify, stack protector, relro, bindnow)" \
    lintian_silent_on hardening-no-
# A system with nothing installed (an empty package status) must find every dependency in the archive.
if compgen -G '/var/lib/apt/lists/*Packages*' >/dev/null; then
    touch "$session_dir/empty-status"
    check "dependencies resolve from the archive alone" \
        quietly apt-get -s -o Dir::State::status="$session_dir/empty-status" install --no-install-recommends "$deb"
fi

dpkg-deb -x "$deb" "$session_dir/unpacked"
check "the packaged program starts from its desktop entry's command" \
    starts_from_desktop_entry "$session_dir/unpacked"
check "the packaged program's \"Brugsvejledning\" opens the guide installed with it" \
    opens_installed_guide "$session_dir/unpacked"

if [ "${INSTALL_DEB:-0}" = 1 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if dpkg-query -W vedholt >/dev/null 2>&1; then
        echo "skip installing the package: vedholt is installed on this system already"
    else
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null
        check "apt-get installed the package" dpkg-query -W vedholt
        check "the installed program starts from its desktop entry's command" starts_from_desktop_entry /
        check "the installed program's \"Brugsvejledning\" opens /usr/share/doc/vedholt/brugsvejledning.html" \
            opens_installed_guide ""
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq vedholt >/dev/null
        check "apt-get removed the package" sh -c '! dpkg-query -W -f="\${Status}" vedholt 2>/dev/null | grep -q "ok installed"'
    fi
fi

check_summary install
