// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/position.h"

#include "deal/auction.h"
#include "deal/dealdocument.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

// Tricks with a winner are counted wherever they stand in the list.
int CompleteTricks(const PlayCheck &check)
{
    int complete = 0;
    for (const Trick &trick : check.tricks) {
        if (trick.winner)
            ++complete;
    }
    return complete;
}

std::optional<Position> PositionAfter(
    const Deal &deal, const Contract &contract, const PlayCheck &check, int after)
{
    // A negative count or more tricks than have a winner gives nothing. This keeps the winner
    // dereferenced below to tricks that have one.
    if (after < 0 || after > CompleteTricks(check))
        return std::nullopt;
    Position position;
    position.after = after;
    position.contract = contract;
    // The opening leader leads first; each trick's winner then leads the next.
    position.leader = contract.leader();
    // Which cards are gone, by suit and rank.
    std::array<std::array<bool, RankCount>, 4> played {};
    for (int i = 0; i < after; ++i) {
        const Trick &trick = check.tricks[i];
        for (const Card &card : trick.cards)
            played[IndexOf(card.suit)][static_cast<std::size_t>(card.rank)] = true;
        // Seats with an even index score for North-South.
        ++(IndexOf(*trick.winner) % 2 == 0 ? position.tricksNS : position.tricksEW);
        position.leader = *trick.winner;
    }
    // A hand that is not known makes the whole position unknown.
    for (const Seat seat : Seats) {
        const std::optional<Hand> &hand = deal.hand(seat);
        if (!hand)
            return std::nullopt;
        for (const Suit suit : Suits) {
            QString &left = position.hands[IndexOf(seat)].suits[IndexOf(suit)];
            // Walking the suit in falling order keeps the cards that are left in falling order, as
            // in "AKT2".
            for (const QChar rank : FallingRanks(hand->suits[IndexOf(suit)])) {
                const qsizetype at = Ranks.indexOf(rank);
                if (!played[IndexOf(suit)][static_cast<std::size_t>(at)])
                    left += rank;
            }
        }
    }
    return position;
}

DealPlay ReadDealPlay(const DealReading &reading)
{
    DealPlay ready;
    // Each failing step returns with only its problem set and no deal, so callers test ready.deal.
    if (!reading.checked) {
        // The check's reason follows a colon elsewhere; here it stands alone.
        ready.problem = reading.problem;
        // The first letter is raised because the reason now begins a sentence.
        if (!ready.problem.isEmpty())
            ready.problem[0] = ready.problem[0].toUpper();
        return ready;
    }
    const Deal &deal = *reading.checked;
    if (!deal.play) {
        ready.problem = QCoreApplication::translate("Position", "Spillet har intet spilforløb");
        return ready;
    }
    const ContractReading contract = PlayedContract(deal, reading.language);
    if (!contract.contract) {
        ready.problem = contract.reason;
        return ready;
    }
    ready.contract = *contract.contract;
    ready.check = CheckPlay(deal, ready.contract, *deal.play);
    if (ready.check.fault) {
        ready.problem = PlayFaultText(*ready.check.fault, Words(reading.language));
        return ready;
    }
    ready.claim = deal.play->claim;
    // The deal is set last, so it is present only when every check passed.
    ready.deal = deal;
    return ready;
}

PositionReading ReadDealPosition(const DealReading &reading, std::optional<int> after)
{
    const DealPlay ready = ReadDealPlay(reading);
    if (!ready.deal)
        return { std::nullopt, ready.problem };
    // Only a count outside 0..13 gets this message. A count within range but beyond the whole
    // tricks gets the message below.
    if (after && (*after < 0 || *after > 13))
        return { std::nullopt,
            QCoreApplication::translate("Position", "Stikket skal være fra 0 til 13, ikke %1").arg(*after) };
    const int complete = CompleteTricks(ready.check);
    // When nothing is asked, the count of whole tricks is used, which gives the position where the
    // play stops.
    if (const auto position
        = PositionAfter(*ready.deal, ready.contract, ready.check, after.value_or(complete)))
        return { position, QString() };
    return { std::nullopt,
        QCoreApplication::translate("Position", "Spilforløbet har kun %1 hele stik").arg(complete) };
}

} // namespace vedholt::deal
