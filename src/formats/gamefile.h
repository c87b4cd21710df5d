// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"
#include "formats/formreading.h"
#include "formats/pagefields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::formats {

// The largest file of games that is read: as much as a paste takes.
inline constexpr qsizetype MaxGameFileSize = 20 * 1024 * 1024;

// One game of a file, as a choice among them shows it, enough to tell it from the others, also two
// rooms' games of one board: its board (none where the game has no number), dealer and vulnerability
// as the deal page writes them ("Ø/NS", from the board's place in the cycle where the game names
// none), the room and table ("Åbent rum, bord 3"), what was played as our diagrams write it, declarer
// after the contract and the result after a blank ("4♥DN -1", "3UTS =", "4♠Ø +1", "pas"; as far as the
// file says, empty when it says nothing), each hand's high-card points (ace 4, king 3, queen 2, jack 1;
// none for a hand the game leaves unknown), North's and South's hands in short form
// ("♠KD5 ♥E843 ♦T72 ♣K96", a void "-", empty when unknown) and the players by pair
// ("NS Ann - Bo  ØV Cy - Di", empty when the file names nobody).
struct BoardSummary
{
    std::optional<int> board;
    QString dealerVulnerability;
    QString room;
    QString contract;
    std::array<std::optional<int>, 4> points; // by deal::Seat
    QString north;
    QString south;
    QString players;

    friend bool operator==(const BoardSummary &, const BoardSummary &) = default;
};

} // namespace vedholt::formats

// A list of tens of thousands of them grows by moving its memory.
Q_DECLARE_TYPEINFO(vedholt::formats::BoardSummary, Q_RELOCATABLE_TYPE);

namespace vedholt::formats {

// The games with a deal of a file, in file order, as the paste reads them: the games of a portable
// bridge notation text (tags inherited, games without the empty line between them apart) or the
// boards of a play record, the record first when the text starts with one of its keys; none for any
// other text. The dealer and zone, the contracts, the hands and the pairs in the language's words, the
// rooms in the program's translation.
QList<BoardSummary> BoardsInFile(QStringView text, deal::Language language = deal::Language::Danish);

// A game of a file read by its place, and the form it came in.
struct FileGameReading
{
    FormReading game;
    DealSource source = DealSource::Pbn;
};

// The game at index of those BoardsInFile lists, read as the paste reads it, so that the game chosen
// is the one listed, also where two games have one board number (the two rooms of a match). Read
// again from the text, since a file may hold tens of thousands of games and only one is taken.
FileGameReading GameInFile(
    QStringView text, qsizetype index, deal::Language language = deal::Language::Danish);

// The games as the choice lists them, a line each, in columns that line up in a fixed-pitch font:
// "Spil 14  Ø/Ingen  Åbent rum  3UTN +1  N ♠KD5 ♥E843 ♦T72 ♣K96  S ♠E62 ♥975 ♦B864 ♣BT2  hp N 12 Ø  8 S 11 V
// 9  NS Ann - Bo  ØV Cy - Di". A board without a number is "Spil ?", a hand unknown "?"; no column for rooms,
// contracts or players when no game has one. The board, seat and point words in the language's.
QStringList BoardCaptions(
    const QList<BoardSummary> &summaries, deal::Language language = deal::Language::Danish);

} // namespace vedholt::formats
