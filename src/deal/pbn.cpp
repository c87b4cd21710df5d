// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/pbn.h"

#include "deal/auction.h"

#include "text/strings.h"

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The tags of one game that the deal page has a use for, as written (escapes undone).
struct Game
{
    // Set by any well-formed tag, used or not. A game ends at an empty line only once this is set.
    bool hasTags = false;
    QString deal, event, date, board, dealer, vulnerable;
    std::array<QString, 4> names; // by Seat
    // The Auction and Play sections: the tag's value and the text up to the next tag.
    QString auctionSeat, play, contract;
    // Views into the scanned text, valid only as long as that text is.
    QStringView auctionSection, playSection;
};

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isTagNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool unknownValue(const QString &value)
{
    // Both mean unknown. quoted writes "?" for an empty value, so an unknown value reads back as
    // unknown.
    return value.isEmpty() || value == u"?";
}

std::optional<Seat> seatOf(QChar letter)
{
    switch (letter.toUpper().unicode()) {
    case u'N':
        return Seat::North;
    case u'E':
        return Seat::East;
    case u'S':
        return Seat::South;
    case u'W':
        return Seat::West;
    default:
        return std::nullopt;
    }
}

// Reads the games of a text one by one, each character once.
class Scanner
{
public:
    explicit Scanner(QStringView text)
        : m_text(text)
    { }

    // The next game that holds any tag, or nothing at the end of the text.
    std::optional<Game> next()
    {
        Game game;
        bool lineHasContent = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (isLineBreak(c)) {
                // A "\r\n" pair counts as one break. Read as two, the "\n" would look like an
                // empty line and end the game after every tag line.
                m_at += (c == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n') ? 2 : 1;
                // Empty lines before the first tag are passed over. The open section is closed
                // first, so it ends at this line.
                if (!lineHasContent && game.hasTags) {
                    endSection();
                    return game;
                }
                lineHasContent = false;
                continue;
            }
            // "%" starts a comment only before anything else on the line, while ";" comments out
            // the rest of the line wherever it stands.
            if (c == u'%' && !lineHasContent) {
                skipToLineEnd();
                continue;
            }
            if (c == u';') {
                skipToLineEnd();
                continue;
            }
            // Blanks are no content, so a line of blanks ends a game just as an empty line does.
            if (c.isSpace()) {
                ++m_at;
                continue;
            }
            lineHasContent = true;
            if (c == u'{') {
                // A brace comment may span lines, and breaks inside it are never seen, so an empty
                // line within it ends nothing. Without a "}", the comment runs to the end of the
                // text.
                const qsizetype close = m_text.indexOf(u'}', m_at);
                m_at = close < 0 ? m_text.size() : close + 1;
            } else if (c == u'[') {
                readTag(game);
            } else {
                // Calls, cards and other text count as content and are skipped here. The Auction
                // and Play section views take them up later.
                ++m_at;
            }
        }
        endSection();
        // A game is given only if it held a tag.
        if (game.hasTags)
            return game;
        return std::nullopt;
    }

private:
    void skipToLineEnd()
    {
        // Stops on the break itself, so next() still sees it and counts the line.
        while (m_at < m_text.size() && !isLineBreak(m_text[m_at]))
            ++m_at;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && !isLineBreak(m_text[m_at]) && m_text[m_at].isSpace())
            ++m_at;
    }

    // [Name "value"] on one line; anything else from the "[" on is passed over up to the line's end.
    // A section runs from its tag to the next tag or the game's end.
    void endSection()
    {
        // m_at stands on the next "[" or at the game's end, so the section covers everything after
        // its tag's "]" up to there. Clearing the pointer stops a later tag from overwriting it.
        if (m_section)
            *m_section = m_text.sliced(m_sectionStart, m_at - m_sectionStart);
        m_section = nullptr;
    }

    void readTag(Game &game)
    {
        // Any "[" closes the open section, even one that turns out to be no tag.
        endSection();
        ++m_at; // "["
        skipBlanks();
        const qsizetype nameStart = m_at;
        while (m_at < m_text.size() && isTagNameCharacter(m_text[m_at]))
            ++m_at;
        const QStringView name = m_text.sliced(nameStart, m_at - nameStart);
        skipBlanks();
        // A malformed tag skips the rest of its line. The "[" already counted as content, so that
        // line does not end the game.
        if (name.isEmpty() || m_at >= m_text.size() || m_text[m_at] != u'"')
            return skipToLineEnd();
        ++m_at;
        const qsizetype valueStart = m_at;
        bool closed = false;
        bool escapes = false;
        while (m_at < m_text.size() && !isLineBreak(m_text[m_at])) {
            const QChar c = m_text[m_at++];
            if (c == u'"') {
                closed = true;
                break;
            }
            if (c == u'\\' && m_at < m_text.size() && (m_text[m_at] == u'"' || m_text[m_at] == u'\\')) {
                escapes = true;
                ++m_at;
            }
        }
        const QStringView raw = m_text.sliced(valueStart, m_at - valueStart - (closed ? 1 : 0));
        skipBlanks();
        if (!closed || m_at >= m_text.size() || m_text[m_at] != u']')
            return skipToLineEnd();
        ++m_at;
        game.hasTags = true;
        // Only the tags the deal page uses are copied out; a result file has many more.
        if (QString *value = slot(game, name))
            *value = text::Trim(escapes ? unescaped(raw) : raw);
        // Tag names compare case-sensitively. A section starts just after its tag's "]".
        if (name == u"Auction" || name == u"Play") {
            m_section = name == u"Auction" ? &game.auctionSection : &game.playSection;
            m_sectionStart = m_at;
        }
    }

    static QString unescaped(QStringView raw)
    {
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i)
            value += (raw[i] == u'\\' && i + 1 < raw.size()) ? raw[++i] : raw[i];
        return value;
    }

    static QString *slot(Game &game, QStringView name)
    {
        if (name == u"Deal")
            return &game.deal;
        if (name == u"Event")
            return &game.event;
        if (name == u"Date")
            return &game.date;
        if (name == u"Board")
            return &game.board;
        if (name == u"Dealer")
            return &game.dealer;
        if (name == u"Vulnerable")
            return &game.vulnerable;
        if (name == u"Auction")
            return &game.auctionSeat;
        if (name == u"Play")
            return &game.play;
        if (name == u"Contract")
            return &game.contract;
        // The seat names are in Seat order, matching the by-Seat index of names.
        static constexpr QStringView seats[] = { u"North", u"East", u"South", u"West" };
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (name == seats[seat])
                return &game.names[seat];
        }
        return nullptr;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    QStringView *m_section = nullptr;
    qsizetype m_sectionStart = 0;
};

