#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every language of "Sprog" has every window text translated: lupdate reads the sources into a copy of
# each translations/vedholt_*.ts, and the stage fails when the copy has a text with no finished
# translation (new, changed or left unfinished), a text the sources no longer have, or a translation
# that drops or adds a %1 of its source. The committed files are brought up to date with
#   /usr/lib/qt6/bin/lupdate -locations none -no-obsolete src -ts translations/vedholt_XX.ts
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/lib.sh
stage_step=${1:-}
ensure_packages qt6-l10n-tools python3
stage_stops_after build # nothing to build: --install and --build both stop here

lupdate=/usr/lib/qt6/bin/lupdate
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
shopt -s nullglob
files=(translations/vedholt_*.ts)
if [ ${#files[@]} -eq 0 ]; then
    echo "no translations/vedholt_*.ts" >&2
    exit 1
fi
for ts in "${files[@]}"; do
    cp "$ts" "$copy/"
    "$lupdate" -silent -locations none src -ts "$copy/$(basename "$ts")"
done

python3 - "$copy"/*.ts <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

faults = []
for path in sys.argv[1:]:
    name = path.rsplit('/', 1)[-1]
    for context in ET.parse(path).getroot().iter('context'):
        where = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'missing'
            text = (translation.text or '') if translation is not None else ''
            if kind in ('vanished', 'obsolete'):
                faults.append(f'{name}: {where}: "{source}" is no longer in the sources')
            elif kind == 'unfinished' or kind == 'missing' or not text:
                faults.append(f'{name}: {where}: "{source}" has no finished translation')
            elif sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
                faults.append(f'{name}: {where}: "{text}" does not keep the %1 .. of "{source}"')
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
print(f'{len(sys.argv) - 1} translations complete')
PY
