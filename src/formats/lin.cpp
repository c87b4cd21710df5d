// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/lin.h"

#include "deal/vocabulary.h"
#include "formats/codes.h"

#include "deal/auction.h"
#include "formats/filegames.h"
#include "text/strings.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

// The hands of md| in the order the string lists them.
constexpr std::array<Seat, 4> LinOrder { Seat::South, Seat::West, Seat::North, Seat::East };

// One key|value| pair of a record; a value without its closing bar runs to the end of the text.
struct Pair
{
    const QChar *start = nullptr; // where the pair stands in the text, blanks before its key included
    QStringView key;
    QStringView value;
    bool closed = true;
};

// The pairs of a record in order, each character read at most twice. The record begins at its first
// key: two letters before a bar that begin the text or follow a character that is no letter or digit
// (so "cmd|" is no key, and a record is found after "lin=" in a web address or after words); from
// there keys and values alternate, line breaks between the pairs passed over. Some exporters write a
// record a pair or a few a line and leave out the bar where the line ends ("pn|A,B,C,D|st" and then
// "md|3S...|rh" on the next line, "st" standing for "st||"): a line break that the next key follows,
// two letters and a bar at the start of the next line, ends a key or a value as a bar would.
class PairReader
{
public:
    explicit PairReader(QStringView text)
        : m_text(text)
        , m_at(firstKey(text))
    { }

    std::optional<Pair> next()
    {
        if (m_at < 0)
            return std::nullopt;
        const End keyEnd = endOf(m_at);
        if (keyEnd.at < 0) {
            m_at = -1;
            return std::nullopt;
        }
        Pair pair;
        pair.start = m_text.data() + m_at;
        pair.key = text::TrimmedView(m_text.sliced(m_at, keyEnd.at - m_at));
        if (keyEnd.atLineBreak) { // a key at the end of its line has an empty value
            pair.value = m_text.sliced(keyEnd.at, 0);
            m_at = keyEnd.next;
            return pair;
        }
        const End valueEnd = endOf(keyEnd.next);
        if (valueEnd.at < 0) {
            pair.value = m_text.sliced(keyEnd.next);
            pair.closed = false;
            m_at = -1;
        } else {
            pair.value = m_text.sliced(keyEnd.next, valueEnd.at - keyEnd.next);
            m_at = valueEnd.next;
        }
        return pair;
    }

private:
    // Where a key or value ends (-1: it runs to the end of the text) and where the next one begins.
    struct End
    {
        qsizetype at = -1;
        qsizetype next = -1;
        bool atLineBreak = false;
    };

    End endOf(qsizetype from) const
    {
        for (qsizetype i = from; i < m_text.size(); ++i) {
            const QChar c = m_text[i];
            if (c == u'|')
                return { i, i + 1, false };
            if (c != u'\n' && c != u'\r')
                continue;
            qsizetype line = i;
            while (line < m_text.size()
                && (m_text[line] == u'\n' || m_text[line] == u'\r' || m_text[line] == u' '
                    || m_text[line] == u'\t'))
                ++line;
            if (line + 2 < m_text.size() && m_text[line].isLetter() && m_text[line + 1].isLetter()
                && m_text[line + 2] == u'|')
                return { i, line, true };
            i = line - 1;
        }
        return {};
    }

    static qsizetype firstKey(QStringView text)
    {
        for (qsizetype bar = text.indexOf(u'|'); bar >= 0; bar = text.indexOf(u'|', bar + 1)) {
            if (bar >= 2 && text[bar - 2].isLetter() && text[bar - 1].isLetter()
                && (bar == 2 || !text[bar - 3].isLetterOrNumber()))
                return bar - 2;
        }
        return -1;
    }

    QStringView m_text;
    qsizetype m_at;
};

// key is two lower-case letters; the record may write them in either case.
bool isKey(const Pair &pair, QStringView key)
{
    return pair.key.size() == 2 && (pair.key[0].unicode() | 0x20) == key[0].unicode()
        && (pair.key[1].unicode() | 0x20) == key[1].unicode();
}

// One board of a record, with the first value of each key the deal page reads. A record of several
// boards starts each with "qx|" (o1 open room, c1 closed room) or simply gives the next md|; a key
// that the board already has (md, sv, ah) begins the next board too.
struct Board
{
    std::optional<Pair> md, sv, ah, qx;
    std::optional<QStringView> names; // the pn| in force when the deal came
    QStringView event; // the first field of the record's vg|
    QList<QStringView> calls; // every mb| of the board, in order
    std::optional<QStringView> lead; // its first pc|
    QList<QStringView> cards; // every pc| of the board, in order
    std::optional<QStringView> claim; // its last mc|, the claim that stands
    QStringView text; // the board's own pairs as written, for a PairReader of its own
};

