// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A block of ours printed from what made it, in any language: the same functions the insert commands
// print through, fed from the block's source rather than from the deal page.

#include "article/liveblocks.h"

#include <QString>
#include <QStringList>

namespace vedholt::article {

// The block's lines, or the reason it cannot be printed from its source (a deal that no longer gives
// a play, a block whose source keeps no answer to word anew).
struct PrintedBlock
{
    QStringList lines;
    QString problem;
};

// The deal's fields are read in readIn's letters as well as the Danish and English ones, and a reason
// names cards and seats in its words: the language of the window that asks.
PrintedBlock PrintBlock(
    const BlockSource &source, deal::Language language, deal::Language readIn = deal::Language::Danish);

// The lines as the text of the block they take the place of: ending in a break as that block did (a
// block that ends the article may end without one).
QString TextInPlaceOf(const LiveBlock &block, const QStringList &lines);

// Whether a block of the kind is printed from its deal alone; the others word a calculator's answer,
// which a changed deal must be asked for again.
bool PrintedFromDealAlone(BlockKind kind);

} // namespace vedholt::article
