// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pasted deal in a file form: a text that one of the readers takes gives either a message and no
// field, or fields whose deal passes the check; writing those fields out again and reading them back
// gives the same holdings, and the same auction and lead when the form carried them and they can
// be written. A text that no reader takes is read exactly as a copied deal, or refused with a
// message and no field when a holding it would fill is no cards. The games of a file listed to choose
// from are read as listed.

#include "fuzzinput.h"

#include "deal/auction.h"
#include "deal/clipboarddeal.h"
#include "deal/dealcheck.h"
#include "deal/dealforms.h"
#include "deal/gamefile.h"

using namespace vedholt;
using namespace vedholt::deal;

namespace {

DealFields applied(const QList<FieldAssignment> &assignments)
{
    DealFields fields;
    for (const FieldAssignment &assignment : assignments)
        fields[assignment.edit] = assignment.text;
    return fields;
}

bool sameHoldings(const DealFields &a, const DealFields &b)
{
    for (int edit = 17; edit <= 32; ++edit) {
        if (a[edit] != b[edit])
            return false;
    }
    return true;
}

void checkBoard(const QString &text, std::optional<int> board)
{
    const bool recognised = ReadDealForm(text, board).recognised();
    const ClipboardDealReading reading = ReadClipboardDeal(text, board);
    if (!recognised) {
        const QList<FieldAssignment> copied = ParseClipboardDeal(text);
        if (CheckCopiedHoldings(copied)) {
            FUZZ_CHECK(reading.message && reading.fields.isEmpty());
        } else {
            FUZZ_CHECK(!reading.message);
            FUZZ_CHECK(reading.fields == copied);
        }
        return;
    }
    if (reading.message) {
        FUZZ_CHECK(reading.fields.isEmpty());
        return;
    }
    const DealFields fields = applied(reading.fields);
    ForeignDeal deal = DealFromFields(fields);
    FUZZ_CHECK(!CheckDeal(deal));
    for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer }) {
        const DealExport written = ExportDeal(fields, form, QStringLiteral("https://example.org/v"));
        FUZZ_CHECK(!written.message);
        // A name may carry another form's mark into a play record string, so only the other two
        // forms are read back.
        if (form == DealForm::Lin)
            continue;
        const ClipboardDealReading again = ReadClipboardDeal(written.text, std::nullopt);
        FUZZ_CHECK(!again.message);
        FUZZ_CHECK(sameHoldings(applied(again.fields), fields));
    }

    DealFields withPlay = fields;
    withPlay.auction = reading.auction.value_or(QString());
    withPlay.lead = reading.lead.value_or(QString());
    Play play;
    if (ReadPlay(DealFromFields(withPlay), play))
        return; // a call or lead no form can carry, or calls without a dealer: the export refuses
    for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer }) {
        const DealExport written = ExportDeal(withPlay, form, QStringLiteral("https://example.org/v"));
        FUZZ_CHECK(!written.message);
        if (form == DealForm::Lin)
            continue;
        const ClipboardDealReading again = ReadClipboardDeal(written.text, std::nullopt);
        FUZZ_CHECK(!again.message);
        FUZZ_CHECK(again.auction.value_or(QString()) == PrintedCalls(withPlay.auction).join(u' '));
        FUZZ_CHECK(again.lead.value_or(QString()) == PrintedLead(withPlay.lead));
    }
}

// The games a file lists: each one, read by its place, is a reading of the same board, and gives a
// message or fields whose deal passes the check; past the last there is none.
void checkListedGames(const QString &text)
{
    const QList<BoardSummary> boards = BoardsInFile(text);
    for (qsizetype i = 0; i < boards.size() && i < 3; ++i) {
        const FormReading game = GameInFile(text, i);
        FUZZ_CHECK(game.recognised());
        FUZZ_CHECK(!game.deal || game.deal->board == boards[i].board);
        const ClipboardDealReading reading = ReadFileGame(game);
        if (reading.message) {
            FUZZ_CHECK(reading.fields.isEmpty());
        } else {
            ForeignDeal deal = DealFromFields(applied(reading.fields));
            FUZZ_CHECK(!CheckDeal(deal));
        }
    }
    FUZZ_CHECK(!GameInFile(text, boards.size()).deal);
}

void check(const QString &text)
{
    checkBoard(text, std::nullopt);
    checkBoard(text, 14);
    checkListedGames(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
