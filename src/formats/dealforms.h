// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/cardplay.h"
#include "deal/deal.h"
#include "deal/dealfields.h"
#include "formats/formreading.h"
#include "formats/pagefields.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace vedholt::formats {

// Why a text gives no deal: it is no deal at all (a holding it would fill holds no cards; the reason
// names the seat, the suit and the text), or it is a deal in a form that cannot be used (the reason
// says why, one sentence without a full stop).
struct ReadingFailure
{
    enum class Kind { NotADeal, DealUnusable };
    Kind kind = Kind::DealUnusable;
    QString reason;

    friend bool operator==(const ReadingFailure &, const ReadingFailure &) = default;
};

// Where the text came from, which the message names: the clipboard, a file, or the command line's
// standard input.
enum class TextOrigin { Clipboard, File, StandardInput };

// The message for a failure: "Teksten på clipboardet er ikke et spil: " or "Spillet på clipboardet
// kan ikke bruges: " and the reason; "i filen" for a file, "fra standardinput" for standard input.
QString FailureMessage(const ReadingFailure &failure, TextOrigin origin);

// What "Indsæt fra clipboard" makes of the clipboard's text: the fields to fill, or the failure and
// no field.
struct ClipboardDealReading
{
    QList<deal::FieldAssignment> fields;
    std::optional<ReadingFailure> failure;
    // "Melding" and "Udspil" as the deal page prints them, when the form carries them.
    std::optional<QString> auction;
    std::optional<QString> lead;
    // The card play when the form carries it, and the first way it does not fit the deal and the
    // contract of the auction (CheckDealPlay); a play that does not fit is refused on its own.
    std::optional<deal::CardPlay> play;
    std::optional<deal::PlayFault> playFault;
    // The contract the form names beside an auction that gives none (Deal::contract).
    std::optional<deal::Contract> contract;
    DealSource source = DealSource::CopiedText;

    // The failure's message, for a text of that origin; nothing without a failure.
    std::optional<QString> message(TextOrigin origin = TextOrigin::Clipboard) const;
};

// Reads the clipboard's text as the first of these forms whose mark it carries: a hand viewer's web
// address, a portable bridge notation text ([Deal "..."]), a play record string (md|; tried before
// the notation when the text starts with a record's key), a deal string alone (ReadBareDealString);
// PBN text and addresses copied from a web page's source, with "&quot;" and the like for their
// characters, are read as the text the page shows. A deal in one of them is checked (CheckDeal) and
// gives only the fields it has a value for (PageChange empties the rest); a failed check or a deal
// that cannot be read gives "Spillet på clipboardet kan ikke bruges: " and the reason. Any other
// text, and a text whose mark stands in it without the form around it, is a deal copied as text
// (ParseClipboardDeal), unless a holding it would fill holds anything but cards: then "Teksten på
// clipboardet er ikke et spil: " and the seat, suit and text (CheckCopiedHoldings), and no field.
// `board` is the board number the user has typed, which picks one game of several. The reasons name
// cards and seats in the language's words.
ClipboardDealReading ReadClipboardDeal(
    QStringView text, std::optional<int> board, deal::Language language = deal::Language::Danish);

// One game of a file of several (GameInFile), read as ReadClipboardDeal reads a text holding that
// game alone, in the form it came in: its fields, or the message.
ClipboardDealReading ReadFileGame(
    FormReading game, DealSource source, deal::Language language = deal::Language::Danish);

// What a reading does to the deal page, by the table FieldFates: the fields the reading gives, then
// every field its form empties and the reading left out, emptied, "Melding" and "Udspil" included
// (nothing for those when they keep their text). A deal from a form thus replaces the whole deal; a
// deal copied as text fills its lines' fields and empties only "Melding" and "Udspil", and one that
// fills no field changes nothing. A reading with a message changes nothing either.
ClipboardDealReading PageChange(ClipboardDealReading reading);

// The reading of the first form whose mark the text carries, not yet checked; not recognised when the
// text is in none of them.
FormReading ReadDealForm(
    QStringView text, std::optional<int> board, deal::Language language = deal::Language::Danish);

enum class DealForm { Pbn, Lin, HandViewer };

// The deal fields written out in a form, with the auction and the lead: for the hand viewer, the
// base address followed by its query. A deal that fails the check, or whose auction or lead cannot
// be read, gives "Spillet kan ikke skrives ud: " and the reason instead. The fields are read in the
// language's letters as well as the Danish and English ones; the forms write their own codes.
struct DealExport
{
    QString text;
    std::optional<QString> message;
};
DealExport ExportDeal(const deal::DealFields &fields, DealForm form, const QString &handViewerBase,
    deal::Language language = deal::Language::Danish);

} // namespace vedholt::formats