std::optional<int> boardOf(const Game &game)
{
    if (unknownValue(game.board))
        return std::nullopt;
    return text::TryStrToInt(game.board);
}

// "2026.11.21" as "21.11.2026"; nothing when a digit is unknown or the value has another form.
QString dateOf(const QString &value)
{
    // Any other length, separator or character gives the empty text, and the deal then has no
    // date.
    if (value.size() != 10 || value[4] != u'.' || value[7] != u'.')
        return {};
    for (const qsizetype i : { 0, 1, 2, 3, 5, 6, 8, 9 }) {
        if (value[i] < u'0' || value[i] > u'9')
            return {};
    }
    return value.sliced(8, 2) + u'.' + value.sliced(5, 2) + u'.' + value.first(4);
}

std::optional<Vulnerability> vulnerabilityOf(const QString &value)
{
    const QString upper = value.toUpper();
    if (upper == u"NONE" || upper == u"LOVE" || upper == u"-")
        return Vulnerability::None;
    if (upper == u"NS")
        return Vulnerability::NorthSouth;
    if (upper == u"EW")
        return Vulnerability::EastWest;
    if (upper == u"ALL" || upper == u"BOTH")
        return Vulnerability::Both;
    return std::nullopt;
}

FormReading dealOf(const Game &game)
{
    FormReading reading;
    const QString &value = game.deal;
    // The value must start with a seat letter and a colon; without them, first stays empty and the
    // tag is refused below.
    const std::optional<Seat> first = value.size() >= 2 && value[1] == u':' ? seatOf(value[0]) : std::nullopt;
    QString handsText = value.sliced(first ? 2 : 0);
    // Tabs become blanks and empty parts are dropped, so hands may be separated by any run of
    // blanks.
    handsText.replace(u'\t', u' '); // hands apart by any blanks
    const QStringList hands = handsText.split(u' ', Qt::SkipEmptyParts);
    if (!first || hands.size() != 4) {
        reading.message = u"PBN-spillets Deal-tag kan ikke læses"_s;
        return reading;
    }
    ForeignDeal deal;
    for (qsizetype i = 0; i < 4; ++i) {
        // Hands follow clockwise from the first seat (Seats is North, East, South, West). With
        // "S:", i = 1 gives (2 + 1) % 4, West, and i = 2 gives North.
        const Seat seat = Seats[(static_cast<std::size_t>(*first) + static_cast<std::size_t>(i)) % 4];
        if (hands[i] == u"-")
            continue;
        const QStringList suits = hands[i].split(u'.');
        // Each hand needs exactly four dot-separated suits, a void being an empty one. A "-" hand
        // was skipped above and stays unknown.
        if (suits.size() != 4) {
            reading.message = u"hånden hos %1 har ikke fire farver"_s.arg(SeatName(seat));
            return reading;
        }
        Hand hand;
        for (int suit = 0; suit < 4; ++suit)
            AppendRanks(hand.suits[suit], suits[suit]);
        deal.hand(seat) = hand;
    }
    deal.board = boardOf(game);
    // Only the first character is read; one that is no seat letter leaves the dealer unknown.
    if (!game.dealer.isEmpty())
        deal.dealer = seatOf(game.dealer[0]);
    // The auction is read only when the Auction tag names a seat. The lead is read only when the
    // Play tag has a value.
    if (!unknownValue(game.auctionSeat))
        deal.auction = PbnAuction(game.auctionSection);
    if (!game.play.isEmpty())
        deal.lead = PbnLead(game.playSection);
    // Values that cannot be read here leave their part unknown rather than failing the reading.
    deal.vulnerable = vulnerabilityOf(game.vulnerable);
    deal.date = dateOf(game.date);
    deal.event = unknownValue(game.event) ? QString() : game.event;
    for (std::size_t seat = 0; seat < 4; ++seat)
        deal.names[seat] = unknownValue(game.names[seat]) ? QString() : game.names[seat];
    reading.deal = std::move(deal);
    return reading;
}

