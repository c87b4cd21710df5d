// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/sessioncommand.h"

#include "analysis/evening.h"
#include "analysis/tabletext.h"
#include "cli/json.h"
#include "formats/codes.h"
#include "text/articlefile.h"

#include <QCoreApplication>
#include <QHash>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

using analysis::BoardAnalysis;
using analysis::BoardFlag;
using formats::SessionBoard;
using formats::SessionResult;

namespace {

using analysis::DeclarersCodes;
using formats::DoublingCodes;
using formats::StrainCodes;
using formats::VulnerabilityCodes;

QString seatCode(deal::Seat seat)
{
    // The one letter of SeatCodes at the seat's enum value, so the enum's order and the string's
    // must agree.
    return deal::SeatCodes.sliced(static_cast<qsizetype>(seat), 1).toString();
}

QString cardCode(const deal::Card &card)
{
    // Suit letter, then the rank's text, as in the lead "SA" of the header's example.
    return deal::SuitCodes.sliced(static_cast<qsizetype>(card.suit), 1).toString() + deal::Ranks[card.rank];
}

QString parJson(const analysis::ParResult &par)
{
    QStringList contracts;
    // Level, strain code, "X" when the contract's result is negative, then the declarers' code.
    // Level 4, hearts and result 0 give "4H" plus that code, as in the header's "4HN".
    for (const analysis::ParContract &contract : par.contracts) {
        // a sacrifice is doubled
        const QString code = QString::number(contract.level) + StrainCodes[deal::IndexOf(contract.strain)]
            + (contract.result < 0 ? u"X"_s : QString())
            + DeclarersCodes[static_cast<std::size_t>(contract.declarers)];
        contracts << json::String(code);
    }
    // The par score is a plain number, never null, unlike the optional numbers of a result.
    return json::Object(
        { { u"score_ns", QString::number(par.score) }, { u"contracts", json::Array(contracts) } });
}

QString resultJson(const SessionResult &result)
{
    // These defaults stand for a result with neither a contract nor a pass: contract and declarer
    // null, and doubled the empty string.
    QString contract = json::Null();
    QString declarer = json::Null();
    QString doubled = json::String(QString());
    // A passed-out board keeps declarer null and doubled empty; only contract says "Pass".
    if (result.passedOut) {
        contract = json::String(u"Pass");
    } else if (result.contract) {
        const QString code
            = QString::number(result.contract->level) + StrainCodes[deal::IndexOf(result.contract->strain)];
        contract = json::String(code);
        declarer = json::String(seatCode(result.contract->declarer));
        // The doubling's code is taken by its enum value; an undoubled contract shows as "" in the
        // header's example.
        doubled = json::String(QString(DoublingCodes[static_cast<std::size_t>(result.contract->doubled)]));
    }
    // tricks and score_ns are null when the row gave none, and lead is null without a card.
    QList<json::Member> members { { u"contract", contract }, { u"declarer", declarer },
        { u"doubled", doubled }, { u"tricks", json::Number(result.tricks) },
        { u"score_ns", json::Number(result.scoreNorthSouth) },
        { u"lead", result.lead ? json::String(cardCode(*result.lead)) : json::Null() } };
    // The key appears only for an artificial score, so ordinary results carry no "artificial"
    // member.
    if (!result.artificial.isEmpty())
        members.append({ u"artificial", json::String(result.artificial) });
    return json::Object(members);
}

QString boardJson(const SessionBoard &board, const BoardAnalysis &analysis, const analysis::SessionRow &row,
    deal::Language language)
{
    QStringList results;
    QStringList unread;
    // Read rows become results; the others keep the line as written and the reason it could not be
    // read.
    for (const SessionResult &result : board.results) {
        if (result.isRead())
            results << resultJson(result);
        else
            unread << json::Object(
                { { u"line", json::String(result.line) }, { u"reason", json::String(result.reason) } });
    }
    QStringList flags;
    for (const BoardFlag flag : row.flags)
        flags << json::String(analysis::FlagCode(flag));
    // The members keep a fixed order: board, dealer, vulnerable, par, optimum, results, flags,
    // interest and why. Par is null when the board got no double-dummy analysis. unread and reason
    // are appended last, and only when there is something in them.
    QList<json::Member> members { { u"board", json::Number(board.number()) },
        { u"dealer", json::String(seatCode(board.dealer())) },
        { u"vulnerable",
            json::String(QString(VulnerabilityCodes[static_cast<std::size_t>(board.vulnerability())])) },
        { u"par", analysis.doubleDummy ? parJson(analysis.doubleDummy->par) : json::Null() },
        { u"optimum_score_ns", json::Number(board.optimumScoreNorthSouth) },
        { u"results", json::Array(results) }, { u"flags", json::Array(flags) } };
    // The interest is computed in the language so that the reasons in "why" read in the caller's
    // words.
    const analysis::BoardInterest interest = analysis::InterestOf(board, analysis, language);
    QStringList why;
    for (const QString &reason : interest.reasons)
        why << json::String(reason);
    members.append({ u"interest", QString::number(interest.score) });
    members.append({ u"why", json::Array(why) });
    if (!unread.isEmpty())
        members.append({ u"unread", json::Array(unread) });
    if (!board.reason.isEmpty())
        members.append({ u"reason", json::String(board.reason) });
    return json::Object(members);
}

BoardAnalysis analysisAt(const QList<BoardAnalysis> &analyses, qsizetype i)
{
    // A place past the end of analyses gets an empty analysis, so a list shorter than the session
    // still lets every board be summarised.
    return i < analyses.size() ? analyses[i] : BoardAnalysis {};
}

} // namespace

