// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/playblock.h"

#include "deal/deal.h"
#include "deal/dealdocument.h"
#include "deal/diagramblock.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

// The card at index is judged by the value just before it, which is start for the first card and
// afterCard[index - 1] for the others. For example, when declarer's side plays a card with before
// 10 and after 9, that card costs a trick. When a defender plays a card with before 9 and after
// 10, it also costs a trick.
bool CostsATrick(const PlayValues &values, qsizetype index, Seat player, Seat declarer)
{
    // An index past the values given counts as no cost. So cards played beyond the solver's values
    // are never marked.
    if (index < 0 || index >= values.afterCard.size())
        return false;
    const std::optional<int> before = index == 0 ? values.start : values.afterCard[index - 1];
    const std::optional<int> after = values.afterCard[index];
    if (!before || !after)
        return false;
    // Seats whose IndexOf has the same parity are taken as one side. Declarer's partner is
    // therefore judged as declarer.
    const bool declaring = IndexOf(player) % 2 == IndexOf(declarer) % 2;
    return declaring ? *after < *before : *after > *before;
}

// The index runs on across all tricks, so it matches afterCard's playing order. The result is the
// first card for which CostsATrick holds.
std::optional<TurningPoint> FindTurningPoint(
    const PlayCheck &check, const Contract &contract, const PlayValues &values)
{
    qsizetype index = 0; // the card's place in the whole play
    for (qsizetype number = 0; number < check.tricks.size(); ++number) {
        const Trick &trick = check.tricks[number];
        for (qsizetype i = 0; i < trick.cards.size(); ++i, ++index) {
            // This is the player of the i-th card, counted on from the trick's leader.
            const Seat player = SeatAfter(trick.leader, static_cast<int>(i));
            // Both before and after are present here, because CostsATrick is true only when both
            // values are known.
            if (CostsATrick(values, index, player, contract.declarer))
                return TurningPoint { static_cast<int>(number + 1), trick.cards[i],
                    *(index == 0 ? values.start : values.afterCard[index - 1]), *values.afterCard[index] };
        }
    }
    // Nothing is returned when no card cost a trick or when the values are missing.
    return std::nullopt;
}

text::LineList BuildPlayBlock(const PlayCheck &check, const Contract &contract, std::optional<int> claim,
    const PlayValues &values, Language language)
{
    const Vocabulary &words = Words(language);
    // Every card's cell first, so that the columns can take the widest.
    QList<QStringList> rows;
    // The widest cell is taken over the whole play, not per trick, so the columns line up from one
    // trick to the next.
    qsizetype widest = 0;
    bool marked = false;
    qsizetype index = 0; // the card's place in the whole play
    for (const Trick &trick : check.tricks) {
        QStringList cells;
        for (qsizetype i = 0; i < trick.cards.size(); ++i, ++index) {
            const Seat player = SeatAfter(trick.leader, static_cast<int>(i));
            QString cell = words.seatLetter(player) + u' ' + words.card(trick.cards[i]);
            if (CostsATrick(values, index, player, contract.declarer)) {
                cell += u'*';
                marked = true;
            }
            widest = std::max(widest, cell.size());
            cells << cell;
        }
        rows << cells;
    }
    // With 13 tricks the number takes two characters, so " 1. " and "13. " start their cards in
    // the same column.
    const qsizetype numberWidth = QString::number(rows.size()).size();
    text::LineList block;
    block.Add(u"<pre>"_s);
    for (qsizetype number = 0; number < rows.size(); ++number) {
        QString line = QString::number(number + 1).rightJustified(numberWidth) + u". "_s;
        const QStringList &cells = rows[number];
        for (qsizetype i = 0; i < cells.size(); ++i)
            line += i + 1 < cells.size() ? cells[i].leftJustified(widest) + u"  "_s : cells[i];
        block.Add(line);
    }
    if (claim)
        block.Add(words.claimLine.arg(words.tricks(*claim)));
    // Nothing is said of the turn before the values are known.
    if (values.start && !values.afterCard.isEmpty()) {
        const std::optional<TurningPoint> turn = FindTurningPoint(check, contract, values);
        block.Add(turn ? words.turnLine.arg(QString::number(turn->trick), words.card(turn->card),
                      QString::number(turn->before), QString::number(turn->after))
                       : words.noTurnLine);
    }
    // The legend is printed only when some cell was given a "*" in the first pass.
    if (marked)
        block.Add(words.costLegend);
    block.Add(u"</pre>"_s);
    return block;
}

DealFields PositionFields(const Position &position)
{
    Deal hands;
    // The position's hands are stored by seat index, so each one is copied to the deal's hand of
    // that seat before being made into fields.
    for (const Seat seat : Seats)
        hands.hand(seat) = position.hands[IndexOf(seat)];
    return DealFieldsOf(hands);
}

