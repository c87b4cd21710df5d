// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/gamefile.h"

#include "deal/lin.h"
#include "deal/pbn.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

int highCardPoints(const Hand &hand)
{
    int points = 0;
    for (const QString &suit : hand.suits) {
        for (const QChar rank : suit) {
            // Only the first four places of Ranks score. A hand with ace, king, queen and jack in
            // every suit counts 40, and any other character counts nothing.
            const qsizetype place = Ranks.indexOf(rank); // A 4, K 3, Q 2, J 1
            if (place >= 0 && place < 4)
                points += static_cast<int>(4 - place);
        }
    }
    return points;
}

// "♠KD5 ♥E843 ♦T72 ♣K96", the cards as the deal page writes them.
QString shortHand(const std::optional<Hand> &hand)
{
    // An unknown hand gives the empty text, which BoardCaptions shows as "?".
    if (!hand)
        return {};
    static constexpr QStringView signs = u"♠♥♦♣";
    QStringList suits;
    for (std::size_t suit = 0; suit < hand->suits.size(); ++suit) {
        QString written = signs[static_cast<qsizetype>(suit)];
        for (const QChar rank : hand->suits[suit]) {
            const qsizetype place = Ranks.indexOf(rank);
            // Ranks are stored as codes and written as Danish letters by place. A character
            // outside Ranks is kept as it is, and a void is written as its sign followed by "-".
            written += place < 0 ? rank : DanishRanks[place];
        }
        if (hand->suits[suit].isEmpty())
            written += u'-';
        suits << written;
    }
    return suits.join(u' ');
}

BoardSummary summaryOf(const FileGame &game)
{
    // The points start unknown for each seat and are set only for the hands the reading gives.
    // North and south stay empty when there is no deal.
    BoardSummary summary { game.board, DealerVulnerabilityText(game.board, game.dealer, game.vulnerable),
        game.contract, {}, {}, {} };
    if (const std::optional<ForeignDeal> &deal = game.reading.deal) {
        for (const Seat seat : Seats) {
            if (const std::optional<Hand> &hand = deal->hand(seat))
                summary.points[static_cast<std::size_t>(seat)] = highCardPoints(*hand);
        }
        summary.north = shortHand(deal->hand(Seat::North));
        summary.south = shortHand(deal->hand(Seat::South));
    }
    return summary;
}

// The texts of a column, each filled with blanks to the widest.
void padColumn(QList<QStringList> &rows, qsizetype column)
{
    qsizetype widest = 0;
    // Every row must have this column. leftJustified pads without cutting, so a long text keeps
    // all its characters.
    for (const QStringList &row : std::as_const(rows))
        widest = std::max(widest, row[column].size());
    for (QStringList &row : rows)
        row[column] = row[column].leftJustified(widest);
}

} // namespace

QList<FileBoard> BoardsInFile(QStringView text)
{
    // The same readers, in the same order, as the paste.
    QList<FileGame> games = PbnGames(text);
    // The play record reader is tried only when the PBN reader finds no game.
    if (games.isEmpty())
        games = LinGames(text);
    QList<FileBoard> boards;
    boards.reserve(games.size());
    for (const FileGame &game : std::as_const(games))
        boards.append({ summaryOf(game), game.reading });
    return boards;
}

QStringList BoardCaptions(const QList<BoardSummary> &summaries)
{
    // The contract column is added to every row or to none, so all rows keep the same columns for
    // padColumn.
    const bool contracts = std::any_of(summaries.begin(), summaries.end(),
        [](const BoardSummary &summary) { return !summary.contract.isEmpty(); });
    QList<QStringList> rows;
    for (const BoardSummary &summary : summaries) {
        QStringList row { u"Spil "_s + (summary.board ? QString::number(*summary.board) : u"?"_s),
            summary.dealerVulnerability };
        if (contracts)
            row << summary.contract;
        row << u"N "_s + (summary.north.isEmpty() ? u"?"_s : summary.north)
            << u"S "_s + (summary.south.isEmpty() ? u"?"_s : summary.south);
        QString points = u"hp"_s;
        static constexpr QStringView seats = u"NØSV";
        for (const Seat seat : Seats) {
            const std::optional<int> &hand = summary.points[static_cast<std::size_t>(seat)];
            // The seat letters are indexed by Seat. Each count is right-justified to two places,
            // so 9 reads " 9" and an unknown count " ?".
            points += u' ' + seats[static_cast<qsizetype>(seat)] + u' '
                + (hand ? QString::number(*hand) : u"?"_s).rightJustified(2);
        }
        row << points;
        rows << row;
    }
    if (!rows.isEmpty()) {
        // The last column is left unpadded, so no caption ends in blanks.
        for (qsizetype column = 0; column + 1 < rows.front().size(); ++column)
            padColumn(rows, column);
    }
    QStringList captions;
    for (const QStringList &row : std::as_const(rows))
        captions << row.join(u"  "_s);
    return captions;
}

} // namespace vedholt::deal
