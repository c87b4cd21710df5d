// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ArticleBlocks.h"

#include "article/blockprint.h"
#include "ui/memo.h"

#include <QCoreApplication>

namespace vedholt::app {

ArticleBlocks::ArticleBlocks(ui::Memo &memo, QObject *parent)
    : QObject(parent)
    , m_memo(memo)
{
    connect(&memo, &ui::Memo::textEdited, this, &ArticleBlocks::edited);
    connect(&memo, &QPlainTextEdit::cursorPositionChanged, this, &ArticleBlocks::changed);
}

std::shared_ptr<const article::KeptBlocks> ArticleBlocks::keep(
    const QList<article::LiveBlock> &blocks, const article::KeptBlocks *beside)
{
    auto kept = std::make_shared<const article::KeptBlocks>(blocks, beside ? beside : m_lastKept.get());
    m_lastKept = kept;
    return kept;
}

void ArticleBlocks::restore(const std::shared_ptr<const article::KeptBlocks> &kept)
{
    m_blocks = kept->blocks();
    m_lastKept = kept;
}

void ArticleBlocks::attachToLastStep(const std::shared_ptr<const article::KeptBlocks> &before,
    const std::shared_ptr<const article::KeptBlocks> &after, const std::function<void()> &alsoUndone,
    const std::function<void()> &alsoRedone)
{
    // The step keeps the two lists, sharing what they hold alike. The deals and texts of the list
    // after are the blocks' as they now are, which the next step keeps as its list before and counts
    // there: here only its entries.
    const qsizetype memory = before->memoryBeside(*after) + after->memoryBeside(*after);
    m_memo.AttachToLastUndoStep(
        [this, before, alsoUndone] {
            restore(before);
            if (alsoUndone)
                alsoUndone();
            Q_EMIT changed();
        },
        [this, after, alsoRedone] {
            restore(after);
            if (alsoRedone)
                alsoRedone();
            Q_EMIT changed();
        },
        memory);
}

QString ArticleBlocks::text() const
{
    return m_memo.lfText();
}

void ArticleBlocks::edited(int position, int removed, const QString &inserted)
{
    if (m_rewriting)
        return;
    if (m_watching) {
        m_insertedAt = position;
        m_inserted = inserted;
    }
    if (m_blocks.isEmpty())
        return;
    const bool anyGone
        = std::any_of(m_blocks.cbegin(), m_blocks.cend(), [](const auto &b) { return b.gone; });
    article::MoveBlocks(m_blocks, position, removed, inserted);
    if (anyGone || removed > 0)
        Q_EMIT changed();
}

void ArticleBlocks::insert(
    const std::function<void()> &insertion, const QStringList &lines, const article::BlockSource &source)
{
    m_watching = true;
    m_insertedAt = -1;
    m_inserted.clear();
    insertion();
    m_watching = false;
    if (m_insertedAt < 0 || lines.isEmpty())
        return;
    // The lines stand in what was inserted, a break before them where the caret's line was cut and
    // a break after them unless they end the text.
    QString body = article::JoinedLines(lines);
    body.chop(1);
    const qsizetype at = m_inserted.indexOf(body);
    if (at < 0)
        return;
    article::LiveBlock block;
    block.start = m_insertedAt + at;
    const QString now = text();
    block.length = body.size() + (block.start + body.size() < now.size() ? 1 : 0);
    block.printed = now.sliced(block.start, block.length);
    block.source = source;
    m_blocks << block;
    Q_EMIT changed();
}

std::optional<qsizetype> ArticleBlocks::blockAtCaret() const
{
    return article::BlockAt(m_blocks, m_memo.textCursor().position());
}

bool ArticleBlocks::intact(qsizetype index) const
{
    return article::IsIntact(m_blocks.at(index), text());
}

qsizetype ArticleBlocks::lineOf(qsizetype index) const
{
    const QString now = text();
    return QStringView(now).first(qMin(m_blocks.at(index).start, now.size())).count(u'\n') + 1;
}

QList<ArticleBlocks::Left> ArticleBlocks::rewrite(const QList<Rewrite> &rewrites, deal::Language readIn,
    const std::function<void()> &alsoUndone, const std::function<void()> &alsoRedone)
{
    QList<Left> left;
    const QList<article::LiveBlock> before = m_blocks; // shares its items until m_blocks changes
    bool textChanged = false;
    {
        const ui::Memo::UndoStep step(m_memo);
        const QString now = text();
        QList<std::pair<qsizetype, article::BlockSource>> changes;
        QList<ui::Memo::Replacement> replacements;
        for (const Rewrite &rewrite : rewrites) {
            const article::LiveBlock &block = m_blocks.at(rewrite.index);
            if (!article::IsIntact(block, now)) {
                left << Left { rewrite.index,
                    QCoreApplication::translate("vedholt::app::ArticleBlocks", "rettet i hånden") };
                continue;
            }
            const article::PrintedBlock printed
                = article::PrintBlock(rewrite.source, rewrite.source.language, readIn);
            if (printed.lines.isEmpty()) {
                left << Left { rewrite.index, printed.problem };
                continue;
            }
            const QString lines = article::TextInPlaceOf(block, printed.lines);
            changes << std::pair { rewrite.index, rewrite.source };
            if (lines != block.printed)
                replacements << ui::Memo::Replacement { int(block.start), int(block.length), lines };
        }
        if (changes.isEmpty())
            return left;
        // The document tells one change of all the replacements made in one edit, so the blocks are
        // moved here, replacement by replacement from the last, rather than by what it tells.
        textChanged = !replacements.isEmpty();
        m_rewriting = true;
        m_memo.ReplaceRanges(replacements);
        m_rewriting = false;
        std::sort(replacements.begin(), replacements.end(),
            [](const auto &a, const auto &b) { return a.position > b.position; });
        for (const ui::Memo::Replacement &replacement : std::as_const(replacements))
            article::MoveBlocks(m_blocks, replacement.position, replacement.length, replacement.text);
        const QString written = text();
        for (const auto &[index, source] : std::as_const(changes)) {
            article::LiveBlock &block = m_blocks[index];
            block.source = source;
            block.printed = written.sliced(block.start, block.length);
        }
    }
    if (!textChanged) {
        Q_EMIT changed(); // new sources that print as the old ones: nothing for the undo
        return left;
    }
    // The blocks go back and forth with the text, the ranges as well as the sources: the document's
    // undo tells its changes as one, which says nothing of where each block was.
    const auto kept = keep(before);
    attachToLastStep(kept, keep(m_blocks, kept.get()), alsoUndone, alsoRedone);
    Q_EMIT changed();
    return left;
}

void ArticleBlocks::replaceAll(const QList<article::LiveBlock> &blocks, bool withTheLastStep,
    const std::optional<QList<article::LiveBlock>> &wereBefore)
{
    if (withTheLastStep) {
        const auto kept = keep(wereBefore.value_or(m_blocks));
        m_blocks = blocks;
        attachToLastStep(kept, keep(m_blocks, kept.get()));
    } else {
        m_blocks = blocks;
    }
    Q_EMIT changed();
}

} // namespace vedholt::app
