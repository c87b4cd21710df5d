// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a session's list shows of a board: the hands in short, par against the file's optimum score,
// the contracts played, the spread of the scores and the flags that mark a board worth a column; and
// the results block the article takes. All from the board as read (formats/session.h) and what the
// solver answered for it, which may still be missing while the tables are calculated.

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "deal/vocabulary.h"
#include "formats/session.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::analysis {

// What marks a board worth a look, each set where it would make the writer look (FactsOf counts what
// they read):
// - Slam: a slam makes double dummy for the side that owns par, and at most half the tables bid it;
// - ParMissed: par is a game or more (300 points), and three quarters of the tables ended below it by 5
//   IMPs or more (170 points) for the side that owns it;
// - Swing: the North-South scores of the middle tables (a quarter left off at either end) spread by a
//   game or more (the game bonus, 300, or 500 when both sides are vulnerable), or a quarter of the
//   tables with IMPs in the file (one at least) have what such a spread brings (7, or 11);
// - Lead: a table's lead gave the contract away double dummy (the contract made there, fails double
//   dummy and makes after that lead), or alone beat it (it went down, and no lead of another suit
//   beats it);
// - Tricks: at a third of the tables or more a contract went down where double dummy makes it, or
//   made where double dummy beats it: the play changed the result, not an overtrick;
// - Shape: a hand of 8 cards in a suit, 7-5, 6-6, or 7 cards and a void;
// - Strength: a hand of 20 high-card points or more.
enum class BoardFlag { Slam, ParMissed, Swing, Lead, Tricks, Shape, Strength };
inline constexpr std::array<BoardFlag, 7> BoardFlags { BoardFlag::Slam, BoardFlag::ParMissed,
    BoardFlag::Swing, BoardFlag::Lead, BoardFlag::Tricks, BoardFlag::Shape, BoardFlag::Strength };

// The flag's code as "--flags" and the JSON name it: "slam", "par-missed", "swing", "lead", "tricks",
// "shape", "strength"; and the flag of a code, nothing for any other text.
QString FlagCode(BoardFlag flag);
std::optional<BoardFlag> FlagOfCode(QStringView code);

// What the solver answered for a board: its table and par, and the tricks after each lead against
// the contracts that a table played with a lead the file gives (one LeadResult a contract). Either
// may be missing while the calculation runs or when it failed.
struct BoardAnalysis
{
    std::optional<DoubleDummy> doubleDummy;
    QList<LeadResult> leads;
};

// Whether the summaries count a result: read, played or passed out, not an artificial score.
bool CountedResult(const formats::SessionResult &result);

// The IMPs a difference of points is worth, by the international match point scale.
int ImpsOf(int points);

// The contracts of the board whose leads the Lead flag needs: one a contract (level, strain,
// doubling and declarer) that a table played with a lead the file gives, in the file's order.
QList<deal::Contract> ContractsWithLeads(const formats::SessionBoard &board);

// One hand in short: its high-card points, its suits' lengths (by deal::Suit) and its longest suits,
// from the highest; nothing for a hand the file leaves unknown.
struct HandShape
{
    int points = 0;
    std::array<int, 4> lengths {}; // by deal::Suit
};
std::optional<HandShape> ShapeOf(const std::optional<deal::Hand> &hand);

// A contract played and at how many tables; a board passed out is a contract of none.
struct PlayedContract
{
    std::optional<deal::Contract> contract;
    int tables = 0;

    friend bool operator==(const PlayedContract &, const PlayedContract &) = default;
};

// A distinct result: the contract, its tricks and North-South's score, and at how many tables.
struct DistinctResult
{
    std::optional<deal::Contract> contract; // none: passed out
    std::optional<int> tricks;
    std::optional<int> scoreNorthSouth;
    int tables = 0;

    friend bool operator==(const DistinctResult &, const DistinctResult &) = default;
};

// The row of the list.
struct SessionRow
{
    std::array<std::optional<HandShape>, 4> hands; // by deal::Seat
    std::optional<ParResult> par; // from our solver, once answered
    std::optional<int> optimumScoreNorthSouth; // the file's
    // The contracts played, the most often first, then in the order the file first gives them.
    QList<PlayedContract> contracts;
    // The lowest and the highest North-South score of the tables that have one.
    std::optional<int> lowestNorthSouth, highestNorthSouth;
    int slamTables = 0; // tables that bid a small or grand slam
    QList<BoardFlag> flags; // in the order of BoardFlags
    int unreadResults = 0; // rows with a reason

    bool has(BoardFlag flag) const { return flags.contains(flag); }
    // Whether par and the file's optimum score are both known and differ.
    bool parDiffers() const { return par && optimumScoreNorthSouth && par->score != *optimumScoreNorthSouth; }
};
SessionRow SummariseBoard(const formats::SessionBoard &board, const BoardAnalysis &analysis);

// The results that differ, in the order of their North-South score, the highest first.
QList<DistinctResult> DistinctResults(const formats::SessionBoard &board);

// The row's texts, in the language's words:
// - the hands: "N 5♠ 4♥ 12 · Ø 6♦ 8 · ..." (each hand's longest suits of four or more, else its
//   longest, and its points; "?" for an unknown hand);
QString HandsText(const SessionRow &row, deal::Language language = deal::Language::Danish);
// - a contract as our diagrams write it, with declarer: "4♥N", "3UTS", "5♦DØ"; the board passed out
//   is the language's pass ("pas");
QString PlayedContractText(
    const std::optional<deal::Contract> &contract, deal::Language language = deal::Language::Danish);
// - the contracts played: "4♥N ×5, 3UTS ×2, 5♦DØ ×1";
QString ContractsText(const SessionRow &row, deal::Language language = deal::Language::Danish);
// - par: the par line's contracts and score ("4♥ N, +420"), and where the file's optimum score
//   differs, that too: "4♥ N, +420 ≠ fil +450"; "?" before the solver has answered;
QString ParText(const SessionRow &row, deal::Language language = deal::Language::Danish);
// - the spread of North-South's scores: "-100 .. +620", one score alone, empty without one.
QString SpreadText(const SessionRow &row);

// The results block for the article: "<pre>", the board's number ("Spil 17"), one line per distinct result
// (contract with declarer, tricks, North-South's score, "×" and how many tables), the par line when known,
// and "</pre>"; every line between the markers indented by one blank so that the article's own commands leave
// it as it is.
QStringList ResultsBlock(const formats::SessionBoard &board, const std::optional<ParResult> &par,
    deal::Language language = deal::Language::Danish);

// The board of the session that a deal is: the same four hands and, where both say, the same number;
// nothing when none is, so that the results of one board are never put under another deal.
std::optional<qsizetype> BoardOfDeal(const formats::Session &session, const deal::Deal &dealt);

// The tables of a session calculated once: keyed by the deal's hands, so a board played in two
// rooms, or listed again, is calculated once.
class DoubleDummyCache
{
public:
    static QString keyOf(const deal::Deal &deal);
    const DoubleDummy *find(const deal::Deal &deal) const;
    // by the key keyOf gave, for a caller that keeps the keys of its deals
    const DoubleDummy *find(const QString &key) const;
    void insert(const deal::Deal &deal, const DoubleDummy &result);
    qsizetype size() const { return m_tables.size(); }

private:
    QHash<QString, DoubleDummy> m_tables;
};

} // namespace vedholt::analysis
