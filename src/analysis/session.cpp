// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/session.h"

#include "analysis/evening.h"
#include "analysis/tabletext.h"
#include "deal/score.h"
#include "formats/pbn.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

using deal::Seat;
using formats::SessionBoard;
using formats::SessionResult;
using tabletext::SignedNumber;

namespace {

// The codes are looked up by each BoardFlag's integer value, so their order must follow the order
// of the BoardFlag values, and every flag needs a code here.
constexpr std::array<QStringView, 7> FlagCodes { u"slam", u"par-missed", u"swing", u"lead", u"tricks",
    u"shape", u"strength" };

bool counted(const SessionResult &result)
{
    return CountedResult(result);
}

// Each J, Q, K or A counts its place in "JQKA" plus one, and any other rank counts nothing. For
// example, suits "AK5", "Q2", "", "J9" give 4+3+2+1 = 10.
int highCardPoints(const deal::Hand &hand)
{
    int points = 0;
    for (const QString &suit : hand.suits) {
        for (const QChar rank : suit) {
            if (const qsizetype place = QStringView(u"JQKA").indexOf(rank); place >= 0)
                points += static_cast<int>(place) + 1;
        }
    }
    return points;
}

// A missing contract is written as the vocabulary's pass word. Otherwise the bid with its doubling
// is followed by the declarer's seat letter.
QString withDeclarer(const std::optional<deal::Contract> &contract, const deal::Vocabulary &words)
{
    if (!contract)
        return words.pass;
    return words.bid(contract->level, contract->strain, contract->doubled)
        + words.seatLetter(contract->declarer);
}

} // namespace

// A result counts only when it was read, its artificial text is empty, and it is either passed out
// or has a contract. The first condition lets SummariseBoard tell unread results apart from other
// skipped ones.
bool CountedResult(const SessionResult &result)
{
    return result.isRead() && result.artificial.isEmpty() && (result.passedOut || result.contract);
}

// The IMPs are the number of thresholds reached. For example, 100 points reaches 20, 50 and 90, so
// it gives 3, and 4000 or more gives 24. Negative points reach none and give 0.
int ImpsOf(int points)
{
    static constexpr int Steps[] = { 20, 50, 90, 130, 170, 220, 270, 320, 370, 430, 500, 600, 750, 900, 1100,
        1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000 };
    int imps = 0;
    for (const int step : Steps) {
        if (points >= step)
            ++imps;
    }
    return imps;
}

QString FlagCode(BoardFlag flag)
{
    return FlagCodes[static_cast<std::size_t>(flag)].toString();
}

// This searches BoardFlags in order and returns nothing for a code that no flag has.
std::optional<BoardFlag> FlagOfCode(QStringView code)
{
    for (const BoardFlag flag : BoardFlags) {
        if (FlagCodes[static_cast<std::size_t>(flag)] == code)
            return flag;
    }
    return std::nullopt;
}

// This keeps one contract per strain and declarer, in order of first appearance. It takes the
// level and doubling of the first such counted result that has a lead, since the lead tables
// ignore both.
QList<deal::Contract> ContractsWithLeads(const SessionBoard &board)
{
    QList<deal::Contract> contracts;
    for (const SessionResult &result : board.results) {
        if (!counted(result) || !result.contract || !result.lead)
            continue;
        // the tricks after each lead depend on the strain and the declarer alone
        const bool known
            = std::any_of(contracts.begin(), contracts.end(), [&](const deal::Contract &contract) {
                  return contract.strain == result.contract->strain
                      && contract.declarer == result.contract->declarer;
              });
        if (!known)
            contracts << *result.contract;
    }
    return contracts;
}

// Lengths are taken by suit index 0 to 3 in the hand's own suit order, and points come from
// highCardPoints. A missing hand gives no shape.
std::optional<HandShape> ShapeOf(const std::optional<deal::Hand> &hand)
{
    if (!hand)
        return std::nullopt;
    HandShape shape;
    shape.points = highCardPoints(*hand);
    for (std::size_t suit = 0; suit < 4; ++suit)
        shape.lengths[suit] = static_cast<int>(hand->suits[suit].size());
    return shape;
}

