// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/gamefile.h"

#include "deal/vocabulary.h"

#include "formats/lin.h"
#include "formats/pbn.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

// Ace 4, king 3, queen 2, jack 1. A plain switch: a file of games counts every card of every game.
int highCardPoints(const Hand &hand)
{
    int points = 0;
    for (const QString &suit : hand.suits) {
        for (const QChar rank : suit) {
            switch (rank.unicode()) {
            case u'A':
                points += 4;
                break;
            case u'K':
                points += 3;
                break;
            case u'Q':
                points += 2;
                break;
            case u'J':
                points += 1;
                break;
            default:
                break;
            }
        }
    }
    return points;
}

// "♠KD5 ♥E843 ♦T72 ♣K96", the cards as the deal page writes them.
QString shortHand(const std::optional<Hand> &hand)
{
    if (!hand)
        return {};
    const deal::Vocabulary &words = deal::Words();
    QString written;
    written.reserve(24);
    for (std::size_t suit = 0; suit < hand->suits.size(); ++suit) {
        if (suit > 0)
            written += u' ';
        written += words.suitSigns[suit] + words.ranks(hand->suits[suit]);
        if (hand->suits[suit].isEmpty())
            written += u'-';
    }
    return written;
}

BoardSummary summaryOf(const FileGame &game)
{
    BoardSummary summary { game.board, DealerVulnerabilityText(game.board, game.dealer, game.vulnerable),
        game.contract, {}, {}, {} };
    for (const Seat seat : Seats) {
        if (const std::optional<Hand> &hand = game.hands[static_cast<std::size_t>(seat)])
            summary.points[static_cast<std::size_t>(seat)] = highCardPoints(*hand);
    }
    summary.north = shortHand(game.hands[static_cast<std::size_t>(Seat::North)]);
    summary.south = shortHand(game.hands[static_cast<std::size_t>(Seat::South)]);
    return summary;
}

// The texts of a column, each filled with blanks to the widest.
void padColumn(QList<QStringList> &rows, qsizetype column)
{
    qsizetype widest = 0;
    for (const QStringList &row : std::as_const(rows))
        widest = std::max(widest, row[column].size());
    for (QStringList &row : rows)
        row[column] = row[column].leftJustified(widest);
}

} // namespace

QList<BoardSummary> BoardsInFile(QStringView text)
{
    // The same readers, in the same order, as the paste; a game's hands are summed up as it is read,
    // and not kept.
    QList<BoardSummary> boards;
    const auto summarise = [&boards](FileGame &&game) { boards.append(summaryOf(game)); };
    if (StartsWithRecordKey(text)) {
        if (VisitLinGames(text, summarise) == 0)
            VisitPbnGames(text, summarise);
    } else if (VisitPbnGames(text, summarise) == 0) {
        VisitLinGames(text, summarise);
    }
    return boards;
}

FileGameReading GameInFile(QStringView text, qsizetype index)
{
    // The reader that listed the games, found as BoardsInFile finds it: the first in the paste's
    // order that has a game at all.
    const auto pbn = [&] { return FileGameReading { PbnGame(text, index), DealSource::Pbn }; };
    const auto lin = [&] { return FileGameReading { LinGame(text, index), DealSource::Lin }; };
    if (StartsWithRecordKey(text))
        return LinGame(text, 0).recognised() ? lin() : pbn();
    return PbnGame(text, 0).recognised() ? pbn() : lin();
}

QStringList BoardCaptions(const QList<BoardSummary> &summaries)
{
    const bool contracts = std::any_of(summaries.begin(), summaries.end(),
        [](const BoardSummary &summary) { return !summary.contract.isEmpty(); });
    const deal::Vocabulary &words = deal::Words();
    QList<QStringList> rows;
    for (const BoardSummary &summary : summaries) {
        QStringList row { words.boardLabel + u' '
                + (summary.board ? QString::number(*summary.board) : u"?"_s),
            summary.dealerVulnerability };
        if (contracts)
            row << summary.contract;
        row << words.seatLetter(Seat::North) + u' ' + (summary.north.isEmpty() ? u"?"_s : summary.north)
            << words.seatLetter(Seat::South) + u' ' + (summary.south.isEmpty() ? u"?"_s : summary.south);
        QString points = words.pointsLabel;
        for (const Seat seat : Seats) {
            const std::optional<int> &hand = summary.points[static_cast<std::size_t>(seat)];
            points += u' ' + words.seatLetter(seat) + u' '
                + (hand ? QString::number(*hand) : u"?"_s).rightJustified(2);
        }
        row << points;
        rows << row;
    }
    if (!rows.isEmpty()) {
        for (qsizetype column = 0; column + 1 < rows.front().size(); ++column)
            padColumn(rows, column);
    }
    QStringList captions;
    for (const QStringList &row : std::as_const(rows))
        captions << row.join(u"  "_s);
    return captions;
}

} // namespace vedholt::formats
