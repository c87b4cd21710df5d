// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/sessioncommand.h"

#include "analysis/tabletext.h"
#include "cli/json.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

using analysis::BoardAnalysis;
using analysis::BoardFlag;
using formats::SessionBoard;
using formats::SessionResult;

namespace {

constexpr std::array<QStringView, 5> StrainCodes { u"S", u"H", u"D", u"C", u"NT" };
constexpr std::array<QStringView, 4> VulnerabilityCodes { u"None", u"NS", u"EW", u"All" };
constexpr std::array<QStringView, 6> DeclarersCodes { u"N", u"E", u"S", u"W", u"NS", u"EW" };
constexpr std::array<QStringView, 3> DoublingCodes { u"", u"X", u"XX" };

QString seatCode(deal::Seat seat)
{
    return deal::SeatCodes.sliced(static_cast<qsizetype>(seat), 1).toString();
}

QString cardCode(const deal::Card &card)
{
    return deal::SuitCodes.sliced(static_cast<qsizetype>(card.suit), 1).toString() + deal::Ranks[card.rank];
}

QString parJson(const analysis::ParResult &par)
{
    QStringList contracts;
    for (const analysis::ParContract &contract : par.contracts) {
        // a sacrifice is doubled
        const QString code = QString::number(contract.level) + StrainCodes[deal::IndexOf(contract.strain)]
            + (contract.result < 0 ? u"X"_s : QString())
            + DeclarersCodes[static_cast<std::size_t>(contract.declarers)];
        contracts << json::String(code);
    }
    return json::Object(
        { { u"score_ns", QString::number(par.score) }, { u"contracts", json::Array(contracts) } });
}

QString resultJson(const SessionResult &result)
{
    QString contract = json::Null();
    QString declarer = json::Null();
    QString doubled = json::String(QString());
    if (result.passedOut) {
        contract = json::String(u"Pass");
    } else if (result.contract) {
        const QString code
            = QString::number(result.contract->level) + StrainCodes[deal::IndexOf(result.contract->strain)];
        contract = json::String(code);
        declarer = json::String(seatCode(result.contract->declarer));
        doubled = json::String(DoublingCodes[static_cast<std::size_t>(result.contract->doubled)]);
    }
    QList<json::Member> members { { u"contract", contract }, { u"declarer", declarer },
        { u"doubled", doubled }, { u"tricks", json::Number(result.tricks) },
        { u"score_ns", json::Number(result.scoreNorthSouth) },
        { u"lead", result.lead ? json::String(cardCode(*result.lead)) : json::Null() } };
    if (!result.artificial.isEmpty())
        members.append({ u"artificial", json::String(result.artificial) });
    return json::Object(members);
}

bool listed(const analysis::SessionRow &row, const QList<BoardFlag> &flags)
{
    return flags.isEmpty()
        || std::any_of(flags.begin(), flags.end(), [&row](BoardFlag flag) { return row.has(flag); });
}

QString boardJson(const SessionBoard &board, const BoardAnalysis &analysis, const analysis::SessionRow &row)
{
    QStringList results;
    QStringList unread;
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
    QList<json::Member> members { { u"board", json::Number(board.number()) },
        { u"dealer", json::String(seatCode(board.dealer())) },
        { u"vulnerable", json::String(VulnerabilityCodes[static_cast<std::size_t>(board.vulnerability())]) },
        { u"par", analysis.doubleDummy ? parJson(analysis.doubleDummy->par) : json::Null() },
        { u"optimum_score_ns", json::Number(board.optimumScoreNorthSouth) },
        { u"results", json::Array(results) }, { u"flags", json::Array(flags) } };
    if (!unread.isEmpty())
        members.append({ u"unread", json::Array(unread) });
    if (!board.reason.isEmpty())
        members.append({ u"reason", json::String(board.reason) });
    return json::Object(members);
}

BoardAnalysis analysisAt(const QList<BoardAnalysis> &analyses, qsizetype i)
{
    return i < analyses.size() ? analyses[i] : BoardAnalysis {};
}

// The leads the Lead flag needs against one contract, or none. A lead only matters against a
// contract that fails double dummy: against one that makes, every lead lets it make. So the cards
// tables led against such a contract are searched, and when one of them beat it, the leader's other
// suits too, to see whether it alone did.
std::optional<analysis::LeadResult> leadsTheFlagNeeds(const SessionBoard &board, const deal::Deal &dealt,
    const deal::Contract &contract, const analysis::DoubleDummy &doubleDummy, const LeadsSolver &solveLeads)
{
    const int best = doubleDummy.table.at(contract.declarer, contract.strain);
    QList<deal::Card> cards;
    QList<std::pair<deal::Card, int>> tables; // each table's lead and its target
    for (const SessionResult &result : board.results) {
        if (result.contract && result.lead && result.contract->strain == contract.strain
            && result.contract->declarer == contract.declarer && best < result.contract->target()) {
            tables.append({ *result.lead, result.contract->target() });
            if (!cards.contains(*result.lead))
                cards << *result.lead;
        }
    }
    if (cards.isEmpty())
        return std::nullopt;
    analysis::LeadResult leads = solveLeads(dealt, contract, cards);
    const auto beat = [&](const analysis::LeadTricks &lead) {
        return std::any_of(tables.begin(), tables.end(),
            [&](const auto &table) { return table.first == lead.card && lead.tricks < table.second; });
    };
    if (std::none_of(leads.leads.begin(), leads.leads.end(), beat))
        return leads;
    QList<deal::Card> others;
    const deal::Hand &hand = *dealt.hand(contract.leader());
    for (const deal::Suit suit : deal::Suits) {
        const auto ofSuit = [suit](const deal::Card &card) { return card.suit == suit; };
        if (std::any_of(cards.begin(), cards.end(), ofSuit))
            continue;
        for (const QChar rank : hand.suits[deal::IndexOf(suit)])
            others << deal::Card { suit, static_cast<int>(deal::Ranks.indexOf(rank)) };
    }
    if (!others.isEmpty())
        leads.leads << solveLeads(dealt, contract, others).leads;
    return leads;
}

} // namespace