// Results that were never read are only counted, and counted() silently drops the other unusable
// ones. Contracts are grouped by equality, with every passed-out table sharing the empty contract.
// The flags are then decided from FactsOf.
SessionRow SummariseBoard(const SessionBoard &board, const BoardAnalysis &analysis)
{
    SessionRow row;
    for (const Seat seat : deal::Seats)
        row.hands[deal::IndexOf(seat)] = ShapeOf(board.deal.hand(seat));
    if (analysis.doubleDummy)
        row.par = analysis.doubleDummy->par;
    row.optimumScoreNorthSouth = board.optimumScoreNorthSouth;

    for (const SessionResult &result : board.results) {
        if (!result.isRead()) {
            ++row.unreadResults;
            continue;
        }
        if (!counted(result))
            continue;
        // A passed-out board is grouped as no contract even if a contract was also read, so it
        // never counts as a slam.
        const std::optional<deal::Contract> contract = result.passedOut ? std::nullopt : result.contract;
        auto played = std::find_if(row.contracts.begin(), row.contracts.end(),
            [&](const PlayedContract &known) { return known.contract == contract; });
        if (played == row.contracts.end())
            row.contracts.append({ contract, 1 });
        else
            ++played->tables;
        if (contract && contract->level >= 6)
            ++row.slamTables;
        if (result.scoreNorthSouth) {
            // value_or seeds both bounds with the first score, so they are set together and
            // highest is present whenever lowest is.
            row.lowestNorthSouth
                = std::min(row.lowestNorthSouth.value_or(*result.scoreNorthSouth), *result.scoreNorthSouth);
            row.highestNorthSouth
                = std::max(row.highestNorthSouth.value_or(*result.scoreNorthSouth), *result.scoreNorthSouth);
        }
    }
    // The stable sort puts the most-played contracts first and keeps first-seen order among equal
    // counts.
    std::stable_sort(row.contracts.begin(), row.contracts.end(),
        [](const PlayedContract &a, const PlayedContract &b) { return a.tables > b.tables; });

    const BoardFacts facts = FactsOf(board, analysis);
    // Without a double-dummy table the par score is 0, so the ParMissed test below cannot pass.
    const int parScore = analysis.doubleDummy ? analysis.doubleDummy->par.score : 0;
    for (const BoardFlag flag : BoardFlags) {
        bool set = false;
        switch (flag) {
        case BoardFlag::Slam:
            // This is set when a slam level exists and at most half the tables reached it. With 10
            // tables, 5 slams gives 10 <= 10 and sets it, while 6 slams gives 12 > 10 and does
            // not.
            set = facts.slamLevel > 0 && 2 * facts.slamTables <= facts.tables;
            break;
        case BoardFlag::ParMissed:
            // At least three quarters of the tables must be well below par. With 8 tables, 6 below
            // gives 24 >= 24 and sets the flag.
            set = facts.parSide && std::abs(parScore) >= 300 && facts.tables > 0
                && 4 * facts.wellBelowPar >= 3 * facts.tables;
            break;
        case BoardFlag::Swing:
            set = facts.impSwing || (facts.lowest && facts.middleSpread >= facts.swingPoints);
            break;
        case BoardFlag::Lead:
            set = !facts.leads.isEmpty();
            break;
        case BoardFlag::Tricks:
            // Contracts that failed but could make, plus those that made but could fail, must
            // reach a third of the tables. With 9 tables, 3 such results gives 9 >= 9. The max
            // with 1 keeps a board with no tables from being flagged.
            set = 3
                    * std::accumulate(facts.contracts.begin(), facts.contracts.end(), 0,
                        [](int sum, const ContractAtTables &at) {
                            return sum + at.failedThatMakes + at.madeThatFails;
                        })
                >= std::max(facts.tables, 1);
            break;
        case BoardFlag::Shape:
            set = facts.rareShape.has_value();
            break;
        case BoardFlag::Strength:
            set = facts.strongest.has_value();
            break;
        }
        if (set)
            row.flags << flag;
    }
    return row;
}

// Counted results are grouped when contract, tricks and score all match. A passed-out result loses
// its contract and tricks, so every passed-out table with the same score falls into one group.
QList<DistinctResult> DistinctResults(const SessionBoard &board)
{
    QList<DistinctResult> results;
    for (const SessionResult &result : board.results) {
        if (!counted(result))
            continue;
        const DistinctResult one { result.passedOut ? std::nullopt : result.contract,
            result.passedOut ? std::nullopt : result.tricks, result.scoreNorthSouth, 1 };
        auto known = std::find_if(results.begin(), results.end(), [&](const DistinctResult &other) {
            return other.contract == one.contract && other.tricks == one.tricks
                && other.scoreNorthSouth == one.scoreNorthSouth;
        });
        if (known == results.end())
            results << one;
        else
            ++known->tables;
    }
    // the highest North-South score first, a result without a score last
    std::stable_sort(results.begin(), results.end(), [](const DistinctResult &a, const DistinctResult &b) {
        // A missing score sorts as INT_MIN, so it comes last. The stable sort keeps first-seen
        // order among equal scores.
        return a.scoreNorthSouth.value_or(INT_MIN) > b.scoreNorthSouth.value_or(INT_MIN);
    });
    return results;
}

// Each seat shows its letter, then the length and suit word of every suit of four or more or equal
// to the longest, then its points. For example, lengths 4-3-3-3 show only the four-card suit, and
// 4-4-3-2 shows both fours. An unknown hand shows "?".
QString HandsText(const SessionRow &row, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    QStringList hands;
    for (const Seat seat : deal::Seats) {
        const std::optional<HandShape> &hand = row.hands[deal::IndexOf(seat)];
        if (!hand) {
            hands << words.seatLetter(seat) + u" ?"_s;
            continue;
        }
        const int longest = *std::max_element(hand->lengths.begin(), hand->lengths.end());
        QString text = words.seatLetter(seat);
        for (const deal::Suit suit : deal::Suits) {
            const int length = hand->lengths[deal::IndexOf(suit)];
            if (length >= 4 || length == longest)
                text += u' ' + QString::number(length) + words.suit(suit);
        }
        hands << text + u' ' + QString::number(hand->points);
    }
    return hands.join(u" · "_s);
}

