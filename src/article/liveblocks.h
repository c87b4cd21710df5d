// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The article is prose with blocks of ours in it, and each block remembers what made it: the deal as
// the deal page held it, the kind of block and its options, and the language it was printed in. The
// text stays the editor's own; a block is a range of it (a start and a length, moved along with every
// edit) beside that source, so that it can be fetched back to the deal page, written again after the
// deal changed, or written in another language, all from data and never by reading its text back.

#include "deal/deal.h"
#include "deal/dealhistory.h"
#include "deal/diagramblock.h"
#include "deal/vocabulary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

namespace vedholt::article {

// The commands that insert a block of ours into the article.
enum class BlockKind {
    Diagram, // "Indsæt diagram", "Indsæt diagram her"
    DoubleDummy, // "Indsæt dobbelt dummy"
    Leads, // "Indsæt udspilsanalyse"
    Play, // "Indsæt spilforløb"
    EndPosition, // "Indsæt slutposition"
    EndPositionBest, // "Indsæt slutposition med bedste kort"
    Results, // "Indsæt resultater"
};

// The deal a block was made from: the deal page's state as the deal document held it (its fields:
// hands, board, dealer and zone, date, event, names, auction, lead, play; and the hands shown), and
// the deal those fields hold as data, read once when the block is made or read from a file, so that
// printing it again (in another language, on the web page) starts from the deal without reading the
// texts anew. The deal always belongs to the state beside it: neither changes but by a new BlockDeal.
// Copies share both.
class BlockDeal
{
public:
    BlockDeal();
    // A block is made from the page's state as it stands; implicit, as assigning a state is.
    BlockDeal(deal::DealState state); // NOLINT(google-explicit-constructor)

    const deal::DealState &state() const { return m_kept->state; }
    const deal::DealFields &fields() const { return m_kept->state.fields; }
    const deal::ShownHands &shown() const { return m_kept->state.shown; }
    // The deal the fields hold, nothing where they say more than a deal can (deal::DealOfFields):
    // then they print as typed.
    const std::optional<deal::Deal> &dealt() const { return m_kept->dealt; }
    // Its texts as its diagram prints them in a language: the deal's (deal::PrintedDealOfPage).
    deal::PrintedDeal printed(deal::Language language) const;
    // Whether other is this very deal, not only an equal one.
    bool isSharedWith(const BlockDeal &other) const { return m_kept == other.m_kept; }

    friend bool operator==(const BlockDeal &a, const BlockDeal &b)
    {
        return a.isSharedWith(b) || a.state() == b.state();
    }

private:
    struct Kept
    {
        deal::DealState state;
        std::optional<deal::Deal> dealt;
    };
    std::shared_ptr<const Kept> m_kept;
};

// What made a block: enough to print it again in any language, for its deal as it stood or changed.
struct BlockSource
{
    BlockKind kind = BlockKind::Diagram;
    BlockDeal deal;
    deal::Language language = deal::Language::Danish;
    // An end position: the whole tricks played before it; nothing for the last whole trick.
    std::optional<int> trick;
    // The calculator's answer the block was printed from (its protocol lines), for the kinds that
    // wait for one: the double-dummy table, the leads, the best cards of a position, the values of a
    // play. Empty for the others.
    QByteArray answer;
    // The results of a board, as the evening's file gave them (the file's text of that board's games).
    QString results;
    // The games a document of another program gave up to the deal (PBN, as its games are written):
    // those before it that no block shows (without a deal, or with one the check refused), then the
    // deal's own game, each with its commentary where it stood. Tags, sections and commentary this
    // program does not show are written back from them unchanged while the deal and the prose around
    // it are unchanged.
    QString kept;

    friend bool operator==(const BlockSource &, const BlockSource &) = default;
};

// A block in the article: characters [start, start + length) of the article's text as the editor
// holds it, a line break counting one (LF), from the start of its first line to after the break of its
// last; and the text it was printed as, in the same form, so that a block the writer has since edited
// by hand is told from one that is still ours. A block whose text was deleted whole is gone (length
// 0) but kept, so that taking the deletion back brings it back alive.
struct LiveBlock
{
    qsizetype start = 0;
    qsizetype length = 0;
    BlockSource source;
    QString printed;
    bool gone = false;

    qsizetype end() const { return start + length; }

    friend bool operator==(const LiveBlock &, const LiveBlock &) = default;
};

// Moves the blocks along with one change of the text: at position, removed characters were replaced by
// inserted. A block after the change moves by the difference, one before it stays; a change inside a
// block changes its length (and its text no longer reads as printed, see IsIntact); a change that
// replaces exactly a block's characters keeps the block over the new ones, as our own rewriting of a
// block does; one that takes a block away whole leaves it gone, and an insertion where a gone block
// stood that holds its printed text at a line start brings it back there.
void MoveBlocks(QList<LiveBlock> &blocks, qsizetype position, qsizetype removed, QStringView inserted);

// Whether the block still reads as printed, starting on a line of its own: a block the writer has
// edited by hand is not ours to write again. text is the article in the editor's form (LF breaks).
bool IsIntact(const LiveBlock &block, QStringView text);

// The block the position (a caret in text) stands in: the first of the blocks that is not gone and
// holds it; the position after a block's last break is on the next line, outside it.
std::optional<qsizetype> BlockAt(const QList<LiveBlock> &blocks, qsizetype position);

// The block list as a step of the undo keeps it, before and after the step: each block's range,
// printed text, kind, language and trick, and its deal with what else made it (the answer, the
// results, the kept game) shared with the lists it was made beside that hold the same. A rewrite in
// another language, or a command that only moves blocks, so costs a few numbers and a pointer a
// block, however much its deal and answer hold, and steps that keep the same deals keep them once.
class KeptBlocks
{
public:
    KeptBlocks() = default;
    // The blocks, sharing the deals of earlier's block at the same place where they are the same.
    explicit KeptBlocks(const QList<LiveBlock> &blocks, const KeptBlocks *earlier = nullptr);

    QList<LiveBlock> blocks() const;
    qsizetype size() const { return m_entries.size(); }
    // The memory this list keeps that other does not share: its own entries, and the deals and
    // printed texts that other does not hold at the same place. An estimate, never below the truth
    // for what only this list holds.
    qsizetype memoryBeside(const KeptBlocks &other) const;

private:
    struct Entry
    {
        qsizetype start = 0;
        qsizetype length = 0;
        bool gone = false;
        QString printed;
        BlockKind kind = BlockKind::Diagram;
        deal::Language language = deal::Language::Danish;
        std::optional<int> trick;
        // Its kind, language and trick are the entry's.
        std::shared_ptr<const BlockSource> made;
    };
    QList<Entry> m_entries;
};

// The article's lines as one text in the editor's form: each line followed by LF.
QString JoinedLines(const QStringList &lines);

} // namespace vedholt::article
