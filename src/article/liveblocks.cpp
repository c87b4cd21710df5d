// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/liveblocks.h"

#include "deal/diagramblock.h"

namespace vedholt::article {

namespace {

// Where the printed text stands in what was inserted, starting a line there: the first place at or
// after from. -1 when it does not.
qsizetype printedIn(const LiveBlock &block, QStringView inserted, qsizetype from, bool afterBreak)
{
    if (block.printed.isEmpty())
        return -1;
    for (qsizetype at = inserted.indexOf(block.printed, from); at >= 0;
         at = inserted.indexOf(block.printed, at + 1)) {
        const bool lineStart = at == 0 ? afterBreak : inserted[at - 1] == u'\n';
        if (lineStart)
            return at;
    }
    return -1;
}

// Whether two sources hold the same deal, answer, results and kept game, whatever their kind,
// language and trick.
bool sameMaking(const BlockSource &a, const BlockSource &b)
{
    return a.deal == b.deal && a.answer == b.answer && a.results == b.results && a.kept == b.kept;
}

// A text of its own: its characters, and the header and the heap's bookkeeping beside them.
qsizetype memoryOf(const QString &text)
{
    return text.isEmpty() ? 0 : 32 + text.size() * qsizetype(sizeof(QChar));
}

// The deal's fields and the deal read from them; the texts the deal takes unchanged from its fields
// (date, event, auction, lead) are the fields' own and counted once.
qsizetype memoryOf(const BlockDeal &made)
{
    const deal::DealFields &fields = made.fields();
    qsizetype bytes = qsizetype(sizeof(deal::DealState)) + memoryOf(fields.auction) + memoryOf(fields.lead);
    for (int edit = deal::DealFields::First; edit <= deal::DealFields::Last; ++edit)
        bytes += memoryOf(fields[edit]);
    if (fields.play)
        bytes += fields.play->cards.size() * qsizetype(sizeof(deal::PlayedCard));
    if (const std::optional<deal::Deal> &dealt = made.dealt()) {
        bytes += qsizetype(sizeof(deal::Deal));
        for (const std::optional<deal::Hand> &hand : dealt->hands) {
            if (hand) {
                for (const QString &suit : hand->suits)
                    bytes += memoryOf(suit);
            }
        }
        for (const QString &name : dealt->names)
            bytes += memoryOf(name);
    }
    return bytes;
}

qsizetype memoryOf(const BlockSource &source)
{
    // the source itself and the shared pointers' counts beside it and its deal
    return qsizetype(sizeof(BlockSource)) + 64 + memoryOf(source.deal) + memoryOf(source.results)
        + memoryOf(source.kept) + source.answer.size();
}

} // namespace

BlockDeal::BlockDeal()
{
    static const BlockDeal empty { deal::DealState {} };
    m_kept = empty.m_kept;
}

BlockDeal::BlockDeal(deal::DealState state)
{
    std::optional<deal::Deal> dealt = deal::DealOfFields(state.fields);
    m_kept = std::make_shared<const Kept>(Kept { std::move(state), std::move(dealt) });
}

deal::PrintedDeal BlockDeal::printed(deal::Language language) const
{
    return deal::PrintedDealOfPage(fields(), dealt(), language);
}

KeptBlocks::KeptBlocks(const QList<LiveBlock> &blocks, const KeptBlocks *earlier)
{
    m_entries.reserve(blocks.size());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const LiveBlock &block = blocks[i];
        Entry entry { block.start, block.length, block.gone, block.printed, block.source.kind,
            block.source.language, block.source.trick, {} };
        if (earlier && i < earlier->m_entries.size()) {
            const Entry &before = earlier->m_entries[i];
            if (sameMaking(*before.made, block.source))
                entry.made = before.made;
            if (before.printed == block.printed)
                entry.printed = before.printed; // one copy of the text, not two equal ones
        }
        if (!entry.made)
            entry.made = std::make_shared<const BlockSource>(block.source);
        m_entries << std::move(entry);
    }
}

QList<LiveBlock> KeptBlocks::blocks() const
{
    QList<LiveBlock> blocks;
    blocks.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        LiveBlock block { entry.start, entry.length, *entry.made, entry.printed, entry.gone };
        block.source.kind = entry.kind;
        block.source.language = entry.language;
        block.source.trick = entry.trick;
        blocks << std::move(block);
    }
    return blocks;
}

qsizetype KeptBlocks::memoryBeside(const KeptBlocks &other) const
{
    qsizetype bytes = m_entries.size() * qsizetype(sizeof(Entry));
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        const Entry *shared = i < other.m_entries.size() ? &other.m_entries[i] : nullptr;
        if (!shared || shared->made != entry.made)
            bytes += memoryOf(*entry.made);
        if (!shared || !shared->printed.isSharedWith(entry.printed))
            bytes += entry.printed.size() * qsizetype(sizeof(QChar));
    }
    return bytes;
}

void MoveBlocks(QList<LiveBlock> &blocks, qsizetype position, qsizetype removed, QStringView inserted)
{
    const qsizetype added = inserted.size();
    const qsizetype removedEnd = position + removed;
    const qsizetype delta = added - removed;
    // Gone blocks that the insertion brings back take their places in order, so that two copies of one
    // diagram come back as two.
    qsizetype searchFrom = 0;
    for (LiveBlock &block : blocks) {
        if (block.gone) {
            if (block.start > position && block.start >= removedEnd) {
                block.start += delta;
            } else if (block.start >= position) {
                block.start = position;
                // Whether the insertion begins a line is not known here; the intact check sees to it.
                const qsizetype at = printedIn(block, inserted, searchFrom, true);
                if (at >= 0) {
                    block.gone = false;
                    block.start = position + at;
                    block.length = block.printed.size();
                    searchFrom = at + block.length;
                }
            }
            continue;
        }
        const qsizetype start = block.start;
        const qsizetype end = block.end();
        if (position >= end)
            continue; // after the block, an insertion right after its last break included
        if (removedEnd <= start) {
            block.start += delta; // before it, an insertion right before its first line included
            continue;
        }
        if (position == start && removedEnd == end && added > 0) {
            block.length = added; // the block's own characters replaced: rewritten
            continue;
        }
        if (position <= start && removedEnd >= end) {
            // taken away whole; an insertion that holds it again (an undo) keeps it alive
            const qsizetype at = printedIn(block, inserted, searchFrom, true);
            if (at >= 0) {
                block.start = position + at;
                block.length = block.printed.size();
                searchFrom = at + block.length;
            } else {
                block.gone = true;
                block.start = position;
                block.length = 0;
            }
            continue;
        }
        if (position >= start && removedEnd <= end) {
            block.length += delta; // inside the block
        } else if (position < start) {
            block.start = position + added; // over its start: what is left of it
            block.length = end - removedEnd;
        } else {
            block.length = position + added - start; // over its end
        }
    }
}

bool IsIntact(const LiveBlock &block, QStringView text)
{
    if (block.gone || block.start < 0 || block.end() > text.size() || block.printed.isEmpty())
        return false;
    if (block.start > 0 && text[block.start - 1] != u'\n')
        return false;
    return text.sliced(block.start, block.length) == block.printed;
}

std::optional<qsizetype> BlockAt(const QList<LiveBlock> &blocks, qsizetype position)
{
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const LiveBlock &block = blocks[i];
        if (!block.gone && position >= block.start && position < block.end())
            return i;
    }
    return std::nullopt;
}

QString JoinedLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    return text;
}

} // namespace vedholt::article