QString PlayedContractText(const std::optional<deal::Contract> &contract, deal::Language language)
{
    return withDeclarer(contract, deal::Words(language));
}

QString ContractsText(const SessionRow &row, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    QStringList contracts;
    for (const PlayedContract &played : row.contracts)
        contracts << withDeclarer(played.contract, words) + u" ×"_s + QString::number(played.tables);
    return contracts.join(u", "_s);
}

QString ParText(const SessionRow &row, deal::Language language)
{
    QString text = u"?"_s;
    if (row.par) {
        const QString line = ParLine(*row.par, language);
        // The label and the two characters that follow it are cut from the start of ParLine's
        // text, so this relies on ParLine starting that way.
        text = line.sliced(deal::Words(language).parLabel.size() + 2);
    }
    // The board's own optimum score is appended only when there is no computed par or the two
    // differ.
    if (row.optimumScoreNorthSouth && (!row.par || row.parDiffers()))
        text += u" ≠ "_s + SignedNumber(*row.optimumScoreNorthSouth);
    return text;
}

QString SpreadText(const SessionRow &row)
{
    // With no score there is nothing to show. Equal bounds show one number, and otherwise the
    // range from lowest to highest.
    if (!row.lowestNorthSouth)
        return {};
    if (*row.lowestNorthSouth == *row.highestNorthSouth)
        return SignedNumber(*row.lowestNorthSouth);
    return SignedNumber(*row.lowestNorthSouth) + u" .. "_s + SignedNumber(*row.highestNorthSouth);
}

// Each column's width is its widest cell. The contract column is left-justified and the others are
// right-aligned, two spaces apart. The lines sit between pre tags, with a board line only when the
// number is known and a par line last.
QStringList ResultsBlock(
    const SessionBoard &board, const std::optional<ParResult> &par, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    const QList<DistinctResult> results = DistinctResults(board);
    QList<std::array<QString, 4>> cells;
    std::array<qsizetype, 4> widths {};
    for (const DistinctResult &result : results) {
        const std::array<QString, 4> row { withDeclarer(result.contract, words),
            result.tricks ? QString::number(*result.tricks) : QString(),
            result.scoreNorthSouth ? SignedNumber(*result.scoreNorthSouth) : u"?"_s,
            u"×"_s + QString::number(result.tables) };
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
        cells << row;
    }
    QStringList lines { u"<pre>"_s };
    if (board.number())
        lines << u' ' + words.boardLabel + u' ' + QString::number(*board.number());
    for (const std::array<QString, 4> &row : cells) {
        QString line = u' ' + row[0].leftJustified(widths[0]);
        for (std::size_t i = 1; i < row.size(); ++i)
            line += u"  "_s + tabletext::RightAligned(row[i], widths[i]);
        lines << line;
    }
    if (par)
        lines << u' ' + ParLine(*par, language);
    lines << u"</pre>"_s;
    return lines;
}

std::optional<qsizetype> BoardOfDeal(const formats::Session &session, const deal::Deal &dealt)
{
    // Every seat must have a hand on both sides with equal suits, so a deal missing any hand
    // matches no board.
    const auto sameHands = [&dealt](const deal::Deal &other) {
        return std::all_of(deal::Seats.begin(), deal::Seats.end(), [&](Seat seat) {
            const std::optional<deal::Hand> &mine = dealt.hand(seat);
            const std::optional<deal::Hand> &theirs = other.hand(seat);
            return mine && theirs && mine->suits == theirs->suits;
        });
    };
    for (qsizetype place = 0; place < session.boards.size(); ++place) {
        const SessionBoard &board = session.boards[place];
        // Board numbers rule out a board only when both are known. Otherwise the first board with
        // the same hands is taken.
        if (dealt.board && board.number() && *dealt.board != *board.number())
            continue;
        if (sameHands(board.deal))
            return place;
    }
    return std::nullopt;
}

QString DoubleDummyCache::keyOf(const deal::Deal &deal)
{
    // par depends on the vulnerability, and the table on the hands alone
    const int vulnerable = static_cast<int>(deal.vulnerable.value_or(deal::Vulnerability::None));
    return formats::PbnDealString(deal) + u'/' + QString::number(vulnerable);
}

const DoubleDummy *DoubleDummyCache::find(const deal::Deal &deal) const
{
    return find(keyOf(deal));
}

// The pointer refers to the entry stored in m_tables, so it should not be kept across a later
// insert.
const DoubleDummy *DoubleDummyCache::find(const QString &key) const
{
    const auto found = m_tables.constFind(key);
    return found == m_tables.cend() ? nullptr : &*found;
}

// An insert with an existing key replaces that entry's table.
void DoubleDummyCache::insert(const deal::Deal &deal, const DoubleDummy &result)
{
    m_tables.insert(keyOf(deal), result);
}

} // namespace vedholt::analysis
