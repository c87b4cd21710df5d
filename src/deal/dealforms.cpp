// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealforms.h"

#include "deal/auction.h"
#include "deal/clipboarddeal.h"
#include "deal/dealcheck.h"
#include "deal/dealstring.h"
#include "deal/handviewer.h"
#include "deal/lin.h"
#include "deal/pbn.h"

using namespace Qt::StringLiterals;

namespace vedholt::deal {

FormReading ReadDealForm(QStringView text, std::optional<int> board)
{
    // The forms are tried in this order and the first one that recognises the text wins. The bare
    // deal string is the fallback, and its result is returned even when it recognises nothing.
    if (FormReading address = ReadHandViewerAddress(text); address.recognised())
        return address;
    if (FormReading pbn = ReadPbn(text, board); pbn.recognised())
        return pbn;
    if (FormReading lin = ReadLin(text, board); lin.recognised())
        return lin;
    return ReadBareDealString(text);
}

ClipboardDealReading ReadClipboardDeal(QStringView text, std::optional<int> board)
{
    FormReading reading = ReadDealForm(text, board);
    if (!reading.recognised()) {
        // Any other text is read line by line, as a deal copied as text, if its holdings are cards.
        QList<FieldAssignment> fields = ParseClipboardDeal(text);
        // A copied text counts as a deal only if every holding field it fills holds cards.
        if (auto garbage = CheckCopiedHoldings(fields))
            return { {}, u"Teksten på clipboardet er ikke et spil: "_s + *garbage, std::nullopt,
                std::nullopt };
        // No message, auction or lead goes with a deal copied as text; only the field texts are
        // returned.
        return { std::move(fields), std::nullopt, std::nullopt, std::nullopt };
    }
    return ReadFileGame(std::move(reading));
}

ClipboardDealReading ReadFileGame(FormReading game)
{
    QString message = game.message;
    if (game.deal) {
        // A deal that fails the check puts the check's sentence in place of any message the form
        // gave.
        if (auto failure = CheckDeal(*game.deal))
            message = *failure;
    }
    // Any form message counts as failure even when a deal was read, and so does a missing deal. In
    // that second case the message may be empty, leaving the prefix alone.
    if (!message.isEmpty() || !game.deal)
        return { {}, u"Spillet på clipboardet kan ikke bruges: "_s + message, std::nullopt, std::nullopt };
    return { FieldsOfDeal(*game.deal), std::nullopt, game.deal->auction, game.deal->lead };
}

DealExport ExportDeal(const DealFields &fields, DealForm form, const QString &handViewerBase)
{
    ForeignDeal deal = DealFromFields(fields);
    Play play;
    auto failure = CheckDeal(deal);
    // The play is read only once the deal passes the check, so the first failure is the one
    // reported.
    if (!failure)
        failure = ReadPlay(deal, play);
    if (failure)
        return { {}, u"Spillet kan ikke skrives ud: "_s + *failure };
    switch (form) {
    case DealForm::Pbn:
        return { WritePbn(deal) + PbnPlayText(deal.dealer, play), std::nullopt };
    case DealForm::Lin:
        return { WriteLin(deal) + LinPlayText(play), std::nullopt };
    case DealForm::HandViewer:
        return { handViewerBase + HandViewerQuery(deal) + HandViewerPlayQuery(play), std::nullopt };
    }
    // This is reached only with a form value outside the three cases, and it gives an empty
    // export.
    return {};
}

} // namespace vedholt::deal
