// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/sessioncommand.h"
#include "deal/vocabulary.h"
#include "formats/session.h"
#include "picture/handrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// "vedholt-text handrecord FILE --pdf OUT.pdf": the club's hand records of an evening's file.
namespace vedholt::cli {

struct HandRecordOptions
{
    QString path;
    QString pdf; // empty: no PDF
    QString html; // empty: no web page
    int boardsPerPage = 4;
};

// The arguments after "handrecord": the file, "--pdf OUT.pdf" and/or "--html OUT.html" (at least one),
// "--per-page 1|2|4|6". The reason, in English as the usage is, when they do not read.
struct HandRecordArguments
{
    std::optional<HandRecordOptions> options;
    QString reason;
};
HandRecordArguments ParseHandRecordArguments(const QStringList &args);

// The records of a session's boards in the file's order, each with the table the analysis has for
// it and the reason given at its place (none where reasons is shorter).
QList<picture::HandRecordBoard> HandRecordBoards(const formats::Session &session,
    const QList<analysis::BoardAnalysis> &analyses, const QStringList &reasons = {});

// Reads the file, works out each distinct deal's table once with solveTables and the leads the ranking
// weighs with solveLeads (none without it), and writes the records that the options ask for, each
// board with the ranking's reasons. Gives the message of a failure (a file that cannot be read or
// holds no boards, a file that cannot be written), nothing when every file asked for is written.
std::optional<QString> WriteHandRecords(const HandRecordOptions &options, deal::Language language,
    const TablesSolver &solveTables, const LeadsSolver &solveLeads = {});

} // namespace vedholt::cli
