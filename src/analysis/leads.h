// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/doubledummy.h"
#include "deal/auction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vedholt::analysis {

// The contract the opening lead is made against; its leader is declarer's left-hand opponent.
using LeadContract = deal::Contract;

// The deal of the deal fields as the solver may take it (DealForSolver) and the contract "Melding"
// ends in; or, when either is missing, the reason as one Danish sentence without a full stop: the
// deal's own reason, "Ingen kontrakt i meldingen" for an auction without a contract, or the word or
// call of "Melding" that cannot be read. The auction is read from the dealer of "Giver/zone" or the
// board's place in the cycle; with neither, it cannot be read at all. The fields are read in the
// language's letters as well as the Danish and English ones.
struct LeadDeal
{
    std::optional<deal::Deal> deal;
    LeadContract contract;
    QString reason;
};
LeadDeal DealForLeads(const deal::DealFields &fields, deal::Language language = deal::Language::Danish);
LeadDeal DealForLeads(const deal::DealReading &fields);

// One card the leader may lead, and the tricks declarer takes after it, both sides playing their
// best with all cards seen.
struct LeadTricks
{
    deal::Card card;
    int tricks = 0;

    friend bool operator==(const LeadTricks &, const LeadTricks &) = default;
};

// Every card of the leader's hand with its tricks, spades to clubs, each suit from its highest card.
struct LeadResult
{
    LeadContract contract;
    QList<LeadTricks> leads;

    friend bool operator==(const LeadResult &, const LeadResult &) = default;
};

// The heading of the table: "Udspil mod 4♠ af Syd (Vest spiller ud)", a doubled or redoubled
// contract with "doblet" or "redoblet" after it, notrump written "UT".
// In another language, its words: "Leads against 4♠ doubled by South (West on lead)".
QString LeadHeading(const LeadContract &contract, deal::Language language = deal::Language::Danish);

// Declarer's tricks against the contract: "=" when made exactly, "+1" over, "-2" down.
QString ContractResult(const LeadContract &contract, int tricks);

// The leads of one suit that give declarer the same number of tricks, whichever of them is led.
struct LeadGroup
{
    deal::Suit suit = deal::Suit::Spades;
    QString ranks; // the language's ranks, highest first: "DB", "972", "109"
    int tricks = 0;
    bool beats = false; // declarer falls short of the contract
    bool led = false; // holds the card typed as the lead

    friend bool operator==(const LeadGroup &, const LeadGroup &) = default;
};

// The leads gathered by suit and by tricks, each suit's groups in the order of their highest card;
// lead is the card of "Udspil", marked when the leader holds it.
QList<LeadGroup> LeadGroups(const LeadResult &result, std::optional<deal::Card> lead,
    deal::Language language = deal::Language::Danish);

// The lead of "Udspil" when it holds a card; nothing for an empty field or any other text.
std::optional<deal::Card> TypedLead(QStringView lead, deal::Language language = deal::Language::Danish);

// The table as a preformatted block for the article: "<pre>", the heading, one line per suit of the
// leader, spades first, and "</pre>". A suit line holds the suit's groups in columns of one width:
// each group as its suit sign, a blank and its cards (so that "Indsæt korttegn" reads a king there as
// a card), declarer's tricks and the result, then "*" when the group beats the contract; the group of
// the typed lead stands between "[" and "]". A void is the suit sign and "-". When a mark is used, a
// last line says what it means.
// In another language, its words and ranks; the columns widen with a longer rank ("Kn", "10").
QStringList LeadBlock(const LeadResult &result, std::optional<deal::Card> lead,
    deal::Language language = deal::Language::Danish);

// The result as "leads --raw" writes it: the contract in one line ("3UT S": level, strain, "D" or
// "RD" when doubled, a blank and declarer's letter), the leads in the next ("♠B=5 ♠T=5 ... ♣3=6",
// each card with declarer's tricks), LF after each.
QString RawLeads(const LeadResult &result);

} // namespace vedholt::analysis
