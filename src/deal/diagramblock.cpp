// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/diagramblock.h"

#include "deal/auction.h"
#include "deal/vocabulary.h"
#include "text/strings.h"

#include <algorithm>

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// In Danish, North's and South's suit signs stand in column 9, East's in column 17: West's place holds
// thirteen one-letter ranks and a blank, North's margin "Ø/Ingen" and a blank. A language whose ten
// prints "10", whose jack "Kn", or whose vulnerability words are longer widens these columns, and
// only that language.
constexpr int HandMargin = 8;
constexpr int WestHoldingWidth = 14;

constexpr int AuctionColumn = 8;

struct Columns
{
    int handMargin = HandMargin;
    int westHoldingWidth = WestHoldingWidth;
};

Columns columnsOf(const Vocabulary &words)
{
    const int holdings = std::max(WestHoldingWidth, static_cast<int>(words.longestHolding()) + 1);
    // The longest "Giver/zone" ("E/Personne") and a blank.
    qsizetype longest = 0;
    for (const QString &vulnerability : words.vulnerabilities)
        longest = std::max(longest, 2 + vulnerability.size());
    const int margin = std::max({ HandMargin, static_cast<int>(longest) + 1, (holdings + 2) / 2 });
    // North and South stay halfway between West's signs and East's.
    return { margin, std::max(holdings, 2 * margin - 2) };
}

// A suit's sign and the blank before its cards.
QString suitPrefix(const Vocabulary &words, int suit)
{
    return words.suit(Suits[static_cast<std::size_t>(suit)]) + u' ';
}

// Blanks that pad text to width columns; none when it is already that wide or wider.
QString padAfter(const QString &text, int width)
{
    // Lengths are qsizetype: subtracting in int could overflow for an enormous field.
    const qsizetype missing = width - text.size();
    return NumberOfBlanks(missing > 0 ? static_cast<int>(missing) : 0);
}

// The auction's seats in clockwise order from the dealer; empty when the text does not start with a
// seat letter (the comparison is exact, so "n/ingen" and the prompt "Giver/zone" get no header).
QString auctionHeader(const QString &dealerVulnerability, const Vocabulary &words)
{
    if (dealerVulnerability.isEmpty())
        return {};
    const std::optional<Seat> dealer = words.seatOfLetter(dealerVulnerability.front());
    if (!dealer)
        return {};
    QString header;
    for (int k = 0; k < 4; ++k) {
        if (k > 0)
            header += NumberOfBlanks(7);
        header += words.seatLetter(SeatAfter(*dealer, k));
    }
    return header;
}

} // namespace

QStringList AuctionRows(QStringView auction, Language language)
{
    const QStringList calls = PrintedCalls(auction, language);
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

QString PrintedHolding(const QString &field, Language language)
{
    if (language == Language::Danish)
        return field;
    const Vocabulary &words = Words(language);
    // The honours and the ten by rank, the ace first, as the deal page takes them: its own letters
    // and the file forms'.
    const QStringView danish = Words().rankLetters.first(5);
    const QStringView english = Ranks.first(5);
    const int ten = static_cast<int>(Ranks.indexOf(u'T'));
    QString printed;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar upper = field[i].toUpper();
        if (field[i] == u'1' && i + 1 < field.size() && field[i + 1] == u'0') {
            printed += words.rank(ten);
            ++i;
        } else if (const qsizetype own = danish.indexOf(upper); own >= 0) {
            printed += words.rank(static_cast<int>(own));
        } else if (const qsizetype other = english.indexOf(upper); other >= 0) {
            printed += words.rank(static_cast<int>(other));
        } else {
            printed += field[i];
        }
    }
    return printed;
}