formats::SessionFile ReadSessionInput(
    const std::optional<QString> &path, const std::function<QByteArray()> &readInput, deal::Language language)
{
    // With a path, ReadSessionFile reads and decodes the file and gives its own reasons.
    if (path)
        return formats::ReadSessionFile(*path, language);
    formats::SessionFile file;
    // Every reason for standard input is wrapped in this one sentence, so each message names where
    // the bytes came from.
    const auto unusable = [](const QString &reason) {
        return QCoreApplication::translate("vedholt::cli::CommandLine", "Standardinput kan ikke bruges: %1.")
            .arg(reason);
    };
    // readInput is called exactly once, and its bytes are decoded as an article is.
    text::ArticleReading decoded = text::DecodeArticle(readInput());
    if (!decoded.text) {
        file.reason = unusable(decoded.reason);
        return file;
    }
    // The decoded text is kept in the file beside the session that is read from it.
    file.text = std::move(*decoded.text);
    file.session = formats::ReadSession(file.text, language);
    // Input that decodes but holds no boards is as unusable as bytes that cannot be decoded.
    if (file.session.boards.isEmpty())
        // the reason a session file gives
        file.reason
            = unusable(QCoreApplication::translate("Session", "den har ingen spil i PBN- eller LIN-form"));
    return file;
}

namespace {
// The deals of one call of the solver's batch.
constexpr qsizetype Batch = 200;
} // namespace

namespace {
void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Flushed at once, so that each progress line shows while the solver keeps the process busy.
    std::fflush(stderr);
}
} // namespace

void SessionProgressOnStandardError(qsizetype done, qsizetype wanted)
{
    // The chained arg calls fill %1 and then %2, so done must come before wanted.
    printLine(
        QCoreApplication::translate("vedholt::cli::Session", "Dobbelt dummy beregnes: %1 af %2 tabeller")
            .arg(done)
            .arg(wanted));
}

void LeadsProgressOnStandardError(qsizetype left)
{
    printLine(
        QCoreApplication::translate("vedholt::cli::Session", "Udspillene regnes ud: %1 tilbage").arg(left));
}

QList<BoardAnalysis> AnalyseSession(const formats::Session &session, const TablesSolver &solveTables,
    const LeadsSolver &solveLeads, const SessionProgress &progress, const LeadsProgress &leadsProgress)
{
    analysis::EveningWork work;
    work.open(session);
    // A congress says how far it has come, tables and leads alike: one of ten thousand boards whose
    // deals repeat may have few tables but many leads to search.
    const bool told = session.boards.size() > Batch;
    if (told && progress)
        progress(work.tablesDone(), work.tablesWanted());
    // Batches of a few hundred deals: the library's batch call shares its threads among them, and
    // the progress moves often enough to be seen on a congress of ten thousand boards.
    while (true) {
        // Each call takes at most 200 deals; an empty list means every table has been handed out.
        const QList<deal::Deal> deals = work.takeTables(Batch);
        if (deals.isEmpty())
            break;
        const QList<analysis::DoubleDummy> tables = solveTables(deals);
        // A batch whose answer count differs from its deal count cannot be paired deal by deal, so
        // the whole batch is marked failed.
        if (tables.size() == deals.size())
            work.tablesAnswered(deals, tables);
        else
            work.tablesFailed(deals);
        if (told && progress)
            progress(work.tablesDone(), work.tablesWanted());
    }
    // The declaration in the condition ends the loop once takeLeads has nothing left. searched
    // counts the requests answered, so progress is told at 0, 10, 20 and so on.
    for (qsizetype searched = 0; const std::optional<analysis::LeadsRequest> asked = work.takeLeads();
         ++searched) {
        if (told && leadsProgress && searched % 10 == 0)
            leadsProgress(work.leadsLeft());
        // Each answer goes back with its own request, one lead search at a time.
        work.leadsAnswered(*asked, solveLeads(asked->deal, asked->contract));
    }
    QList<BoardAnalysis> analyses;
    analyses.reserve(session.boards.size());
    // One analysis per board, in session order, so place i matches session.boards[i].
    for (qsizetype board = 0; board < session.boards.size(); ++board)
        analyses << work.analysisOf(board);
    return analyses;
}

