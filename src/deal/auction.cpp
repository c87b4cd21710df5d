// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/auction.h"

#include "deal/diagramblock.h"
#include "text/strings.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

constexpr int AuctionColumn = 8;
constexpr int NoTrump = 4;

const QString strainSigns[] = { u"♣"_s, u"♦"_s, u"♥"_s, u"♠"_s, u"UT"_s };
constexpr QStringView suitSigns = u"♠♥♦♣";
constexpr QStringView englishSuits = u"SHDC";

// The strain of a bid's letters after its level, clubs 0 .. no trump 4.
int strainOf(QStringView upper)
{
    if (upper == u"K" || upper == u"C" || upper == u"♣")
        return 0;
    if (upper == u"R" || upper == u"D" || upper == u"♦")
        return 1;
    if (upper == u"H" || upper == u"♥")
        return 2;
    if (upper == u"S" || upper == u"♠")
        return 3;
    if (upper == u"UT" || upper == u"NT" || upper == u"N")
        return NoTrump;
    return -1;
}

// The suit of a card's first character, spades 0 .. clubs 3; K is the Danish clubs.
int cardSuitOf(QChar upper)
{
    if (const qsizetype sign = suitSigns.indexOf(upper); sign >= 0)
        return static_cast<int>(sign);
    switch (upper.unicode()) {
    case u'S':
        return 0;
    case u'H':
        return 1;
    case u'R':
    case u'D':
        return 2;
    case u'K':
    case u'C':
        return 3;
    default:
        return -1;
    }
}

int rankOf(QStringView upper)
{
    if (upper == u"10")
        return static_cast<int>(Ranks.indexOf(u'T'));
    if (upper.size() != 1 || upper == u"1")
        return -1;
    if (const qsizetype english = Ranks.indexOf(upper.front()); english >= 0)
        return static_cast<int>(english);
    if (const qsizetype danish = DanishRanks.indexOf(upper.front()); danish >= 0)
        return static_cast<int>(danish);
    return -1;
}

bool isCallSeparator(QChar c)
{
    return c.isSpace() || c == u',';
}

void appendCall(QString &auction, const QString &call)
{
    if (!auction.isEmpty())
        auction += u' ';
    auction += call;
}

std::optional<QString> nonEmpty(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// A file form's section with its comments taken out: "{...}" anywhere, ";" to the end of the line,
// "%" lines.
QList<QStringView> sectionWords(QStringView section)
{
    QList<QStringView> words;
    qsizetype at = 0;
    bool lineStart = true;
    while (at < section.size()) {
        const QChar c = section[at];
        if (c == u'\n' || c == u'\r') {
            lineStart = true;
            ++at;
        } else if (c == u'{') {
            const qsizetype close = section.indexOf(u'}', at);
            at = close < 0 ? section.size() : close + 1;
        } else if (c == u';' || (c == u'%' && lineStart)) {
            while (at < section.size() && section[at] != u'\n' && section[at] != u'\r')
                ++at;
        } else if (c.isSpace()) {
            ++at;
        } else {
            lineStart = false;
            const qsizetype start = at;
            while (
                at < section.size() && !section[at].isSpace() && section[at] != u'{' && section[at] != u';')
                ++at;
            words << section.sliced(start, at - start);
        }
    }
    return words;
}

// An annotation that a form may put right after a call or card: "!", "?", "!!", "!?" and so on.
QStringView withoutAnnotation(QStringView word)
{
    while (!word.isEmpty() && (word.back() == u'!' || word.back() == u'?'))
        word.chop(1);
    return word;
}

std::optional<QString> printedCard(QStringView word)
{
    if (const auto card = ReadCard(word))
        return DanishCard(*card);
    return std::nullopt;
}

// How a notation writes each call: the strains after a bid's level (clubs .. no trump), and the
// calls that are no bid.
struct CallWords
{
    std::array<QString, 5> strains;
    QString pass, doubled, redoubled, unknown;
};

QString callText(const Call &call, const CallWords &words)
{
    switch (call.kind) {
    case Call::Kind::Bid:
        return QString::number(call.level) + words.strains[static_cast<std::size_t>(call.strain)];
    case Call::Kind::Pass:
        return words.pass;
    case Call::Kind::Double:
        return words.doubled;
    case Call::Kind::Redouble:
        return words.redoubled;
    case Call::Kind::Unknown:
        break;
    }
    return words.unknown;
}

} // namespace

std::optional<Call> ReadCall(QStringView text)
{
    const QString upper = text.toString().toUpper();
    if (upper == u"PAS" || upper == u"P" || upper == u"PASS")
        return Call { Call::Kind::Pass };
    if (upper == u"D" || upper == u"X")
        return Call { Call::Kind::Double };
    if (upper == u"RD" || upper == u"XX")
        return Call { Call::Kind::Redouble };
    if (upper == u"?")
        return Call { Call::Kind::Unknown };
    if (upper.size() >= 2 && upper[0] >= u'1' && upper[0] <= u'7') {
        if (const int strain = strainOf(QStringView(upper).sliced(1)); strain >= 0)
            return Call { Call::Kind::Bid, upper[0].unicode() - u'0', strain };
    }
    return std::nullopt;
}

