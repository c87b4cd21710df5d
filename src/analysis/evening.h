// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The evening's work, shared by the list's window and "vedholt-text session": what a board's tables
// and leads say against what was played (BoardFacts, from which the flags and the ranking are
// read), how much a reader would want to read about a board and why (InterestOf, its weights in
// InterestWeights), and the calculation of a session (EveningWork: the queue of the tables and the
// leads still to ask the solver for, and what it answered, kept by deal so that a deal listed twice,
// or opened again, is asked for once).

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/protocol.h"
#include "deal/vocabulary.h"
#include "formats/session.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace vedholt::analysis {

struct BoardAnalysis;

// How a contract fared at the tables that played it (level, strain and declarer; doubled or not),
// against the double-dummy count of its tricks.
struct ContractAtTables
{
    deal::Contract contract; // doubling left out
    int tables = 0; // with their tricks known
    int tricksDoubleDummy = 0;
    int failedThatMakes = 0; // tables that went down where double dummy makes it
    int oneDown = 0; // of those, one down
    int madeThatFails = 0; // tables that made it where double dummy beats it
};

// A lead that changed a table's result against double dummy: the card and the contract, and at how
// many tables. It gave the contract away (declarer made a contract that fails double dummy, and makes
// after this lead), or alone beat it (it went down, and no lead of another suit beats it).
struct DecisiveLead
{
    deal::Card card;
    deal::Contract contract; // doubling left out
    bool gaveAway = true;
    int tables = 0;
};

// What the file and the solver say of a board, counted once for its flags and its interest.
struct BoardFacts
{
    int tables = 0; // results counted (played or passed out, not artificial) that have a score
    // The North-South scores: the lowest and highest, and the spread of the middle tables (a quarter
    // of the tables left off at either end, so that one wild result does not make a swing).
    std::optional<int> lowest, highest;
    int middleSpread = 0;
    int swingPoints = 300; // a game's worth of points on the board's vulnerability
    // a quarter of the tables with IMPs in the file, and one at least, have as many as such a spread brings
    bool impSwing = false;

    // The side that owns par (0 North-South, 1 East-West), none for par 0 or before the table is known.
    std::optional<int> parSide;
    int slamLevel = 0; // 6 or 7: the slam the par side makes double dummy; 0 for none
    int slamTables = 0; // tables where that side bid such a slam
    bool gameMakes = false; // the par side makes a game double dummy (and no slam)
    int gameTables = 0; // tables where that side bid a game or more
    int belowPar = 0; // tables that ended below par for the side that owns it
    int wellBelowPar = 0; // of those, by 5 IMPs or more (170 points: a game missed, a part score lost)

    QList<ContractAtTables> contracts;
    QList<DecisiveLead> leads;

    std::optional<deal::Seat> rareShape; // a hand of 8 cards in a suit, 7-5, 6-6, or 7 with a void
    std::optional<deal::Seat> strongest; // a hand of 20 high-card points or more, the strongest
    int strongestPoints = 0;
};
BoardFacts FactsOf(const formats::SessionBoard &board, const BoardAnalysis &analysis);

// How much each thing a board has weighs in its interest; the interest is their sum, each scaled as
// its comment says. Change them here: nothing else holds a weight.
struct InterestWeights
{
    int perImpOfSpread = 2; // for each IMP the spread of North-South's scores, lowest to highest, is worth
    int slamMissed = 40; // a slam makes double dummy: times the share of tables that did not bid it
    int gameMissed = 15; // a game makes double dummy and fewer than half bid it: times the share that did not
    int parMissed = 10; // times the share of tables that ended below par for the side that owns it
    int playAgainstDoubleDummy
        = 25; // a contract made or beaten against double dummy: times the share of its tables
    int decisiveLead
        = 12; // a lead that gave a contract away or alone beat it, and 3 more a table past the first
    int rareShape = 8;
    int strongHand = 5; // a hand of 20 high-card points, and 1 more a point past 20
};
inline constexpr InterestWeights Weights {};

// A board's interest, higher is more worth reading, and the reasons in words of the language, the
// weightiest first ("storslem står, ingen meldte den", "sving på 1.100"). The words around the game's
// words are the catalogue's, which the caller installs for the language.
struct BoardInterest
{
    int score = 0;
    QStringList reasons;
};
BoardInterest InterestOf(const formats::SessionBoard &board, const BoardAnalysis &analysis,
    deal::Language language = deal::Language::Danish);

// The places of the boards, the highest interest first, boards of one interest in the file's order.
QList<qsizetype> RankedBoards(const QList<BoardInterest> &interests);

// The calculation of a session's boards: each distinct deal's table once, then, for a contract that
// fails double dummy and that a table played with a lead the file gives, the tricks after every lead,
// once a deal, strain and declarer. The answers are kept across sessions, so that a file opened again
// or a board played in two rooms is not asked for twice. The asker takes requests off the queues, and
// gives back the answers or the failures; each says which boards' analyses changed.
class EveningWork
{
public:
    // The session's boards, with their deals as the solver takes them (none for a board that cannot
    // be used); the queues begin anew.
    void open(const formats::Session &session);
    void stop();

    qsizetype boards() const { return m_boards.size(); }
    BoardAnalysis analysisOf(qsizetype board) const;
    const std::optional<deal::Deal> &solverDeal(qsizetype board) const;
    std::optional<ParResult> parOf(qsizetype board) const;

    // The next tables to ask for, at most `most`, off the queue.
    QList<deal::Deal> takeTables(qsizetype most);
    QList<qsizetype> tablesAnswered(const QList<deal::Deal> &deals, const QList<DoubleDummy> &tables);
    void tablesFailed(const QList<deal::Deal> &deals);
    // The next leads to ask for, once the tables that need them are known.
    std::optional<LeadsRequest> takeLeads();
    QList<qsizetype> leadsAnswered(const LeadsRequest &asked, const LeadResult &leads);
    void leadsFailed(const LeadsRequest &asked);

    // How far it has come: the distinct tables this session wants, those answered or failed, those
    // failed; the leads still queued or asked.
    qsizetype tablesWanted() const { return m_wanted; }
    qsizetype tablesDone() const { return m_done; }
    qsizetype tablesFailedCount() const { return m_failed; }
    qsizetype tablesLeft() const { return m_pending.size() + m_asked; }
    qsizetype leadsLeft() const { return m_leadQueue.size() + m_leadsAsked; }

private:
    struct Board
    {
        std::optional<deal::Deal> deal;
        QString key; // DoubleDummyCache::keyOf, empty for none
        QList<deal::Contract> withLeads; // ContractsWithLeads
    };
    static QString leadKey(const QString &dealKey, const deal::Contract &contract);
    void queueLeadsOf(const QString &dealKey);

    QList<Board> m_boards;
    QHash<QString, QList<qsizetype>> m_boardsOfDeal;
    QHash<QString, DoubleDummy> m_tables;
    QHash<QString, LeadResult> m_leads;
    QList<deal::Deal> m_pending;
    QList<LeadsRequest> m_leadQueue;
    QSet<QString> m_leadsQueued;
    qsizetype m_asked = 0;
    qsizetype m_leadsAsked = 0;
    qsizetype m_wanted = 0;
    qsizetype m_done = 0;
    qsizetype m_failed = 0;
};

} // namespace vedholt::analysis
