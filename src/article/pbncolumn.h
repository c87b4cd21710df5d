// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The column as a PBN document and back, as bridge documents travel between programs: the prose as
// commentary at the start of the game it introduces, each deal of ours a game with its tags, auction
// and play. A document of another program opens as an article whose prose is its commentary and whose
// deals are live diagram blocks; what the article does not show of a game (its other tags, its
// sections) is kept with the block and written back while the deal is unchanged.

#include "article/articledocument.h"
#include "formats/pbndocument.h"

namespace vedholt::article {

// The article of a document: each commentary as prose (a paragraph of its own, an empty line after
// it), each game with a deal as a diagram block in the language, hiding the hands the game hides;
// a game without a deal gives only its commentary. A game whose deal the check refuses gives its
// commentary too, and the board and the reason go to refused (in the language's words), so that the
// writer is told rather than finding the deal gone.
Column ColumnOfPbnDocument(
    const formats::PbnDocument &document, deal::Language language, QStringList *refused = nullptr);

// A file's text as "Åbn" opens it: an article of ours with its blocks, or, for a text that begins as
// a PBN document does (a "%" line, a tag or a comment), the article of that document in the
// language; the reason, in one Danish sentence, when it begins so but is none.
struct ColumnReading
{
    std::optional<Column> column;
    QString message;
    // The deals of a document that could not be shown, each with its reason.
    QStringList refused;
};
ColumnReading ReadArticleOrPbn(const QString &fileText, deal::Language language);

// The document of an article: the prose before each deal's block as the commentary at the start of
// its game, the prose after the last one in a game of its own. A diagram or a play gives its deal's
// game; an end position the game of the cards still held; the other blocks stay in the prose as the
// text they print. The reasons a deal could not be written go to problems, in the language's words.
formats::PbnDocument PbnDocumentOfColumn(
    const Column &column, deal::Language language, QStringList *problems = nullptr);

} // namespace vedholt::article
