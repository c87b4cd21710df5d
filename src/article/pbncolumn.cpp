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

using Kind = formats::PbnElement::Kind;

// Games written alone, as the document writer writes them, without the document's own first lines.
QString keptGames(const QList<formats::PbnDocumentGame> &games)
{
    if (games.isEmpty())
        return {};
    const QString written = formats::WritePbnDocument({ {}, games });
    const QStringList lines = written.split(u"\r\n"_s);
    qsizetype first = 0;
    while (first < lines.size() && (lines[first].startsWith(u'%') || lines[first].isEmpty()))
        ++first;
    return lines.sliced(first).join(u"\r\n"_s);
}

QList<formats::PbnDocumentGame> gamesOfKept(const QString &kept)
{
    if (kept.isEmpty())
        return {};
    const formats::PbnDocumentReading reading = formats::ReadPbnDocument(kept);
    return reading.document ? reading.document->games : QList<formats::PbnDocumentGame> {};
}

// A commentary as the article shows it: its prose without the line breaks after it; empty when it
// holds nothing but blanks, and then it is not in the article at all.
QString proseOfCommentary(const QString &commentary)
{
    QString prose = LfText(formats::CommentaryProse(commentary));
    while (prose.endsWith(u'\n'))
        prose.chop(1);
    return prose.trimmed().isEmpty() ? QString() : prose;
}

// The prose between two blocks, without the line breaks around it (a lone CR, which an article's
// file may hold, is one too).
QString withoutOuterBreaks(QString prose)
{
    const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    qsizetype first = 0;
    while (first < prose.size() && isBreak(prose[first]))
        ++first;
    prose.remove(0, first);
    while (!prose.isEmpty() && isBreak(prose.back()))
        prose.chop(1);
    return prose;
}

// The article's prose of a commentary, followed by an empty line, as the article is built from it.
void appendProse(QString &text, const QString &commentary)
{
    if (const QString prose = proseOfCommentary(commentary); !prose.isEmpty())
        text += prose + u"\n\n"_s;
}

// A game's commentary before its first tag, where its block stands, or from there on.
enum class Part { BeforeBlock, AfterBlock, Whole };

// Whether a game's element is in the part, the game's first tag seen before it or at it.
bool inPart(Part part, bool tagSeen)
{
    return part == Part::Whole || (part == Part::AfterBlock) == tagSeen;
}

// The article's prose of those commentaries of a game.
QString proseOfGame(const formats::PbnDocumentGame &game, Part part)
{
    QString text;
    bool tagSeen = false;
    for (const formats::PbnElement &element : game.elements) {
        tagSeen = tagSeen || element.kind == Kind::Tag;
        if (element.kind == Kind::Commentary && inPart(part, tagSeen))
            appendProse(text, element.text);
    }
    return text;
}

formats::PbnDocumentGame withoutCommentary(formats::PbnDocumentGame game, Part part)
{
    bool tagSeen = false;
    game.elements.removeIf([&](const formats::PbnElement &element) {
        tagSeen = tagSeen || element.kind == Kind::Tag;
        return element.kind == Kind::Commentary && inPart(part, tagSeen);
    });
    return game;
}

// The deal's game: the kept one while the deal is as it was read, else a new one that keeps the
// kept game's other tags. With the commentary of the kept game; a new one has the kept commentary
// before its first tag in front of it and the rest at its end.
std::optional<formats::PbnDocumentGame> dealGame(const std::optional<formats::PbnDocumentGame> &kept,
    const deal::DealState &state, bool endPosition, deal::Language language, QStringList *problems)
{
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
    if (!kept)
        return written.game;
    formats::PbnDocumentGame game;
    bool tagSeen = false;
    QList<formats::PbnElement> after;
    for (const formats::PbnElement &element : kept->elements) {
        tagSeen = tagSeen || element.kind == Kind::Tag;
        if (element.kind == Kind::Commentary)
            (tagSeen ? after : game.elements) << element;
    }
    game.elements << written.game->elements;
    for (const formats::PbnElement &element : kept->elements) {
        if (element.kind == Kind::Tag && !written.game->tag(element.name))
            game.elements << element;
    }
    game.elements << after;
    return game;
}

