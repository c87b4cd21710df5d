// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace vedholt::text {

// An ordered list of lines that a text is split into and joined from.
//
// Splitting ends a line at CR LF, at a lone CR and at a lone LF; a break at the very end of the text
// adds no empty line. Joining writes CR LF after every line, the last one too. Lines stored by Add or
// Put are kept as given, even when they hold CR or LF.
class LineList
{
public:
    LineList() = default;
    explicit LineList(QStringList lines);

    void SetTextStr(QStringView text);
    QString GetTextStr() const;

    void Add(const QString &line);
    // Fail with "List index out of bounds (%d)" for an index outside 0 .. Count() - 1.
    const QString &Get(int index) const;
    void Put(int index, const QString &line);
    int Count() const { return static_cast<int>(m_lines.size()); }
    void Clear() { m_lines.clear(); }

    const QStringList &lines() const { return m_lines; }
    friend bool operator==(const LineList &, const LineList &) = default;

private:
    void checkIndex(int index) const;

    QStringList m_lines;
};

// The lines of a text by the split rule above, without building a LineList.
QStringList splitLines(QStringView text);

// The lines joined by the join rule above.
QString joinLines(const QStringList &lines);

// Hands out the lines of a text one at a time by the split rule, as views into the text, so that a
// text of a million lines is read without a string per line.
class LineReader
{
public:
    explicit LineReader(QStringView text)
        : m_text(text)
    { }

    // Sets line to the next line; false once the text is used up.
    bool next(QStringView &line);

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace vedholt::text
