// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/diagramblock.h"

#include "deal/auction.h"
#include "deal/vocabulary.h"

#include <algorithm>

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// North's and South's suit signs stand in column 9, East's in column 17.
constexpr int HandMargin = 8;
constexpr int WestHoldingWidth = 14;

constexpr int AuctionColumn = 8;

// A suit's sign and the blank before its cards.
QString suitPrefix(int suit)
{
    return Words().suit(Suits[static_cast<std::size_t>(suit)]) + u' ';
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
QString auctionHeader(const QString &dealerVulnerability)
{
    if (dealerVulnerability.isEmpty())
        return {};
    const std::optional<Seat> dealer = Words().seatOfLetter(dealerVulnerability.front());
    if (!dealer)
        return {};
    QString header;
    for (int k = 0; k < 4; ++k) {
        if (k > 0)
            header += NumberOfBlanks(7);
        header += Words().seatLetter(SeatAfter(*dealer, k));
    }
    return header;
}

} // namespace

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

QString NumberOfBlanks(int noB)
{
    if (noB <= 0)
        return {};
    return QString(noB, u' ');
}

text::LineList BuildDiagramBlock(const DealFields &fields, const ShownHands &shown)
{
    constexpr int northFirst = 17, westFirst = 21, eastFirst = 25, southFirst = 29;
    const QString &date = fields[33];
    const QString &event = fields[34];
    const QString &pairNS = fields[35];
    const QString &pairEW = fields[36];
    const QString &board = fields[37];
    const QString &dealerVulnerability = fields[38];
    const QString margin = NumberOfBlanks(HandMargin);

    text::LineList block;
    block.Add(u"<pre>"_s);
    // The blank between date and event stays when only one of them is given.
    if (!date.isEmpty() || !event.isEmpty())
        block.Add(date + u' ' + event);
    if (!pairNS.isEmpty())
        block.Add(Words().pair(Seat::North) + u':' + pairNS);
    if (!pairEW.isEmpty())
        block.Add(Words().pair(Seat::East) + u':' + pairEW);

    // North's margin carries the board number and the dealer/vulnerability on its first two lines.
    const QString northMargins[4] = { board, dealerVulnerability, QString(), QString() };
    const bool north = shown.shows(Seat::North), west = shown.shows(Seat::West),
               east = shown.shows(Seat::East), south = shown.shows(Seat::South);
    for (int suit = 0; suit < 4; ++suit) {
        const QString &left = northMargins[suit];
        block.Add(
            north ? left + padAfter(left, HandMargin) + suitPrefix(suit) + fields[northFirst + suit] : left);
    }
    for (int suit = 0; suit < 4; ++suit) {
        const QString westPart = west ? suitPrefix(suit) + fields[westFirst + suit] : QString();
        if (!east) {
            block.Add(westPart);
            continue;
        }
        // East's sign stands in column 17 whether West's place is filled or empty.
        block.Add(westPart + padAfter(westPart, WestHoldingWidth + 2) + suitPrefix(suit)
            + fields[eastFirst + suit]);
    }
    for (int suit = 0; suit < 4; ++suit)
        block.Add(south ? margin + suitPrefix(suit) + fields[southFirst + suit] : QString());

    block.Add(QString());
    if (const QString header = auctionHeader(dealerVulnerability); !header.isEmpty())
        block.Add(header);
    // The auction stands where two empty lines wait for it otherwise, and is followed by one.
    if (const QStringList rows = AuctionRows(fields.auction); !rows.isEmpty()) {
        for (const QString &row : rows)
            block.Add(row);
        block.Add(QString());
    } else {
        block.Add(QString());
        block.Add(QString());
    }
    block.Add(Words().leadLabel + u": "_s + PrintedLead(fields.lead));
    block.Add(u"</pre>"_s);
    return block;
}

} // namespace vedholt::deal
