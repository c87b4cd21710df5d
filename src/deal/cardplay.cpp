// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/cardplay.h"

#include "deal/auction.h"
#include "deal/deal.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace vedholt::deal {

namespace {

// Which cards each seat still holds, by suit and rank.
using Holding = std::array<std::array<bool, RankCount>, 4>;

// Marks each rank character of each suit in a suit-by-rank table; a character not in Ranks is
// passed over and suitless characters are not looked at, so an unchecked hand yields only the
// cards it can name.
Holding holdingOf(const Hand &hand)
{
    Holding holding {};
    for (const Suit suit : Suits) {
        for (const QChar rank : hand.suits[IndexOf(suit)]) {
            const qsizetype at = Ranks.indexOf(rank);
            if (at >= 0)
                holding[IndexOf(suit)][static_cast<std::size_t>(at)] = true;
        }
    }
    return holding;
}

bool holds(const Holding &holding, const Card &card)
{
    // Reads the table directly at the card's suit and rank index, so card.rank must lie in
    // 0..RankCount-1.
    return holding[IndexOf(card.suit)][static_cast<std::size_t>(card.rank)];
}

bool holdsSuit(const Holding &holding, Suit suit)
{
    // True as soon as one rank of the suit is still marked; CheckPlay clears each card as it is
    // played, so this sees only what is left in the hand.
    for (const bool card : holding[IndexOf(suit)]) {
        if (card)
            return true;
    }
    return false;
}

bool declarerSide(Seat seat, Seat declarer)
{
    // A seat is on declarer's side when its index has the same parity as declarer's: declarer and
    // the seat two places on in index order.
    return IndexOf(seat) % 2 == IndexOf(declarer) % 2;
}

} // namespace

Seat TrickWinner(Seat leader, const QList<Card> &cards, Strain trumps)
{
    // Keeps the index of the best card so far: a card takes over when it is a trump over a
    // non-trump, or of the best card's suit with a lower rank number. A card of another non-trump
    // suit never wins. With spades trumps and ♥K ♥A ♠2 ♥3, best goes 0, 1, 2, then ♥3 differs in
    // suit from ♠2, so the seat two after the leader wins. With no cards best stays 0.
    qsizetype best = 0;
    for (qsizetype i = 1; i < cards.size(); ++i) {
        const Card &card = cards[i];
        const Card &top = cards[best];
        const bool ruff = trumps != Strain::NoTrump && StrainOf(card.suit) == trumps;
        const bool topRuff = trumps != Strain::NoTrump && StrainOf(top.suit) == trumps;
        // a lower rank number is the higher card
        if ((ruff && !topRuff) || (card.suit == top.suit && card.rank < top.rank))
            best = i;
    }
    // best is the winning card's place in playing order, which is also its player's distance from
    // the leader.
    return SeatAfter(leader, static_cast<int>(best));
}

PlayCheck CheckPlay(const Deal &deal, const Contract &contract, const CardPlay &play)
{
    PlayCheck check;
    std::array<Holding, 4> holdings {};
    // Every hand must be known before anything is checked; the first missing one ends the check
    // with HandUnknown and no tricks.
    for (const Seat seat : Seats) {
        if (!deal.hand(seat)) {
            PlayFault fault;
            fault.kind = PlayFault::Kind::HandUnknown;
            fault.seat = seat;
            check.fault = fault;
            return check;
        }
        holdings[IndexOf(seat)] = holdingOf(*deal.hand(seat));
    }
    // The trick each card was played in, 0 for one not yet played.
    std::array<std::array<int, RankCount>, 4> playedIn {};
    Trick trick;
    // The opening leader comes from the contract; each later trick's leader is set from the winner
    // of the trick before.
    trick.leader = contract.leader();
    for (const PlayedCard &played : play.cards) {
        // Trick numbers count from 1; a card after thirteen full tricks gets 14 and fails, since
        // every card is then marked in playedIn.
        const int number = static_cast<int>(check.tricks.size()) + 1;
        const Seat seat = SeatAfter(trick.leader, static_cast<int>(trick.cards.size()));
        const Card &card = played.card;
        PlayFault fault;
        fault.trick = number;
        fault.seat = seat;
        fault.card = card;
        // A reference into playedIn, so that accepting the card records its trick number in place.
        int &earlier = playedIn[IndexOf(card.suit)][static_cast<std::size_t>(card.rank)];
        // The order matters: a named wrong seat first, then a second playing before the holding is
        // asked, because a played card is cleared from its holding and would otherwise be reported
        // as never held.
        if (played.seat && *played.seat != seat) {
            fault.kind = PlayFault::Kind::WrongHand;
            fault.seat = *played.seat;
            fault.expected = seat;
            fault.lead = trick.cards.isEmpty();
        } else if (earlier > 0) {
            fault.kind = PlayFault::Kind::PlayedTwice;
            fault.earlierTrick = earlier;
        } else if (!holds(holdings[IndexOf(seat)], card)) {
            fault.kind = PlayFault::Kind::NotHeld;
        } else if (!trick.cards.isEmpty() && card.suit != trick.cards.front().suit
            && holdsSuit(holdings[IndexOf(seat)], trick.cards.front().suit)) {
            fault.kind = PlayFault::Kind::Revoke;
            fault.led = trick.cards.front().suit;
        } else {
            // The card leaves its holding and is marked with its trick, so later follow-suit and
            // repeat checks see it as gone.
            holdings[IndexOf(seat)][IndexOf(card.suit)][static_cast<std::size_t>(card.rank)] = false;
            earlier = number;
            trick.cards << card;
            // A fourth card closes the trick: its winner adds to one side's count and leads the
            // next, fresh Trick.
            if (trick.cards.size() == 4) {
                trick.winner = TrickWinner(trick.leader, trick.cards, contract.strain);
                ++(declarerSide(*trick.winner, contract.declarer) ? check.declarerTricks
                                                                  : check.defenceTricks);
                check.tricks << trick;
                trick = Trick();
                trick.leader = *check.tricks.back().winner;
            }
            continue;
        }
        // The trick in progress is not appended, so tricks holds only those before the fault's
        // trick.
        check.fault = fault;
        return check;
    }
    // Without a fault the trick the play stopped in is kept, with fewer than four cards and no
    // winner.
    if (!trick.cards.isEmpty())
        check.tricks << trick;
    if (play.claim) {
        const int complete = check.declarerTricks + check.defenceTricks;
        const int left = 13 - complete;
        // With 5 tricks to declarer and 3 to defence, left is 5 and the claim must lie between 5
        // and 10; fault.trick is the next trick, at most 13.
        if (*play.claim < check.declarerTricks || *play.claim > check.declarerTricks + left) {
            PlayFault fault;
            fault.kind = PlayFault::Kind::Claim;
            fault.trick = std::min(complete + 1, 13);
            fault.seat = contract.declarer;
            fault.claim = *play.claim;
            fault.taken = check.declarerTricks;
            fault.left = left;
            check.fault = fault;
        }
    }
    return check;
}

