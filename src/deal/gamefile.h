// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace vedholt::deal {

// The largest file of games that is read: as much as a paste takes.
inline constexpr qsizetype MaxGameFileSize = 20 * 1024 * 1024;

// One game of a file, for choosing among them: its board, dealer and vulnerability as the deal
// page writes them ("Ø/NS", from the board's place in the cycle where the game names none) and its
// contract as the file writes it (empty when it gives none).
struct BoardSummary
{
    int board = 0;
    QString dealerVulnerability;
    QString contract;

    friend bool operator==(const BoardSummary &, const BoardSummary &) = default;
};

// The games with a deal and a board number of a file, in file order, as the paste reads them: the
// games of a portable bridge notation text (tags inherited, games without the empty line between
// them apart), else the boards of a play record of several; none for any other text.
QList<BoardSummary> BoardsInFile(QStringView text);

// "Spil 7   Ø/ØV   4♥ S": a game as the choice lists it.
QString BoardCaption(const BoardSummary &summary);

} // namespace vedholt::deal
