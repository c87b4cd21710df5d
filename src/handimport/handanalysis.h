// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Rewriting pasted hand text as compact card strings: Danish honour letters, suit symbols kept, and
// the separator "\" wherever something that is no card stood between cards.
namespace vedholt::handimport {

// The card value of one character: ♠ 18, ♥ 17, ♦ 16, ♣ 15, E 14, K 13, D 12, B 11, T 10, the digits
// 9 to 2 their own value, the separator "\" 1 and anything else 0. Suits outrank cards and the
// separator is below every card; only the upper-case Danish letters count.
int CardValue(QChar c);

// The line with blanks and hyphens dropped, a to z upper-cased and tabs turned into separators,
// without separators at either end and with runs of them shrunk to one.
QString CompactHandLine(QStringView line);

// A compact text with the English honours in Danish letters: A to E, Q to D, J to B, "10" to T.
// Every other "1" and every "0" is dropped, so "100" is a ten too.
QString TranslateHonours(QStringView compact);

// The text as a card string: empty unless its last character is a card, a suit symbol or a separator;
// otherwise every character without a card value becomes "\", separators at the start go and runs of
// them shrink to one, while one at the end stays.
QString CardString(QStringView text);

// One line of pasted hand text as a card string of its translated compact text; empty when that text
// has 40 characters or more, which is longer than any hand written as cards.
QString AnalyseHandLine(QStringView line);

} // namespace vedholt::handimport
