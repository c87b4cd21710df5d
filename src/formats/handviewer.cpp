// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/handviewer.h"

#include "deal/vocabulary.h"
#include "formats/codes.h"

#include "deal/auction.h"

#include "formats/lin.h"
#include "formats/pagesource.h"
#include "text/strings.h"

#include <QByteArray>
#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

// The place of each letter is the seat's value, so indexing by a cast Seat gives its letter and
// indexOf on a letter gives its place in Seats.
constexpr QStringView SeatLetters = u"nesw"; // clockwise, as Seat

// Either case is accepted; -1 lets percentDecoded check both digits of an escape before it uses
// either.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decoding runs on the UTF-8 bytes, so a character escaped as several "%XX" bytes comes back whole
// once QString::fromUtf8 joins them.
QString percentDecoded(QStringView value)
{
    const QByteArray bytes = value.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < bytes.size() && hexValue(bytes[i + 1]) >= 0
            && hexValue(bytes[i + 2]) >= 0) {
            // High digit times 16 plus low digit: "%2B" gives 2 * 16 + 11 = 43.
            decoded += static_cast<char>(hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2]));
            // Steps past the two digits; the loop's own ++i then moves to the byte after them.
            i += 2;
        } else {
            decoded += c;
        }
    }
    return QString::fromUtf8(decoded);
}

// The query's parameters, the first of each name; nothing when the text is no web address.
std::optional<QHash<QString, QString>> queryOf(QStringView text)
{
    QStringView address = text::TrimmedView(text);
    if (!address.startsWith(u"http://", Qt::CaseInsensitive)
        && !address.startsWith(u"https://", Qt::CaseInsensitive))
        return std::nullopt;
    // An address copied from a page's source has "&amp;" between its parameters.
    const std::optional<QString> shown = WithoutHtmlEntities(address);
    if (shown)
        address = *shown;
    // Blanks stand raw in the values of addresses copied from a page's source ("nn=Ann Lee"): they
    // read as the "%20" they stand for. A line break ends the address.
    if (address.contains(u'\n') || address.contains(u'\r'))
        return std::nullopt;
    // Only what follows the first "?" is the query; an address without one has no parameters and
    // is not this form.
    const qsizetype question = address.indexOf(u'?');
    if (question < 0)
        return std::nullopt;
    QStringView query = address.sliced(question + 1);
    if (const qsizetype hash = query.indexOf(u'#'); hash >= 0)
        query = query.first(hash);
    QHash<QString, QString> parameters;
    for (const QStringView pair : query.split(u'&')) {
        const qsizetype equals = pair.indexOf(u'=');
        // Names are lower-cased, so "N=" and "n=" are one parameter and only the first of them is
        // kept. A pair without "=" still enters its name with an empty value.
        const QString name = percentDecoded(equals < 0 ? pair : pair.first(equals)).toLower();
        if (!name.isEmpty() && !parameters.contains(name))
            parameters.insert(name, equals < 0 ? QString() : percentDecoded(pair.sliced(equals + 1)));
    }
    return parameters;
}

} // namespace

FormReading ReadHandViewerAddress(QStringView text)
{
    const auto parameters = queryOf(text);
    // No web address: an empty reading, which recognised() reports as not this form.
    if (!parameters)
        return {};
    // A "lin" parameter overrides all others; with no board asked for, the record's first deal is
    // taken.
    if (parameters->contains(u"lin"_s))
        return ReadLin(parameters->value(u"lin"_s), std::nullopt);
    // Presence is what counts, not content: "n=&e=" already makes two hands, though both stay
    // unknown.
    int hands = 0;
    for (const QChar seat : SeatLetters)
        hands += parameters->contains(QString(seat)) ? 1 : 0;
    if (hands < 2)
        return {};

    Deal deal;
    for (const Seat seat : Seats) {
        const QString letter = SeatLetters.sliced(static_cast<qsizetype>(seat), 1).toString();
        const QString hand = text::Trim(parameters->value(letter));
        // An empty hand parameter leaves that seat's hand unknown.
        if (!hand.isEmpty())
            deal.hand(seat) = ReadSuitLetterHand(hand);
        deal.name(seat) = text::Trim(parameters->value(letter + u'n'));
    }
    const QString dealer = text::Trim(parameters->value(u"d"_s)).toLower();
    // Only the first letter counts, so "north" gives North; a letter that is no seat leaves the
    // dealer unset.
    if (const qsizetype seat = dealer.isEmpty() ? -1 : SeatLetters.indexOf(dealer[0]); seat >= 0)
        deal.dealer = Seats[static_cast<std::size_t>(seat)];
    const QString vulnerable = text::Trim(parameters->value(u"v"_s)).toLower();
    if (!vulnerable.isEmpty())
        deal.vulnerable = VulnerabilityByLetter(vulnerable[0]).value_or(Vulnerability::None);
    const QString board = text::Trim(parameters->value(u"b"_s));
    if (!board.isEmpty())
        deal.board = text::TryStrToInt(board);
    // "p" is read twice: for the printed opening lead and for the whole card play.
    deal.auction = HandViewerAuction(parameters->value(u"a"_s));
    deal.lead = HandViewerLead(parameters->value(u"p"_s));
    deal.play = HandViewerCardPlay(parameters->value(u"p"_s));
    FormReading reading;
    reading.deal = std::move(deal);
    return reading;
}

