// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/evening.h"

#include "analysis/session.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

using deal::Seat;
using formats::SessionBoard;
using formats::SessionResult;

namespace {

// Translation context for every text this file looks up. It must equal the context named in each
// QT_TRANSLATE_NOOP below, or the catalogue lookups in translated() miss and the Danish source
// text is shown.
constexpr const char *Context = "vedholt::analysis::Interest";

// Looks the text up in the catalogue installed for the current language; when there is no entry,
// Qt returns the source text unchanged.
QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// Side of a seat as 0 or 1, compared with BoardFacts::parSide, where 0 is North-South. This relies
// on deal::IndexOf alternating between the two pairs.
int sideOf(Seat seat)
{
    return deal::IndexOf(seat) % 2;
}

// The tricks a game needs in the strain: 3UT, 4♥ or 4♠, 5♣ or 5♦.
int gameLevel(deal::Strain strain)
{
    // Returns the game level, not a trick count; callers add 6 to get tricks, so hearts gives 4
    // and a game needs 10 tricks.
    if (strain == deal::Strain::NoTrump)
        return 3;
    return strain == deal::Strain::Spades || strain == deal::Strain::Hearts ? 4 : 5;
}

// Ignores doubling, so 4♠ doubled and 4♠ undoubled by the same declarer count as one contract in
// BoardFacts.
bool sameContract(const deal::Contract &a, const deal::Contract &b)
{
    return a.level == b.level && a.strain == b.strain && a.declarer == b.declarer;
}

// Clears the doubling on a copy, so that entries in facts.contracts and facts.leads are stored
// without it.
deal::Contract undoubled(deal::Contract contract)
{
    contract.doubled = 0;
    return contract;
}

// Matches on strain and declarer only, as leadKey does, because a lead analysis serves every
// level. Returns the first match, or nullptr when no analysis was made for that contract.
const LeadResult *leadsAgainst(const QList<LeadResult> &leads, const deal::Contract &contract)
{
    for (const LeadResult &result : leads) {
        if (result.contract.strain == contract.strain && result.contract.declarer == contract.declarer)
            return &result;
    }
    return nullptr;
}

// Whether the table's lead changed its result against double dummy: it gave the contract away (the
// contract fails double dummy, made at the table, and makes after the lead), or alone beat it (it
// went down at the table, and no lead of another suit beats it). Against a contract that makes
// double dummy every lead lets it make, so neither can happen there.
std::optional<bool> decisiveLead(
    const SessionResult &result, const TrickTable &table, const QList<LeadResult> &leads)
{
    // Returns true for a lead that gave the contract away, false for one that alone beat it, and
    // nullopt for no verdict. All three of contract, lead card and tricks are needed.
    if (!result.contract || !result.lead || !result.tricks)
        return std::nullopt;
    const deal::Contract &contract = *result.contract;
    const int target = contract.target();
    // If declarer makes double dummy, no lead can be decisive, and the leads were only analysed
    // for failing contracts anyway.
    if (table.at(contract.declarer, contract.strain) >= target)
        return std::nullopt;
    const LeadResult *against = leadsAgainst(leads, contract);
    if (!against)
        return std::nullopt;
    // Finds the card actually led among the analysed leads; a lead missing from the analysis gives
    // no verdict.
    const auto led = std::find_if(against->leads.begin(), against->leads.end(),
        [&](const LeadTricks &lead) { return lead.card == *result.lead; });
    if (led == against->leads.end())
        return std::nullopt;
    // The played lead lets the contract make. It counts as giving it away only if the table did
    // make it. Example: 4♠ has target 10, double dummy gives 9, after this lead 10, table took 10,
    // so true.
    if (led->tricks >= target)
        return *result.tricks >= target ? std::optional<bool>(true) : std::nullopt;
    // Leads in the played card's suit are skipped. Every lead of another suit must let the
    // contract make for the beating to count as the played lead's alone.
    const bool alone = std::all_of(against->leads.begin(), against->leads.end(),
        [&](const LeadTricks &lead) { return lead.card.suit == result.lead->suit || lead.tricks >= target; });
    return alone && *result.tricks < target ? std::optional<bool>(false) : std::nullopt;
}

// A shape a reader stops at: a suit of eight, two long suits of 7-5 or 6-6, or seven cards and a void.
bool rare(const HandShape &hand)
{
    // Lengths are sorted longest first. Example 7-5-1-0: 7+5=12 qualifies; 7-3-3-0 qualifies as
    // seven with a void.
    std::array<int, 4> lengths = hand.lengths;
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return lengths[0] >= 8 || lengths[0] + lengths[1] >= 12 || (lengths[0] >= 7 && lengths[3] == 0);
}

// Locale used to format numbers in the reasons, such as the spread with the language's digit
// grouping. It falls back to the C locale for a value outside the listed languages.
QLocale localeOf(deal::Language language)
{
    switch (language) {
    case deal::Language::Danish:
        return QLocale(QLocale::Danish, QLocale::Denmark);
    case deal::Language::Swedish:
        return QLocale(QLocale::Swedish, QLocale::Sweden);
    case deal::Language::Norwegian:
        return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    case deal::Language::English:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case deal::Language::German:
        return QLocale(QLocale::German, QLocale::Germany);
    case deal::Language::French:
        return QLocale(QLocale::French, QLocale::France);
    case deal::Language::Spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    }
    return QLocale::c();
}

// With a single table the phrase carries no numbers; otherwise %1 is replaced by `some` and %2 by
// `all`, e.g. "ved 3 af 8 borde".
QString tablesText(int some, int all)
{
    return all == 1 ? translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "ved det ene bord"))
                    : translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "ved %1 af %2 borde"))
                          .arg(some)
                          .arg(all);
}

} // namespace

