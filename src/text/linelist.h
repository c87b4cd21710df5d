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

} // namespace vedholt::text