QString quoted(const QString &value)
{
    if (value.isEmpty())
        return u"\"?\""_s;
    QString escaped = value;
    // a tag stands on one line
    escaped.replace(u'\r', u' ').replace(u'\n', u' ');
    // Backslashes are doubled before quotes are escaped. In the other order, the backslash added
    // before each quote would be doubled too.
    escaped.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u'"' + escaped + u'"';
}

QString pbnDate(const QString &date)
{
    // "21.11.2026" and nothing else becomes "2026.11.21".
    if (date.size() != 10 || date[2] != u'.' || date[5] != u'.')
        return {};
    // dateOf checks the reordered value, so only eight digits in the right places pass; anything
    // else is written as "?".
    const QString value = date.sliced(6, 4) + u'.' + date.sliced(3, 2) + u'.' + date.first(2);
    return dateOf(value).isEmpty() ? QString() : value;
}

QString pbnHand(const std::optional<Hand> &hand)
{
    // "-" is what dealOf reads back as an unknown hand.
    if (!hand)
        return u"-"_s;
    QStringList suits;
    for (const QString &suit : hand->suits)
        suits << FallingRanks(suit);
    return suits.join(u'.');
}

} // namespace

FormReading ReadPbn(QStringView text, std::optional<int> board)
{
    // A text without a Deal tag written with exactly one blank before its quote is not scanned at
    // all.
    if (!text.contains(u"[Deal \""))
        return {};
    Scanner scanner(text);
    std::optional<Game> first;
    int deals = 0;
    while (std::optional<Game> game = scanner.next()) {
        if (unknownValue(game->deal))
            continue;
        ++deals;
        // Without a board asked for, the first game with a deal is taken. With one, the first game
        // whose board matches is taken, and a game without a board number never matches.
        if (!board)
            return dealOf(*game);
        if (boardOf(*game) == board)
            return dealOf(*game);
        if (!first)
            first = std::move(game);
    }
    // A lone deal is taken even when its board differs from the one asked for.
    if (deals == 1)
        return dealOf(*first);
    FormReading reading;
    // More than one deal can remain only when a board was asked for, so *board is set here. When
    // no deal is found, the reading is empty and has no message.
    if (deals > 1)
        reading.message = u"spil %1 findes ikke blandt de %2 spil"_s.arg(*board).arg(deals);
    return reading;
}

QString WritePbn(const ForeignDeal &deal)
{
    constexpr QStringView dealers = u"NESW";
    // Indexed by Seat (North, East, South, West) and by Vulnerability (None, NS, EW, All).
    static const QString vulnerabilities[] = { u"None"_s, u"NS"_s, u"EW"_s, u"All"_s };
    const auto tag = [](QStringView name, const QString &value) -> QString {
        return u'[' + name + u' ' + quoted(value) + u"]\n"_s;
    };
    // Every tag is written, unknown values as "?", and the deal always starts from North. No
    // Auction or Play tag is written.
    return tag(u"Event", deal.event) + tag(u"Date", pbnDate(deal.date))
        + tag(u"Board", deal.board ? text::IntToStr(*deal.board) : QString())
        + tag(u"West", deal.name(Seat::West)) + tag(u"North", deal.name(Seat::North))
        + tag(u"East", deal.name(Seat::East)) + tag(u"South", deal.name(Seat::South))
        + tag(u"Dealer",
            deal.dealer ? dealers.sliced(static_cast<qsizetype>(*deal.dealer), 1).toString() : QString())
        + tag(
            u"Vulnerable", deal.vulnerable ? vulnerabilities[static_cast<int>(*deal.vulnerable)] : QString())
        + tag(u"Deal",
            u"N:"_s + pbnHand(deal.hand(Seat::North)) + u' ' + pbnHand(deal.hand(Seat::East)) + u' '
                + pbnHand(deal.hand(Seat::South)) + u' ' + pbnHand(deal.hand(Seat::West)));
}

} // namespace vedholt::deal