// Collects, in one pass over the results, the counts that the flags and InterestOf read. Fields
// that need double dummy stay at their defaults without a table.
BoardFacts FactsOf(const SessionBoard &board, const BoardAnalysis &analysis)
{
    BoardFacts facts;
    const deal::Vulnerability vulnerability = board.vulnerability();
    // Only Both gives 500; one side vulnerable still gives 300.
    facts.swingPoints = vulnerability == deal::Vulnerability::Both ? 500 : 300;
    // The IMPs such a swing is worth, used as the threshold for a table's own IMP result.
    const int swingImps = ImpsOf(facts.swingPoints);
    QList<int> scores;
    int withImps = 0;
    int swingTables = 0;
    // IMPs are counted over every result that has them, while scores come only from results
    // CountedResult accepts.
    for (const SessionResult &result : board.results) {
        if (result.impsNorthSouth) {
            ++withImps;
            swingTables += std::abs(*result.impsNorthSouth) >= swingImps ? 1 : 0;
        }
        if (CountedResult(result) && result.scoreNorthSouth)
            scores << *result.scoreNorthSouth;
    }
    // At least a quarter of the tables with IMPs must reach the threshold. Example: 8 with IMPs
    // and 2 at or past it gives 4·2 ≥ 8, true.
    facts.impSwing = swingTables > 0 && 4 * swingTables >= withImps;
    facts.tables = static_cast<int>(scores.size());
    std::sort(scores.begin(), scores.end());
    if (!scores.isEmpty()) {
        facts.lowest = scores.front();
        facts.highest = scores.back();
        // cut is a quarter rounded down. With 9 scores, cut is 2 and the spread is
        // scores[6]−scores[2]; with fewer than 4 scores, cut is 0 and the full spread is used.
        const qsizetype cut = scores.size() / 4;
        facts.middleSpread = scores[scores.size() - 1 - cut] - scores[cut];
    }

    // The first seat with a rare shape wins. For strength a tie keeps the earlier seat, because
    // later seats must have strictly more points.
    for (const Seat seat : deal::Seats) {
        const std::optional<HandShape> hand = ShapeOf(board.deal.hand(seat));
        if (!hand)
            continue;
        if (!facts.rareShape && rare(*hand))
            facts.rareShape = seat;
        if (hand->points >= 20 && hand->points > facts.strongestPoints) {
            facts.strongest = seat;
            facts.strongestPoints = hand->points;
        }
    }

    // Without a table, par, slam, game and contract facts stay unset or zero.
    if (!analysis.doubleDummy)
        return facts;
    const TrickTable &table = analysis.doubleDummy->table;
    const ParResult &par = analysis.doubleDummy->par;
    // A par of 0 leaves parSide unset. Slam, game and below-par counting are then skipped.
    if (par.score != 0) {
        // A positive score is North-South's, so that side owns par.
        const int side = par.score > 0 ? 0 : 1;
        facts.parSide = side;
        int best = 0;
        std::optional<deal::Strain> bestGame;
        for (const Seat seat : deal::Seats) {
            if (sideOf(seat) != side)
                continue;
            for (const deal::Strain strain : deal::Strains) {
                const int tricks = table.at(seat, strain);
                best = std::max(best, tricks);
                // Makes game when the tricks reach level plus 6, e.g. 10 in hearts. The strain
                // kept is the last one found, which only matters for has_value.
                if (tricks >= gameLevel(strain) + 6)
                    bestGame = strain;
            }
        }
        // best is the most tricks by either hand of the par side in any strain. 12 gives a small
        // slam, 13 a grand.
        facts.slamLevel = best >= 13 ? 7 : best >= 12 ? 6 : 0;
        // Game is flagged only when no slam makes, so one board does not get both reasons.
        facts.gameMakes = facts.slamLevel == 0 && bestGame.has_value();
    }

    for (const SessionResult &result : board.results) {
        if (!CountedResult(result))
            continue;
        // Slam tables count par-side contracts at or above the slam level in any strain. Game
        // tables count contracts at or above their own strain's game level, slams included.
        if (facts.parSide && result.contract && sideOf(result.contract->declarer) == *facts.parSide) {
            if (facts.slamLevel > 0 && result.contract->level >= facts.slamLevel)
                ++facts.slamTables;
            if (result.contract->level >= gameLevel(result.contract->strain))
                ++facts.gameTables;
        }
        // Below par is judged for the side that owns it: a North-South score under par when
        // North-South owns it, or over par when East-West does. 170 points or more also counts as
        // well below par.
        if (facts.parSide && result.scoreNorthSouth
            && (*facts.parSide == 0 ? *result.scoreNorthSouth < par.score
                                    : *result.scoreNorthSouth > par.score)) {
            ++facts.belowPar;
            facts.wellBelowPar += std::abs(par.score - *result.scoreNorthSouth) >= 170 ? 1 : 0;
        }
        // The contract statistics and lead verdicts need both the contract and the tricks taken.
        if (!result.contract || !result.tricks)
            continue;
        const deal::Contract contract = undoubled(*result.contract);
        auto known = std::find_if(facts.contracts.begin(), facts.contracts.end(),
            [&](const ContractAtTables &at) { return sameContract(at.contract, contract); });
        if (known == facts.contracts.end()) {
            // A new entry reads its double-dummy tricks from the table once; the counters start at
            // zero and tables is raised just below.
            facts.contracts.append({ contract, 0, table.at(contract.declarer, contract.strain), 0, 0, 0 });
            known = facts.contracts.end() - 1;
        }
        ++known->tables;
        const int target = contract.target();
        // Example: 4♠ has target 10. Double dummy gives 10 and the table took 9, so it failed
        // where it makes, and one down.
        if (known->tricksDoubleDummy >= target && *result.tricks < target) {
            ++known->failedThatMakes;
            known->oneDown += *result.tricks == target - 1 ? 1 : 0;
        } else if (known->tricksDoubleDummy < target && *result.tricks >= target) {
            ++known->madeThatFails;
        }
        // Verdicts are grouped by card, contract and kind, so the same lead at several tables
        // raises one entry's count.
        if (const std::optional<bool> gaveAway = decisiveLead(result, table, analysis.leads)) {
            auto lead = std::find_if(facts.leads.begin(), facts.leads.end(), [&](const DecisiveLead &other) {
                return other.card == *result.lead && sameContract(other.contract, contract)
                    && other.gaveAway == *gaveAway;
            });
            if (lead == facts.leads.end())
                facts.leads.append({ *result.lead, contract, *gaveAway, 1 });
            else
                ++lead->tables;
        }
    }
    return facts;
}

