#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page says all that the program's --help says: every word of the help, with roff's
# markup taken off the page, stands in the page. A page left behind by a change of the help (a new
# command or option, another wording) fails.
#
#   tests/packaging/manpage.sh PROGRAM PAGE
set -euo pipefail

program=${1:?usage: $0 PROGRAM PAGE}
page=${2:?usage: $0 PROGRAM PAGE}

# words: one word a line, sorted, no repeats.
words() {
    tr -s ' \t\r\n' '\n\n\n\n' | sed '/^$/d' | LC_ALL=C sort -u
}

help=$("$program" --help)
# The page as text: no comments, macro names and the quotes around macro arguments taken off, the
# escapes of roff turned back into the characters they stand for.
text=$(sed -e '/^\.\\"/d' -e 's/^\.[A-Za-z]\+ \?//' -e 's/^"\(.*\)"$/\1/' \
    -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\f[BIRP]//g' -e 's/\\[,/]//g' -e 's/\\&//g' -e 's/\\e/\\/g' \
    -e 's/\\(bu//g' "$page")

# help2man turns "Usage:" into the SYNOPSIS heading and a heading such as "Options:" into a section
# of its own name, so those words are not looked for.
missing=$(LC_ALL=C comm -23 <(sed -e 's/^Usage: //' -e '/^[A-Z][A-Za-z ]*:$/d' <<<"$help" | words) \
    <(words <<<"$text"))
if [ -n "$missing" ]; then
    echo "$page lacks these words of $program --help; rebuild to make it again:" >&2
    printf '  %s\n' $missing >&2
    exit 1
fi
echo "$page has every word of $program --help"
