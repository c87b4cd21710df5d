// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/pbncolumn.h"

#include "article/blockprint.h"
#include "deal/dealdocument.h"
#include "deal/playblock.h"
#include "deal/position.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::article {

namespace {

// One game written alone, as the document writer writes it, without the document's own first lines.
QString keptGame(const formats::PbnDocumentGame &game)
{
    const QString written = formats::WritePbnDocument({ {}, { game } });
    const QStringList lines = written.split(u"\r\n"_s);
    qsizetype first = 0;
    while (first < lines.size() && (lines[first].startsWith(u'%') || lines[first].isEmpty()))
        ++first;
    return lines.sliced(first).join(u"\r\n"_s);
}

std::optional<formats::PbnDocumentGame> gameOfKept(const QString &kept)
{
    if (kept.isEmpty())
        return std::nullopt;
    const formats::PbnDocumentReading reading = formats::ReadPbnDocument(kept);
    if (!reading.document || reading.document->games.size() != 1)
        return std::nullopt;
    return reading.document->games.front();
}

void appendProse(QString &text, const QString &commentary)
{
    QString prose = LfText(formats::CommentaryProse(commentary));
    while (prose.endsWith(u'\n'))
        prose.chop(1);
    if (prose.trimmed().isEmpty())
        return;
    text += prose + u"\n\n"_s;
}

// The deal's game, the kept one while the deal is as it was read, else a new one that keeps the
// kept game's other tags.
std::optional<formats::PbnDocumentGame> dealGame(const BlockSource &source, const deal::DealState &state,
    bool endPosition, deal::Language language, QStringList *problems)
{
    const std::optional<formats::PbnDocumentGame> kept = gameOfKept(source.kept);
    if (kept && !endPosition) {
        const QList<formats::PbnGameDeal> deals = formats::PbnDocumentDeals({ {}, { *kept } }, language);
        if (!deals.isEmpty() && deals.front().deal == state)
            return kept;
    }
    formats::PbnGameWriting written = formats::PbnGameOfDeal(state, endPosition, language);
    if (!written.game) {
        if (problems)
            *problems << written.message;
        return std::nullopt;
    }
    if (kept) {
        for (const formats::PbnElement &element : kept->elements) {
            if (element.kind == formats::PbnElement::Kind::Tag && !written.game->tag(element.name))
                written.game->elements << element;
        }
    }
    return written.game;
}

// The end position's deal: the cards each hand still holds in the deal's fields, the auction kept.
std::optional<deal::DealState> positionState(const BlockSource &source, deal::Language language)
{
    const deal::PositionReading read
        = deal::ReadDealPosition(deal::ReadDealFields(source.deal.fields, language), source.trick);
    if (!read.position)
        return std::nullopt;
    deal::DealState state = source.deal;
    const deal::DealFields cards = deal::PositionFields(*read.position);
    for (int n = 17; n <= 32; ++n)
        state.fields[n] = cards[n];
    state.fields.lead.clear();
    state.fields.play.reset();
    return state;
}

// A text that opens as a PBN document does: its first sign a "%" line, a tag or a comment.
bool looksLikePbn(QStringView text)
{
    for (QChar c : text) {
        if (c.isSpace() || c == QChar(0xfeff))
            continue;
        return c == u'%' || c == u'[' || c == u'{';
    }
    return false;
}

} // namespace

ColumnReading ReadArticleOrPbn(const QString &fileText, deal::Language language)
{
    Column column = ReadColumnFile(fileText);
    if (!column.blocks.isEmpty() || !looksLikePbn(fileText))
        return { std::move(column), {}, {} };
    const formats::PbnDocumentReading document = formats::ReadPbnDocument(fileText);
    if (!document.document)
        return { std::nullopt, document.message, {} };
    QStringList refused;
    Column read = ColumnOfPbnDocument(*document.document, language, &refused);
    return { std::move(read), {}, refused };
}