std::optional<Card> ReadCard(QStringView text)
{
    const QString upper = text.toString().toUpper();
    if (upper.size() < 2)
        return std::nullopt;
    const int suit = cardSuitOf(upper[0]);
    const int rank = rankOf(QStringView(upper).sliced(1));
    if (suit < 0 || rank < 0)
        return std::nullopt;
    return Card { suit, rank };
}

QString DanishCall(const Call &call)
{
    static const CallWords danish { { strainSigns[0], strainSigns[1], strainSigns[2], strainSigns[3],
                                        strainSigns[4] },
        u"pas"_s, u"D"_s, u"Rd"_s, u"?"_s };
    return callText(call, danish);
}

QString DanishCard(const Card &card)
{
    return suitSigns[card.suit] + DanishRanks[card.rank];
}

QStringList AuctionWords(QStringView auction)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= auction.size(); ++i) {
        const bool separator = i == auction.size() || isCallSeparator(auction[i]);
        if (separator && start >= 0) {
            words << auction.sliced(start, i - start).toString();
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return words;
}

QStringList PrintedCalls(QStringView auction)
{
    QStringList printed;
    for (const QString &word : AuctionWords(auction)) {
        const auto call = ReadCall(word);
        printed << (call ? DanishCall(*call) : word);
    }
    return printed;
}

QString PrintedLead(QStringView lead)
{
    const QStringView typed = text::TrimmedView(lead);
    return printedCard(typed).value_or(typed.toString());
}

QStringList AuctionRows(QStringView auction)
{
    const QStringList calls = PrintedCalls(auction);
    QStringList rows;
    for (qsizetype first = 0; first < calls.size(); first += 4) {
        QString row;
        const qsizetype end = std::min(first + 4, calls.size());
        for (qsizetype i = first; i < end; ++i) {
            row += calls[i];
            if (i + 1 < end)
                row += calls[i].size() >= AuctionColumn
                    ? u" "_s
                    : NumberOfBlanks(AuctionColumn - static_cast<int>(calls[i].size()));
        }
        rows << row;
    }
    return rows;
}

QString PbnCall(const Call &call)
{
    static const CallWords pbn { { u"C"_s, u"D"_s, u"H"_s, u"S"_s, u"NT"_s }, u"Pass"_s, u"X"_s, u"XX"_s,
        u"-"_s };
    return callText(call, pbn);
}

QString LinCall(const Call &call)
{
    static const CallWords lin { { u"C"_s, u"D"_s, u"H"_s, u"S"_s, u"N"_s }, u"p"_s, u"d"_s, u"r"_s, u"?"_s };
    return callText(call, lin);
}

QString CardLetters(const Card &card)
{
    return englishSuits[card.suit] + Ranks[card.rank];
}

std::optional<QString> ReadPlay(const ForeignDeal &deal, Play &play)
{
    play = {};
    if (deal.auction) {
        for (const QString &word : AuctionWords(*deal.auction)) {
            const auto call = ReadCall(word);
            if (!call)
                return u"meldingen '%1' kan ikke læses"_s.arg(word);
            play.calls << *call;
        }
        if (!play.calls.isEmpty() && !deal.dealer)
            return u"meldingerne kan ikke læses uden en giver i Giver/zone"_s;
    }
    if (deal.lead && !text::TrimmedView(*deal.lead).isEmpty()) {
        play.lead = ReadCard(text::TrimmedView(*deal.lead));
        if (!play.lead)
            return u"udspillet '%1' kan ikke læses"_s.arg(text::Trim(*deal.lead));
    }
    return std::nullopt;
}

std::optional<Seat> Declarer(Seat dealer, const QList<Call> &calls)
{
    qsizetype last = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Kind::Bid)
            last = i;
    }
    if (last < 0)
        return std::nullopt;
    // Partners call two apart.
    for (qsizetype i = last % 2; i <= last; i += 2) {
        if (calls[i].kind == Call::Kind::Bid && calls[i].strain == calls[last].strain)
            return Seats[(static_cast<std::size_t>(dealer) + static_cast<std::size_t>(i)) % 4];
    }
    return std::nullopt;
}

namespace {

QString seatLetter(Seat seat)
{
    constexpr QStringView letters = u"NESW";
    return letters.sliced(static_cast<qsizetype>(seat), 1).toString();
}

bool isPass(const Call &call)
{
    return call.kind == Call::Kind::Pass;
}

} // namespace

bool AuctionEnded(const QList<Call> &calls)
{
    const bool bid
        = std::any_of(calls.begin(), calls.end(), [](const Call &c) { return c.kind == Call::Kind::Bid; });
    const qsizetype passes = bid ? 3 : 4;
    return calls.size() >= passes && std::all_of(calls.end() - passes, calls.end(), isPass);
}

