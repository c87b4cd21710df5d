// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace vedholt::text {

// What appending lines one at a time to an editor adds to its text. Each line starts on a new line:
// after a text that is empty or ends with a break the line is followed by CR LF; otherwise CR LF goes
// in front of it and the text ends without a break, except that an empty line is written as CR LF
// CR LF so that it is really there. atLineStart tells whether the text before is empty or ends with
// a break.
QString AppendedLines(bool atLineStart, const QStringList &lines);

// The text after appending the lines to text by that rule.
QString AppendLines(const QString &text, const QStringList &lines);

// What inserting lines as a block of their own at a place in a text puts there: every line followed
// by CR LF, and a CR LF in front when the place is not at the start of a line, so that the line is cut
// in two there. Whatever follows the place then starts on the line after the block, and a place on
// an empty line keeps that line after the block. Nothing for no lines.
QString InsertedBlock(bool atLineStart, const QStringList &lines);

} // namespace vedholt::text
