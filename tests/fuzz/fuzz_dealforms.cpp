// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pasted deal in a file form: a text that one of the readers takes gives either a message and no
// field, or fields whose deal passes the check; writing the page those fields make out again in
// each form and reading it back gives the same page: holdings, board, dealer and vulnerability,
// the names (and in PBN the date and the event) whatever they hold, except the words a form keeps
// for itself, and the same auction and lead when they can be written; the auction's contract, when it
// has one, is its last bid, played by that bid's side. A text that no reader takes is read exactly as
// a copied deal, or refused with a message and no field when a holding it would fill is no cards. The
// games of a file listed to choose from are read as listed.

#include "fuzzinput.h"

#include <algorithm>

#include "deal/auction.h"
#include "deal/dealcheck.h"
#include "formats/clipboarddeal.h"
#include "formats/dealforms.h"
#include "formats/gamefile.h"
#include "text/strings.h"

using namespace vedholt;
using namespace vedholt::deal;
using namespace vedholt::formats;

namespace {

// The contract of the calls is the last bid, made by the declarer's side, with its reason empty; or no
// contract and a reason.
void checkContract(Seat dealer, const QList<Call> &calls)
{
    const ContractReading reading = FinalContract(dealer, calls);
    FUZZ_CHECK(reading.contract.has_value() == reading.reason.isEmpty());
    if (!reading.contract)
        return;
    qsizetype last = calls.size() - 1;
    while (last >= 0 && calls[last].kind != Call::Kind::Bid)
        --last;
    FUZZ_CHECK(last >= 0 && calls.size() - last >= 4);
    const Contract &contract = *reading.contract;
    FUZZ_CHECK(contract.level == calls[last].level && contract.strain == calls[last].strain);
    FUZZ_CHECK(contract.doubled >= 0 && contract.doubled <= 2);
    const auto seatOf = [dealer](qsizetype i) { return (static_cast<qsizetype>(dealer) + i) % 4; };
    FUZZ_CHECK((seatOf(last) - static_cast<qsizetype>(contract.declarer) + 4) % 2 == 0);
}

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

// Whether a form writes a name or an event so that it reads back as itself: PBN keeps "?" and "-" for
// nobody and "#" for an earlier game's value, and a value stands on one line without tabs; LIN has
// "?" for nobody and no way to hold a bar, a comma or a line break inside a name.
bool carries(DealForm form, const QString &value)
{
    if (value.isEmpty())
        return true;
    const bool oneLine = !value.contains(u'\n') && !value.contains(u'\r');
    switch (form) {
    case DealForm::Pbn:
        return value != u"?" && value != u"-" && !value.startsWith(u'#') && oneLine && !value.contains(u'\t');
    case DealForm::Lin:
        return value != u"?" && !value.contains(u'|') && !value.contains(u',') && oneLine;
    case DealForm::HandViewer:
        return true;
    }
    return true;
}

bool carriesNames(DealForm form, const DealFields &fields)
{
    const Deal deal = DealFromFields(fields);
    return std::all_of(
        deal.names.begin(), deal.names.end(), [form](const QString &name) { return carries(form, name); });
}

// A pair's field as the paste writes it: "North - South", or the one name known.
QString pairNames(const QString &first, const QString &second)
{
    if (!first.isEmpty() && !second.isEmpty())
        return first + u" - " + second;
    return first.isEmpty() ? second : first;
}

// The page a reading makes of an empty one.
DealFields pageOf(const ClipboardDealReading &reading)
{
    const ClipboardDealReading change = PageChange(reading);
    DealFields page = applied(change.fields);
    page.auction = change.auction.value_or(QString());
    page.lead = change.lead.value_or(QString());
    return page;
}

// A date the page writes and PBN carries: "21.11.2026", every digit known.
bool isPageDate(const QString &date)
{
    if (date.size() != 10 || date[2] != u'.' || date[5] != u'.')
        return false;
    return std::all_of(date.begin(), date.end(), [](QChar c) { return c == u'.' || c.isDigit(); });
}

void checkReadsBack(const DealFields &fields, DealForm form)
{
    const DealExport written = ExportDeal(fields, form, QStringLiteral("https://example.org/v"));
    FUZZ_CHECK(!written.message);
    const ClipboardDealReading again = ReadClipboardDeal(written.text, std::nullopt);
    FUZZ_CHECK(!again.failure);
    const DealFields back = pageOf(again);
    FUZZ_CHECK(sameHoldings(back, fields));
    FUZZ_CHECK(back[38] == fields[38]);
    const std::optional<int> board = text::TryStrToInt(fields[37]);
    if (board && *board > 0)
        FUZZ_CHECK(back[37] == fields[37]);
    // The names as the deal holds them (each pair's field split at " - ", trimmed) come back, and
    // their fields are the pairs of them again.
    const Deal sent = DealFromFields(fields);
    if (carriesNames(form, fields)) {
        FUZZ_CHECK(back[35] == pairNames(sent.name(Seat::North), sent.name(Seat::South)));
        FUZZ_CHECK(back[36] == pairNames(sent.name(Seat::East), sent.name(Seat::West)));
    }
    if (form == DealForm::Pbn) {
        if (carries(form, sent.event))
            FUZZ_CHECK(back[34] == sent.event);
        if (isPageDate(fields[33]))
            FUZZ_CHECK(back[33] == fields[33]);
    }
}

void checkBoard(const QString &text, std::optional<int> board)
{
    const bool recognised = ReadDealForm(text, board).recognised();
    const ClipboardDealReading reading = ReadClipboardDeal(text, board);
    if (!recognised) {
        const QList<FieldAssignment> copied = ParseClipboardDeal(text);
        if (CheckCopiedHoldings(copied)) {
            FUZZ_CHECK(reading.failure && reading.fields.isEmpty());
        } else {
            FUZZ_CHECK(!reading.failure);
            FUZZ_CHECK(reading.fields == copied);
        }
        return;
    }
    if (reading.failure) {
        FUZZ_CHECK(reading.fields.isEmpty());
        return;
    }
    const DealFields fields = applied(reading.fields);
    Deal deal = DealFromFields(fields);
    FUZZ_CHECK(!CheckDeal(deal));
    // The page without the auction and lead, then with them when a form can carry them.
    for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer })
        checkReadsBack(fields, form);

    DealFields withPlay = fields;
    withPlay.auction = reading.auction.value_or(QString());
    withPlay.lead = reading.lead.value_or(QString());
    Play play;
    if (ReadPlay(DealFromFields(withPlay), play))
        return; // a call or lead no form can carry, or calls without a dealer: the export refuses
    // An auction or lead of blanks alone is none.
    const Deal played = DealFromFields(withPlay);
    checkContract(played.dealer.value_or(Seat::North), play.calls);
    const QString auction = played.auction ? PrintedCalls(*played.auction).join(u' ') : QString();
    const QString lead = played.lead ? PrintedLead(*played.lead) : QString();
    for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer }) {
        checkReadsBack(withPlay, form);
        const DealExport written = ExportDeal(withPlay, form, QStringLiteral("https://example.org/v"));
        const ClipboardDealReading again = ReadClipboardDeal(written.text, std::nullopt);
        FUZZ_CHECK(again.auction.value_or(QString()) == auction);
        // A lead the leader does not hold is written nowhere; any lead written is the one typed.
        FUZZ_CHECK(again.lead.value_or(QString()) == lead || !again.lead);
    }
}

