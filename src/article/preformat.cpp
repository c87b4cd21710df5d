// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/preformat.h"

#include "text/linelist.h"

#include <algorithm>
#include <array>

namespace vedholt::article {

namespace {

constexpr QStringView CrLf = u"\r\n";
constexpr QStringView PreOpen = u"<pre>";
constexpr QStringView PreClose = u"</pre>";

bool holdsBlockMarker(QStringView line)
{
    // Every marker holds "<" or "[": most lines have neither and need no search for the markers.
    if (!line.contains(u'<') && !line.contains(u'['))
        return false;
    static constexpr std::array<QStringView, 4> markers { PreOpen, PreClose, QStringView(u"[diagram=]"),
        QStringView(u"[=diagram]") };
    return std::any_of(
        markers.begin(), markers.end(), [line](QStringView marker) { return line.contains(marker); });
}

} // namespace

QString WrapSelectionInPre(QStringView text, int selStart, int selLength)
{
    // Clamped rather than trusted: a start or length outside the text would otherwise double or drop
    // characters of the article.
    const qsizetype size = text.size();
    const qsizetype start = std::clamp<qsizetype>(selStart, 0, size);
    const qsizetype length = std::clamp<qsizetype>(selLength, 0, size - start);

    const QStringView before = text.first(start);
    const QStringView marked = text.sliced(start, length);
    const QStringView after = text.sliced(start + length);

    QString result;
    result.reserve(size + PreOpen.size() + PreClose.size() + 4 * CrLf.size());
    result.append(before).append(CrLf).append(PreOpen).append(CrLf);
    if (!marked.isEmpty())
        result.append(marked).append(CrLf);
    result.append(PreClose).append(CrLf).append(after).append(CrLf);
    return result;
}

QString WrapAllInPre(QStringView text)
{
    // The lines are read as views and written straight into the result: no string per line.
    QString result;
    result.reserve(PreOpen.size() + PreClose.size() + 2 * CrLf.size() + text.size() + CrLf.size());
    result.append(PreOpen).append(CrLf);
    text::LineReader reader(text);
    QStringView line;
    while (reader.next(line)) {
        if (!holdsBlockMarker(line))
            result.append(line).append(CrLf);
    }
    result.append(PreClose).append(CrLf);
    return result;
}

int OffsetAfterWrapAll(QStringView text, int offset)
{
    const qsizetype size = text.size();
    const qsizetype target = std::clamp<qsizetype>(offset, 0, size);
    // Where the next kept line starts in the result.
    qsizetype written = PreOpen.size() + CrLf.size();
    qsizetype from = 0;
    while (from < size) {
        qsizetype end = from;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
        if (next < size && text[next] == u'\r')
            ++next;
        if (next < size && text[next] == u'\n')
            ++next;
        const bool kept = !holdsBlockMarker(text.sliced(from, end - from));
        if (target < next || next == size)
            return static_cast<int>(kept ? written + std::min(target - from, end - from) : written);
        if (kept)
            written += end - from + CrLf.size();
        from = next;
    }
    return static_cast<int>(written);
}

} // namespace vedholt::article
