// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The column as one web page for its readers, beside the HTML fragment the writer pastes: a phone
// shows it without scrolling sideways, a screen reader names every suit in the page's language, and
// the red suits are a red that reads on white. The page is made of the article's text and the blocks
// of ours in it; a diagram is written from the deal it was made of, never by reading its text back.

#include "article/liveblocks.h"
#include "deal/vocabulary.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace vedholt::article {

// The red of hearts and diamonds on the page, and of the play panel's cards: 5.9 : 1 against white,
// where the fragment's #ff0000 gives 4.0 : 1 and a reader with weak sight loses the suit.
inline constexpr QStringView WebPageRed = u"#cc0000";

// The article as one self-contained HTML5 page: UTF-8, `lang` the language's code, its style sheet
// inside, nothing fetched from elsewhere, every line ending in LF.
//
// The article's lines outside our blocks are prose: paragraphs apart by blank lines, a line break
// kept inside a paragraph, "<", ">" and "&" shown as typed. An article whose first paragraph is one
// short line (at most 100 characters, not ending in ".", ":" or ",") has it as the page's heading. Lines
// between a "<pre>" line and a "</pre>" line stay preformatted, in a size that lets the longest line fit a
// phone's width.
//
// A block of ours whose text is still what it was printed as is written from its source: a diagram
// as the board's heading, the hands in a compass grid, the auction as a table with the seats as
// column headings and the lead under it; an end position as its hands in the same grid and the lines
// under them; the tables, the lead analysis, the play and the results as their printed text,
// preformatted and fitted to the width like the writer's blocks. A block in another language than
// the page's is marked as such. A block the writer has edited since, or whose range lies outside the
// text or across another block, is prose like the rest, so nothing the writer typed is lost.
//
// Every suit sign, in prose and blocks alike, carries its name for a screen reader in the language
// of the text around it ("spar", "hearts"). The title is `title`, or the article's first line of
// prose when none is given (cut at a word after 100 characters), or the word for a board.
QString BuildWebPage(const QString &articleText, const QList<LiveBlock> &blocks,
    deal::Language language = deal::Language::Danish, const QString &title = {});

} // namespace vedholt::article
