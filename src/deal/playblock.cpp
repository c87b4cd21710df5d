// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/playblock.h"

#include "deal/deal.h"
#include "deal/dealdocument.h"
#include "deal/diagramblock.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

bool CostsATrick(const PlayValues &values, qsizetype index, Seat player, Seat declarer)
{
    if (index < 0 || index >= values.afterCard.size())
        return false;
    const std::optional<int> before = index == 0 ? values.start : values.afterCard[index - 1];
    const std::optional<int> after = values.afterCard[index];
    if (!before || !after)
        return false;
    const bool declaring = IndexOf(player) % 2 == IndexOf(declarer) % 2;
    return declaring ? *after < *before : *after > *before;
}

text::LineList BuildPlayBlock(const PlayCheck &check, const Contract &contract, std::optional<int> claim,
    const PlayValues &values, Language language)
{
    const Vocabulary &words = Words(language);
    text::LineList block;
    block.Add(u"<pre>"_s);
    bool marked = false;
    qsizetype index = 0; // the card's place in the whole play
    for (qsizetype number = 0; number < check.tricks.size(); ++number) {
        const Trick &trick = check.tricks[number];
        QStringList cards;
        for (qsizetype i = 0; i < trick.cards.size(); ++i, ++index) {
            const Seat player = SeatAfter(trick.leader, static_cast<int>(i));
            QString card = words.seatLetter(player) + u' ' + words.card(trick.cards[i]);
            if (CostsATrick(values, index, player, contract.declarer)) {
                card += u'*';
                marked = true;
            }
            cards << card;
        }
        block.Add(QString::number(number + 1) + u". "_s + cards.join(u"  "_s));
    }
    if (claim)
        block.Add(words.claimLine.arg(words.tricks(*claim)));
    if (marked)
        block.Add(words.costLegend);
    block.Add(u"</pre>"_s);
    return block;
}

DealFields PositionFields(const Position &position)
{
    Deal hands;
    for (const Seat seat : Seats)
        hands.hand(seat) = position.hands[IndexOf(seat)];
    return DealFieldsOf(hands);
}

QStringList PositionNotes(const Position &position, const QList<Card> &bestCards, Language language)
{
    const Vocabulary &words = Words(language);
    QStringList notes;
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

text::LineList BuildPositionBlock(
    const Position &position, const ShownHands &shown, const QList<Card> &bestCards, Language language)
{
    text::LineList block;
    block.Add(u"<pre>"_s);
    for (const QString &row : HandRows(PositionFields(position), shown, language))
        block.Add(row);
    block.Add(QString());
    for (const QString &note : PositionNotes(position, bestCards, language))
        block.Add(note);
    block.Add(u"</pre>"_s);
    return block;
}

PlayTextBlock DealPlayBlock(const DealReading &reading, const PlayValues &values, Language language)
{
    const DealPlay ready = ReadDealPlay(reading);
    if (!ready.deal)
        return { {}, ready.problem };
    return { BuildPlayBlock(ready.check, ready.contract, ready.claim, values, language), QString() };
}

PlayTextBlock DealPositionBlock(const DealReading &reading, std::optional<int> after, const ShownHands &shown,
    const QList<Card> &bestCards, Language language)
{
    const PositionReading found = ReadDealPosition(reading, after);
    if (!found.position)
        return { {}, found.problem };
    return { BuildPositionBlock(*found.position, shown, bestCards, language), QString() };
}

} // namespace vedholt::deal
