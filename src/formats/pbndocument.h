// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A document of games with commentary in the portable bridge notation: a column or a lesson, whose
// prose stands in comments {…} before, between and inside its games. It is read into data that keeps
// everything in the order written (the "%" lines, every tag, known or not, the sections after the
// tags and the commentary where it stands), so that what this program does not understand goes back
// out unchanged when the document is written again.

#include "deal/dealhistory.h"
#include "deal/vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vedholt::formats {

// One piece of a game, in the order of the text:
// - Tag: [name "text"], the text as it stands between the quotes, its escapes \" and \\ kept;
// - Line: what stands on a line outside tags and comments (a section's calls or cards, "=1=", "*",
//   a ";" comment or a "[" that begins no tag, each to the line's end), blanks around it dropped; a
//   line holding a tag or a comment as well is split around it;
// - Commentary: the text between the braces, its escapes (\S, \}, \\ …) kept, every line break "\n";
// - Directive: a line inside the document that starts with "%", from its "%" on.
// A tag's name is letters, digits and "_", and its text, a line and a directive hold no line break;
// so written they read back as they are.
struct PbnElement
{
    enum class Kind { Tag, Line, Commentary, Directive };
    Kind kind = Kind::Line;
    QString name; // a tag's name
    QString text;
    // It stands on the line where the element before it in the game ends ("1C {strong} Pass"), and
    // is written there, after a blank: a "%" there is no directive, and the words of an auction or
    // a play stay as they were. Never so for a directive, nor for a game's first element.
    bool sameLine = false;

    friend bool operator==(const PbnElement &, const PbnElement &) = default;
};

// A game as written: a commentary before its first tag is the prose that introduces it, one after a
// tag speaks of that tag, one among a section's lines of the call or card before it. A game without
// a tag holds only commentary; reading gives one only at the end of a document, after the last game
// (written anywhere else it joins the game after it).
struct PbnDocumentGame
{
    QList<PbnElement> elements;

    // The value of the first tag of that name, its escapes undone and blanks around it dropped;
    // nothing when the game has no such tag.
    std::optional<QString> tag(QStringView name) const;
    bool hasTags() const;

    friend bool operator==(const PbnDocumentGame &, const PbnDocumentGame &) = default;
};

// The "%" lines at the top of the document (from the "%" on, in order), without the version and
// export lines "% PBN …", "% EXPORT", "% IMPORT", which the writer puts there itself; a
// "%Content-type:" line names UTF-8, the encoding the document is written in. Then the games.
struct PbnDocument
{
    QStringList directives;
    QList<PbnDocumentGame> games;

    friend bool operator==(const PbnDocument &, const PbnDocument &) = default;
};

// The document, or why the text is none: one Danish sentence (through the translation).
struct PbnDocumentReading
{
    std::optional<PbnDocument> document;
    QString message;
};

// Reads a text as such a document. Games are apart by lines that are empty or hold only blanks
// (outside comments), and once a game has its deal a repeated Event or Board tag starts the next,
// as ReadPbn splits them. A text holding no tag [Name "value"] that does not begin with "% PBN" is
// no such document, and neither is one with a comment that is never closed, since everything after
// it would be lost; a "}" escaped as "\}" does not close one. A malformed tag is kept as a line.
PbnDocumentReading ReadPbnDocument(QStringView text);

// The document as text, to be saved as UTF-8: "% PBN 2.1" and "% EXPORT", the directives, then each
// game after an empty line, one element a line, CR LF after every line (in commentary too). Read
// back it gives the same document, so writing it again gives the same text.
QString WritePbnDocument(const PbnDocument &document);

// Commentary as the article's prose: the marks <b>, <i> and their closing tags dropped, \S \H \D \C
// as the suit signs, \} and \\ as "}" and "\", line breaks as CR LF. A backslash before anything
// else stays as it is.
QString CommentaryProse(QStringView commentary);
// The article's prose as commentary, the way back: the suit signs as \S \H \D \C, "}" and "\"
// escaped, line breaks "\n".
QString ProseCommentary(QStringView prose);

// The deal of a game for the deal page: nothing for a game without a deal, or without a single card,
// which carries only its commentary; else the deal as ReadPbn reads the game (inherited "#" tags
// and all) and the deal page's check passes it, in the fields' Danish texts (DealFieldsOf), or the
// reason the check gives. The hands the game does not give ("-", or "..." in a partial deal) and
// those its [Hidden "…"] tag names are not shown.
struct PbnGameDeal
{
    std::optional<deal::DealState> deal;
    QString message;
};
// One for each game of the document, in order; messages name seats and cards in the language's words.
QList<PbnGameDeal> PbnDocumentDeals(
    const PbnDocument &document, deal::Language language = deal::Language::Danish);

// A deal as a game, written as the PBN export writes it (ExportDeal), with [Hidden "…"] before its
// sections for the hands not shown. An end position, whose hands hold fewer than 13 cards, goes
// without its lead and play, which belong to the whole deal. A deal the export refuses gives its
// message ("Spillet kan ikke skrives ud: …") and no game.
struct PbnGameWriting
{
    std::optional<PbnDocumentGame> game;
    QString message;
};
PbnGameWriting PbnGameOfDeal(
    const deal::DealState &deal, bool endPosition, deal::Language language = deal::Language::Danish);

} // namespace vedholt::formats
