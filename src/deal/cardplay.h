// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The card play of a deal as data, apart from the auction and lead (auction.h): the cards in the
// order they were played and the claim that ended the play early, and the check that walks it trick
// by trick against the hands and the contract.

#include "deal/bridge.h"
#include "deal/vocabulary.h"

#include <QList>
#include <QString>

#include <optional>

namespace vedholt::deal {

struct Deal;

// One card of a play, and the seat that played it when the record names one (a trick's row by
// seat does; a list of cards in playing order does not).
struct PlayedCard
{
    Card card;
    std::optional<Seat> seat;

    friend bool operator==(const PlayedCard &, const PlayedCard &) = default;
};

// The play as a record gives it: its cards in playing order from the opening lead, as far as the
// record goes (a play may stop at any card), and the tricks declarer takes in all by a claim.
struct CardPlay
{
    QList<PlayedCard> cards;
    std::optional<int> claim;

    friend bool operator==(const CardPlay &, const CardPlay &) = default;
};

// The winner of a trick from its leader and its cards in playing order: the highest trump, else the
// highest card of the suit led; the leader for a trick without cards.
Seat TrickWinner(Seat leader, const QList<Card> &cards, Strain trumps);

// One trick of a checked play: who led, its cards in playing order (fewer than four for the trick
// the play stops in) and, once it has four, who won it.
struct Trick
{
    Seat leader = Seat::North;
    QList<Card> cards;
    std::optional<Seat> winner;

    friend bool operator==(const Trick &, const Trick &) = default;
};

// Why a play does not fit its deal, with what a message names.
struct PlayFault
{
    enum class Kind {
        HandUnknown, // a hand of the deal is not known, so nothing can be checked
        NoContract, // the auction gives no contract: no trumps, no leader
        NotHeld, // seat plays card, which it never held
        PlayedTwice, // card was played before, in earlierTrick
        Revoke, // seat plays card of another suit while it still holds the suit led
        WrongHand, // seat plays card where expected is to play (led or not)
        Claim, // the claim is more tricks than declarer can still take, or fewer than taken
    };
    Kind kind = Kind::NotHeld;
    int trick = 1; // from 1; a 14th for a card after the last trick
    Seat seat = Seat::North; // the one who plays (or the unknown hand)
    Seat expected = Seat::North; // whose turn it was (WrongHand)
    bool lead = false; // the card is the trick's first (WrongHand)
    Card card;
    Suit led = Suit::Spades; // Revoke
    int earlierTrick = 0; // PlayedTwice
    int claim = 0, taken = 0, left = 0; // Claim: the claim, declarer's tricks so far, tricks not yet won

    friend bool operator==(const PlayFault &, const PlayFault &) = default;
};

// What the check makes of a play: the tricks up to the first fault (the trick the fault is in not
// among them), the fault if any, and the tricks each side has won.
struct PlayCheck
{
    QList<Trick> tricks;
    std::optional<PlayFault> fault;
    int declarerTricks = 0;
    int defenceTricks = 0;
};

// Walks the play against the deal's four hands and the contract: the first trick led by declarer's
// left-hand opponent, each later one by the winner of the one before, each hand in turn clockwise;
// every card one the player holds and has not yet played, following the suit led when it can. A
// card whose seat the record names must be played by that seat. The claim, when there is one, must
// lie between the tricks declarer has taken and those plus the tricks still to be won. The play may
// stop at any card; the check stops at the first fault.
PlayCheck CheckPlay(const Deal &deal, const Contract &contract, const CardPlay &play);

// The deal's play checked against the contract it was played in (PlayedContract, CheckPlay); a
// NoContract fault when neither the auction nor the form gives one. Nothing when the deal has no play.
std::optional<PlayCheck> CheckDealPlay(const Deal &deal);

// The fault in one sentence without a full stop, naming the trick, the seat and the card in the
// language's words: "Stik 3: Øst har ikke ♠2".
QString PlayFaultText(const PlayFault &fault, const Vocabulary &words = Words());

} // namespace vedholt::deal
