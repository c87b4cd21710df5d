// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace vedholt::article {

// The article with the Danish suit letters S, H, R and K turned into the symbols ♠, ♥, ♦ and ♣ where
// their neighbours show that they stand for a suit (a holding such as "SEK53" or a bid such as "4S").
// The text is split into lines, every line is rewritten by InsertSuitSymbolsInLine and the lines are
// joined again with CR LF after each, so an empty text stays empty and the result always ends in CR LF.
QString InsertSuitSymbols(QStringView articleText);

// One line (holding no line break) rewritten by the suit letter rule. Every decision reads the input
// line, so a second press can turn letters the first one left ("1KS5" gives "1♣S5", then "1♣♠5"); the
// one exception is a K right after a suit sign, or after a suit letter that has just become one, with
// at most one blank between: it is the king of that suit and stays ("SK5" gives "♠K5", "S K5" gives
// "♠ K5"). The result has the length of the input.
QString InsertSuitSymbolsInLine(QStringView line);

} // namespace vedholt::article
