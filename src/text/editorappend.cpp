// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/editorappend.h"

using namespace Qt::StringLiterals;

namespace vedholt::text {

namespace {
// Counts CR as a break as well as LF, so a line that already ends in CR LF or a lone CR leaves the
// next line at a line start.
bool endsWithBreak(const QString &s)
{
    return s.endsWith(u'\n') || s.endsWith(u'\r');
}
} // namespace

QString AppendedLines(bool atLineStart, const QStringList &lines)
{
    // Four characters a line covers the longest case, an empty line written as CR LF CR LF; a line
    // with text adds at most its size plus two.
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 4;
    QString added;
    added.reserve(size);
    for (const QString &line : lines) {
        if (atLineStart) {
            added += line;
            added += u"\r\n";
        } else if (line.isEmpty()) {
            added += u"\r\n\r\n"; // the empty line must really be there
            atLineStart = true;
        } else {
            added += u"\r\n";
            added += line;
            atLineStart = endsWithBreak(line);
        }
    }
    return added;
}

QString AppendLines(const QString &text, const QStringList &lines)
{
    return text + AppendedLines(text.isEmpty() || endsWithBreak(text), lines);
}

QString InsertedBlock(bool atLineStart, const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    // When the place is mid-line, the leading CR LF ends that line before the block.
    QString block = atLineStart ? QString() : u"\r\n"_s;
    for (const QString &line : lines) {
        block += line;
        block += u"\r\n";
    }
    return block;
}

} // namespace vedholt::text
