// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/dealforms.h"

#include "deal/auction.h"
#include "deal/dealcheck.h"
#include "formats/clipboarddeal.h"
#include "formats/dealstring.h"
#include "formats/handviewer.h"
#include "formats/lin.h"
#include "formats/pbn.h"
#include "text/strings.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

// The source defaults to CopiedText, so a text in no form keeps that source when readForm returns
// an empty value.
struct SourcedReading
{
    FormReading reading;
    DealSource source = DealSource::CopiedText;
};

// The forms are tried in a fixed order and the first one recognised wins. Hand viewer addresses
// come first, then LIN before PBN when the text starts with a record key, and PBN before LIN
// otherwise. A bare deal string is tried last.
SourcedReading readForm(QStringView text, std::optional<int> board, Language language)
{
    if (FormReading address = ReadHandViewerAddress(text); address.recognised())
        return { std::move(address), DealSource::HandViewer };
    // The test is computed once and used on both sides of the PBN attempt, so LIN is tried at most
    // once.
    const bool recordFirst = StartsWithRecordKey(text);
    if (recordFirst) {
        if (FormReading lin = ReadLin(text, board); lin.recognised())
            return { std::move(lin), DealSource::Lin };
    }
    if (FormReading pbn = ReadPbn(text, board, language); pbn.recognised())
        return { std::move(pbn), DealSource::Pbn };
    if (!recordFirst) {
        if (FormReading lin = ReadLin(text, board); lin.recognised())
            return { std::move(lin), DealSource::Lin };
    }
    if (FormReading bare = ReadBareDealString(text, language); bare.recognised())
        return { std::move(bare), DealSource::DealString };
    return {};
}

bool assigns(const QList<FieldAssignment> &fields, int edit)
{
    // This is a linear scan that is true when any assignment targets the edit, including
    // duplicates.
    return std::any_of(
        fields.begin(), fields.end(), [edit](const FieldAssignment &f) { return f.edit == edit; });
}

} // namespace

QString FailureMessage(const ReadingFailure &failure, TextOrigin origin)
{
    const bool notADeal = failure.kind == ReadingFailure::Kind::NotADeal;
    QString message;
    // The origin and the failure kind pick one of six translated templates, and the reason fills
    // %1.
    switch (origin) {
    case TextOrigin::Clipboard:
        message = notADeal
            ? QCoreApplication::translate("DealForms", "Teksten på clipboardet er ikke et spil: %1")
            : QCoreApplication::translate("DealForms", "Spillet på clipboardet kan ikke bruges: %1");
        break;
    case TextOrigin::File:
        message = notADeal ? QCoreApplication::translate("DealForms", "Teksten i filen er ikke et spil: %1")
                           : QCoreApplication::translate("DealForms", "Spillet i filen kan ikke bruges: %1");
        break;
    case TextOrigin::StandardInput:
        message = notADeal
            ? QCoreApplication::translate("DealForms", "Teksten fra standardinput er ikke et spil: %1")
            : QCoreApplication::translate("DealForms", "Spillet fra standardinput kan ikke bruges: %1");
        break;
    }
    return message.arg(failure.reason);
}

std::optional<QString> ClipboardDealReading::message(TextOrigin origin) const
{
    if (!failure)
        return std::nullopt;
    return FailureMessage(*failure, origin);
}

FormReading ReadDealForm(QStringView text, std::optional<int> board, Language language)
{
    return readForm(text, board, language).reading;
}

ClipboardDealReading ReadClipboardDeal(QStringView text, std::optional<int> board, Language language)
{
    // Only a text in none of the forms is parsed line by line. Its fields are kept only when
    // CheckCopiedHoldings finds nothing, and otherwise the result has a NotADeal failure and no
    // fields.
    auto [reading, source] = readForm(text, board, language);
    ClipboardDealReading result;
    result.source = source;
    if (!reading.recognised()) {
        // Any other text is read line by line, as a deal copied as text, if its holdings are cards.
        QList<FieldAssignment> fields = ParseClipboardDeal(text);
        if (auto garbage = CheckCopiedHoldings(fields, language))
            result.failure = ReadingFailure { ReadingFailure::Kind::NotADeal, *garbage };
        else
            result.fields = std::move(fields);
        return result;
    }
    return ReadFileGame(std::move(reading), source, language);
}

