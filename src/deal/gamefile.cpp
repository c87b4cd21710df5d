// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/gamefile.h"

#include "deal/lin.h"
#include "deal/pbn.h"

using namespace Qt::StringLiterals;

namespace vedholt::deal {

QList<BoardSummary> BoardsInFile(QStringView text)
{
    // The same readers, in the same order, as the paste that then takes the board chosen.
    QList<FileGame> games = PbnGames(text);
    if (games.isEmpty())
        games = LinGames(text);
    QList<BoardSummary> boards;
    for (const FileGame &game : games) {
        if (game.board)
            boards.append({ *game.board, DealerVulnerabilityText(game.board, game.dealer, game.vulnerable),
                game.contract });
    }
    return boards;
}

QString BoardCaption(const BoardSummary &summary)
{
    QString caption = u"Spil %1   %2"_s.arg(summary.board).arg(summary.dealerVulnerability);
    if (!summary.contract.isEmpty())
        caption += u"   "_s + summary.contract;
    return caption;
}

} // namespace vedholt::deal
