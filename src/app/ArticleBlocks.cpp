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
    connect(&memo, &ui::Memo::stepEnded, this, &ArticleBlocks::stepEnded);
}

void ArticleBlocks::stepEnded(bool made)
{
    // A command that touched blocks (rewrote the text round them, took them away) takes them back as
    // they were with its undo, and as it left them with its redo.
    if (!m_beforeCommand)
        return;
    const QList<article::LiveBlock> before = *std::exchange(m_beforeCommand, std::nullopt);
    if (!made)
        return;
    const QList<article::LiveBlock> after = m_blocks;
    m_memo.AttachToLastUndoStep(
        [this, before] {
            m_blocks = before;
            Q_EMIT changed();
        },
        [this, after] {
            m_blocks = after;
            Q_EMIT changed();
        });
}

QString ArticleBlocks::text() const
{
    return m_memo.lfText();
}

void ArticleBlocks::edited(int position, int removed, const QString &inserted)
{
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
    QList<std::pair<qsizetype, article::LiveBlock>> before, after;
    bool textChanged = false;
    {
        const ui::Memo::UndoStep step(m_memo);
        const QString now = text();
        QList<std::pair<qsizetype, QString>> texts;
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
            QString lines = article::JoinedLines(printed.lines);
            if (!block.printed.endsWith(u'\n'))
                lines.chop(1);
            before << std::pair { rewrite.index, block };
            if (lines == block.printed && rewrite.source == block.source)
                continue;
            texts << std::pair { rewrite.index, lines };
            article::LiveBlock changed = block;
            changed.source = rewrite.source;
            changed.printed = lines;
            after << std::pair { rewrite.index, changed };
        }
        textChanged = !texts.isEmpty();
        for (const auto &[index, lines] : std::as_const(texts)) {
            const article::LiveBlock &block = m_blocks.at(index);
            m_memo.ReplaceRange(int(block.start), int(block.length), lines);
        }
        for (const auto &[index, changed] : std::as_const(after)) {
            m_blocks[index].source = changed.source;
            m_blocks[index].printed = changed.printed;
        }
    }
    if (!textChanged) {
        Q_EMIT changed();
        return left;
    }
    // The sources go back and forth with the text: the ranges follow the text by themselves.
    const auto setSources = [this](const QList<std::pair<qsizetype, article::LiveBlock>> &states) {
        for (const auto &[index, state] : states) {
            if (index < m_blocks.size()) {
                m_blocks[index].source = state.source;
                m_blocks[index].printed = state.printed;
            }
        }
        Q_EMIT changed();
    };
    m_memo.AttachToLastUndoStep(
        [setSources, before, alsoUndone] {
            setSources(before);
            if (alsoUndone)
                alsoUndone();
        },
        [setSources, after, alsoRedone] {
            setSources(after);
            if (alsoRedone)
                alsoRedone();
        });
    Q_EMIT changed();
    return left;
}

void ArticleBlocks::replaceAll(const QList<article::LiveBlock> &blocks, bool withTheLastStep)
{
    const QList<article::LiveBlock> before = std::exchange(m_blocks, blocks);
    if (withTheLastStep)
        m_memo.AttachToLastUndoStep(
            [this, before] {
                m_blocks = before;
                Q_EMIT changed();
            },
            [this, blocks] {
                m_blocks = blocks;
                Q_EMIT changed();
            });
    Q_EMIT changed();
}

} // namespace vedholt::app
