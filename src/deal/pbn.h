// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/foreigndeal.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vedholt::deal {

// A text in the portable bridge notation: games of tag pairs [Name "value"], one game from the next
// apart by an empty line, with ";" and "{...}" comments and "%" directive lines around them. Its mark
// is the tag pair [Deal "..."].
//
// Takes the game whose Board tag is `board` when one is given, else the first game with a deal. A
// text without a well-formed Deal tag (an unclosed quote, say) is not read as this form at all. A
// board that no game has is a message when the text holds several deals; a text of one deal gives
// that deal, since "Spil nummer" may still hold the last article's board. The text is read once, up
// to the game taken; malformed tags are passed over.
//
// The deal string is "<first seat>:<hand> <hand> <hand> <hand>", clockwise from the first seat, each
// hand "spades.hearts.diamonds.clubs" or "-" for an unknown hand. Tags: Event, Date "yyyy.mm.dd"
// (taken only when all its digits are known), Board, North, East, South, West, Dealer and
// Vulnerable ("None", "NS", "EW", "All"); an empty value or "?" is unknown.
FormReading ReadPbn(QStringView text, std::optional<int> board);

// One game with the tags Event, Date, Board, West, North, East, South, Dealer, Vulnerable and Deal
// (North first), "?" for what the deal does not give; LF after each tag.
QString WritePbn(const ForeignDeal &deal);

} // namespace vedholt::deal