QString HandViewerQuery(const Deal &deal)
{
    QStringList parts;
    // An unknown hand is written empty, so that a deal of one known hand is still this form.
    for (const Seat seat : Seats)
        parts << SeatLetters[static_cast<qsizetype>(seat)] + u'=' + SuitLetterHand(deal.hand(seat)).toLower();
    if (deal.dealer)
        parts << u"d="_s + SeatLetters[static_cast<qsizetype>(*deal.dealer)];
    if (deal.vulnerable) {
        // Indexed by the vulnerability's value; "-" reads back as None, since the reader takes any
        // letter other than n, e or b as none.
        static const QString codes[] = { u"-"_s, u"n"_s, u"e"_s, u"b"_s };
        parts << u"v="_s + codes[static_cast<int>(*deal.vulnerable)];
    }
    if (deal.board)
        parts << u"b="_s + text::IntToStr(*deal.board);
    for (const Seat seat : Seats) {
        if (!deal.name(seat).isEmpty()) {
            const QChar letter = SeatLetters[static_cast<qsizetype>(seat)];
            // Only names are percent-encoded; hands and codes are plain letters and digits.
            parts << letter + u"n="_s + QString::fromLatin1(QUrl::toPercentEncoding(deal.name(seat)));
        }
    }
    return u'?' + parts.join(u'&');
}

QString HandViewerPlayQuery(const Play &play)
{
    QString query;
    if (!play.calls.isEmpty()) {
        query += u"&a="_s;
        for (const Call &call : play.calls)
            query += call.kind == Call::Kind::Unknown ? u"%3F"_s : LinCall(call).toLower();
    }
    // Cards of every trick in order; with no tricks only the lead is written. A claim is never
    // written.
    if (!play.tricks.isEmpty()) {
        query += u"&p="_s;
        for (const Trick &trick : play.tricks) {
            for (const Card &card : trick.cards)
                query += CardCode(card).toLower();
        }
    } else if (play.lead) {
        query += u"&p="_s + CardCode(*play.lead).toLower();
    }
    return query;
}

std::optional<QString> HandViewerAuction(QStringView value)
{
    QString auction;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i].toLower();
        // An explanation is skipped up to its ")"; one never closed drops the rest of the value.
        if (c == u'(') { // an explanation
            const qsizetype close = value.indexOf(u')', i);
            i = close < 0 ? value.size() : close;
        } else if (c >= u'1' && c <= u'7' && i + 1 < value.size()) {
            const auto bid = ReadCall(value.sliced(i, 2));
            if (bid)
                AppendCall(auction, Words().call(*bid));
            ++i;
        } else if (c == u'p' || c == u'd' || c == u'r' || c == u'?') {
            static constexpr Call::Kind kinds[]
                = { Call::Kind::Pass, Call::Kind::Double, Call::Kind::Redouble, Call::Kind::Unknown };
            // The place of the letter in "pdr?" picks the kind from kinds, which lists them in
            // that order.
            AppendCall(auction, Words().call(Call { kinds[QStringView(u"pdr?").indexOf(c)] }));
        }
    }
    return NonEmpty(auction);
}

std::optional<CardPlay> HandViewerCardPlay(QStringView value)
{
    const QStringView cards = text::TrimmedView(value);
    CardPlay play;
    // Cards are read two characters at a time; a single leftover character is ignored.
    for (qsizetype at = 0; at + 2 <= cards.size(); at += 2) {
        const auto card = ReadCard(cards.sliced(at, 2));
        if (!card)
            break;
        play.cards << PlayedCard { *card, std::nullopt };
    }
    if (play.cards.isEmpty())
        return std::nullopt;
    return play;
}

std::optional<QString> HandViewerLead(QStringView value)
{
    const QStringView cards = text::TrimmedView(value);
    if (cards.size() < 2)
        return std::nullopt;
    // Only the first two characters are passed on; PrintedCard decides whether they are a card.
    return PrintedCard(cards.first(2));
}

} // namespace vedholt::formats