QString PrintedDealerVulnerability(const QString &field, Language language)
{
    if (language == Language::Danish || field.isEmpty())
        return field;
    const Vocabulary &words = Words(language);
    const Vocabulary &danish = Words();
    const qsizetype slash = field.indexOf(u'/');
    if (slash < 0) {
        const auto vulnerability = danish.vulnerabilityOfWord(field);
        return vulnerability ? words.vulnerability(*vulnerability) : field;
    }
    const QString dealerPart = field.first(slash);
    const QString vulnerabilityPart = field.sliced(slash + 1);
    const auto dealer = dealerPart.size() == 1 ? danish.seatOfLetter(dealerPart.front()) : std::nullopt;
    const auto vulnerability = danish.vulnerabilityOfWord(vulnerabilityPart);
    return (dealer ? words.seatLetter(*dealer) : dealerPart) + u'/'
        + (vulnerability ? words.vulnerability(*vulnerability) : vulnerabilityPart);
}

QString NumberOfBlanks(int noB)
{
    if (noB <= 0)
        return {};
    return QString(noB, u' ');
}

namespace {

// North, West, East, South, spades to clubs: the order the rows take the holdings in.
constexpr std::array<Seat, 4> RowSeats { Seat::North, Seat::West, Seat::East, Seat::South };

QStringList handRows(const PrintedHoldings &holdings, const ShownHands &shown, Language language,
    const std::array<QString, 2> &northMargin)
{
    const Vocabulary &words = Words(language);
    const Columns columns = columnsOf(words);
    const auto holding
        = [&](int first, int suit) { return holdings[static_cast<std::size_t>(first + suit)]; };
    constexpr int northFirst = 0, westFirst = 4, eastFirst = 8, southFirst = 12;
    const QString margin = NumberOfBlanks(columns.handMargin);
    QStringList rows;
    const bool north = shown.shows(Seat::North), west = shown.shows(Seat::West),
               east = shown.shows(Seat::East), south = shown.shows(Seat::South);
    for (int suit = 0; suit < 4; ++suit) {
        const QString left = suit < 2 ? northMargin[static_cast<std::size_t>(suit)] : QString();
        rows << (north ? left + padAfter(left, columns.handMargin) + suitPrefix(words, suit)
                    + holding(northFirst, suit)
                       : left);
    }
    for (int suit = 0; suit < 4; ++suit) {
        const QString westPart = west ? suitPrefix(words, suit) + holding(westFirst, suit) : QString();
        if (!east) {
            rows << westPart;
            continue;
        }
        // East's sign stands in column 17 whether West's place is filled or empty.
        rows << westPart + padAfter(westPart, columns.westHoldingWidth + 2) + suitPrefix(words, suit)
                + holding(eastFirst, suit);
    }
    for (int suit = 0; suit < 4; ++suit)
        rows << (south ? margin + suitPrefix(words, suit) + holding(southFirst, suit) : QString());
    return rows;
}

PrintedHoldings holdingsOfFields(const DealFields &fields, Language language)
{
    PrintedHoldings holdings;
    for (int i = 0; i < 16; ++i)
        holdings.append(PrintedHolding(fields[DealFields::First + i], language));
    return holdings;
}

PrintedHoldings holdingsOfHands(const std::array<std::optional<Hand>, 4> &hands, Language language)
{
    const Vocabulary &words = Words(language);
    PrintedHoldings holdings;
    for (std::size_t row = 0; row < RowSeats.size(); ++row) {
        const std::optional<Hand> &hand = hands[IndexOf(RowSeats[row])];
        for (std::size_t suit = 0; suit < 4; ++suit) {
            if (!hand) {
                holdings.append({}); // an unknown hand prints as empty fields do
                continue;
            }
            holdings.appendWritten([&](QString &text) { words.appendHolding(text, hand->suits[suit]); });
        }
    }
    return holdings;
}

// The block around the hand rows: the heading lines, the auction and the lead.
text::LineList diagramBlock(const PrintedDeal &printed, const ShownHands &shown, Language language)
{
    const Vocabulary &words = Words(language);

    text::LineList block;
    block.Add(u"<pre>"_s);
    // The blank between date and event stays when only one of them is given.
    if (!printed.date.isEmpty() || !printed.event.isEmpty())
        block.Add(printed.date + u' ' + printed.event);
    if (!printed.pairNS.isEmpty())
        block.Add(words.pair(Seat::North) + u':' + printed.pairNS);
    if (!printed.pairEW.isEmpty())
        block.Add(words.pair(Seat::East) + u':' + printed.pairEW);

    // North's margin carries the board number and the dealer/vulnerability on its first two lines.
    for (const QString &row :
        handRows(printed.holdings, shown, language, { printed.board, printed.dealerVulnerability }))
        block.Add(row);

    block.Add(QString());
    if (const QString header = auctionHeader(printed.dealerVulnerability, words); !header.isEmpty())
        block.Add(header);
    // The auction stands where two empty lines wait for it otherwise, and is followed by one.
    if (const QStringList rows = AuctionRows(printed.auction, language); !rows.isEmpty()) {
        for (const QString &row : rows)
            block.Add(row);
        block.Add(QString());
    } else {
        block.Add(QString());
        block.Add(QString());
    }
    block.Add(words.leadLabel + u": "_s + PrintedLead(printed.lead, language));
    block.Add(u"</pre>"_s);
    return block;
}

// The pair's names as the deal page writes them, "North - South", a lone known name on its own.
QString pairNames(const QString &first, const QString &second)
{
    if (!first.isEmpty() && !second.isEmpty())
        return first + u" - "_s + second;
    return first.isEmpty() ? second : first;
}

} // namespace