class BoardReader
{
public:
    explicit BoardReader(QStringView text)
        : m_pairs(text)
    { }

    // The next board, or nothing at the end of the record.
    std::optional<Board> next()
    {
        Board board;
        bool any = false;
        const QChar *start = nullptr;
        const QChar *end = nullptr;
        while (
            std::optional<Pair> pair = m_pending ? std::exchange(m_pending, std::nullopt) : m_pairs.next()) {
            std::optional<Pair> *slot = nullptr;
            if (isKey(*pair, u"qx")) {
                if (board.md || board.qx) {
                    m_pending = pair;
                    break;
                }
                slot = &board.qx;
            } else if (isKey(*pair, u"md")) {
                slot = &board.md;
            } else if (isKey(*pair, u"sv")) {
                slot = &board.sv;
            } else if (isKey(*pair, u"ah")) {
                slot = &board.ah;
            } else if (isKey(*pair, u"pn")) {
                m_names = pair->value;
                if (board.md && !board.names)
                    board.names = m_names;
            } else if (isKey(*pair, u"mb")) {
                board.calls << pair->value;
            } else if (isKey(*pair, u"pc")) {
                if (!board.lead)
                    board.lead = pair->value;
                board.cards << pair->value;
            } else if (isKey(*pair, u"mc")) {
                board.claim = pair->value;
            } else if (isKey(*pair, u"vg") && !m_event) {
                const qsizetype comma = pair->value.indexOf(u',');
                m_event = comma < 0 ? pair->value : pair->value.first(comma);
            }
            if (slot && *slot) {
                m_pending = pair;
                break;
            }
            if (slot) {
                *slot = pair;
                if (slot == &board.md)
                    board.names = m_names;
            }
            if (!any)
                start = pair->start;
            end = pair->value.data() + pair->value.size();
            any = true;
        }
        if (!any)
            return std::nullopt;
        board.event = m_event.value_or(QStringView());
        board.text = QStringView(start, end);
        return board;
    }

private:
    PairReader m_pairs;
    std::optional<Pair> m_pending;
    std::optional<QStringView> m_names;
    std::optional<QStringView> m_event;
};

bool isSuitLetter(QChar c)
{
    return QStringView(u"SHDC").contains(c.toUpper());
}

// The hands of md| when its value is a deal in that form: an optional dealer digit, then at most
// four hands apart by commas (a fifth, empty one after a closing comma passed over).
std::optional<QList<QStringView>> dealHands(const Pair &md)
{
    const QStringView value = text::TrimmedView(md.value);
    // A deal string never runs to the end of the text or over a line break.
    if (!md.closed || value.isEmpty() || value.contains(u'\n') || value.contains(u'\r'))
        return std::nullopt;
    const bool dealerDigit = value[0] >= u'1' && value[0] <= u'4';
    if (!dealerDigit && !isSuitLetter(value[0]) && value[0] != u',')
        return std::nullopt;
    QList<QStringView> hands = value.sliced(dealerDigit ? 1 : 0).split(u',');
    if (hands.size() == 5 && text::TrimmedView(hands.back()).isEmpty())
        hands.removeLast();
    if (hands.size() > 4)
        return std::nullopt;
    return hands;
}