// Builds weighted reasons from FactsOf, keeps only those with positive weight, and sums them into
// the score.
BoardInterest InterestOf(const SessionBoard &board, const BoardAnalysis &analysis, deal::Language language)
{
    const BoardFacts facts = FactsOf(board, analysis);
    const deal::Vocabulary &words = deal::Words(language);
    QList<std::pair<double, QString>> parts;
    const auto add = [&parts](double weight, QString reason) {
        if (weight > 0)
            parts.append({ weight, std::move(reason) });
    };
    // Gives 0 when there are no tables, avoiding a division by zero.
    const auto share = [](int some, int all) { return all > 0 ? double(some) / all : 0.0; };

    // Uses the full spread from lowest to highest, not middleSpread, and needs two different
    // scores.
    if (facts.lowest && *facts.highest > *facts.lowest) {
        const int spread = *facts.highest - *facts.lowest;
        add(Weights.perImpOfSpread * ImpsOf(spread),
            translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "sving på %1"))
                .arg(localeOf(language).toString(spread)));
    }
    if (facts.slamLevel > 0) {
        // Only the "meldt %1" texts have a placeholder, so arg is applied just when some table bid
        // the slam.
        const char *text = facts.slamTables == 0
            ? (facts.slamLevel == 7
                    ? QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "storslem står, ingen meldte den")
                    : QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "lilleslem står, ingen meldte den"))
            : (facts.slamLevel == 7
                    ? QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "storslem står, meldt %1")
                    : QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "lilleslem står, meldt %1"));
        QString reason = translated(text);
        if (facts.slamTables > 0)
            reason = reason.arg(tablesText(facts.slamTables, facts.tables));
        // Example: 10 tables with 2 in slam gives 40·0.8 = 32. With no counted table, half the
        // weight is used (20).
        add(Weights.slamMissed * (facts.tables > 0 ? 1.0 - share(facts.slamTables, facts.tables) : 0.5),
            reason);
    } else if (facts.gameMakes && 2 * facts.gameTables < facts.tables) {
        const QString reason = facts.gameTables == 0
            ? translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "udgang står, ingen meldte den"))
            : translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "udgang står, meldt %1"))
                  .arg(tablesText(facts.gameTables, facts.tables));
        add(Weights.gameMissed * (1.0 - share(facts.gameTables, facts.tables)), reason);
    }
    // More than half the counted tables must be below par.
    if (facts.parSide && 2 * facts.belowPar > facts.tables && analysis.doubleDummy) {
        // Drops the par label and the ": " after it from the par line, leaving the contracts and
        // the score.
        const QString par = ParLine(analysis.doubleDummy->par, language).sliced(words.parLabel.size() + 2);
        add(Weights.parMissed * share(facts.belowPar, facts.tables),
            translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "%1 nåede ikke par (%2) %3"))
                .arg(words.pair(*facts.parSide == 0 ? Seat::North : Seat::East), par,
                    tablesText(facts.belowPar, facts.tables)));
    }
    for (const ContractAtTables &at : facts.contracts) {
        // the declarer is named where the same contract was played from both hands of a side
        const bool fromBothHands = std::count_if(facts.contracts.cbegin(), facts.contracts.cend(),
                                       [&at](const ContractAtTables &other) {
                                           return other.contract.level == at.contract.level
                                               && other.contract.strain == at.contract.strain;
                                       })
            > 1;
        const QString bid = words.bid(at.contract.level, at.contract.strain)
            + (fromBothHands ? words.seatLetter(at.contract.declarer) : QString());
        if (at.failedThatMakes > 0) {
            // The "en ned" wording is used only when every failing table was exactly one down.
            const char *text = at.oneDown == at.failedThatMakes
                ? QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "%1 gik en ned %2, dobbelt dummy står den")
                : QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "%1 gik ned %2, dobbelt dummy står den");
            // The weight uses the share of all counted tables on the board; the text names only
            // the tables that played this contract.
            add(Weights.playAgainstDoubleDummy * share(at.failedThatMakes, facts.tables),
                translated(text).arg(bid, tablesText(at.failedThatMakes, at.tables)));
        }
        if (at.madeThatFails > 0) {
            add(Weights.playAgainstDoubleDummy * share(at.madeThatFails, facts.tables),
                translated(QT_TRANSLATE_NOOP(
                               "vedholt::analysis::Interest", "%1 vandt %2, dobbelt dummy går den ned"))
                    .arg(bid, tablesText(at.madeThatFails, at.tables)));
        }
    }
    for (const DecisiveLead &lead : facts.leads) {
        const QString card = words.card(lead.card);
        const QString tables = lead.tables == 1
            ? translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "ved ét bord"))
            : translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "ved %1 borde")).arg(lead.tables);
        const char *text = lead.gaveAway
            ? QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "udspillet %1 gav %2 væk %3")
            : QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "udspillet %1 alene bankede %2 %3");
        // Not scaled by a share: 3 tables give 12+3·2 = 18.
        add(Weights.decisiveLead + 3 * (lead.tables - 1),
            translated(text).arg(card, words.bid(lead.contract.level, lead.contract.strain), tables));
    }
    if (facts.rareShape) {
        // ShapeOf succeeded for this seat in FactsOf, which is how rareShape was set.
        const std::optional<HandShape> hand = ShapeOf(board.deal.hand(*facts.rareShape));
        // Shown longest first, e.g. 7-5-1-0, not in suit order.
        std::array<int, 4> lengths = hand->lengths;
        std::sort(lengths.begin(), lengths.end(), std::greater<>());
        add(Weights.rareShape,
            translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "%1 har %2-%3-%4-%5"))
                .arg(words.seatName(*facts.rareShape))
                .arg(lengths[0])
                .arg(lengths[1])
                .arg(lengths[2])
                .arg(lengths[3]));
    }
    if (facts.strongest) {
        // Example: 23 points gives 5+3 = 8.
        add(Weights.strongHand + (facts.strongestPoints - 20),
            translated(QT_TRANSLATE_NOOP("vedholt::analysis::Interest", "%1 har %2 %3"))
                .arg(words.seatName(*facts.strongest))
                .arg(facts.strongestPoints)
                .arg(words.pointsLabel));
    }

    // The stable sort keeps reasons of equal weight in the order they were added.
    std::stable_sort(
        parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    BoardInterest interest;
    double score = 0;
    for (const auto &[weight, reason] : parts) {
        score += weight;
        interest.reasons << reason;
    }
    // The score is the sum of the kept weights, rounded to the nearest integer.
    interest.score = static_cast<int>(std::lround(score));
    return interest;
}