QStringList HandRows(const DealFields &fields, const ShownHands &shown, Language language,
    const std::array<QString, 2> &northMargin)
{
    return handRows(holdingsOfFields(fields, language), shown, language, northMargin);
}

QStringList HandRows(const std::array<std::optional<Hand>, 4> &hands, const ShownHands &shown,
    Language language, const std::array<QString, 2> &northMargin)
{
    return handRows(holdingsOfHands(hands, language), shown, language, northMargin);
}

PrintedDeal PrintedDealOf(const DealFields &fields, Language language)
{
    return { holdingsOfFields(fields, language), fields[37], PrintedDealerVulnerability(fields[38], language),
        fields[33], fields[34], fields[35], fields[36], fields.auction, fields.lead };
}

PrintedDeal PrintedDealOf(const Deal &deal, Language language)
{
    return { holdingsOfHands(deal.hands, language), deal.board ? text::IntToStr(*deal.board) : QString(),
        DealerVulnerabilityText(deal.board, deal.dealer, deal.vulnerable, language), deal.date, deal.event,
        pairNames(deal.name(Seat::North), deal.name(Seat::South)),
        pairNames(deal.name(Seat::East), deal.name(Seat::West)), deal.auction.value_or(QString()),
        deal.lead.value_or(QString()) };
}

PrintedDeal PrintedDealOfPage(const DealFields &fields, Language language)
{
    return PrintedDealOfPage(fields, DealOfFields(fields), language);
}

PrintedDeal PrintedDealOfPage(const DealFields &fields, const std::optional<Deal> &dealt, Language language)
{
    return dealt ? PrintedDealOf(*dealt, language) : PrintedDealOf(fields, language);
}

text::LineList BuildDiagramBlock(const DealFields &fields, const ShownHands &shown, Language language)
{
    return diagramBlock(PrintedDealOf(fields, language), shown, language);
}

text::LineList BuildDiagramBlock(const Deal &deal, const ShownHands &shown, Language language)
{
    return diagramBlock(PrintedDealOf(deal, language), shown, language);
}

std::optional<Deal> DealOfFields(const DealFields &fields)
{
    Deal deal = DealFromFields(fields);
    if (DealFieldsOf(deal) != fields)
        return std::nullopt;
    return deal;
}

text::LineList BuildDiagramBlock(const PrintedDeal &printed, const ShownHands &shown, Language language)
{
    return diagramBlock(printed, shown, language);
}

text::LineList DiagramBlockOf(const DealFields &fields, const ShownHands &shown, Language language)
{
    return diagramBlock(PrintedDealOfPage(fields, language), shown, language);
}

} // namespace vedholt::deal
