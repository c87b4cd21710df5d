// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/liveblocks.h"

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

} // namespace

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