// The games a file lists: each one, read by its place, is a reading of the same board, and gives a
// message or fields whose deal passes the check; past the last there is none.
void checkListedGames(const QString &text)
{
    const QList<BoardSummary> boards = BoardsInFile(text);
    for (qsizetype i = 0; i < boards.size() && i < 3; ++i) {
        const FileGameReading game = GameInFile(text, i);
        FUZZ_CHECK(game.game.recognised());
        FUZZ_CHECK(!game.game.deal || game.game.deal->board == boards[i].board);
        const ClipboardDealReading reading = ReadFileGame(game.game, game.source);
        // another language words the failure otherwise, and fails the same games
        FUZZ_CHECK(ReadFileGame(game.game, game.source, Language::French).failure.has_value()
            == reading.failure.has_value());
        if (reading.failure) {
            FUZZ_CHECK(reading.fields.isEmpty());
        } else {
            Deal deal = DealFromFields(applied(reading.fields));
            FUZZ_CHECK(!CheckDeal(deal));
        }
    }
    FUZZ_CHECK(!GameInFile(text, boards.size()).game.deal);
    // a line a game, the contract column never in a file's own letters
    const QStringList captions = BoardCaptions(boards);
    FUZZ_CHECK(captions.size() == boards.size());
    FUZZ_CHECK(
        BoardCaptions(BoardsInFile(text, Language::English), Language::English).size() == boards.size());
    for (const BoardSummary &board : boards)
        FUZZ_CHECK(board.contract.isEmpty() || board.contract == u"pas" || board.contract[0].isDigit());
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