SessionArguments ParseSessionArguments(const QStringList &args)
{
    SessionOptions options;
    bool havePath = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == u"--json") {
            options.json = true;
            continue;
        }
        if (arg == u"--flags" || arg.startsWith(u"--flags=")) {
            QString list;
            if (arg == u"--flags") {
                if (i + 1 >= args.size())
                    return { std::nullopt, u"--flags needs a list of flags such as slam,lead"_s };
                list = args[++i];
            } else {
                list = arg.sliced(8);
            }
            for (const QString &code : list.split(u',', Qt::SkipEmptyParts)) {
                const std::optional<BoardFlag> flag = analysis::FlagOfCode(code.trimmed());
                if (!flag) {
                    QStringList codes;
                    for (const BoardFlag known : analysis::BoardFlags)
                        codes << analysis::FlagCode(known);
                    return { std::nullopt,
                        u"unknown flag '%1'; the flags are %2"_s.arg(code, codes.join(u", "_s)) };
                }
                if (!options.flags.contains(*flag))
                    options.flags << *flag;
            }
            if (options.flags.isEmpty())
                return { std::nullopt, u"--flags needs a list of flags such as slam,lead"_s };
            continue;
        }
        if (arg.startsWith(u"--") || havePath)
            return { std::nullopt, u"session takes a file and only --flags LIST and --json"_s };
        options.path = arg;
        havePath = true;
    }
    if (!havePath)
        return { std::nullopt, u"session needs the file to read"_s };
    return { options, QString() };
}

QList<BoardAnalysis> AnalyseSession(
    const formats::Session &session, const TablesSolver &solveTables, const LeadsSolver &solveLeads)
{
    QList<BoardAnalysis> analyses(session.boards.size());
    // Each deal once, however often the file lists it.
    QList<std::optional<deal::Deal>> ready(session.boards.size());
    QList<deal::Deal> asked;
    QHash<QString, qsizetype> places;
    for (qsizetype i = 0; i < session.boards.size(); ++i) {
        const SessionBoard &board = session.boards[i];
        if (!board.reason.isEmpty())
            continue;
        deal::Deal dealt = board.deal;
        dealt.dealer = board.dealer();
        dealt.vulnerable = board.vulnerability();
        analysis::SolverDeal complete = analysis::CompleteDeal(std::move(dealt));
        if (!complete.deal)
            continue;
        const QString key = analysis::DoubleDummyCache::keyOf(*complete.deal);
        if (!places.contains(key)) {
            places.insert(key, asked.size());
            asked << *complete.deal;
        }
        ready[i] = std::move(complete.deal);
    }
    analysis::DoubleDummyCache cache;
    const QList<analysis::DoubleDummy> tables
        = asked.isEmpty() ? QList<analysis::DoubleDummy>() : solveTables(asked);
    for (qsizetype i = 0; i < asked.size() && i < tables.size(); ++i)
        cache.insert(asked[i], tables[i]);
    for (qsizetype i = 0; i < session.boards.size(); ++i) {
        if (!ready[i])
            continue;
        const analysis::DoubleDummy *found = cache.find(*ready[i]);
        if (!found)
            continue;
        analyses[i].doubleDummy = *found;
        for (const deal::Contract &contract : analysis::ContractsWithLeads(session.boards[i])) {
            if (std::optional<analysis::LeadResult> leads
                = leadsTheFlagNeeds(session.boards[i], *ready[i], contract, *found, solveLeads))
                analyses[i].leads << std::move(*leads);
        }
    }
    return analyses;
}

QString SessionList(const formats::Session &session, const QList<BoardAnalysis> &analyses,
    const QList<BoardFlag> &flags, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    QStringList lines;
    std::array<int, analysis::BoardFlags.size()> counts {};
    for (qsizetype i = 0; i < session.boards.size(); ++i) {
        const SessionBoard &board = session.boards[i];
        const BoardAnalysis analysis = analysisAt(analyses, i);
        const analysis::SessionRow row = analysis::SummariseBoard(board, analysis);
        if (!listed(row, flags))
            continue;
        for (const BoardFlag flag : row.flags)
            ++counts[static_cast<std::size_t>(flag)];
        QStringList columns { words.boardLabel + u' '
                + (board.number() ? QString::number(*board.number()) : u"?"_s),
            words.seatLetter(board.dealer()) + u'/' + words.vulnerability(board.vulnerability()) };
        if (!board.reason.isEmpty()) {
            lines << (columns << board.reason).join(u"  "_s);
            continue;
        }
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
        lines << columns.join(u"  "_s);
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
    return lines.join(u'\n') + u'\n';
}

QString SessionJson(
    const formats::Session &session, const QList<BoardAnalysis> &analyses, const QList<BoardFlag> &flags)
{
    QStringList boards;
    for (qsizetype i = 0; i < session.boards.size(); ++i) {
        const BoardAnalysis analysis = analysisAt(analyses, i);
        const analysis::SessionRow row = analysis::SummariseBoard(session.boards[i], analysis);
        if (listed(row, flags))
            boards << boardJson(session.boards[i], analysis, row);
    }
    return u'[' + boards.join(u",\n "_s) + u"]\n"_s;
}

} // namespace vedholt::cli