PbnOutcome PbnOutcomeOf(std::optional<Seat> dealer, const QList<Call> &calls)
{
    const PbnOutcome unknown { u"?"_s, u"?"_s, u"?"_s };
    if (!dealer || calls.isEmpty())
        return unknown;
    qsizetype last = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Kind::Bid)
            last = i;
    }
    if (last < 0)
        return AuctionEnded(calls) ? PbnOutcome { QString(), u"Pass"_s, QString() } : unknown;
    QString risk;
    for (qsizetype i = last + 1; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Kind::Unknown)
            return unknown;
        if (calls[i].kind == Call::Kind::Double)
            risk = u"X"_s;
        else if (calls[i].kind == Call::Kind::Redouble)
            risk = u"XX"_s;
    }
    return { seatLetter(*Declarer(*dealer, calls)), PbnCall(calls[last]) + risk, u"?"_s };
}

QString PbnPlayText(std::optional<Seat> dealer, const Play &play)
{
    QString text;
    std::optional<Seat> declarer;
    if (!play.calls.isEmpty() && dealer) {
        text += u"[Auction \""_s + seatLetter(*dealer) + u"\"]\r\n"_s;
        for (qsizetype i = 0; i < play.calls.size(); ++i)
            text
                += PbnCall(play.calls[i]) + ((i % 4 == 3 || i + 1 == play.calls.size()) ? u"\r\n"_s : u" "_s);
        if (!AuctionEnded(play.calls))
            text += u"*\r\n"_s;
        declarer = Declarer(*dealer, play.calls);
    }
    if (play.lead) {
        const QString leader
            = declarer ? seatLetter(Seats[(static_cast<std::size_t>(*declarer) + 1) % 4]) : u"?"_s;
        // The rest of the first trick is not known, and the play ends there.
        text += u"[Play \""_s + leader + u"\"]\r\n"_s + CardLetters(*play.lead) + u" - - -\r\n*\r\n"_s;
    }
    return text;
}

QString LinPlayText(const Play &play)
{
    QString text;
    for (const Call &call : play.calls)
        text += u"mb|"_s + LinCall(call) + u'|';
    if (play.lead)
        text += u"pc|"_s + CardLetters(*play.lead) + u'|';
    return text;
}

QString HandViewerPlayQuery(const Play &play)
{
    QString query;
    if (!play.calls.isEmpty()) {
        query += u"&a="_s;
        for (const Call &call : play.calls)
            query += call.kind == Call::Kind::Unknown ? u"%3F"_s : LinCall(call).toLower();
    }
    if (play.lead)
        query += u"&p="_s + CardLetters(*play.lead).toLower();
    return query;
}

QString AuctionText(const QList<Call> &calls)
{
    QString auction;
    for (const Call &call : calls)
        appendCall(auction, DanishCall(call));
    return auction;
}

std::optional<QString> PbnAuction(QStringView section)
{
    QString auction;
    for (const QStringView word : sectionWords(section)) {
        if (word.size() >= 2 && word.front() == u'=' && word.back() == u'=')
            continue; // a note reference
        if (word.front() == u'$')
            continue; // a numbered annotation
        if (word == u"*")
            break;
        const QStringView call = withoutAnnotation(word);
        if (call.isEmpty())
            continue;
        if (call.compare(u"AP", Qt::CaseInsensitive) == 0) {
            for (int pass = 0; pass < 3; ++pass)
                appendCall(auction, u"pas"_s);
        } else if (call == u"-") {
            appendCall(auction, u"?"_s);
        } else {
            const auto read = ReadCall(call);
            appendCall(auction, read ? DanishCall(*read) : call.toString());
        }
    }
    return nonEmpty(auction);
}

std::optional<QString> PbnLead(QStringView section)
{
    for (const QStringView word : sectionWords(section)) {
        if (word.front() == u'=' || word.front() == u'$')
            continue;
        return printedCard(withoutAnnotation(word));
    }
    return std::nullopt;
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
        appendCall(auction, read ? DanishCall(*read) : call);
    }
    return nonEmpty(auction);
}

std::optional<QString> LinLead(QStringView card)
{
    return printedCard(text::TrimmedView(card));
}

std::optional<QString> HandViewerAuction(QStringView value)
{
    QString auction;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i].toLower();
        if (c == u'(') { // an explanation
            const qsizetype close = value.indexOf(u')', i);
            i = close < 0 ? value.size() : close;
        } else if (c >= u'1' && c <= u'7' && i + 1 < value.size()) {
            const auto bid = ReadCall(value.sliced(i, 2));
            if (bid)
                appendCall(auction, DanishCall(*bid));
            ++i;
        } else if (c == u'p' || c == u'd' || c == u'r' || c == u'?') {
            static constexpr Call::Kind kinds[]
                = { Call::Kind::Pass, Call::Kind::Double, Call::Kind::Redouble, Call::Kind::Unknown };
            appendCall(auction, DanishCall(Call { kinds[QStringView(u"pdr?").indexOf(c)] }));
        }
    }
    return nonEmpty(auction);
}

std::optional<QString> HandViewerLead(QStringView value)
{
    const QStringView cards = text::TrimmedView(value);
    if (cards.size() < 2)
        return std::nullopt;
    return printedCard(cards.first(2));
}

} // namespace vedholt::deal