// Board places 0..n−1 sorted by score, highest first. The stable sort keeps equal scores in file
// order.
QList<qsizetype> RankedBoards(const QList<BoardInterest> &interests)
{
    QList<qsizetype> places(interests.size());
    std::iota(places.begin(), places.end(), 0);
    std::stable_sort(places.begin(), places.end(),
        [&](qsizetype a, qsizetype b) { return interests[a].score > interests[b].score; });
    return places;
}

// stop() empties the queues but keeps m_tables and m_leads, so answers from an earlier session are
// reused.
void EveningWork::open(const formats::Session &session)
{
    stop();
    m_boards.clear();
    m_boardsOfDeal.clear();
    m_boards.reserve(session.boards.size());
    m_wanted = 0;
    m_done = 0;
    m_failed = 0;
    QSet<QString> queued;
    for (qsizetype place = 0; place < session.boards.size(); ++place) {
        const SessionBoard &listed = session.boards[place];
        Board board;
        // A board with a reason keeps no deal and an empty key. It is still appended, so places
        // match session.boards.
        if (listed.reason.isEmpty()) {
            deal::Deal dealt;
            dealt.hands = listed.deal.hands;
            dealt.board = listed.deal.board;
            dealt.dealer = listed.dealer();
            dealt.vulnerable = listed.vulnerability();
            // CompleteDeal gives no deal for an incomplete hand; its reason is dropped here.
            board.deal = CompleteDeal(std::move(dealt)).deal;
        }
        if (board.deal) {
            // Boards with the same deal share a key, and m_boardsOfDeal lists every place that has
            // it.
            board.key = DoubleDummyCache::keyOf(*board.deal);
            board.withLeads = ContractsWithLeads(listed);
            m_boardsOfDeal[board.key] << place;
            // `queued` stops a deal listed twice from being asked twice; a deal already answered
            // is not asked again.
            if (!m_tables.contains(board.key) && !queued.contains(board.key)) {
                queued.insert(board.key);
                m_pending << *board.deal;
            }
        }
        m_boards << std::move(board);
    }
    // Only deals not yet known count as wanted, so progress ignores cached tables.
    m_wanted = m_pending.size();
    // the tables known already want their leads at once
    for (auto deal = m_boardsOfDeal.cbegin(); deal != m_boardsOfDeal.cend(); ++deal) {
        // Cached tables never pass through tablesAnswered, so their leads must be queued here.
        if (m_tables.contains(deal.key()))
            queueLeadsOf(deal.key());
    }
}