ClipboardDealReading ReadFileGame(FormReading game, DealSource source, Language language)
{
    ClipboardDealReading result;
    result.source = source;
    if (game.deal) {
        // A failed CheckDeal replaces any message the form reading already had.
        if (auto failure = CheckDeal(*game.deal, language))
            game.message = *failure;
    }
    // A missing deal, or any message, gives a DealUnusable failure with that message as its
    // reason, so a missing deal with no message gives an empty reason.
    if (!game.message.isEmpty() || !game.deal) {
        result.failure = ReadingFailure { ReadingFailure::Kind::DealUnusable, game.message };
        return result;
    }
    result.fields = FieldsOfDeal(*game.deal);
    result.auction = game.deal->auction;
    result.lead = game.deal->lead;
    result.play = game.deal->play;
    result.contract = game.deal->contract;
    // A play that does not fit the deal is only recorded as playFault; the reading still succeeds.
    if (const std::optional<PlayCheck> checked = CheckDealPlay(*game.deal))
        result.playFault = checked->fault;
    return result;
}

ClipboardDealReading PageChange(ClipboardDealReading reading)
{
    // Readings with a failure, and copied text that filled nothing, return unchanged.
    if (reading.failure || (reading.source == DealSource::CopiedText && reading.fields.isEmpty()))
        return reading;
    for (const PageFieldFates &row : FieldFates) {
        // The reading's source, as an enum value, picks the column of each FieldFates row.
        const FieldFate fate = row.fates[static_cast<std::size_t>(reading.source)];
        if (fate == FieldFate::FilledOrKept || fate == FieldFate::Kept)
            continue;
        if (row.field == PageField::Auction) {
            // The auction and lead are set to an empty text only when they are absent, so values
            // the reading carries stay.
            reading.auction = reading.auction.value_or(QString());
        } else if (row.field == PageField::Lead) {
            reading.lead = reading.lead.value_or(QString());
        } else {
            const EditRange edits = EditsOf(row.field);
            for (int edit = edits.first; edit <= edits.last; ++edit) {
                // Every edit in the field's range not yet assigned gets an empty assignment after
                // the reading's own. For a range of 17..20 with only 17 assigned, empty entries
                // for 18, 19 and 20 are appended.
                if (!assigns(reading.fields, edit))
                    reading.fields.append({ edit, QString() });
            }
        }
    }
    return reading;
}

DealExport ExportDeal(
    const DealFields &fields, DealForm form, const QString &handViewerBase, Language language)
{
    Deal deal = DealFromFields(fields, language);
    Play play;
    // The play is read only when the deal passes CheckDeal. Either failure gives empty text and
    // the translated message.
    auto failure = CheckDeal(deal, language);
    if (!failure)
        failure = ReadPlay(deal, play, language);
    if (failure)
        return { {},
            QCoreApplication::translate("DealForms", "Spillet kan ikke skrives ud: %1").arg(*failure) };
    // The play is fitted to the deal before any form writes it. LIN and the hand viewer append the
    // play text separately, while WritePbn takes the play itself.
    FitPlay(deal, play);
    switch (form) {
    case DealForm::Pbn:
        return { WritePbn(deal, play), std::nullopt };
    case DealForm::Lin:
        return { WriteLin(deal) + LinPlayText(play), std::nullopt };
    case DealForm::HandViewer:
        return { handViewerBase + HandViewerQuery(deal) + HandViewerPlayQuery(play), std::nullopt };
    }
    return {};
}

} // namespace vedholt::formats
