// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/gamefile.h"

#include "deal/vocabulary.h"

#include "formats/lin.h"
#include "formats/pbn.h"

#include <QCoreApplication>
#include <QVarLengthArray>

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

// The words a file's summaries write hands in: the suit signs and each rank letter of the file forms
// ("AKQJT98765432") in the language's letters, looked up by the letter.
class HandWords
{
public:
    explicit HandWords(const deal::Vocabulary &words)
        : m_words(words)
    {
        for (int rank = 0; rank < deal::RankCount; ++rank)
            m_ranks[deal::Ranks[rank].unicode()] = words.rank(rank);
    }

    const deal::Vocabulary &words() const { return m_words; }

    // "♠KD5 ♥E843 ♦T72 ♣K96", the cards as the deal page writes them. Made in place and made a text
    // once: a file of games writes tens of thousands of these.
    QString shortHand(const std::optional<Hand> &hand) const
    {
        if (!hand)
            return {};
        QVarLengthArray<QChar, 64> written;
        const auto append = [&written](QStringView text) { written.append(text.data(), text.size()); };
        for (std::size_t suit = 0; suit < hand->suits.size(); ++suit) {
            if (suit > 0)
                written.append(u' ');
            append(m_words.suitSigns[suit]);
            for (const QChar code : hand->suits[suit]) {
                if (code.unicode() < m_ranks.size() && !m_ranks[code.unicode()].isNull())
                    append(m_ranks[code.unicode()]);
                else
                    written.append(code);
            }
            if (hand->suits[suit].isEmpty())
                written.append(u'-');
        }
        return QString(written.constData(), written.size());
    }

private:
    const deal::Vocabulary &m_words;
    std::array<QStringView, 128> m_ranks {};
};

// "Åbent rum, bord 3": the rooms of a match in the editor's words, any other room as the file names it.
QString roomText(const FileGame &game)
{
    QStringList parts;
    if (game.room.compare(u"Open", Qt::CaseInsensitive) == 0)
        parts << QCoreApplication::translate("GameFile", "Åbent rum");
    else if (game.room.compare(u"Closed", Qt::CaseInsensitive) == 0)
        parts << QCoreApplication::translate("GameFile", "Lukket rum");
    else if (!game.room.isEmpty())
        parts << game.room;
    if (!game.table.isEmpty())
        parts << QCoreApplication::translate("GameFile", "bord %1").arg(game.table);
    return parts.join(u", "_s);
}

// "4♥DN -1": the contract as the diagrams write it, declarer's letter, and the tricks over or under
// the contract ("=" for just made) when the file gives them.
QString playedText(const FileGame &game, const deal::Vocabulary &words)
{
    if (game.passedOut)
        return words.pass;
    if (!game.contract)
        return {};
    QString written = words.bid(game.contract->level, game.contract->strain, game.contract->doubled);
    if (game.declarer)
        written += words.seatLetter(*game.declarer);
    if (game.tricks) {
        const int over = *game.tricks - (game.contract->level + 6);
        written += u' '
            + (over == 0       ? u"="_s
                    : over > 0 ? u"+"_s + QString::number(over)
                               : QString::number(over));
    }
    return written;
}

// "NS Ann - Bo  ØV Cy - Di", a pair left out where the file names neither of its players.
QString playersText(const FileGame &game, const deal::Vocabulary &words)
{
    QStringList pairs;
    for (const Seat seat : { Seat::North, Seat::East }) {
        const QString &first = game.names[IndexOf(seat)];
        const QString &second = game.names[IndexOf(SeatAfter(seat, 2))];
        if (first.isEmpty() && second.isEmpty())
            continue;
        pairs << words.pair(seat) + u' ' + (first.isEmpty() ? u"?"_s : first) + u" - "_s
                + (second.isEmpty() ? u"?"_s : second);
    }
    return pairs.join(u"  "_s);
}

// "Giver/zone" of the games of a file: the sixteen texts of a dealer and a vulnerability that a game
// gives, each made once and shared by the summaries that show it, which the file's boards repeat.
class DealerVulnerabilityTexts
{
public:
    explicit DealerVulnerabilityTexts(deal::Language language)
        : m_language(language)
    { }