// Resets the in-flight counts to zero. The max(0, …) in the answer methods keeps them from going
// negative when answers arrive after this.
void EveningWork::stop()
{
    m_pending.clear();
    m_leadQueue.clear();
    m_leadsQueued.clear();
    m_asked = 0;
    m_leadsAsked = 0;
}

// A board without a deal gets an empty analysis. Leads are looked up for each of its contracts
// whose analysis is already answered.
BoardAnalysis EveningWork::analysisOf(qsizetype board) const
{
    BoardAnalysis analysis;
    const Board &listed = m_boards[board];
    if (listed.key.isEmpty())
        return analysis;
    if (const auto table = m_tables.constFind(listed.key); table != m_tables.cend())
        analysis.doubleDummy = *table;
    for (const deal::Contract &contract : listed.withLeads) {
        if (const auto leads = m_leads.constFind(leadKey(listed.key, contract)); leads != m_leads.cend())
            analysis.leads << *leads;
    }
    return analysis;
}

// Returns a reference into m_boards, which stays valid only until the next open().
const std::optional<deal::Deal> &EveningWork::solverDeal(qsizetype board) const
{
    return m_boards[board].deal;
}

// Empty until the board has a deal and its table has been answered.
std::optional<ParResult> EveningWork::parOf(qsizetype board) const
{
    const auto table = m_tables.constFind(m_boards[board].key);
    return m_boards[board].key.isEmpty() || table == m_tables.cend() ? std::nullopt
                                                                     : std::optional<ParResult>(table->par);
}

