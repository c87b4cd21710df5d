// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/handrecordcommand.h"

#include "analysis/evening.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

HandRecordArguments ParseHandRecordArguments(const QStringList &args)
{
    const QString usage = u"handrecord takes a file, --pdf FILE, --html FILE and --per-page 1|2|4|6"_s;
    HandRecordOptions options;
    bool havePath = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == u"--pdf" || arg == u"--html" || arg == u"--per-page") {
            if (i + 1 >= args.size())
                return { std::nullopt, u"%1 needs a value"_s.arg(arg) };
            const QString &value = args[++i];
            if (arg == u"--pdf") {
                options.pdf = value;
            } else if (arg == u"--html") {
                options.html = value;
            } else {
                bool number = false;
                options.boardsPerPage = value.toInt(&number);
                if (!number || !picture::IsBoardsPerPage(options.boardsPerPage))
                    return { std::nullopt, u"--per-page takes 1, 2, 4 or 6 (got '%1')"_s.arg(value) };
            }
            continue;
        }
        if (arg.startsWith(u"--") || havePath)
            return { std::nullopt, usage };
        options.path = arg;
        havePath = true;
    }
    if (!havePath)
        return { std::nullopt, u"handrecord needs the file to read"_s };
    if (options.pdf.isEmpty() && options.html.isEmpty())
        return { std::nullopt, u"handrecord needs --pdf FILE or --html FILE"_s };
    return { options, QString() };
}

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

std::optional<QString> WriteHandRecords(const HandRecordOptions &options, deal::Language language,
    const TablesSolver &solveTables, const LeadsSolver &solveLeads)
{
    const formats::SessionFile file = formats::ReadSessionFile(options.path, language);
    if (!file.reason.isEmpty())
        return file.reason;
    // The records show no leads, but the ranking's reasons under each board weigh them, as "session"
    // words them.
    const QList<analysis::BoardAnalysis> analyses = AnalyseSession(file.session, solveTables,
        solveLeads ? solveLeads : LeadsSolver([](const deal::Deal &, const deal::Contract &) {
            return analysis::LeadResult {};
        }));
    QStringList reasons;
    reasons.reserve(file.session.boards.size());
    for (qsizetype board = 0; board < file.session.boards.size(); ++board)
        reasons << analysis::InterestOf(file.session.boards[board], analyses[board], language)
                       .reasons.join(u"; "_s);
    const QList<picture::HandRecordBoard> records = HandRecordBoards(file.session, analyses, reasons);
    const QString title = QFileInfo(options.path).completeBaseName();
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
    return std::nullopt;
}

} // namespace vedholt::cli
