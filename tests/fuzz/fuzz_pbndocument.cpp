// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A document of games with commentary, of any text: it is read, or refused with a reason. What is
// read and written reads back to the same document and writes to the same text; the deals ReadPbn
// finds in the written text are those it finds in the text read; every game has its deal or none;
// a deal put into a game reads back with the same hands; and any prose kept as commentary comes back.

#include "fuzzinput.h"

#include "formats/codes.h"
#include "formats/pbn.h"
#include "formats/pbndocument.h"

using namespace vedholt;
using namespace vedholt::formats;

namespace {

// What ReadPbn makes of each game with a deal, as fields (or the reason), in order.
QList<QString> pbnDeals(const QString &text)
{
    QList<QString> deals;
    VisitPbnGameDeals(text, [&deals](const PbnGameTags &, const std::optional<FormReading> &reading) {
        if (!reading)
            return;
        if (!reading->deal) {
            deals << reading->message;
            return;
        }
        const deal::DealFields fields = deal::DealFieldsOf(*reading->deal);
        QString described;
        for (int edit = deal::DealFields::First; edit <= deal::DealFields::Last; ++edit)
            described += fields[edit] + u'|';
        deals << described + fields.auction + u'|' + fields.lead + u'|'
                + (fields.play ? PlayCodes(*fields.play) : QString());
    });
    return deals;
}

QString holdings(const deal::DealState &state)
{
    QString described;
    for (int edit = 17; edit <= 32; ++edit)
        described += state.fields[edit] + u'|';
    return described + deal::ShownHandsLetters(state.shown);
}

// Prose kept as commentary in a document comes back as the prose, its breaks CR LF.
void checkProse(const QString &prose)
{
    const QString commentary = ProseCommentary(prose);
    PbnDocument document;
    document.games << PbnDocumentGame { { { PbnElement::Kind::Commentary, {}, commentary },
        { PbnElement::Kind::Tag, QStringLiteral("Board"), QStringLiteral("1") } } };
    const PbnDocumentReading back = ReadPbnDocument(WritePbnDocument(document));
    FUZZ_CHECK(back.document && back.document->games.size() == 1);
    FUZZ_CHECK(back.document->games.front().elements.front().text == commentary);
    // the marks <b> and <i> are dropped on the way back, as prose holds none
    if (!prose.contains(u'<'))
        FUZZ_CHECK(CommentaryProse(commentary) == fuzz::crLfModel(prose));
}

void check(const QString &text)
{
    checkProse(text.left(200));
    const PbnDocumentReading reading = ReadPbnDocument(text);
    if (!reading.document) {
        FUZZ_CHECK(!reading.message.isEmpty());
        return;
    }
    const PbnDocument &document = *reading.document;
    const QString written = WritePbnDocument(document);
    const PbnDocumentReading back = ReadPbnDocument(written);
    FUZZ_CHECK(back.document);
    FUZZ_CHECK(*back.document == document);
    FUZZ_CHECK(WritePbnDocument(*back.document) == written);

    // ReadPbn ends a comment at its first "}", escaped or not, and reads a page's source undone; in
    // such texts it may see other games than the document's.
    if (!text.contains(QStringLiteral("\\}")) && !text.contains(QStringLiteral("&quot;")))
        FUZZ_CHECK(pbnDeals(written) == pbnDeals(text));

    const QList<PbnGameDeal> deals = PbnDocumentDeals(document);
    FUZZ_CHECK(deals.size() == document.games.size());
    for (qsizetype i = 0; i < deals.size(); ++i) {
        const PbnGameDeal &game = deals[i];
        FUZZ_CHECK(!(game.deal && !game.message.isEmpty()));
        if (!game.deal) {
            // a game without a tag carries commentary only
            continue;
        }
        FUZZ_CHECK(document.games[i].hasTags());
        const PbnGameWriting writing = PbnGameOfDeal(*game.deal, false);
        // the export refuses a play or an auction it cannot read, and says why
        FUZZ_CHECK(writing.game || !writing.message.isEmpty());
        if (!writing.game)
            continue;
        const QList<PbnGameDeal> again = PbnDocumentDeals(PbnDocument { {}, { *writing.game } });
        FUZZ_CHECK(again.size() == 1 && again.front().deal);
        FUZZ_CHECK(holdings(*again.front().deal) == holdings(*game.deal));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
