#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares, for every board of real session files, the double-dummy table our calculator gives in one
# "tables" request (the library's batch call, as the list window asks for it) and the par that
# "vedholt-text session --json" lists, with what Debian's `deal` program computes for the same deal
# with its own copy of the solver (deal::tricks) and its own par (lib/parscore.tcl). For the par it
# compares the score and the contract's level, strain and declarer (theirs one seat, which must be
# among ours). Not part of the test run: it needs `deal` and the files.
#   tests/analysis/sessioncheck.sh [FOLDER] [VEDHOLT_TEXT]
#   (default ../shared/realfiles/sessions and build/dev/src/cli/vedholt-text)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$here/../../../shared/realfiles/sessions}
program=${2:-$here/../../build/dev/src/cli/vedholt-text}
deal=$(command -v deal || echo /usr/games/deal)
[ -x "$deal" ] || { echo "sessioncheck: Debian's deal program is not installed (apt-get install deal)" >&2; exit 2; }
[ -d "$folder" ] || { echo "sessioncheck: no folder $folder" >&2; exit 2; }

exec python3 - "$folder" "$program" "$deal" <<'PYTHON'
import json, os, re, subprocess, sys, tempfile

folder, program, deal = sys.argv[1:4]
seats = "NESW"
strains = ["S", "H", "D", "C", "NT"]
names = {"N": "north", "E": "east", "S": "south", "W": "west"}
denominations = {"spades": "S", "hearts": "H", "diamonds": "D", "clubs": "C", "notrump": "NT"}


def decoded(data):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


def boards_of(text):
    """Each board's first game: number, dealer, vulnerability and the hands N E S W as {S H D C}."""
    boards = {}
    for game in re.split(r"\r?\n\s*\r?\n", text):
        tags = dict(re.findall(r'^\[(\w+) "([^"]*)"\]', game, re.M))
        if "Deal" not in tags or "Board" not in tags:
            continue
        number = int(tags["Board"])
        if number in boards:
            continue
        first, hands = tags["Deal"].split(":")
        hands = hands.split()
        start = seats.index(first.upper())
        by_seat = {seats[(start + i) % 4]: hands[i] for i in range(4)}
        boards[number] = (tags.get("Dealer", "N"), tags.get("Vulnerable", "None"), by_seat)
    return boards


def our_tables(boards):
    """One "tables" request to the calculator, in the file's order of boards."""
    request = "tables %d\n" % len(boards)
    for number, (dealer, vulnerable, hands) in boards.items():
        request += "deal N:%s\ndealer %s\nvulnerable %s\n" % (
            " ".join(hands[s] for s in seats), dealer, {"Both": "All", "-": "None"}.get(vulnerable, vulnerable))
    answer = subprocess.run([program, "dd", "--serve"], input=request + "\n", capture_output=True,
                            text=True, cwd=tempfile.gettempdir(), check=True).stdout
    tables = re.findall(r"^tricks (.*)$", answer, re.M)
    if len(tables) != len(boards):
        sys.exit("sessioncheck: the calculator answered %r" % answer[:200])
    return dict(zip(boards, tables))


def theirs(dealer, vulnerable, hands):
    script = "source lib/parscore.tcl\n"
    for seat in seats:
        suits = [suit or "-" for suit in hands[seat].split(".")]
        script += "stack_hand %s {%s}\n" % (names[seat], " ".join(suits))
    script += """main {
  set out {}
  foreach hand {north east south west} { foreach denom {spades hearts diamonds clubs notrump} { lappend out [deal::tricks $hand $denom] } }
  puts "tricks [join $out { }]"
  set par [parscore %s %s]
  puts "par [lindex $par 0]|[lindex $par 1]|[lindex $par 2]"
  accept
}
""" % (names[dealer], {"Both": "All", "-": "None"}.get(vulnerable, vulnerable))
    with tempfile.NamedTemporaryFile("w", suffix=".tcl", delete=False) as tcl:
        tcl.write(script)
    try:
        out = subprocess.run([deal, "-i", "format/none", "-i", tcl.name, "1"], capture_output=True, text=True,
                             cwd="/usr/share/deal", check=True).stdout
    finally:
        os.unlink(tcl.name)
    tricks = re.search(r"^tricks (.*)$", out, re.M).group(1)
    contract, declarer, score = re.search(r"^par (.*)$", out, re.M).group(1).split("|")
    return tricks, contract, declarer, int(score)


failed = 0
totals = {"boards": 0, "tables": 0, "cells": 0, "cells agree": 0, "par score": 0, "par contract": 0}
for name in sorted(os.listdir(folder)):
    if not name.endswith(".pbn"):
        continue
    path = os.path.join(folder, name)
    boards = boards_of(decoded(open(path, "rb").read()))
    ours = our_tables(boards)
    listed = {board["board"]: board for board in json.loads(
        subprocess.run([program, "session", "--json", path], capture_output=True, text=True, check=True,
                       cwd=tempfile.gettempdir()).stdout)}
    file_tables = file_par_score = file_par_contract = 0
    for number, (dealer, vulnerable, hands) in boards.items():
        tricks, contract, declarer, score = theirs(dealer, vulnerable, hands)
        totals["boards"] += 1
        same = sum(a == b for a, b in zip(tricks.split(), ours[number].split()))
        totals["cells"] += 20
        totals["cells agree"] += same
        if same == 20:
            file_tables += 1
        else:
            failed = 1
            print("%s board %d: tables differ\n  deal:         %s\n  vedholt-text: %s" % (name, number, tricks, ours[number]))
        par = listed[number]["par"]
        # theirs "4 spades", "5 diamonds doubled" or "Pass"; ours "4SNS", "5DXEW"
        words = contract.split()
        want = "Pass" if words[0] == "Pass" else words[0] + denominations[words[1]] + ("X" if len(words) > 2 else "")
        seat = declarer[:1].upper()
        contract_agrees = any(
            (want == "Pass" and not par["contracts"]) or
            (c.startswith(want) and c[len(want):] in (seat, "NS" if seat in "NS" else "EW"))
            for c in par["contracts"] or [""])
        if par["score_ns"] == score:
            file_par_score += 1
        if contract_agrees:
            file_par_contract += 1
        if par["score_ns"] != score or not contract_agrees:
            failed = 1
            print("%s board %d: par differs\n  deal:         %s %s %+d\n  vedholt-text: %s %+d" % (
                name, number, want, seat, score, ",".join(par["contracts"]), par["score_ns"]))
    totals["tables"] += file_tables
    totals["par score"] += file_par_score
    totals["par contract"] += file_par_contract
    print("sessioncheck: %s: %d boards; tables agree on %d, par score on %d, par contract on %d" % (
        name, len(boards), file_tables, file_par_score, file_par_contract))
print("sessioncheck: %(boards)d boards; tables agree on %(tables)d (%(cells agree)d of %(cells)d cells), "
      "par score on %(par score)d, par contract on %(par contract)d" % totals)
sys.exit(failed)
PYTHON
