// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/bridge.h"
#include "deal/cardplay.h"
#include "deal/dealfields.h"
#include "deal/vocabulary.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::deal {

// One hand as a file form gives it: the rank characters of each suit, spades to clubs, upper-cased,
// the ten as "T", in the order read and not yet checked. Characters that stood before any suit
// letter belong to no suit and are kept apart, so that the check can name them.
struct Hand
{
    std::array<QString, 4> suits;
    QString suitless;

    qsizetype cardCount() const;
};

// A deal, read from a file form or from the deal fields. Whatever the form leaves out is absent: a
// hand not given (or given as unknown), no board, no dealer; an empty text is an unknown one.
struct Deal
{
    std::array<std::optional<Hand>, 4> hands; // by Seat
    std::optional<int> board;
    std::optional<Seat> dealer;
    std::optional<Vulnerability> vulnerable;
    QString date; // as the deal page writes it, "21.11.2026"
    QString event;
    std::array<QString, 4> names; // by Seat
    // The calls from the dealer and the opening lead, as the deal page prints them ("1♣ pas 1UT",
    // "♥3"), when the form gives them.
    std::optional<QString> auction;
    std::optional<QString> lead;
    // The card play when the form gives played cards, the lead its first: the cards in playing
    // order and the claim, as read and not yet checked (CheckPlay), since a play that does not fit
    // is refused on its own while the rest of the deal still loads.
    std::optional<CardPlay> play;
    // The contract the form names beside the auction (PBN's Contract and Declarer tags), for the play
    // of an auction that stops before it ends; the auction's own contract comes first.
    std::optional<Contract> contract;

    std::optional<Hand> &hand(Seat seat) { return hands[static_cast<std::size_t>(seat)]; }
    const std::optional<Hand> &hand(Seat seat) const { return hands[static_cast<std::size_t>(seat)]; }
    QString &name(Seat seat) { return names[static_cast<std::size_t>(seat)]; }
    const QString &name(Seat seat) const { return names[static_cast<std::size_t>(seat)]; }
};

// A hand written as suit letters each followed by its ranks ("SAKQHJT9D8765C432"), in any case and
// suit order; "10" is the ten, blanks are passed over.
Hand ReadSuitLetterHand(QStringView text);

// The vulnerability that a letter of the file forms names: n North-South, e East-West, b both, in
// any case; nothing for any other character, since the forms differ in how they write "none".
std::optional<Vulnerability> VulnerabilityByLetter(QChar letter);

// Appends the ranks of one suit as a file form writes them: upper-cased, "10" as "T", blanks dropped.
void AppendRanks(QString &suit, QStringView ranks);

// The field assignments of a checked deal, only for what it gives: board Edit37, dealer and
// vulnerability Edit38 (the part the deal does not give taken from the board's place in the
// 16-board cycle), the holdings of each known hand in Danish letters, falling, a void as "-", and
// empty ones for an unknown hand, the date Edit33, the event Edit34 and the pairs' names Edit35
// "North - South" and Edit36 "East - West" (a lone known name on its own). What the deal does not
// give is left to the deal page's table (PageChange), which empties it.
QList<FieldAssignment> FieldsOfDeal(const Deal &deal);

// The fields of a deal as a whole, the way back from DealFromFields: FieldsOfDeal's assignments on
// empty fields, and the auction, lead, play and contract beside them.
DealFields DealFieldsOf(const Deal &deal);

// "Giver/zone" as FieldsOfDeal writes it ("Ø/NS"), the board's place in the cycle standing in for
// what the form lacks; empty when neither is known. In another language its letters and zones ("E/NS").
QString DealerVulnerabilityText(std::optional<int> board, std::optional<Seat> dealer,
    std::optional<Vulnerability> vulnerable, Language language = Language::Danish);

// The deal the fields hold, for writing it out in a file form. Holdings may use the Danish letters
// (E K D B) or the English ones (A K Q J), T or 10, in any case, with blanks; "-" or an empty field is
// a void, and a hand whose four fields are empty is unknown. Edit38 gives dealer and vulnerability
// when it holds a text such as "Ø/Ingen", "Ø/" or a vulnerability alone ("Ingen", as the paste
// writes it); the board's place in the cycle stands in for what it lacks.
// Edit35 and Edit36 are split at " - " into the two names; the auction and lead go along when
// they hold more than blanks. The result is not checked. In another language the holdings are read
// in its letters as well ("ARDV" in French, the Swedish jack "Kn").
Deal DealFromFields(const DealFields &fields, Language language = Language::Danish);

// The ranks of a suit, English letters, falling ("AKQT2"), for writing file forms.
QString FallingRanks(const QString &suit);
// A hand as suit letters each followed by its falling ranks ("SAKQHJT9D8765C432"), the way
// ReadSuitLetterHand reads it; an unknown hand is the empty text.
QString SuitLetterHand(const std::optional<Hand> &hand);

} // namespace vedholt::deal
