// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/linelist.h"

#include "text/failure.h"

#include <utility>

namespace vedholt::text {

namespace {
constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';
// A constant expression, so that joining works during other files' static initialisation too.
constexpr QStringView crlf = u"\r\n";
} // namespace

bool LineReader::next(QStringView &line)
{
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;
    const qsizetype start = m_pos;
    while (m_pos < n && m_text[m_pos] != CR && m_text[m_pos] != LF)
        ++m_pos;
    line = m_text.sliced(start, m_pos - start);
    // CR LF, a lone CR and a lone LF each end one line; LF CR is two breaks.
    if (m_pos < n && m_text[m_pos] == CR)
        ++m_pos;
    if (m_pos < n && m_text[m_pos] == LF)
        ++m_pos;
    return true;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    LineReader reader(text);
    QStringView line;
    while (reader.next(line))
        lines.append(line.toString());
    return lines;
}

QString joinLines(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += crlf;
    }
    return text;
}

LineList::LineList(QStringList lines)
    : m_lines(std::move(lines))
{ }

void LineList::SetTextStr(QStringView text)
{
    m_lines = splitLines(text);
}

QString LineList::GetTextStr() const
{
    return joinLines(m_lines);
}

void LineList::Add(const QString &line)
{
    m_lines.append(line);
}

const QString &LineList::Get(int index) const
{
    checkIndex(index);
    return m_lines.at(index);
}

void LineList::Put(int index, const QString &line)
{
    checkIndex(index);
    m_lines[index] = line;
}

void LineList::checkIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace vedholt::text
