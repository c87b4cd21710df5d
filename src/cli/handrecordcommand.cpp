// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/handrecordcommand.h"

#include "analysis/evening.h"

using namespace Qt::StringLiterals;

namespace vedholt::cli {

// Walks the boards by index and takes the analysis and the reason at the same index. A board
// beyond the end of analyses gets no table, and one beyond the end of reasons gets an empty
// reason, so shorter lists never index past their end. With three boards and two reasons, the
// third board's record has an empty reason.
QList<picture::HandRecordBoard> HandRecordBoards(const formats::Session &session,
    const QList<analysis::BoardAnalysis> &analyses, const QStringList &reasons)
{
    QList<picture::HandRecordBoard> records;
    records.reserve(session.boards.size());
    for (qsizetype i = 0; i < session.boards.size(); ++i) {
        const std::optional<analysis::DoubleDummy> table
            = i < analyses.size() ? analyses[i].doubleDummy : std::nullopt;
        records << picture::HandRecordOf(
            session.boards[i], table, i < reasons.size() ? reasons[i] : QString());
    }
    return records;
}

std::optional<QString> WriteHandRecords(const HandRecordOptions &options, const formats::SessionFile &file,
    const QString &title, deal::Language language, const TablesSolver &solveTables,
    const LeadsSolver &solveLeads)
{
    // The records show no leads, but the ranking's reasons under each board weigh them, as "session"
    // words them.
    const QList<analysis::BoardAnalysis> analyses = AnalyseSession(file.session, solveTables,
        solveLeads ? solveLeads : LeadsSolver([](const deal::Deal &, const deal::Contract &) {
            // Without solveLeads, every lead asked for is answered with a default LeadResult, so
            // AnalyseSession always has a solver to call.
            return analysis::LeadResult {};
        }));
    QStringList reasons;
    reasons.reserve(file.session.boards.size());
    // Each board's reasons are joined into one text, so "a" and "b" become "a; b".
    for (qsizetype board = 0; board < file.session.boards.size(); ++board)
        reasons << analysis::InterestOf(file.session.boards[board], analyses[board], language)
                       .reasons.join(u"; "_s);
    const QList<picture::HandRecordBoard> records = HandRecordBoards(file.session, analyses, reasons);
    // The PDF is written before the web page, and a failure returns at once, so the web page is
    // not tried after a PDF that cannot be written.
    if (!options.pdf.isEmpty()) {
        if (auto failure
            = picture::SaveHandRecordsPdf(options.pdf, records, options.boardsPerPage, title, language))
            return failure;
    }
    if (!options.html.isEmpty()) {
        if (auto failure
            = picture::SaveHandRecordsHtml(options.html, records, options.boardsPerPage, title, language))
            return failure;
    }
    // Also reached when neither option names a file; then nothing is written.
    return std::nullopt;
}

} // namespace vedholt::cli