// The number that begins a text, words before it aside ("Board 14 Open" gives 14, "o12" 12).
std::optional<int> leadingNumber(QStringView value)
{
    QStringView rest = text::TrimmedView(value);
    qsizetype start = 0;
    while (start < rest.size() && !rest[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < rest.size() && rest[end].isDigit())
        ++end;
    if (end == start)
        return std::nullopt;
    return text::TryStrToInt(rest.sliced(start, end - start));
}

std::optional<int> boardOf(const Board &board)
{
    if (board.ah) {
        QStringView number = text::TrimmedView(board.ah->value);
        if (number.startsWith(u"Board", Qt::CaseInsensitive))
            number = text::TrimmedView(number.sliced(5));
        if (!number.isEmpty() && number[0].isDigit())
            return leadingNumber(number);
    }
    if (board.qx)
        return leadingNumber(board.qx->value);
    return std::nullopt;
}

// Every value of the board is at hand here (board.md, board.sv, board.ah, board.qx, board.names,
// board.calls, board.lead, board.cards, board.claim).
FormReading dealOf(const Board &board)
{
    Deal deal;
    const QStringView md = text::TrimmedView(board.md->value);
    if (md[0] >= u'1' && md[0] <= u'4') {
        static constexpr Seat dealers[] = { Seat::South, Seat::West, Seat::North, Seat::East };
        deal.dealer = dealers[md[0].unicode() - u'1'];
    }
    const QList<QStringView> hands = *dealHands(*board.md);
    for (qsizetype i = 0; i < hands.size(); ++i) {
        if (!text::TrimmedView(hands[i]).isEmpty())
            deal.hand(LinOrder[static_cast<std::size_t>(i)]) = ReadSuitLetterHand(hands[i]);
    }
    if (board.sv && !board.sv->value.isEmpty()) {
        // "o" and "0" are the none of play records; any other letter is no vulnerability at all
        const QChar code = board.sv->value.front().toLower();
        if (code == u'o' || code == u'0')
            deal.vulnerable = Vulnerability::None;
        else
            deal.vulnerable = VulnerabilityByLetter(code);
    }
    deal.board = boardOf(board);
    if (board.names) {
        QList<QStringView> names = board.names->split(u',');
        // A match record names both rooms' players: the closed room's four come after the open room's.
        if (names.size() >= 8 && board.qx && board.qx->value.startsWith(u'c', Qt::CaseInsensitive))
            names = names.sliced(4);
        for (qsizetype i = 0; i < names.size() && i < 4; ++i) {
            const QString name = text::Trim(names[i]);
            if (name != u"?")
                deal.name(LinOrder[static_cast<std::size_t>(i)]) = name;
        }
    }
    deal.event = text::Trim(board.event);
    deal.auction = LinAuction(board.calls);
    if (board.lead)
        deal.lead = LinLead(*board.lead);
    deal.play = LinCardPlay(board.cards, board.claim);
    FormReading reading;
    reading.deal = std::move(deal);
    return reading;
}

// The boards of a record that hold a deal, one by one; nothing at the end. The first md| decides
// whether the text is a record at all; a later board whose md| is no deal holds no deal.
class DealBoards
{
public:
    explicit DealBoards(QStringView text)
        : m_reader(text)
    { }

    std::optional<Board> operator()()
    {
        while (std::optional<Board> found = m_reader.next()) {
            if (!found->md)
                continue;
            const bool shaped = dealHands(*found->md).has_value();
            if (m_firstDeal && !shaped)
                return std::nullopt;
            m_firstDeal = false;
            if (shaped)
                return found;
        }
        return std::nullopt;
    }

private:
    BoardReader m_reader;
    bool m_firstDeal = true;
};

// The contract of the board's auction, and declarer's tricks by the claim or by a play followed to
// its last trick; nothing of it where the auction gives no contract or the play does not fit.
void readOutcome(const Deal &deal, FileGame &listed)
{
    Play auction;
    if (!deal.dealer || ReadPlay(deal, auction))
        return;
    if (AuctionEnded(auction.calls)
        && std::all_of(auction.calls.begin(), auction.calls.end(),
            [](const Call &call) { return call.kind == Call::Kind::Pass; })) {
        listed.passedOut = true;
        return;
    }
    const std::optional<Contract> contract = FinalContract(*deal.dealer, auction.calls).contract;
    if (!contract)
        return;
    listed.contract = ContractCode { contract->level, contract->strain, contract->doubled };
    listed.declarer = contract->declarer;
    if (!deal.play)
        return;
    const PlayCheck check = CheckPlay(deal, *contract, *deal.play);
    if (check.fault)
        return;
    if (deal.play->claim)
        listed.tricks = deal.play->claim;
    else if (check.declarerTricks + check.defenceTricks == 13)
        listed.tricks = check.declarerTricks;
}

} // namespace

FormReading ReadLin(QStringView text, std::optional<int> board)
{
    return PickGame(board, DealBoards(text), boardOf, dealOf);
}

bool StartsWithRecordKey(QStringView text)
{
    const QStringView start = text::TrimmedView(text.first(std::min<qsizetype>(text.size(), 64)));
    return start.size() >= 3 && start[0].isLetter() && start[1].isLetter() && start[2] == u'|';
}

qsizetype VisitLinGames(QStringView text, const std::function<void(FileGame &&game)> &visit)
{
    qsizetype visited = 0;
    DealBoards next(text);
    while (const std::optional<Board> board = next()) {
        Deal deal = *dealOf(*board).deal;
        FileGame listed;
        listed.board = deal.board;
        listed.dealer = deal.dealer;
        listed.vulnerable = deal.vulnerable;
        listed.hands = deal.hands;
        if (board->qx && !board->qx->value.isEmpty()) {
            const QChar room = board->qx->value.front().toLower();
            listed.room = room == u'o' ? u"Open"_s : room == u'c' ? u"Closed"_s : QString();
        }
        listed.names = deal.names;
        readOutcome(deal, listed);
        visit(std::move(listed));
        ++visited;
    }
    return visited;
}

