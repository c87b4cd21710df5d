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
    QString pdf; // empty: no PDF
    QString html; // empty: no web page
    int boardsPerPage = 4;
};

// The records of a session's boards in the file's order, each with the table the analysis has for
// it and the reason given at its place (none where reasons is shorter).
QList<picture::HandRecordBoard> HandRecordBoards(const formats::Session &session,
    const QList<analysis::BoardAnalysis> &analyses, const QStringList &reasons = {});

// Works out each distinct deal's table of the file read once with solveTables and the leads the
// ranking weighs with solveLeads (none without it), and writes the records that the options ask for,
// each board with the ranking's reasons, titled with the name of the file read (or of the first file
// written when the session came from standard input). Gives the message of a failure (a file that
// cannot be written), nothing when every file asked for is written.
std::optional<QString> WriteHandRecords(const HandRecordOptions &options, const formats::SessionFile &file,
    const QString &title, deal::Language language, const TablesSolver &solveTables,
    const LeadsSolver &solveLeads = {});

} // namespace vedholt::cli