    QString of(const FileGame &game)
    {
        if (!game.dealer || !game.vulnerable)
            return DealerVulnerabilityText(game.board, game.dealer, game.vulnerable, m_language);
        QString &text = m_texts[IndexOf(*game.dealer)][static_cast<std::size_t>(*game.vulnerable)];
        if (text.isNull())
            text = DealerVulnerabilityText(game.board, game.dealer, game.vulnerable, m_language);
        return text;
    }

private:
    deal::Language m_language;
    std::array<std::array<QString, 4>, 4> m_texts;
};

BoardSummary summaryOf(const FileGame &game, const HandWords &hands, DealerVulnerabilityTexts &zones)
{
    const deal::Vocabulary &words = hands.words();
    BoardSummary summary { game.board, zones.of(game), roomText(game), playedText(game, words), {}, {}, {},
        playersText(game, words) };
    for (const Seat seat : Seats) {
        if (const std::optional<Hand> &hand = game.hands[static_cast<std::size_t>(seat)])
            summary.points[static_cast<std::size_t>(seat)] = highCardPoints(*hand);
    }
    summary.north = hands.shortHand(game.hands[static_cast<std::size_t>(Seat::North)]);
    summary.south = hands.shortHand(game.hands[static_cast<std::size_t>(Seat::South)]);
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

QList<BoardSummary> BoardsInFile(QStringView text, deal::Language language)
{
    // The same readers, in the same order, as the paste; a game's hands are summed up as it is read,
    // and not kept.
    QList<BoardSummary> boards;
    const HandWords hands(deal::Words(language));
    DealerVulnerabilityTexts zones(language);
    const auto summarise
        = [&boards, &hands, &zones](FileGame &&game) { boards.append(summaryOf(game, hands, zones)); };
    if (StartsWithRecordKey(text)) {
        if (VisitLinGames(text, summarise) == 0)
            VisitPbnGames(text, summarise);
    } else if (VisitPbnGames(text, summarise) == 0) {
        VisitLinGames(text, summarise);
    }
    return boards;
}

FileGameReading GameInFile(QStringView text, qsizetype index, deal::Language language)
{
    // The reader that listed the games, found as BoardsInFile finds it: the first in the paste's
    // order that has a game at all.
    const auto pbn = [&] { return FileGameReading { PbnGame(text, index, language), DealSource::Pbn }; };
    const auto lin = [&] { return FileGameReading { LinGame(text, index), DealSource::Lin }; };
    if (StartsWithRecordKey(text))
        return LinGame(text, 0).recognised() ? lin() : pbn();
    return PbnGame(text, 0).recognised() ? pbn() : lin();
}

QStringList BoardCaptions(const QList<BoardSummary> &summaries, deal::Language language)
{
    const auto any = [&summaries](QString BoardSummary::*text) {
        return std::any_of(summaries.begin(), summaries.end(),
            [text](const BoardSummary &summary) { return !(summary.*text).isEmpty(); });
    };
    const bool rooms = any(&BoardSummary::room);
    const bool contracts = any(&BoardSummary::contract);
    const bool players = any(&BoardSummary::players);
    const deal::Vocabulary &words = deal::Words(language);
    QList<QStringList> rows;
    for (const BoardSummary &summary : summaries) {
        QStringList row { words.boardLabel + u' '
                + (summary.board ? QString::number(*summary.board) : u"?"_s),
            summary.dealerVulnerability };
        if (rooms)
            row << summary.room;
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
        if (players)
            row << summary.players;
        rows << row;
    }
    if (!rows.isEmpty()) {
        for (qsizetype column = 0; column + 1 < rows.front().size(); ++column)
            padColumn(rows, column);
    }
    QStringList captions;
    for (const QStringList &row : std::as_const(rows)) {
        // a last column left empty leaves no blanks at the line's end
        QString caption = row.join(u"  "_s);
        while (caption.endsWith(u' '))
            caption.chop(1);
        captions << caption;
    }
    return captions;
}

} // namespace vedholt::formats
