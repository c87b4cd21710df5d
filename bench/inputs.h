// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts such as the editor meets them, made up line by line from a few dozen realistic lines, to any
// size: a journalist's article, a deal copied as text, a card distribution in each import layout and
// pasted hand text. The same size always gives the same text, so runs compare.

#include "handimport/conversion.h"

#include <QByteArray>
#include <QString>

namespace vedholt::bench {

// An article of Danish prose with bids ("4S", "2H"), holdings ("SEK53"), suit symbols, empty lines and
// preformatted diagram blocks, about `characters` long (whole lines, CR LF breaks).
QString articleText(qsizetype characters);
// The same article cut off after `lines` lines.
QString articleLines(int lines);

// Deals copied as text from a results page, one after another.
QString clipboardDealText(qsizetype characters);

// A result file in the portable bridge notation: one game after another, boards 1, 2, 3, ... with
// tags, a deal, an auction and a comment each.
QString pbnResultFile(qsizetype characters);

// Deals copied as text with play record keys ("md|", "pn|") standing in the prose between them: the
// mark of that form without the form.
QString clipboardDealTextWithMd(qsizetype characters);

// Card distributions pasted in the given layout, whole deals one after another; for BBO one hand
// record whose suit runs come after megabytes of its other lines, so that all of it is read.
QString importText(handimport::InputLayout layout, qsizetype characters);

// Pasted hand text: hands in English and Danish letters, suit lines, tabs, and comments between them.
QString handText(qsizetype characters);
QString handLines(int lines);

// A congress archive made of real scoring programs' files (the folder's PBN files with a results table
// per board, as their producers wrote them, in their own encoding): their boards again and again, each
// copy with new board numbers (1000 more a copy) so that no two boards share one, until the file holds
// `boards` boards or `bytes` bytes, whichever comes first. Empty when the folder has no such file.
QByteArray congressFile(const QString &folder, int boards, qsizetype bytes);

} // namespace vedholt::bench
