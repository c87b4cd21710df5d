// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/deal.h"
#include "formats/filegames.h"
#include "formats/formreading.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace vedholt::formats {

// A text in the portable bridge notation, in its import format: games of tag pairs [Name "value"],
// blanks or tabs allowed around the brackets, the name and the value, several on a line, "\"" and
// "\\" inside a value, with ";" and "{...}" comments and "%" directive lines around them. Games are
// apart by lines that are empty or hold only blanks (not inside a comment); within a game a tag that
// already occurred is ignored, except that once a game has its deal a repeated Event or Board tag
// starts the next game (for files written without the empty lines). Its mark is a well-formed Deal tag.
//
// Takes the game whose Board tag is `board` when one is given, else the first game with a deal (see
// PickGame). A text without a well-formed Deal tag (an unclosed quote, say) is not read as this form at
// all. The text is read once, up to the game taken; malformed tags are passed over.
//
// The Deal tag is read by ReadDealString. Tags: Event, Date "yyyy.mm.dd" (taken only when all its
// digits are known), Board, North, East, South, West, Dealer and Vulnerable ("None", "NS", "EW",
// "All"); an empty value or "?" is unknown, and so is "-" as a name or event. A value "#" of Event,
// Date, Board or a player is the value of that tag in the nearest earlier game; "##value" is the value
// of its game and of the later ones, until a game gives one of its own, which then holds for the later
// ones. On Dealer, Vulnerable and Deal "#" is unknown.
FormReading ReadPbn(
    QStringView text, std::optional<int> board, deal::Language language = deal::Language::Danish);

// Visits every game of such a text that holds a deal, in order, its tags read as ReadPbn reads them
// (the board inherited, the contract from the Contract tag); none for a text without a Deal tag. The
// number of games visited.
qsizetype VisitPbnGames(QStringView text, const std::function<void(FileGame &&game)> &visit);
// The game at index of those, read as ReadPbn reads it; not recognised past the last.
FormReading PbnGame(QStringView text, qsizetype index, deal::Language language = deal::Language::Danish);

// The deal as the Deal tag writes it: "E:AKQ.JT9.8765.432 - ...", clockwise from the dealer (from
// North when there is none), the ranks falling, "-" for an unknown hand.
QString PbnDealString(const deal::Deal &deal);

// One game in the export format of the standard: the fifteen tags Event, Site, Date, Board, West,
// North, East, South, Dealer, Vulnerable, Deal (from the dealer), Scoring, Declarer, Contract and
// Result in that order, "?" for what is not known ("????.??.??" for the date), Declarer and Contract
// from the auction (else the contract the play was played in), Result declarer's tricks by a claim or
// a whole play, then the Auction and Play sections (PbnPlayText); CR LF after every line. What
// it writes reads back through ReadPbn to the same deal, names and all.
QString WritePbn(const deal::Deal &deal, const deal::Play &play);

// The calls of an auction as the notation writes them: "1C", "1NT", "Pass", "X", "XX", "-" for a call
// not known.
QString PbnCall(const deal::Call &call);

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
PbnOutcome PbnOutcomeOf(std::optional<deal::Seat> dealer, const QList<deal::Call> &calls);

// The auction and play written out: an Auction section from the dealer, four calls a line, "*" after
// an auction that has not ended (no further call will be given), and a Play section. With the tricks
// of a play, it is headed by the opening leader and holds a row a trick, each row by seat from that
// leader whoever led the trick, "-" for a card the play stops before; with the lead alone, its first
// card is the lead, led by the declarer's left-hand opponent when the auction names a declarer ("?"
// when not), the rest of the trick "-". The play is ended by "*"; CR LF after each line. Empty when
// there is nothing to write.
QString PbnPlayText(std::optional<deal::Seat> dealer, const deal::Play &play);

// An Auction section of a portable bridge notation game, the text after its [Auction "..."] tag:
// calls apart by blanks and line breaks; notes "=1=", annotations ("!", "?", "$12"), comments and
// the end mark "*" are passed over, "AP" is three passes, "-" a call not known. Nothing when the
// section holds no call.
std::optional<QString> PbnAuction(QStringView section);
// The first card of a Play section; nothing when it starts with no card.
std::optional<QString> PbnLead(QStringView section);

// One tag pair as a game writes it, [Name "value"] on one line, blanks allowed around the name and the
// value, read from the "[" at `at`: the name (letters, digits, "_"), the value as it stands between
// its quotes, whether it holds the escapes \" or \\, and where the tag ends, after its "]". Nothing
// when the line from there is no such tag.
struct PbnTagPair
{
    QStringView name;
    QStringView value;
    bool escaped = false;
    qsizetype end = 0;
};
std::optional<PbnTagPair> ReadPbnTagPair(QStringView text, qsizetype at);

// The tags of every game of a PBN text as written, for readers of the tags ReadPbn leaves alone (a
// scoring program's tables of results): each tag's name, its value with the escapes undone and the
// raw lines after it up to the next tag or the game's end, with the game's board and vulnerability
// as ReadPbn reads them. Every game that holds a tag is visited, with a deal or without; the views
// point into the text. The number of games visited.
struct PbnTag
{
    QStringView name;
    QString value;
    QStringView section;
};
struct PbnGameTags
{
    std::optional<int> board;
    std::optional<deal::Vulnerability> vulnerable;
    QList<PbnTag> tags;
};
qsizetype VisitPbnGameTags(QStringView text, const std::function<void(const PbnGameTags &game)> &visit);
// The same, with each game's deal read as PbnGame reads it (nothing for a game without a deal), for a
// reader that needs both of every game in one pass. The games with a deal come in the order of
// VisitPbnGames, so the n-th of them is PbnGame's index n.
qsizetype VisitPbnGameDeals(QStringView text,
    const std::function<void(const PbnGameTags &game, const std::optional<FormReading> &deal)> &visit,
    deal::Language language = deal::Language::Danish);

// The cards of a Play section in playing order, each with the seat that played it. Each row is a
// trick, four words by seat clockwise from `first`, the seat the Play tag names, whoever led; so each
// trick is put in order from the winner of the one before under the trumps. "-" (or "--") is a card
// not played, "*" ends the play; notes "=1=", annotations and comments are passed over, as in the
// Auction section. A word that is no card ends the play, and so does a trick not played out, since
// its winner leads to the next. Nothing when no card was played.
std::optional<deal::CardPlay> PbnCardPlay(QStringView section, deal::Seat first, deal::Strain trumps);

} // namespace vedholt::formats