QList<qsizetype> ListedBoards(const formats::Session &session, const QList<BoardAnalysis> &analyses,
    const QList<BoardFlag> &flags, std::optional<int> top)
{
    QList<qsizetype> listed;
    QList<analysis::BoardInterest> interests;
    for (qsizetype i = 0; i < session.boards.size(); ++i) {
        const BoardAnalysis analysis = analysisAt(analyses, i);
        const analysis::SessionRow row = analysis::SummariseBoard(session.boards[i], analysis);
        // With flags given, a board is kept only when it has at least one of them; with none,
        // every board passes.
        if (!flags.isEmpty()
            && std::none_of(flags.begin(), flags.end(), [&row](BoardFlag flag) { return row.has(flag); }))
            continue;
        listed << i;
        // interests is filled only with top, and in step with listed, so interests[k] belongs to
        // listed[k].
        if (top)
            interests << analysis::InterestOf(session.boards[i], analysis);
    }
    if (!top)
        return listed;
    QList<qsizetype> best;
    // RankedBoards gives places in interests, which map back to board places through listed. The
    // min keeps the slice in range: --top 5 with 3 boards listed yields 3.
    for (const qsizetype place :
        analysis::RankedBoards(interests).first(std::min<qsizetype>(*top, listed.size())))
        best << listed[place];
    return best;
}

QString SessionList(const formats::Session &session, const QList<BoardAnalysis> &analyses,
    const QList<qsizetype> &listed, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    QStringList lines;
    // One count per flag, indexed by the flag's value. Only listed boards are counted, and every
    // flag gets a total, zeros included.
    std::array<int, analysis::BoardFlags.size()> counts {};
    for (const qsizetype i : listed) {
        const SessionBoard &board = session.boards[i];
        const BoardAnalysis analysis = analysisAt(analyses, i);
        const analysis::SessionRow row = analysis::SummariseBoard(board, analysis);
        for (const BoardFlag flag : row.flags)
            ++counts[static_cast<std::size_t>(flag)];
        // A board without a number is labelled "?"; the second column is the dealer's letter and
        // the vulnerability.
        QStringList columns { words.boardLabel + u' '
                + (board.number() ? QString::number(*board.number()) : u"?"_s),
            words.seatLetter(board.dealer()) + u'/' + words.vulnerability(board.vulnerability()) };
        // A board that cannot be used shows its reason in place of hands and par. The later
        // columns still follow when they have content.
        if (!board.reason.isEmpty())
            columns << board.reason;
        else
            columns << analysis::HandsText(row, language)
                    << words.parLabel + u": "_s + analysis::ParText(row, language);
        if (!row.contracts.isEmpty())
            columns << analysis::ContractsText(row, language);
        if (const QString spread = analysis::SpreadText(row); !spread.isEmpty())
            columns << spread;
        QStringList codes;
        for (const BoardFlag flag : row.flags)
            codes << analysis::FlagCode(flag);
        if (!codes.isEmpty())
            columns << codes.join(u' ');
        const analysis::BoardInterest interest = analysis::InterestOf(board, analysis, language);
        // The interest score is always shown; its reasons, when there are any, follow after ": ",
        // separated by "; ".
        columns << QString::number(interest.score)
                + (interest.reasons.isEmpty() ? QString() : u": "_s + interest.reasons.join(u"; "_s));
        lines << columns.join(u"  "_s);
        // Rows that could not be read go on indented lines under their board. With neither line
        // nor room, only the bracketed reason is written.
        for (const SessionResult &result : board.results) {
            if (result.isRead())
                continue;
            // a row as written, or a match's room, which has no row
            const QString where = result.line.isEmpty() ? result.room : result.line.trimmed();
            lines << u"    "_s + (where.isEmpty() ? QString() : where + u"  "_s) + u'(' + result.reason
                    + u')';
        }
    }
    QStringList totals;
    for (const BoardFlag flag : analysis::BoardFlags)
        totals << analysis::FlagCode(flag) + u' ' + QString::number(counts[static_cast<std::size_t>(flag)]);
    lines << totals.join(u", "_s);
    // Every line, the totals included, ends in a line break.
    return lines.join(u'\n') + u'\n';
}

QString SessionJson(const formats::Session &session, const QList<BoardAnalysis> &analyses,
    const QList<qsizetype> &listed, deal::Language language)
{
    QStringList boards;
    for (const qsizetype i : listed) {
        const BoardAnalysis analysis = analysisAt(analyses, i);
        const analysis::SessionRow row = analysis::SummariseBoard(session.boards[i], analysis);
        boards << boardJson(session.boards[i], analysis, row, language);
    }
    // Each board after the first starts a new line, indented one space to align under the first
    // after "[". With no boards listed the result is "[]" and a break.
    return u'[' + boards.join(u",\n "_s) + u"]\n"_s;
}

} // namespace vedholt::cli