qsizetype VisitLinBoards(
    QStringView text, const std::function<void(FormReading &&game, QStringView room)> &visit)
{
    qsizetype visited = 0;
    DealBoards next(text);
    while (const std::optional<Board> board = next()) {
        visit(dealOf(*board), board->qx ? text::TrimmedView(board->qx->value) : QStringView());
        ++visited;
    }
    return visited;
}

std::optional<LinMatchResults> LinResultsOf(QStringView text)
{
    std::optional<LinMatchResults> found;
    std::optional<int> first;
    PairReader pairs(text);
    while (std::optional<Pair> pair = pairs.next()) {
        if (isKey(*pair, u"vg") && !first) {
            const QList<QStringView> fields = pair->value.split(u',');
            first = fields.size() > 3 ? text::TryStrToInt(text::TrimmedView(fields[3])).value_or(1) : 1;
        } else if (isKey(*pair, u"rs") && !found) {
            found = LinMatchResults { pair->value.split(u','), 1 };
        }
        // the match's header holds both, before the first board's deal
        if ((found && first) || isKey(*pair, u"md"))
            break;
    }
    if (found)
        found->firstBoard = first.value_or(1);
    return found;
}

FormReading LinGame(QStringView text, qsizetype index)
{
    DealBoards next(text);
    for (qsizetype i = 0; const std::optional<Board> board = next(); ++i) {
        if (i == index)
            return dealOf(*board);
    }
    return {};
}

QString WriteLin(const Deal &deal)
{
    QString lin;
    if (std::any_of(
            deal.names.begin(), deal.names.end(), [](const QString &name) { return !name.isEmpty(); })) {
        QStringList names;
        for (const Seat seat : LinOrder) {
            // a bar or comma would end the name early, a line break the record
            QString name = deal.name(seat);
            names << name.replace(u'|', u' ').replace(u',', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        }
        lin += u"pn|"_s + names.join(u',') + u'|';
    }
    static constexpr QStringView dealerDigits = u"3412"; // North, East, South, West
    lin += u"md|"_s;
    if (deal.dealer)
        lin += dealerDigits[static_cast<qsizetype>(*deal.dealer)];
    QStringList hands;
    for (const Seat seat : LinOrder)
        hands << SuitLetterHand(deal.hand(seat));
    lin += hands.join(u',') + u'|';
    if (deal.vulnerable) {
        static constexpr QStringView codes = u"oneb";
        lin += u"sv|"_s + codes[static_cast<qsizetype>(*deal.vulnerable)] + u'|';
    }
    if (deal.board)
        lin += u"ah|Board "_s + text::IntToStr(*deal.board) + u'|';
    return lin;
}

QString LinCall(const Call &call)
{
    static const CallCodes lin { { u"S"_s, u"H"_s, u"D"_s, u"C"_s, u"N"_s }, u"p"_s, u"d"_s, u"r"_s, u"?"_s };
    return CallCode(call, lin);
}

QString LinPlayText(const Play &play)
{
    QString text;
    for (const Call &call : play.calls)
        text += u"mb|"_s + LinCall(call) + u'|';
    if (!play.tricks.isEmpty()) {
        for (const Trick &trick : play.tricks) {
            for (const Card &card : trick.cards)
                text += u"pc|"_s + CardCode(card) + u'|';
            if (trick.winner)
                text += u"pg||"_s;
        }
    } else if (play.lead) {
        text += u"pc|"_s + CardCode(*play.lead) + u'|';
    }
    if (play.claim)
        text += u"mc|"_s + QString::number(*play.claim) + u'|';
    return text;
}

std::optional<QString> LinAuction(const QList<QStringView> &calls)
{
    QString auction;
    for (const QStringView value : calls) {
        QString call = text::Trim(value);
        call.remove(u'!');
        if (call.isEmpty())
            continue;
        if (call.compare(u"r", Qt::CaseInsensitive) == 0)
            call = u"RD"_s;
        const auto read = ReadCall(call);
        AppendCall(auction, read ? Words().call(*read) : call);
    }
    return NonEmpty(auction);
}

std::optional<QString> LinLead(QStringView card)
{
    return PrintedCard(text::TrimmedView(card));
}

std::optional<CardPlay> LinCardPlay(const QList<QStringView> &cards, std::optional<QStringView> claim)
{
    CardPlay play;
    for (const QStringView value : cards) {
        const auto card = ReadCard(text::TrimmedView(value));
        if (!card)
            break;
        play.cards << PlayedCard { *card, std::nullopt };
    }
    if (claim) {
        const auto tricks = text::TryStrToInt(text::TrimmedView(*claim));
        if (tricks && *tricks >= 0 && *tricks <= 13)
            play.claim = tricks;
    }
    if (play.cards.isEmpty() && !play.claim)
        return std::nullopt;
    return play;
}

} // namespace vedholt::formats