std::optional<PlayCheck> CheckDealPlay(const Deal &deal)
{
    // Without play there is nothing to check and no PlayCheck at all.
    if (!deal.play)
        return std::nullopt;
    const std::optional<Contract> contract = PlayedContract(deal).contract;
    // Without a contract there are no trumps and no leader, so the check ends with NoContract and
    // no tricks.
    if (!contract) {
        PlayCheck check;
        check.fault = PlayFault();
        check.fault->kind = PlayFault::Kind::NoContract;
        return check;
    }
    return CheckPlay(deal, *contract, *deal.play);
}

bool Holds(const Hand &hand, const Card &card)
{
    // Builds the whole holding table to answer for one card.
    return holds(holdingOf(hand), card);
}

std::optional<QString> LeadFaultText(
    const Deal &deal, const Contract &contract, const Card &lead, const Vocabulary &words)
{
    const std::optional<Hand> &hand = deal.hand(contract.leader());
    // Nothing when the leader's hand is unknown, since the lead cannot be checked, or when it
    // holds the card.
    if (!hand || Holds(*hand, lead))
        return std::nullopt;
    return QCoreApplication::translate("CardPlay", "%1 har ikke %2")
        .arg(words.seatName(contract.leader()), words.card(lead));
}

QString PlayFaultText(const PlayFault &fault, const Vocabulary &words)
{
    const QString trick = QString::number(fault.trick);
    const QString &seat = words.seatName(fault.seat);
    const QString card = words.card(fault.card);
    switch (fault.kind) {
    case PlayFault::Kind::HandUnknown:
        return QCoreApplication::translate("CardPlay", "Spillet kan ikke følges, før %1s hånd kendes")
            .arg(seat);
    case PlayFault::Kind::NoContract:
        return QCoreApplication::translate(
            "CardPlay", "Spilforløbet kan ikke følges uden en kontrakt i meldingen");
    case PlayFault::Kind::NotHeld:
        return QCoreApplication::translate("CardPlay", "Stik %1: %2 har ikke %3").arg(trick, seat, card);
    case PlayFault::Kind::PlayedTwice:
        return QCoreApplication::translate("CardPlay", "Stik %1: %2 er allerede spillet i stik %3")
            .arg(trick, card, QString::number(fault.earlierTrick));
    case PlayFault::Kind::Revoke:
        return QCoreApplication::translate("CardPlay", "Stik %1: %2 spiller %3, men har %4 og skal bekende")
            .arg(trick, seat, card, words.suitNames[IndexOf(fault.led)]);
    case PlayFault::Kind::WrongHand:
        return (fault.lead ? QCoreApplication::translate("CardPlay", "Stik %1: %2 skal spille ud, ikke %3")
                           : QCoreApplication::translate("CardPlay", "Stik %1: %2 skal spille, ikke %3"))
            .arg(trick, words.seatName(fault.expected), seat);
    case PlayFault::Kind::Claim:
        return QCoreApplication::translate(
            "CardPlay", "Stik %1: kravet på %2 stik passer ikke, da spilfører har %3 og %4 stik er tilbage")
            .arg(trick, QString::number(fault.claim), QString::number(fault.taken),
                QString::number(fault.left));
    }
    // Reached only for a Kind value outside the listed ones.
    return QString();
}

} // namespace vedholt::deal