QStringList PositionNotes(const Position &position, const QList<Card> &bestCards, Language language)
{
    const Vocabulary &words = Words(language);
    QStringList notes;
    // North-South's count goes through the words' trick form, while East-West's is printed as a
    // bare number.
    notes << words.positionLine.arg(words.seatName(position.leader), words.pair(Seat::North),
        words.tricks(position.tricksNS), words.pair(Seat::East), QString::number(position.tricksEW));
    const Strain trumps = position.contract.strain;
    notes << words.trumpsLabel + u": "_s
            + (trumps == Strain::NoTrump ? words.noTrumpsWord : words.strain(trumps));
    if (!bestCards.isEmpty()) {
        QStringList cards;
        for (const Card &card : bestCards)
            cards << words.card(card);
        notes << words.bestCardsLabel + u": "_s + cards.join(u' ');
    }
    return notes;
}

std::optional<int> DeclarerTotal(const PlayCheck &check, const Contract &contract, std::optional<int> claim)
{
    // A claim wins over the played tricks, even when all thirteen were played.
    if (claim)
        return claim;
    if (CompleteTricks(check) < 13)
        return std::nullopt;
    int won = 0;
    for (const Trick &trick : check.tricks)
        won += trick.winner && IndexOf(*trick.winner) % 2 == IndexOf(contract.declarer) % 2 ? 1 : 0;
    return won;
}

std::optional<int> PositionTarget(
    const Position &position, const PlayValues &values, std::optional<int> declarerTotal)
{
    const int left = position.cardsLeft();
    // After 13 tricks no card is left, so there is nothing to ask.
    if (left <= 0)
        return std::nullopt;
    // Declarer's tricks in all once the position is reached: double dummy, else as played.
    const qsizetype cards = 4 * static_cast<qsizetype>(position.after);
    std::optional<int> total = cards == 0  ? values.start
        : cards <= values.afterCard.size() ? values.afterCard[cards - 1]
                                           : std::nullopt;
    if (!total)
        total = declarerTotal;
    if (!total)
        return std::nullopt;
    // Take a total of 9 with 6 tricks already won and 5 left: declarer is to take 3. The clamp
    // keeps a played total below the tricks already won from going negative.
    const int declarerToTake = std::clamp(*total - position.declarerTricks(), 0, left);
    const bool declaring = IndexOf(position.leader) % 2 == IndexOf(position.contract.declarer) % 2;
    // When the defence is on lead, its target is the rest, which is 5 - 3 = 2 in the example.
    return declaring ? declarerToTake : left - declarerToTake;
}

QStringList PositionHeading(const Position &position, const PositionTask &task, Language language)
{
    const Vocabulary &words = Words(language);
    const Contract &contract = position.contract;
    QString heading = words.problemHeading.arg(
        words.bid(contract.level, contract.strain, contract.doubled), words.seatName(contract.declarer));
    // The board prefix is added only when the deal has a number.
    if (task.board)
        heading = words.boardLabel + u' ' + QString::number(*task.board) + u": "_s + heading;
    QStringList lines { heading };
    if (task.target)
        lines << words.problemTarget.arg(words.seatName(position.leader), QString::number(*task.target),
            QString::number(position.cardsLeft()));
    return lines;
}

text::LineList BuildPositionBlock(const Position &position, const ShownHands &shown,
    const QList<Card> &bestCards, Language language, const std::optional<PositionTask> &task)
{
    text::LineList block;
    block.Add(u"<pre>"_s);
    if (task) {
        for (const QString &line : PositionHeading(position, *task, language))
            block.Add(line);
    }
    std::array<std::optional<Hand>, 4> hands;
    // Every hand of a position is known, so each optional is filled before HandRows lays them out.
    std::copy(position.hands.cbegin(), position.hands.cend(), hands.begin());
    for (const QString &row : HandRows(hands, shown, language))
        block.Add(row);
    // An empty line parts the hands from the notes.
    block.Add(QString());
    for (const QString &note : PositionNotes(position, bestCards, language))
        block.Add(note);
    block.Add(u"</pre>"_s);
    return block;
}

PlayTextBlock DealPlayBlock(const DealReading &reading, const PlayValues &values, Language language)
{
    const DealPlay ready = ReadDealPlay(reading);
    // When the deal is missing, ready.problem says why; otherwise the block is returned with an
    // empty problem.
    if (!ready.deal)
        return { {}, ready.problem };
    return { BuildPlayBlock(ready.check, ready.contract, ready.claim, values, language), QString() };
}

PositionTask DealPositionTask(const DealReading &reading, const Position &position, const PlayValues &values)
{
    // The play is read again here rather than taken from the caller, so that the task's board and
    // total come from the same reading.
    const DealPlay ready = ReadDealPlay(reading);
    if (!ready.deal)
        return {};
    return { ready.deal->board,
        PositionTarget(position, values, DeclarerTotal(ready.check, ready.contract, ready.claim)) };
}

PlayTextBlock DealPositionBlock(const DealReading &reading, std::optional<int> after, const ShownHands &shown,
    const QList<Card> &bestCards, Language language, const PlayValues &values)
{
    const PositionReading found = ReadDealPosition(reading, after);
    if (!found.position)
        return { {}, found.problem };
    // The task is always passed, so a position block read from the fields always has its heading.
    // It has a target only when one can be worked out.
    return { BuildPositionBlock(*found.position, shown, bestCards, language,
                 DealPositionTask(reading, *found.position, values)),
        QString() };
}

} // namespace vedholt::deal
