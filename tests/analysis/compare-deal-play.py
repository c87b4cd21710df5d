#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The play's double-dummy values checked against an independent solver.

For every play record given (one board each, as scripts/test-play-values.sh cuts them), reads the
deal with "vedholt-text clipboard-deal" and the values with "vedholt-text play --json", then asks
Debian's deal (its dds command, which solves positions of fewer than 52 cards) for the same value
before the lead and after every card: declarer's tricks from the position on, to which the tricks
declarer has already won are added. The last trick is forced, one card a hand, and is worked out
here instead: deal's older solver gives wrong values for some of those positions.

    compare-deal-play.py VEDHOLT_TEXT DEAL RECORD...

Prints a line for each disagreement and the totals; exits 1 when any card disagrees or a record
that carries a play gives none.
"""

import json
import subprocess
import sys

SEATS = "NESW"
SEAT_NAMES = ["north", "east", "south", "west"]
STRAIN_NAMES = {"S": "spades", "H": "hearts", "D": "diamonds", "C": "clubs", "NT": "notrump"}
RANKS = "AKQJT98765432"
# The deal fields' holdings: Edit17 .. Edit32 hold North, West, East, South, spades to clubs, in
# Danish letters.
FIELD_SEATS = ["N", "W", "E", "S"]
DANISH_RANKS = str.maketrans("EKDB", "AKQJ")


def run(program, args, text):
    done = subprocess.run([program] + args, input=text.encode(), capture_output=True, check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def hands_of(listing):
    """Each seat's hand as a set of cards ("SA", "HT") from clipboard-deal's lines."""
    fields = {}
    for line in listing.splitlines():
        if line.startswith("Edit") and "=" in line:
            number, text = line[4:].split("=", 1)
            fields[int(number)] = text
    hands = {seat: set() for seat in SEATS}
    for i, seat in enumerate(FIELD_SEATS):
        for s, suit in enumerate("SHDC"):
            holding = fields.get(17 + 4 * i + s, "").replace("10", "T").translate(DANISH_RANKS)
            for rank in holding:
                if rank in RANKS:
                    hands[seat].add(suit + rank)
    return hands


def winner(leader, cards, strain):
    best = 0
    for i, card in enumerate(cards[1:], 1):
        top = cards[best]
        ruff = strain != "NT" and card[0] == strain
        top_ruff = strain != "NT" and top[0] == strain
        if (ruff and not top_ruff) or (card[0] == top[0] and RANKS.index(card[1]) < RANKS.index(top[1])):
            best = i
    return SEATS[(SEATS.index(leader) + best) % 4]


def tcl_hand(cards):
    suits = []
    for suit in "SHDC":
        ranks = "".join(r for r in RANKS if suit + r in cards)
        suits.append(ranks or "-")
    return "{" + " ".join(suits) + "}"


def positions(hands, table):
    """Each position of the play as (cards played, diagram, leader, trick so far, tricks won by
    declarer, forced): the start and the position after every card."""
    declarer = table["declarer"]
    ours = {declarer, SEATS[(SEATS.index(declarer) + 2) % 4]}
    held = {seat: set(cards) for seat, cards in hands.items()}
    won = 0
    played = 0
    result = []
    tricks = table["tricks"]
    leader = tricks[0]["leader"] if tricks else SEATS[(SEATS.index(declarer) + 1) % 4]
    result.append((0, {s: set(c) for s, c in held.items()}, leader, [], won))
    for trick in tricks:
        leader = trick["leader"]
        diagram = {s: set(c) for s, c in held.items()}
        for k, card in enumerate(trick["cards"]):
            seat = SEATS[(SEATS.index(leader) + k) % 4]
            held[seat].discard(card)
            played += 1
            cards = trick["cards"][: k + 1]
            if k == 3:
                if winner(leader, cards, table["strain"]) in ours:
                    won += 1
                result.append((played, {s: set(c) for s, c in held.items()}, trick["winner"], [], won))
            else:
                result.append((played, diagram, leader, cards, won))
    return result


def forced_value(diagram, leader, trick, won, strain, ours):
    """The value of a position in the last trick, one card a hand: the play is forced."""
    if not trick and not any(diagram.values()):
        return won
    cards = list(trick)
    for k in range(len(trick), 4):
        seat = SEATS[(SEATS.index(leader) + k) % 4]
        rest = diagram[seat] - set(trick)
        if len(rest) != 1:
            return None
        cards.append(next(iter(rest)))
    return won + (1 if winner(leader, cards, strain) in ours else 0)


def compare(vedholt, deal, record):
    """(cards compared, agreements, disagreements as text, forced positions worked out here)."""
    with open(record, encoding="utf-8", errors="replace") as f:
        text = f.read()
    status, listing, error = run(vedholt, ["clipboard-deal"], text)
    if status != 0 or "Spilforløb=" not in listing:
        return None, f"{record}: no play read ({error.strip() or 'no Spilforløb'})"
    status, out, error = run(vedholt, ["play", "--json"], listing)
    if status != 0:
        return None, f"{record}: play failed: {error.strip()}"
    table = json.loads(out)
    hands = hands_of(listing)
    declarer = table["declarer"]
    ours = {declarer, SEATS[(SEATS.index(declarer) + 2) % 4]}
    values = [table["dd_start"]] + [v for trick in table["tricks"] for v in trick["dd"]]
    script = []
    forced = {}
    for i, (played, diagram, leader, trick, won) in enumerate(positions(hands, table)):
        if max(len(cards) for cards in diagram.values()) <= 1:
            forced[i] = forced_value(diagram, leader, trick, won, table["strain"], ours)
            if not any(diagram.values()):
                continue
        seats = " ".join(tcl_hand(diagram[s]) for s in SEATS)
        trick_flag = f" -trick {{{' '.join(c[1] + c[0] for c in trick)}}}" if trick else ""
        script.append(
            f"puts \"{i} {won} [dds -diagram {{{seats}}} -leader {SEAT_NAMES[SEATS.index(leader)]}"
            f"{trick_flag} {SEAT_NAMES[SEATS.index(declarer)]} {STRAIN_NAMES[table['strain']]}]\""
        )
    script.append("exit")
    done = subprocess.run([deal, "-x", "/dev/stdin"], input="\n".join(script).encode(), capture_output=True, check=False)
    theirs = dict(forced)
    # deal's own value where the play is forced, to count where its solver goes wrong there
    wrong_when_forced = 0
    for line in done.stdout.decode().splitlines():
        index, won, tricks = line.split()
        if int(index) in forced:
            wrong_when_forced += forced[int(index)] != int(won) + int(tricks)
        else:
            theirs[int(index)] = int(won) + int(tricks)
    differences = []
    agreements = 0
    for i, ours_value in enumerate(values):
        if theirs.get(i) == ours_value:
            agreements += 1
        else:
            differences.append(f"{record}: after card {i}: vedholt {ours_value}, deal {theirs.get(i)}")
    return (len(values), agreements, differences, len(forced), wrong_when_forced), None


def main():
    vedholt, deal, records = sys.argv[1], sys.argv[2], sys.argv[3:]
    compared = cards = agreements = forced = deal_wrong = 0
    failed = False
    for record in records:
        result, failure = compare(vedholt, deal, record)
        if failure:
            print(failure)
            failed = True
            continue
        count, agreed, differences, worked, wrong = result
        compared += 1
        cards += count
        agreements += agreed
        forced += worked
        deal_wrong += wrong
        for line in differences:
            print(line)
        failed = failed or bool(differences)
    print(
        f"{compared} play records, {cards} values compared (the start and every card), {agreements} agree; "
        f"{forced} in a forced last trick worked out directly (deal's solver differs from the forced play "
        f"in {deal_wrong} of them)"
    )
    return 1 if failed or compared == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
