// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The article as a file: its text exactly as the editor shows it, so that any text editor reads it as
// the article, and after it, when the article has live blocks, what made each block and the article's
// language, in a comment of three lines at the end:
//
//   <!-- vedholt-blocks 1
//   {"language":"en","blocks":[{"line":4,"lines":20,"kind":"diagram","language":"en","deal":{…}}]}
//   -->
//
// A block is named by its first line (counted from 0) and its number of lines; its deal holds the deal
// page's 22 field texts, the auction, the lead, the play, the contract named beside the auction and
// the hands shown. A file without that comment, or with one that does not read, is all text: the
// articles saved before blocks were kept open as they always did, their blocks as plain text.

#include "article/liveblocks.h"

#include <QString>

namespace vedholt::article {

// An article with its live blocks and the language its blocks are printed in.
struct Column
{
    QString text; // the editor's form: LF breaks
    QList<LiveBlock> blocks;
    deal::Language language = deal::Language::Danish;
    // The "%" lines of a PBN document the article was read from, and its games after the last one a
    // block shows (PBN, with their commentary), written back when it is saved as one.
    QStringList pbnDirectives;
    QString pbnTail;
};

// The file's text (CR LF breaks) of an article: the text, and the blocks' comment when it has blocks. Gone
// blocks are not kept; a block the writer has edited by hand is kept as edited.
QString WriteColumnFile(const Column &column);

// The article a file's text holds (CR LF or LF breaks); blocks whose lines are not in the text are
// left out, and a comment that does not read leaves the whole file as text.
Column ReadColumnFile(const QString &fileText);

// The article with every block that still reads as printed written again in the language, from its
// source; a block edited by hand or one whose source does not print stays as it is.
Column ColumnInLanguage(const Column &column, deal::Language language);

// The article's text with CR LF breaks, as the editor's Text() gives it, and back.
QString CrLfText(QStringView lfText);
QString LfText(QStringView crLfText);

} // namespace vedholt::article