// The end position's deal: the cards each hand still holds in the deal's fields, the auction kept.
std::optional<deal::DealState> positionState(const BlockSource &source, deal::Language language)
{
    const deal::PositionReading read
        = deal::ReadDealPosition(deal::ReadDealFields(source.deal.fields(), language), source.trick);
    if (!read.position)
        return std::nullopt;
    deal::DealState state = source.deal.state();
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
    // the games no block shows, kept with the next block that does
    QList<formats::PbnDocumentGame> waiting;
    for (qsizetype i = 0; i < document.games.size(); ++i) {
        const formats::PbnDocumentGame &game = document.games[i];
        const std::optional<deal::DealState> &state = deals.value(i).deal;
        if (!state && !deals.value(i).message.isEmpty() && refused) {
            const QString board = game.tag(u"Board").value_or(QString::number(i + 1));
            *refused << QCoreApplication::translate("vedholt::article", "Spil %1 kan ikke vises: %2")
                            .arg(board, deals.value(i).message);
        }
        bool blockPlaced = false;
        for (const formats::PbnElement &element : game.elements) {
            if (element.kind == Kind::Commentary) {
                appendProse(column.text, element.text);
                continue;
            }
            if (!state || blockPlaced || element.kind != Kind::Tag)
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
        if (blockPlaced) {
            column.blocks.last().source.kept = keptGames(waiting << game);
            waiting.clear();
        } else {
            waiting << game;
        }
    }
    column.pbnTail = keptGames(waiting);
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

    // The game written last and its commentary after its tags, which the prose after its block holds
    // while the writer has not changed it.
    qsizetype lastGame = -1;
    formats::PbnDocumentGame lastGameWhole;
    bool lastGameAsKept = false; // written with its commentary before its block where it stood
    qsizetype proseStart = 0;
    // Puts the games before a block (or after the last) and the prose in front of it in the document:
    // while that prose is still what the kept games' commentary made of it, each commentary goes back
    // where it stood; else the games go without their commentary and the prose is the commentary at
    // the start of the game it introduces (the deal's, or after the last block the first kept one).
    // Returns whether the next game was written with its commentary as kept.
    const auto writeSegment = [&](qsizetype end, const QList<formats::PbnDocumentGame> &kept,
                                  const formats::PbnDocumentGame *next) {
        const QString prose
            = withoutOuterBreaks(column.text.sliced(proseStart, qMax<qsizetype>(0, end - proseStart)));
        QString expected = lastGame >= 0 ? proseOfGame(lastGameWhole, Part::AfterBlock) : QString();
        for (const formats::PbnDocumentGame &game : kept)
            expected += proseOfGame(game, Part::Whole);
        if (next)
            expected += proseOfGame(*next, Part::BeforeBlock);
        if (withoutOuterBreaks(expected) == prose) {
            if (lastGame >= 0) {
                // the last deal's comments after its tags back where they stood, in front of them
                // the prose that was written there in their place, if any
                formats::PbnDocumentGame &last = document.games[lastGame];
                formats::PbnDocumentGame restored
                    = lastGameAsKept ? lastGameWhole : withoutCommentary(lastGameWhole, Part::BeforeBlock);
                if (!lastGameAsKept && !last.elements.isEmpty()
                    && last.elements.front().kind == Kind::Commentary)
                    restored.elements.prepend(last.elements.front());
                last = restored;
            }
            document.games << kept;
            if (next)
                document.games << withoutCommentary(*next, Part::AfterBlock);
            return true;
        }
        QList<formats::PbnDocumentGame> games;
        for (const formats::PbnDocumentGame &game : kept)
            games << withoutCommentary(game, Part::Whole);
        if (next)
            games << withoutCommentary(*next, Part::Whole);
        if (!prose.trimmed().isEmpty()) {
            if (games.isEmpty())
                games << formats::PbnDocumentGame {};
            games[next ? games.size() - 1 : 0].elements.prepend(
                { Kind::Commentary, {}, formats::ProseCommentary(prose) });
        }
        document.games << games;
        return false;
    };

    for (const LiveBlock *block : std::as_const(blocks)) {
        if (block->start < proseStart)
            continue; // a block inside another
        QList<formats::PbnDocumentGame> kept = gamesOfKept(block->source.kept);
        const std::optional<formats::PbnDocumentGame> keptOwn
            = kept.isEmpty() ? std::nullopt : std::optional(kept.takeLast());
        std::optional<formats::PbnDocumentGame> game;
        switch (block->source.kind) {
        case BlockKind::Diagram:
        case BlockKind::Play:
            game = dealGame(keptOwn, block->source.deal.state(), false, language, problems);
            break;
        case BlockKind::EndPosition:
        case BlockKind::EndPositionBest:
            if (const std::optional<deal::DealState> state = positionState(block->source, language))
                game = dealGame(keptOwn, *state, true, language, problems);
            break;
        case BlockKind::DoubleDummy:
        case BlockKind::Leads:
        case BlockKind::Results:
            break;
        }
        if (!game)
            continue; // its text stays with the prose
        lastGameAsKept = writeSegment(block->start, kept, &*game);
        lastGame = document.games.size() - 1;
        lastGameWhole = *game;
        proseStart = block->end();
    }
    writeSegment(column.text.size(), gamesOfKept(column.pbnTail), nullptr);
    return document;
}

} // namespace vedholt::article
