// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/bridge.h"
#include "deal/deal.h"
#include "deal/vocabulary.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vedholt::deal {

// A call as writers type it, in any letter case: a level 1 .. 7 and a strain (S H R K, the signs
// ♠ ♥ ♦ ♣, the English D and C, UT, NT or N for no trump), "pas", "p" or "pass", "D" or "X" for a
// double, "RD" or "XX" for a redouble, "?" for a call not known. Nothing for any other text.
// In another language its suit letters come first ("1K" is 1♦ in German), and its word for no trumps
// and its calls as printed ("SA", "Passe", "Dbl", "Redoblo") are read as well.
std::optional<Call> ReadCall(QStringView text, Language language = Language::Danish);

// A card as writers type it: a suit letter (S H R K, or D and C) or sign, then the rank in Danish or
// English letters (E/A, K, D/Q, B/J), T or 10, or a digit; any letter case. In another language its
// own letters come first ("CR" is the king of hearts in French) and its jack "Kn" is read.
std::optional<Card> ReadCard(QStringView text, Language language = Language::Danish);

// The calls of an auction field: the words between blanks, control characters and commas, in order
// from the dealer.
QStringList AuctionWords(QStringView auction);
// Whether the character parts two calls of an auction field.
bool IsCallSeparator(QChar c);

// Each call of an auction field as the diagram prints it in the language; a word that is no call stays
// as typed.
QStringList PrintedCalls(QStringView auction, Language language = Language::Danish);
// The lead field as the diagram prints it; a text that is no card stays as typed, blanks around it
// aside.
QString PrintedLead(QStringView lead, Language language = Language::Danish);

// The calls and lead of a deal as file forms need them; a message (one Danish sentence, no full
// stop) when a call or the lead cannot be read, since no form can carry it. The calls and the lead
// are read in the language's letters as well (ReadCall, ReadCard).
struct Play
{
    QList<Call> calls;
    std::optional<Card> lead;
    // The card play that fits the deal, for the forms that carry it (FitPlay): its tricks, the lead
    // the first card of the first, the contract it was played in and the claim. No tricks when only
    // the lead is known or the play does not fit.
    QList<Trick> tricks;
    std::optional<Contract> contract;
    std::optional<int> claim;
};
std::optional<QString> ReadPlay(const Deal &deal, Play &play, Language language = Language::Danish);

// The play the exports write, filled into play (read by ReadPlay): the deal's card play when the lead
// is its first card (or no lead is typed) and the whole of it fits the deal and the contract it was
// played in (CheckPlay), else the lead alone. The lead goes too when the leader's hand is known and
// does not hold it, since no reader should accept such a record; without a contract there is no
// leader to ask, and the lead stays as typed.
void FitPlay(const Deal &deal, Play &play);

// The declarer of an auction from the dealer: the player of the final contract's side who first
// named its strain; nothing for an auction without a bid.
std::optional<Seat> Declarer(Seat dealer, const QList<Call> &calls);

// The contract of an auction from the dealer, or the reason there is none, one Danish sentence without
// a full stop: "Ingen kontrakt i meldingen" for an auction that is empty or passed out, "Meldingen er
// ikke slut" for one that has not ended (three passes end it after a bid, four when nobody bids),
// otherwise the first call that no table
// would allow: a bid no higher than the last one, a double of partner's or of a doubled bid, a
// redouble of no double of the other side, a call after the auction ended, or a call not known
// ("?"), which leaves the contract open.
struct ContractReading
{
    std::optional<Contract> contract;
    QString reason;
};
ContractReading FinalContract(Seat dealer, const QList<Call> &calls, Language language = Language::Danish);

// The contract a deal's cards are played in: its auction's (FinalContract), else the contract the
// form names beside the auction (Deal::contract), since a record may stop the auction early and say
// what was played in tags of its own; the auction's reason, or why it cannot be read, when neither
// gives one.
ContractReading PlayedContract(const Deal &deal, Language language = Language::Danish);

// Whether the auction is over: four passes, or a bid and three passes at the end.
bool AuctionEnded(const QList<Call> &calls);

// The auction field's text made of calls, as the diagram prints them, apart by blanks.
QString AuctionText(const QList<Call> &calls);

} // namespace vedholt::deal
