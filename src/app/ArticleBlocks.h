// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The article's blocks beside the editor that shows them: which ranges of Memo2's text are blocks of
// ours and what made each. The text stays the editor's; the ranges follow every change of it (typing,
// commands, undo), and a rewrite of blocks is one step of the editor's undo that takes their sources
// back with their text.

#include "article/liveblocks.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace vedholt::ui {
class Memo;
}

namespace vedholt::app {

class ArticleBlocks : public QObject
{
    Q_OBJECT

public:
    explicit ArticleBlocks(ui::Memo &memo, QObject *parent = nullptr);

    const QList<article::LiveBlock> &blocks() const { return m_blocks; }
    // The article's text in the form the blocks count in (LF breaks).
    QString text() const;

    // Runs an insertion into the editor that puts the lines in (an append, an insertion at the caret
    // or at a place) and remembers them as a block made by source. Nothing is remembered when the
    // insertion put nothing in.
    void insert(
        const std::function<void()> &insertion, const QStringList &lines, const article::BlockSource &source);

    // The block the caret stands in, gone ones not counted.
    std::optional<qsizetype> blockAtCaret() const;
    bool intact(qsizetype index) const;

    // Writes blocks again from new sources, each in its source's language, as one step of the undo; the
    // deals' fields are read in readIn's letters too, and the reasons worded in its words
    // (nothing when none changes). alsoUndone and alsoRedone go with that step's undo and redo; what
    // they set, the caller sets now. A block the writer has
    // edited by hand, or whose source does not print, is left as it is: its index and the reason are given
    // back.
    struct Rewrite
    {
        qsizetype index = 0;
        article::BlockSource source;
    };
    struct Left
    {
        qsizetype index = 0;
        QString reason;
    };
    QList<Left> rewrite(const QList<Rewrite> &rewrites, deal::Language readIn,
        const std::function<void()> &alsoUndone = {}, const std::function<void()> &alsoRedone = {});

    // The blocks of an article put in whole (opened, restored from a draft); with the last step, the
    // undo step just made for its text takes them back with it, to the blocks there were before (those
    // given, or those there are now).
    void replaceAll(const QList<article::LiveBlock> &blocks, bool withTheLastStep,
        const std::optional<QList<article::LiveBlock>> &wereBefore = std::nullopt);

    // The first line of the block (counted from 1), for messages.
    qsizetype lineOf(qsizetype index) const;

Q_SIGNALS:
    // A block was put in, rewritten, taken away or brought back, or the caret moved into or out of
    // one: what the menu offers may have changed.
    void changed();

private:
    void edited(int position, int removed, const QString &inserted);
    // The blocks as the undo keeps them, their deals shared with beside's (or the list kept last).
    std::shared_ptr<const article::KeptBlocks> keep(
        const QList<article::LiveBlock> &blocks, const article::KeptBlocks *beside = nullptr);
    void restore(const std::shared_ptr<const article::KeptBlocks> &kept);
    // Ties the blocks before and after the newest step of the editor's undo to it, counting them in
    // its memory.
    void attachToLastStep(const std::shared_ptr<const article::KeptBlocks> &before,
        const std::shared_ptr<const article::KeptBlocks> &after, const std::function<void()> &alsoUndone = {},
        const std::function<void()> &alsoRedone = {});

    ui::Memo &m_memo;
    QList<article::LiveBlock> m_blocks;
    // The newest change of the text, while an insertion is watched.
    bool m_watching = false;
    int m_insertedAt = -1;
    QString m_inserted;
    bool m_rewriting = false;
    // The list the undo kept last, whose deals the next one shares where they are the same.
    std::shared_ptr<const article::KeptBlocks> m_lastKept;
};

} // namespace vedholt::app
