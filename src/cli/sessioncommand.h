// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/session.h"
#include "deal/vocabulary.h"
#include "formats/session.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// "vedholt-text session FILE": the list of a session's boards, or its data as JSON.
namespace vedholt::cli {

struct SessionOptions
{
    std::optional<QString> path; // standard input without one
    QList<analysis::BoardFlag> flags; // a board is listed when it has one of them; all when none
    bool json = false;
    std::optional<int> top; // only the boards of highest interest, best first
};

// The session of the file at path, or of readInput's bytes without one, decoded as a session file is
// (UTF-8, else Windows-1252); the reason, naming the file or standard input, when it cannot be read
// or holds no boards.
formats::SessionFile ReadSessionInput(const std::optional<QString> &path,
    const std::function<QByteArray()> &readInput, deal::Language language);

// What the solver gives for the boards that can be used, by board in the session's order, as the
// evening's work asks for it (analysis::EveningWork): the tables by the batch call, each deal once, and
// the leads each deal and contract once. `solveTables` and `solveLeads` are the solver's calls,
// passed in so that the listing is tested without it. On a file of more boards than one batch (a
// smaller one is done before it matters), `progress` is told the tables done and wanted before the
// first batch and after each, and `leadsProgress` the leads left to search, including the one about
// to be searched, before the first and before every tenth after it.
using TablesSolver = std::function<QList<analysis::DoubleDummy>(const QList<deal::Deal> &deals)>;
using LeadsSolver
    = std::function<analysis::LeadResult(const deal::Deal &dealt, const deal::Contract &contract)>;
using SessionProgress = std::function<void(qsizetype done, qsizetype wanted)>;
using LeadsProgress = std::function<void(qsizetype left)>;
QList<analysis::BoardAnalysis> AnalyseSession(const formats::Session &session,
    const TablesSolver &solveTables, const LeadsSolver &solveLeads, const SessionProgress &progress = {},
    const LeadsProgress &leadsProgress = {});

// Tell standard error how far the work has come, a line each time: "Dobbelt dummy beregnes: 400 af
// 10000 tabeller", "Udspillene regnes ud: 30 tilbage".
void SessionProgressOnStandardError(qsizetype done, qsizetype wanted);
void LeadsProgressOnStandardError(qsizetype left);

// The places of the boards listed: those with one of the flags (all when none), in the file's order,
// or with `top` the `top` of highest interest among them, best first.
QList<qsizetype> ListedBoards(const formats::Session &session, const QList<analysis::BoardAnalysis> &analyses,
    const QList<analysis::BoardFlag> &flags, std::optional<int> top);

// The list, a line a board: "Spil 1  N/Ingen  N 4♠ 12 · Ø …  Par: 4♥ N, +420  4♥N ×5, 3UTS ×2
// -50 .. +420  slam swing  42: sving på 1.100; …", the board's interest and its reasons last; a board
// that cannot be used with its reason (and the results it has), a row that cannot be read below its
// board with the row as written and the reason; last the number of boards of each flag.
QString SessionList(const formats::Session &session, const QList<analysis::BoardAnalysis> &analyses,
    const QList<qsizetype> &listed, deal::Language language);

// The same boards as JSON: [{"board": 1, "dealer": "N", "vulnerable": "None", "par": {"score_ns": 420,
// "contracts": ["4HN"]}, "optimum_score_ns": 420, "results": [{"contract": "4H", "declarer": "N",
// "doubled": "", "tricks": 10, "score_ns": 420, "lead": "SA"}], "flags": ["swing"], "interest": 42,
// "why": ["sving på 1.100"]}, …] (the reasons in the language's words), the codes
// of the file forms (seats N E S W, strains S H D C NT, "X" and "XX"), null for what is not known.
// A board that cannot be used has "reason"; a row that cannot be read is in "unread" with its "line"
// and "reason"; an artificial score is a result with "artificial" and its text.
QString SessionJson(const formats::Session &session, const QList<analysis::BoardAnalysis> &analyses,
    const QList<qsizetype> &listed, deal::Language language);

} // namespace vedholt::cli