// Takes requests from the front. m_asked counts them as in flight, so tablesLeft still includes
// them until answered or failed.
QList<deal::Deal> EveningWork::takeTables(qsizetype most)
{
    const qsizetype count = std::min(m_pending.size(), most);
    QList<deal::Deal> deals = m_pending.first(count);
    m_pending.remove(0, count);
    m_asked += count;
    return deals;
}

// Answers pair with deals by position. Deals past the end of `tables` count as failed.
QList<qsizetype> EveningWork::tablesAnswered(const QList<deal::Deal> &deals, const QList<DoubleDummy> &tables)
{
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < deals.size(); ++i) {
        m_asked = std::max<qsizetype>(0, m_asked - 1);
        ++m_done;
        if (i >= tables.size()) {
            ++m_failed;
            continue;
        }
        const QString key = DoubleDummyCache::keyOf(deals[i]);
        m_tables.insert(key, tables[i]);
        // A deal not in this session, such as a late answer after reopening, adds no board but is
        // still cached.
        changed << m_boardsOfDeal.value(key);
        queueLeadsOf(key);
    }
    return changed;
}

// Failed deals count as done, so progress completes, and they are not queued again.
void EveningWork::tablesFailed(const QList<deal::Deal> &deals)
{
    m_asked = std::max<qsizetype>(0, m_asked - deals.size());
    m_done += deals.size();
    m_failed += deals.size();
}

// The level is left out, so 3♠ and 4♠ by the same declarer share one lead analysis.
QString EveningWork::leadKey(const QString &dealKey, const deal::Contract &contract)
{
    // the tricks after each lead depend on the strain and the declarer, not the level
    return dealKey + u'/' + QString::number(static_cast<int>(contract.strain))
        + QString::number(static_cast<int>(contract.declarer));
}

// Queues lead analyses for every board of this deal and every contract it played with a known
// lead, once the table is known.
void EveningWork::queueLeadsOf(const QString &dealKey)
{
    const auto table = m_tables.constFind(dealKey);
    if (table == m_tables.cend())
        return;
    for (const qsizetype place : m_boardsOfDeal.value(dealKey)) {
        const Board &board = m_boards[place];
        for (const deal::Contract &contract : board.withLeads) {
            // a lead only matters against a contract that fails double dummy
            if (table->table.at(contract.declarer, contract.strain) >= contract.target())
                continue;
            const QString key = leadKey(dealKey, contract);
            // Keys stay in m_leadsQueued until stop(), so a lead asked once is not asked again in
            // this session, even after a failure.
            if (m_leads.contains(key) || m_leadsQueued.contains(key))
                continue;
            m_leadsQueued.insert(key);
            m_leadQueue.append({ *board.deal, contract });
        }
    }
}

// Hands out one request at a time and counts it as in flight for leadsLeft.
std::optional<LeadsRequest> EveningWork::takeLeads()
{
    if (m_leadQueue.isEmpty())
        return std::nullopt;
    ++m_leadsAsked;
    return m_leadQueue.takeFirst();
}

// The answer is stored under the key rebuilt from the request, and every board with that deal is
// reported as changed.
QList<qsizetype> EveningWork::leadsAnswered(const LeadsRequest &asked, const LeadResult &leads)
{
    m_leadsAsked = std::max<qsizetype>(0, m_leadsAsked - 1);
    const QString dealKey = DoubleDummyCache::keyOf(asked.deal);
    m_leads.insert(leadKey(dealKey, asked.contract), leads);
    return m_boardsOfDeal.value(dealKey);
}

// Only the in-flight count drops. The key stays queued, so the lead is not retried in this
// session.
void EveningWork::leadsFailed(const LeadsRequest &)
{
    // a lead that cannot be analysed leaves its board without the Lead flag; the others go on
    m_leadsAsked = std::max<qsizetype>(0, m_leadsAsked - 1);
}

} // namespace vedholt::analysis
