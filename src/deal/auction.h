// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/foreigndeal.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vedholt::deal {

// One call of an auction.
struct Call
{
    enum class Kind { Bid, Pass, Double, Redouble, Unknown };
    Kind kind = Kind::Unknown;
    int level = 0; // 1 .. 7 for a bid
    int strain = 0; // 0 clubs, 1 diamonds, 2 hearts, 3 spades, 4 no trump

    friend bool operator==(const Call &, const Call &) = default;
};

// One card: suit 0 spades .. 3 clubs, rank the place in Ranks (0 the ace .. 12 the two).
struct Card
{
    int suit = 0;
    int rank = 0;

    friend bool operator==(const Card &, const Card &) = default;
};

// A call as writers type it, in any letter case: a level 1 .. 7 and a strain (S H R K, the signs
// ♠ ♥ ♦ ♣, the English D and C, UT, NT or N for no trump), "pas", "p" or "pass", "D" or "X" for a
// double, "RD" or "XX" for a redouble, "?" for a call not known. Nothing for any other text.
std::optional<Call> ReadCall(QStringView text);

// A card as writers type it: a suit letter (S H R K, or D and C) or sign, then the rank in Danish or
// English letters (E/A, K, D/Q, B/J), T or 10, or a digit; any letter case.
std::optional<Card> ReadCard(QStringView text);

// The call as the diagram prints it: "1♣", "1UT", "pas", "D", "Rd", "?". The redouble is "Rd", not
// "RD": "Indsæt korttegn" would take an R before the honour letter D for a diamond sign.
QString DanishCall(const Call &call);
// The card as the diagram prints it, sign and Danish rank: "♥3", "♠E", "♦T".
QString DanishCard(const Card &card);

// The calls of an auction field: the words between blanks and commas, in order from the dealer.
QStringList AuctionWords(QStringView auction);

// Each call of an auction field as the diagram prints it; a word that is no call stays as typed.
QStringList PrintedCalls(QStringView auction);
// The lead field as the diagram prints it; a text that is no card stays as typed, blanks around it
// aside.
QString PrintedLead(QStringView lead);

// The auction's lines under the header: four calls a line, each in a column eight characters wide
// (the first under the dealer, who heads the header), no blanks after a line's last call. A call of
// eight characters or more is followed by one blank. No lines for an auction without calls.
QStringList AuctionRows(QStringView auction);

// The calls of an auction and the lead, as file forms write them (English letters, the ten "T").
QString PbnCall(const Call &call); // "1C", "1NT", "Pass", "X", "XX", "-" for a call not known
QString LinCall(const Call &call); // "1C", "1N", "p", "d", "r", "?"
QString CardLetters(const Card &card); // "H3", "ST"

// The calls and lead of a deal as file forms need them; a message (one Danish sentence, no full
// stop) when a call or the lead cannot be read, since no form can carry it.
struct Play
{
    QList<Call> calls;
    std::optional<Card> lead;
};
std::optional<QString> ReadPlay(const ForeignDeal &deal, Play &play);

// The auction and lead written out for a form. PBN: an Auction section from the dealer, four calls a
// line, "*" after an auction that has not ended (no further call will be given), and a Play section
// whose first card is the lead, led by the declarer's left-hand opponent when the auction names a
// declarer ("?" when not), the rest of the trick "-" and the play ended by "*"; CR LF after each
// line. LIN: "mb|" for each call and "pc|" for the lead. Hand viewer: the query's "&a=" auction and
// "&p=" play. Empty texts when there is nothing to write.
QString PbnPlayText(std::optional<Seat> dealer, const Play &play);
QString LinPlayText(const Play &play);
QString HandViewerPlayQuery(const Play &play);

// The declarer of an auction from the dealer: the player of the final contract's side who first
// named its strain; nothing for an auction without a bid.
std::optional<Seat> Declarer(Seat dealer, const QList<Call> &calls);

// Whether the auction is over: four passes, or a bid and three passes at the end.
bool AuctionEnded(const QList<Call> &calls);

// What the PBN tags Declarer, Contract and Result say of an auction from the dealer: "", "Pass" and
// "" for four passes; for an auction with a bid, the declarer's letter, the last bid with "X" or "XX"
// after it when it stands doubled or redoubled ("4H", "3NTX"), and "?" for the tricks, which no
// field holds; "?" for all three when there is no dealer or no auction, when an auction has no bid
// and is not passed out, or when a call not known follows the last bid.
struct PbnOutcome
{
    QString declarer;
    QString contract;
    QString result;
};
PbnOutcome PbnOutcomeOf(std::optional<Seat> dealer, const QList<Call> &calls);

// The auction field's text made of calls, as the diagram prints them, apart by blanks.
QString AuctionText(const QList<Call> &calls);

// An Auction section of a portable bridge notation game, the text after its [Auction "..."] tag:
// calls apart by blanks and line breaks; notes "=1=", annotations ("!", "?", "$12"), comments and
// the end mark "*" are passed over, "AP" is three passes, "-" a call not known. Nothing when the
// section holds no call.
std::optional<QString> PbnAuction(QStringView section);
// The first card of a Play section; nothing when it starts with no card.
std::optional<QString> PbnLead(QStringView section);

// The calls of one board of a play record string, its "mb|" values in order, alerts "!" dropped ("r"
// is the redouble), nothing when there are none; and its first played card, the first "pc|" value,
// nothing when that is no card.
std::optional<QString> LinAuction(const QList<QStringView> &calls);
std::optional<QString> LinLead(QStringView card);

// A hand viewer's auction parameter ("1cp1hp2np3nppp", explanations in parentheses dropped) and
// its play parameter's first card ("h3").
std::optional<QString> HandViewerAuction(QStringView value);
std::optional<QString> HandViewerLead(QStringView value);

} // namespace vedholt::deal
