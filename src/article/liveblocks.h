// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The article is prose with blocks of ours in it, and each block remembers what made it: the deal as
// the deal page held it, the kind of block and its options, and the language it was printed in. The
// text stays the editor's own; a block is a range of it (a start and a length, moved along with every
// edit) beside that source, so that it can be fetched back to the deal page, written again after the
// deal changed, or written in another language, all from data and never by reading its text back.

#include "deal/dealhistory.h"
#include "deal/vocabulary.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

// What made a block: enough to print it again in any language, for its deal as it stood or changed.
struct BlockSource
{
    BlockKind kind = BlockKind::Diagram;
    // The deal as the deal document held it: its fields (hands, board, dealer and zone, date, event,
    // names), auction, lead, play and the hands shown.
    deal::DealState deal;
    deal::Language language = deal::Language::Danish;
    // An end position: the whole tricks played before it; nothing for the last whole trick.
    std::optional<int> trick;
    // The calculator's answer the block was printed from (its protocol lines), for the kinds that
    // wait for one: the double-dummy table, the leads, the best cards of a position, the values of a
    // play. Empty for the others.
    QByteArray answer;
    // The results of a board, as the evening's file gave them (the file's text of that board's games).
    QString results;

    friend bool operator==(const BlockSource &, const BlockSource &) = default;
};

// A block in the article: characters [start, start + length) of the article's text, CR LF counting
// two, from the start of its first line to after the break of its last; and the text it was printed
// as, so that a block the writer has since edited by hand is told from one that is still ours.
struct LiveBlock
{
    qsizetype start = 0;
    qsizetype length = 0;
    BlockSource source;
    QString printed;

    friend bool operator==(const LiveBlock &, const LiveBlock &) = default;
};

} // namespace vedholt::article
