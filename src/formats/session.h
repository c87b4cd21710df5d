// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The evening's file as data: every board of a session with each table's result, as a scoring
// program writes them (a PBN file with a ScoreTable per board, or one game per table with its own
// Contract, Declarer, Result and Score tags) or as a match's play record holds them (the two rooms of
// each board). Nothing is skipped quietly: a board or a row that cannot be read is kept with the
// reason, so that the list shows it.

#include "deal/bridge.h"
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

// One table's result of a board. A congress archive holds a few hundred thousand of them, so a
// result keeps its values and nothing of the row it came from unless the row cannot be read.
struct SessionResult
{
    // Where it was played, as the file names it: the Table cell of a results row, the Table tag of a
    // game, "o" or "c" for a match's open or closed room; empty when the file does not say. The
    // results of one session that name the same room share its text.
    QString room;
    // The players by deal::Seat, four of them, from a game's tags or a play record; none (an empty
    // list) for a row of a results table, which names pairs by their numbers.
    QStringList names;
    // An artificial score as written ("A+", "40%", "^60"); empty for a result that was played.
    QString artificial;
    // The row as written, for a row that cannot be read, so that the list can show it; empty for a
    // row that is read, and for a result from a game's tags or a play record.
    QString line;
    // Why the result cannot be read, a Danish sentence saying what to do where it can; empty when it
    // can be read.
    QString reason;

    std::optional<deal::Contract> contract; // a bid with its declarer known
    // Declarer's tricks as the file gives them, else worked out from the contract and the score.
    std::optional<int> tricks;
    std::optional<int> scoreNorthSouth;
    std::optional<int> impsNorthSouth;
    std::optional<deal::Card> lead;
    bool passedOut = false;
    bool tricksFromScore = false;
    // A row of a results table, not a game's own tags nor a play record.
    bool fromTable = false;

    bool isRead() const { return reason.isEmpty(); }
};

// One board of the session: its deal (number, dealer, vulnerability, hands, event, date and names,
// with the auction, lead and play where its first game has them), the place of its first game among
// the games that GameInFile takes (-1 for a game without a deal, which GameInFile cannot take), each table's
// result in the file's order, the file's OptimumScore as North-South's score, and why the board cannot be
// used (no four hands, say), one Danish sentence; empty when it can.
struct SessionBoard
{
    deal::Deal deal;
    qsizetype game = 0;
    QList<SessionResult> results;
    std::optional<int> optimumScoreNorthSouth;
    QString reason;

    // The board's number, its deal's; nothing for a game without one.
    std::optional<int> number() const { return deal.board; }
    // The vulnerability the scores are counted by: the deal's, else from the board's place in the
    // 16-board cycle, else nobody.
    deal::Vulnerability vulnerability() const;
    // The dealer likewise, North when nothing says.
    deal::Seat dealer() const;
};

// The boards of a session file in the order they first appear. Games of one board number and one
// deal are one board: a file of one game per table gives each game's result to its board. The boards
// of a file that is neither form are none.
struct Session
{
    QList<SessionBoard> boards;
    DealSource source = DealSource::Pbn;
};

// Reads a PBN text or a play record (as BoardsInFile tells them apart), each game once, so a file of
// a thousand boards takes a thousand boards' time. A deal that does not add up names its cards and
// seats in the language's words.
Session ReadSession(QStringView text, deal::Language language = deal::Language::Danish);

// A session file: its text as an article file is decoded (UTF-8, else Windows-1252; line breaks CR
// LF), at most MaxGameFileSize, and its boards; or the reason it cannot be used, the message that
// names the file ("Filen \"…\" kunne ikke åbnes: …."). The text is kept for GameInFile.
struct SessionFile
{
    QString text;
    Session session;
    QString reason;
};
SessionFile ReadSessionFile(const QString &path, deal::Language language = deal::Language::Danish);

} // namespace vedholt::formats
