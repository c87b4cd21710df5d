// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/session.h"

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/dealcheck.h"
#include "deal/score.h"
#include "formats/gamefile.h"
#include "formats/lin.h"
#include "formats/pbn.h"
#include "formats/scoretable.h"
#include "text/articlefile.h"
#include "text/failure.h"
#include "text/fileaccess.h"
#include "text/strings.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using deal::Seat;
using deal::Vulnerability;

namespace {

// The vulnerability of each board of the 16-board cycle, board 1 first.
constexpr std::array<Vulnerability, 16> CycleVulnerability { Vulnerability::None, Vulnerability::NorthSouth,
    Vulnerability::EastWest, Vulnerability::Both, Vulnerability::NorthSouth, Vulnerability::EastWest,
    Vulnerability::Both, Vulnerability::None, Vulnerability::EastWest, Vulnerability::Both,
    Vulnerability::None, Vulnerability::NorthSouth, Vulnerability::Both, Vulnerability::None,
    Vulnerability::NorthSouth, Vulnerability::EastWest };

std::size_t cyclePlace(int board)
{
    return static_cast<std::size_t>(((board - 1) % 16 + 16) % 16);
}

// A reason of the deal's checks ("Nord har 12 kort") as the list shows a reason: a sentence.
QString sentence(const QString &reason)
{
    QString text = AsSentence(reason);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Boards of one number and one deal are one board, whichever seat the file's deal starts from.
QString boardKey(const deal::Deal &deal)
{
    QString key = deal.board ? QString::number(*deal.board) : u"?"_s;
    for (const Seat seat : deal::Seats)
        key += u'/' + deal::SuitLetterHand(deal.hand(seat));
    return key;
}

// Why a result that the row's cells gave cannot be counted; empty when it can. A score the file
// gives beside the tricks must be the one the laws give for them: one of the two is wrong otherwise,
// and nobody can say which.
QString resultReason(const SessionResult &result, Vulnerability vulnerability, bool scoreWritten)
{
    if (scoreWritten && result.contract && result.tricks && result.scoreNorthSouth && !result.tricksFromScore
        && result.artificial.isEmpty()) {
        const int laws = deal::ScoreNorthSouth(result.contract, vulnerability, *result.tricks);
        if (laws != *result.scoreNorthSouth)
            return QCoreApplication::translate("Session",
                "Med %1 stik giver kontrakten %2 til Nord-Syd, men rækken har %3; ret Result eller scoren.")
                .arg(*result.tricks)
                .arg(laws)
                .arg(*result.scoreNorthSouth);
    }
    if (result.passedOut && result.scoreNorthSouth.value_or(0) != 0)
        return QCoreApplication::translate(
            "Session", "Spillet er meldt pas rundt, men rækken giver en score; ret kontrakten eller scoren.");
    if (!result.artificial.isEmpty() || result.passedOut)
        return {};
    if (!result.contract)
        return QCoreApplication::translate("Session",
            "Rækken siger ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ud.");
    if (!result.tricks)
        return QCoreApplication::translate("Session",
            "Rækken har hverken stik eller en score, kontrakten kan give; ret Result eller scoren.");
    return {};
}

// The cell as written when the row has an artificial score in one of the score columns.
QString artificialCell(const ResultTable &table, const TableRow &row)
{
    for (const QStringView name : { u"Score_NS", u"Score_EW", u"Score" }) {
        const QString cell = table.cell(row, name);
        if (TableScoreOf(cell).kind == CellKind::Artificial)
            return cell;
    }
    return {};
}

std::optional<int> northSouthOf(const ResultTable &table, const TableRow &row, QStringView ns, QStringView ew)
{
    if (const TableValue<int> value = TableScoreOf(table.cell(row, ns)); table.column(ns) && value.isValue())
        return value.value;
    if (const TableValue<int> value = TableScoreOf(table.cell(row, ew)); table.column(ew) && value.isValue())
        return -value.value;
    return std::nullopt;
}

// Whether a row says anything was scored at its table: a score, or the points or IMPs it earned.
bool scoredRow(const ResultTable &table, const TableRow &row)
{
    for (qsizetype column = 0; column < table.columns.size() && column < row.cells.size(); ++column) {
        const QString &name = table.columns[column].name;
        const bool scoring = name.startsWith(u"Score", Qt::CaseInsensitive)
            || name.startsWith(u"MP", Qt::CaseInsensitive) || name.startsWith(u"IMP", Qt::CaseInsensitive)
            || name.startsWith(u"Percentage", Qt::CaseInsensitive);
        const CellKind kind = TableScoreOf(row.cells[column]).kind;
        if (scoring && (kind == CellKind::Value || kind == CellKind::Artificial))
            return true;
    }
    return false;
}

// The rooms of a session, each text once: a congress names the same few tables at every board, and
// its results share their texts instead of holding a copy each.
class RoomNames
{
public:
    QString shared(const QString &room)
    {
        if (room.isEmpty())
            return {};
        const auto found = m_rooms.constFind(room);
        if (found != m_rooms.cend())
            return *found;
        m_rooms.insert(room);
        return room;
    }

private:
    QSet<QString> m_rooms;
};

// A row's result; nothing for a table that did not play the board (a sit-out: no contract bid and
// nothing scored), which is no result at all, not a board passed out.
std::optional<SessionResult> resultOfRow(
    const ResultTable &table, const TableRow &row, Vulnerability vulnerability, RoomNames &rooms)
{
    SessionResult result;
    result.fromTable = true;
    if (!row.isRead()) {
        result.line = row.line;
        result.reason = row.reason;
        return result;
    }
    result.room = rooms.shared(table.cell(row, u"Table"));
    const TableResult read = TableResultOf(table, row, vulnerability);
    if (!read.contract && !scoredRow(table, row))
        return std::nullopt;
    result.passedOut = read.passedOut;
    result.contract = read.contract;
    result.tricks = read.tricks;
    result.tricksFromScore = read.tricksFromScore;
    result.scoreNorthSouth = read.scoreNorthSouth;
    if (read.artificial)
        result.artificial = artificialCell(table, row);
    const bool scoreWritten = result.scoreNorthSouth.has_value();
    if (result.passedOut) {
        result.scoreNorthSouth = result.scoreNorthSouth.value_or(0);
        result.tricks.reset();
    } else if (result.contract && result.tricks && !result.scoreNorthSouth && result.artificial.isEmpty()) {
        result.scoreNorthSouth = deal::ScoreNorthSouth(result.contract, vulnerability, *result.tricks);
    }
    if (const TableValue<deal::Card> lead = TableLeadOf(table.cell(row, u"Lead")); lead.isValue())
        result.lead = lead.value;
    result.impsNorthSouth = northSouthOf(table, row, u"IMP_NS", u"IMP_EW");
    result.reason = resultReason(result, vulnerability, scoreWritten);
    if (!result.isRead())
        result.line = row.line;
    return result;
}

const PbnTag *tagNamed(const PbnGameTags &game, QStringView name)
{
    for (const PbnTag &tag : game.tags) {
        if (tag.name == name)
            return &tag;
    }
    return nullptr;
}

QString tagValue(const PbnGameTags &game, QStringView name)
{
    const PbnTag *tag = tagNamed(game, name);
    return tag ? text::Trim(tag->value) : QString();
}

// The players of a game, by seat; none when the game names nobody.
QStringList namesOf(const deal::Deal &dealt)
{
    if (std::all_of(
            dealt.names.begin(), dealt.names.end(), [](const QString &name) { return name.isEmpty(); }))
        return {};
    return QStringList(dealt.names.begin(), dealt.names.end());
}

bool unknown(const QString &value)
{
    return value.isEmpty() || value == u"?" || value == u"#";
}

// A game that is one table's play of the board: its own Contract, Declarer, Result and Score tags.
// Nothing for a game that says no result, and for a table that sat the board out: a pass with
// neither an auction nor a score is a seat nobody played ("Dummy 1"), not a board passed out.
std::optional<SessionResult> resultOfGame(
    const PbnGameTags &game, const deal::Deal &dealt, Vulnerability vulnerability)
{
    const QString contractTag = tagValue(game, u"Contract");
    if (unknown(contractTag))
        return std::nullopt;
    if (TableContractOf(contractTag).value.passedOut && !tagNamed(game, u"Auction")
        && tagValue(game, u"Score").isEmpty())
        return std::nullopt;
    // The game's tags make a table of one row, read by the same readers as a ScoreTable's.
    ResultTable table;
    QStringList cells;
    for (const QStringView name : { u"Contract", u"Declarer", u"Result" }) {
        table.columns.append({ name.toString(), std::nullopt, std::nullopt });
        cells << tagValue(game, name);
    }
    TableRow row;
    row.cells = cells;
    SessionResult result;
    result.room = tagValue(game, u"Table");
    if (result.room.isEmpty())
        result.room = tagValue(game, u"Room");
    result.names = namesOf(dealt);
    const TableResult read = TableResultOf(table, row, vulnerability);
    result.passedOut = read.passedOut;
    result.contract = read.contract;
    result.tricks = read.tricks;
    if (const QString score = tagValue(game, u"Score"); !score.isEmpty()) {
        if (const std::optional<int> ns = SideScoreNorthSouth(score))
            result.scoreNorthSouth = ns;
        else if (const TableValue<int> plain = TableScoreOf(score); plain.isValue())
            result.scoreNorthSouth = plain.value;
        else if (plain.kind == CellKind::Artificial)
            result.artificial = score;
    }
    const bool scoreWritten = result.scoreNorthSouth.has_value();
    if (result.passedOut) {
        result.scoreNorthSouth = result.scoreNorthSouth.value_or(0);
        result.tricks.reset();
    } else if (result.contract && !result.tricks && result.scoreNorthSouth) {
        result.tricks = deal::TricksOfScore(result.contract, vulnerability, *result.scoreNorthSouth);
        result.tricksFromScore = result.tricks.has_value();
    } else if (result.contract && result.tricks && !result.scoreNorthSouth && result.artificial.isEmpty()) {
        result.scoreNorthSouth = deal::ScoreNorthSouth(result.contract, vulnerability, *result.tricks);
    }
    if (dealt.play && !dealt.play->cards.isEmpty())
        result.lead = dealt.play->cards.front().card;
    result.impsNorthSouth = SideScoreNorthSouth(tagValue(game, u"ScoreIMP"));
    result.reason = resultReason(result, vulnerability, scoreWritten);
    return result;
}

// A board of a play record: the contract from the calls, the tricks from the claim or from a play of
// all thirteen tricks.
SessionResult resultOfRecord(const deal::Deal &dealt, QStringView room, deal::Language language)
{
    SessionResult result;
    result.room = room.toString();
    result.names = namesOf(dealt);
    deal::Play play;
    if (const std::optional<QString> problem = deal::ReadPlay(dealt, play, language)) {
        result.reason = sentence(*problem);
        return result;
    }
    if (play.calls.isEmpty()) {
        result.reason
            = QCoreApplication::translate("Session", "Spillet har ingen meldinger, så kontrakten er ukendt.");
        return result;
    }
    const Seat dealer = dealt.dealer.value_or(Seat::North);
    const bool passedOut = play.calls.size() == 4
        && std::all_of(play.calls.begin(), play.calls.end(),
            [](const deal::Call &call) { return call.kind == deal::Call::Kind::Pass; });
    if (passedOut) {
        result.passedOut = true;
        result.scoreNorthSouth = 0;
        return result;
    }
    const deal::ContractReading contract = deal::FinalContract(dealer, play.calls, language);
    if (!contract.contract) {
        result.reason = sentence(contract.reason);
        return result;
    }
    result.contract = contract.contract;
    if (dealt.play) {
        if (!dealt.play->cards.isEmpty())
            result.lead = dealt.play->cards.front().card;
        const deal::PlayCheck check = deal::CheckPlay(dealt, *contract.contract, *dealt.play);
        if (dealt.play->claim && !check.fault)
            result.tricks = dealt.play->claim;
        else if (!check.fault && check.declarerTricks + check.defenceTricks == 13)
            result.tricks = check.declarerTricks;
    }
    const Vulnerability vulnerability = dealt.vulnerable.value_or(
        dealt.board ? CycleVulnerability[cyclePlace(*dealt.board)] : Vulnerability::None);
    if (result.tricks)
        result.scoreNorthSouth = deal::ScoreNorthSouth(result.contract, vulnerability, *result.tricks);
    else
        result.reason = QCoreApplication::translate(
            "Session", "Spilforløbet slutter før sidste stik uden et krav, så stikkene er ukendte.");
    return result;
}

// Gathers the games into boards, in the order each board first comes.
class BoardGathering
{
public:
    explicit BoardGathering(deal::Language language)
        : m_language(language)
    { }

    SessionBoard &boardOf(const deal::Deal &dealt, qsizetype game)
    {
        const QString key = boardKey(dealt);
        if (const auto found = m_places.constFind(key); found != m_places.cend())
            return m_session.boards[*found];
        m_places.insert(key, m_session.boards.size());
        SessionBoard board;
        board.deal = dealt;
        board.game = game;
        // The check fills in a fourth hand that three whole ones leave over, as the paste does.
        if (const std::optional<QString> problem = deal::CheckDeal(board.deal, m_language))
            board.reason = sentence(*problem);
        else if (!std::all_of(board.deal.hands.begin(), board.deal.hands.end(),
                     [](const std::optional<deal::Hand> &hand) { return hand && hand->cardCount() == 13; }))
            board.reason = QCoreApplication::translate(
                "Session", "Spillet har ikke fire hænder på 13 kort, så det kan ikke regnes på.");
        m_session.boards.append(std::move(board));
        return m_session.boards.back();
    }

    // A game without a deal that gives results still is a board of the list, with the reason; the
    // games of one board number that have no hands are that one board, whose tables' results count
    // for its spread and swings all the same.
    SessionBoard &boardWithoutDeal(const PbnGameTags &game, qsizetype index, const QString &reason)
    {
        const QString key = game.board ? u"-/"_s + QString::number(*game.board) + u'/' + reason : QString();
        if (!key.isEmpty()) {
            if (const auto found = m_places.constFind(key); found != m_places.cend())
                return m_session.boards[*found];
            m_places.insert(key, m_session.boards.size());
        }
        SessionBoard board;
        board.deal.board = game.board;
        board.deal.vulnerable = game.vulnerable;
        board.game = index;
        board.reason = reason.isEmpty() ? QCoreApplication::translate(
                           "Session", "Filen har ikke spillets hænder; par og dobbelt dummy kræver dem.")
                                        : sentence(reason);
        m_session.boards.append(std::move(board));
        return m_session.boards.back();
    }

    RoomNames &rooms() { return m_rooms; }

    // The boards with their results, no list holding more room than its results take.
    Session take(DealSource source)
    {
        m_session.source = source;
        for (SessionBoard &board : m_session.boards)
            board.results.squeeze();
        return std::move(m_session);
    }

private:
    Session m_session;
    RoomNames m_rooms;
    QHash<QString, qsizetype> m_places;
    deal::Language m_language;
};

bool hasResults(const PbnGameTags &game)
{
    return tagNamed(game, u"ScoreTable") || !unknown(tagValue(game, u"Contract"));
}

// The results a game gives its board: the rows of its results tables, else its own tags as one
// table's play.
void addResults(SessionBoard &board, const PbnGameTags &game, const deal::Deal &dealt, RoomNames &rooms)
{
    const Vulnerability vulnerability = board.vulnerability();
    if (!board.optimumScoreNorthSouth)
        board.optimumScoreNorthSouth = SideScoreNorthSouth(tagValue(game, u"OptimumScore"));
    bool tabled = false;
    for (const ResultTable &table : ReadResultTables(game)) {
        if (table.tag != u"ScoreTable")
            continue;
        tabled = true;
        board.results.reserve(board.results.size() + table.rows.size());
        for (const TableRow &row : table.rows) {
            if (std::optional<SessionResult> result = resultOfRow(table, row, vulnerability, rooms))
                board.results.append(std::move(*result));
        }
    }
    if (!tabled) {
        if (std::optional<SessionResult> result = resultOfGame(game, dealt, vulnerability)) {
            result->room = rooms.shared(result->room);
            board.results.append(std::move(*result));
        }
    }
}

Session readPbnSession(QStringView text, qsizetype &deals, deal::Language language)
{
    BoardGathering gathering(language);
    VisitPbnGameDeals(
        text,
        [&](const PbnGameTags &game, const std::optional<FormReading> &reading) {
            // A deal that cannot be read is listed with its reason; a game of no deal only when it has
            // results (a file's first game may hold only the event's tables).
            if (!reading || !reading->deal) {
                if (reading || hasResults(game)) {
                    SessionBoard &board = gathering.boardWithoutDeal(
                        game, reading ? deals : -1, reading ? reading->message : QString());
                    deal::Deal none;
                    none.board = game.board;
                    addResults(board, game, none, gathering.rooms());
                }
                if (reading)
                    ++deals;
                return;
            }
            SessionBoard &board = gathering.boardOf(*reading->deal, deals++);
            addResults(board, game, *reading->deal, gathering.rooms());
        },
        language);
    return gathering.take(DealSource::Pbn);
}

// A result of a match's rs| line: "4SS=" (level, strain with N for notrump, declarer, "x" or "xx",
// then "=", "+1" or "-2"), "P" or "PASS" for a board passed out.
std::optional<SessionResult> resultOfCode(QStringView code, Vulnerability vulnerability)
{
    const QString written = text::Trim(code).toUpper();
    SessionResult result;
    if (written == u"P" || written == u"PASS") {
        result.passedOut = true;
        result.scoreNorthSouth = 0;
        return result;
    }
    static const QRegularExpression form(u"^([1-7])([SHDCN])([NESW])(X{0,2})(=|[+-][0-9]{1,2})$"_s);
    const QRegularExpressionMatch match = form.match(written);
    if (!match.hasMatch())
        return std::nullopt;
    deal::Contract contract;
    contract.level = match.capturedView(1).toInt();
    const QChar strain = match.capturedView(2).front();
    contract.strain = strain == u'N'
        ? deal::Strain::NoTrump
        : deal::StrainOf(deal::Suits[static_cast<std::size_t>(deal::SuitCodes.indexOf(strain))]);
    contract.declarer
        = deal::Seats[static_cast<std::size_t>(deal::SeatCodes.indexOf(match.capturedView(3).front()))];
    contract.doubled = static_cast<int>(match.capturedView(4).size());
    const QStringView over = match.capturedView(5);
    const int tricks = contract.target() + (over == u"=" ? 0 : over.toInt());
    if (tricks < 0 || tricks > 13)
        return std::nullopt;
    result.contract = contract;
    result.tricks = tricks;
    result.scoreNorthSouth = deal::ScoreNorthSouth(contract, vulnerability, tricks);
    return result;
}

// The match's own result for the board's room, where its rs| line has one.
std::optional<SessionResult> matchResult(
    const std::optional<LinMatchResults> &match, const SessionBoard &board, QStringView room)
{
    if (!match || room.isEmpty())
        return std::nullopt;
    // The line goes by the match's own numbering, the room's ("o11"), which a board's "ah|Board 33"
    // need not follow.
    const std::optional<int> number = room.size() > 1 ? text::TryStrToInt(room.sliced(1)) : board.deal.board;
    if (!number)
        return std::nullopt;
    const bool closed = room.front().toLower() == u'c';
    const qsizetype place = 2 * qsizetype(*number - match->firstBoard) + (closed ? 1 : 0);
    if (place < 0 || place >= match->results.size() || text::TrimmedView(match->results[place]).isEmpty())
        return std::nullopt;
    return resultOfCode(match->results[place], board.vulnerability());
}

Session readLinSession(QStringView text, deal::Language language)
{
    BoardGathering gathering(language);
    qsizetype deals = 0;
    const std::optional<LinMatchResults> match = LinResultsOf(text);
    VisitLinBoards(text, [&](FormReading &&reading, QStringView room) {
        if (!reading.deal)
            return;
        SessionBoard &board = gathering.boardOf(*reading.deal, deals++);
        SessionResult played = resultOfRecord(*reading.deal, room, language);
        // The play may stop short of the last trick; the match's own line then says how it ended.
        if (!played.isRead() || !played.tricks) {
            if (std::optional<SessionResult> listed = matchResult(match, board, room)) {
                listed->room = played.room;
                listed->names = played.names;
                listed->lead = played.lead;
                if (played.contract && listed->contract && *played.contract != *listed->contract)
                    listed->reason = QCoreApplication::translate(
                        "Session", "Kontrakten i meldingerne er ikke den, kampens resultatlinje giver.");
                played = *listed;
            }
        }
        board.results.append(std::move(played));
    });
    return gathering.take(DealSource::Lin);
}

} // namespace

Vulnerability SessionBoard::vulnerability() const
{
    if (deal.vulnerable)
        return *deal.vulnerable;
    return deal.board ? CycleVulnerability[cyclePlace(*deal.board)] : Vulnerability::None;
}

Seat SessionBoard::dealer() const
{
    if (deal.dealer)
        return *deal.dealer;
    return deal.board ? deal::SeatAfter(Seat::North, static_cast<int>(cyclePlace(*deal.board) % 4))
                      : Seat::North;
}

Session ReadSession(QStringView text, deal::Language language)
{
    // The readers in the order BoardsInFile tries them, each taken when it finds a game with a deal,
    // so that a board's game is the one that list holds.
    qsizetype deals = 0;
    if (StartsWithRecordKey(text)) {
        Session session = readLinSession(text, language);
        return session.boards.isEmpty() ? readPbnSession(text, deals, language) : session;
    }
    Session session = readPbnSession(text, deals, language);
    if (deals > 0)
        return session;
    Session record = readLinSession(text, language);
    return record.boards.isEmpty() ? session : record;
}

SessionFile ReadSessionFile(const QString &path, deal::Language language)
{
    SessionFile file;
    const text::FileReading bytes = text::ReadFileBytes(path, MaxGameFileSize);
    if (!bytes.bytes) {
        file.reason = text::OpenFailureMessage(path,
            bytes.tooLarge ? QCoreApplication::translate("Session", "den er større end %1 MB")
                                 .arg(MaxGameFileSize / (1024 * 1024))
                           : bytes.reason);
        return file;
    }
    text::ArticleReading decoded = text::DecodeArticle(*bytes.bytes);
    if (!decoded.text) {
        file.reason = text::OpenFailureMessage(path, decoded.reason);
        return file;
    }
    file.text = std::move(*decoded.text);
    file.session = ReadSession(file.text, language);
    if (file.session.boards.isEmpty())
        file.reason = text::OpenFailureMessage(
            path, QCoreApplication::translate("Session", "den har ingen spil i PBN- eller LIN-form"));
    return file;
}

} // namespace vedholt::formats
