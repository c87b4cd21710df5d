// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/vocabulary.h"

#include <QString>
#include <QStringView>

namespace vedholt::article {

// The article with the suit letters of the language (Danish S, H, R and K, English S, H, D and C ...)
// turned into the symbols ♠, ♥, ♦ and ♣ where their neighbours show that they stand for a suit (a
// holding such as "SEK53" or a bid such as "4S"). The text is split into lines, every line is
// rewritten by InsertSuitSymbolsInLine and the lines are joined again with CR LF after each, so an
// empty text stays empty and the result always ends in CR LF.
QString InsertSuitSymbols(QStringView articleText, deal::Language language = deal::Language::Danish);

// One line (holding no line break) rewritten by the suit letter rule. Every decision reads the input
// line, so a second press can turn letters the first one left ("1KS5" gives "1♣S5", then "1♣♠5").
// Where a letter is both a suit and an honour (the Danish, Swedish, Norwegian and German K), it is the
// honour right after a suit sign, after a suit letter that has just become one, or after a suit
// written as a word ("spar", "Hjerter"), with at most one blank between ("SK5" gives "♠K5", "S K5"
// gives "♠ K5", "hjerter KD9" stays). A call that is no bid standing as a word between calls stays
// as written ("1UT D RD pas"). The result has the length of the input.
QString InsertSuitSymbolsInLine(QStringView line, deal::Language language = deal::Language::Danish);

} // namespace vedholt::article
