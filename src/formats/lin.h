// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/deal.h"
#include "formats/filegames.h"
#include "formats/formreading.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace vedholt::formats {

// A play record string of key|value| pairs, marked by its deal key "md|". The record begins at its
// first key: two letters that begin the text or follow a character that is no letter or digit ("|",
// a blank, "="), so "cmd|" is no key; from there keys and values alternate. A line break that the
// next key (two letters and a bar at the start of the next line) follows ends a key or a value as a
// bar would, for records written a few pairs a line without the bar at a line's end.
//
// md|<dealer><South>,<West>,<North>,<East>|: the dealer digit 1 South, 2 West, 3 North, 4 East (it
// may be left out), each hand suit letters S H D C followed by their ranks; a hand left empty, or a
// fourth hand left out, is unknown. sv| the vulnerability (o or 0 none, n NS, e EW, b both); ah|Board
// N| the board (any words after the number); pn|South,West,North,East| the names (a match record's
// eight names give the closed room's four to its qx|c boards); vg| the event, its first field.
//
// A record of several boards (qx|o1|, qx|c1|, or several md|) is a file of games: the board is picked
// by PickGame, its number from ah| or, without it, from qx| ("o12", "c12").
//
// A text whose first "md|" value is no deal in that form (no closing "|", a first character that is
// neither dealer digit, suit letter nor comma, more than four hands) is not read as this form, so that
// ordinary text with "md|" in it is read as a deal copied as text. The text is read once, up to the
// board taken.
FormReading ReadLin(QStringView text, std::optional<int> board);

// Whether a text starts with a record's key ("pn|", "md|", blanks before it allowed): then it is a
// record first, since a name in it may hold another form's mark, such as a PBN Deal tag.
bool StartsWithRecordKey(QStringView text);

// Visits every board of such a record that holds a deal, in order, read as ReadLin reads it (no
// contract: a record gives only the calls); none for a text that is no record. The number visited.
qsizetype VisitLinGames(QStringView text, const std::function<void(FileGame &&game)> &visit);
// The board at index of those, read as ReadLin reads it; not recognised past the last.
FormReading LinGame(QStringView text, qsizetype index);
// The same boards, each with its room as the record's qx| names it ("o1", "c1"; empty without one),
// for a reader of a whole match in one pass.
qsizetype VisitLinBoards(
    QStringView text, const std::function<void(FormReading &&game, QStringView room)> &visit);

// The results line of a match record, rs|: each board's result in its open room, then its closed
// room ("4SS=", "1SWx-4", "3NN+1", empty where the room has none), from the first board of the match
// that vg| names in its fourth field (1 without it). Nothing when the record has no rs|.
struct LinMatchResults
{
    QList<QStringView> results;
    int firstBoard = 1;
};
std::optional<LinMatchResults> LinResultsOf(QStringView text);

// The deal as pn|...|md|...|sv|...|ah|Board N|, each pair only when the deal gives its value; the
// names only when one is known, a bar, comma or line break in a name written as a blank, since the
// record has no way to hold them; md with all four hands, an unknown one empty.
QString WriteLin(const deal::Deal &deal);

// The calls of an auction as the record writes them: "1C", "1N", "p", "d", "r", "?".
QString LinCall(const deal::Call &call);
// The auction and lead written out: "mb|" for each call and "pc|" for the lead; empty when there is
// nothing to write.
QString LinPlayText(const deal::Play &play);

// The calls of one board of a play record string, its "mb|" values in order, alerts "!" dropped ("r"
// is the redouble), nothing when there are none; and its first played card, the first "pc|" value,
// nothing when that is no card.
std::optional<QString> LinAuction(const QList<QStringView> &calls);
std::optional<QString> LinLead(QStringView card);

// The play of one board: its "pc|" values in order as cards in playing order, up to the first that
// is no card (what follows it has no place in the order), and its claim, the last "mc|" value when
// that is a number of tricks 0 .. 13. Nothing when there is neither a card nor a claim.
std::optional<deal::CardPlay> LinCardPlay(const QList<QStringView> &cards, std::optional<QStringView> claim);

} // namespace vedholt::formats