Column ColumnOfPbnDocument(
    const formats::PbnDocument &document, deal::Language language, QStringList *refused)
{
    Column column;
    column.language = language;
    column.pbnDirectives = document.directives;
    const QList<formats::PbnGameDeal> deals = formats::PbnDocumentDeals(document, language);
    for (qsizetype i = 0; i < document.games.size(); ++i) {
        const formats::PbnDocumentGame &game = document.games[i];
        const std::optional<deal::DealState> &state = deals.value(i).deal;
        if (!state && !deals.value(i).message.isEmpty() && refused) {
            const QString board = game.tag(u"Board").value_or(QString::number(i + 1));
            *refused << QCoreApplication::translate("vedholt::article", "Spil %1 kan ikke vises: %2")
                            .arg(board, deals.value(i).message);
        }
        formats::PbnDocumentGame withoutCommentary;
        bool blockPlaced = false;
        for (const formats::PbnElement &element : game.elements) {
            if (element.kind == formats::PbnElement::Kind::Commentary) {
                appendProse(column.text, element.text);
                continue;
            }
            withoutCommentary.elements << element;
            if (!state || blockPlaced || element.kind != formats::PbnElement::Kind::Tag)
                continue;
            // the diagram where the game's tags begin, after the prose that introduces it
            blockPlaced = true;
            LiveBlock block;
            block.source.kind = BlockKind::Diagram;
            block.source.deal = *state;
            block.source.language = language;
            block.start = column.text.size();
            block.printed = JoinedLines(PrintBlock(block.source, language, language).lines);
            block.length = block.printed.size();
            column.text += block.printed;
            column.blocks << block;
        }
        if (blockPlaced)
            column.blocks.last().source.kept = keptGame(withoutCommentary);
    }
    return column;
}

formats::PbnDocument PbnDocumentOfColumn(const Column &column, deal::Language language, QStringList *problems)
{
    formats::PbnDocument document;
    document.directives = column.pbnDirectives;
    QList<const LiveBlock *> blocks;
    for (const LiveBlock &block : column.blocks) {
        if (!block.gone && block.length > 0 && block.end() <= column.text.size())
            blocks << &block;
    }
    std::sort(blocks.begin(), blocks.end(), [](const auto *a, const auto *b) { return a->start < b->start; });

    qsizetype proseStart = 0;
    const auto proseUpTo = [&](qsizetype end) {
        QString prose = column.text.sliced(proseStart, qMax<qsizetype>(0, end - proseStart));
        while (prose.startsWith(u'\n'))
            prose.remove(0, 1);
        while (prose.endsWith(u'\n'))
            prose.chop(1);
        return prose;
    };
    for (const LiveBlock *block : std::as_const(blocks)) {
        if (block->start < proseStart)
            continue; // a block inside another
        std::optional<formats::PbnDocumentGame> game;
        switch (block->source.kind) {
        case BlockKind::Diagram:
        case BlockKind::Play:
            game = dealGame(block->source, block->source.deal, false, language, problems);
            break;
        case BlockKind::EndPosition:
        case BlockKind::EndPositionBest:
            if (const std::optional<deal::DealState> state = positionState(block->source, language))
                game = dealGame(block->source, *state, true, language, problems);
            break;
        case BlockKind::DoubleDummy:
        case BlockKind::Leads:
        case BlockKind::Results:
            break;
        }
        if (!game)
            continue; // its text stays with the prose
        const QString prose = proseUpTo(block->start);
        if (!prose.trimmed().isEmpty())
            game->elements.prepend(
                { formats::PbnElement::Kind::Commentary, {}, formats::ProseCommentary(prose) });
        document.games << *game;
        proseStart = block->end();
    }
    const QString rest = proseUpTo(column.text.size());
    if (!rest.trimmed().isEmpty())
        document.games << formats::PbnDocumentGame {
            { { formats::PbnElement::Kind::Commentary, {}, formats::ProseCommentary(rest) } }
        };
    return document;
}

} // namespace vedholt::article
