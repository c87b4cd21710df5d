#include "article/preformat.h"

#include "text/linelist.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace vedholt::article {

namespace {

constexpr QStringView CrLf = u"\r\n";
constexpr QStringView PreOpen = u"<pre>";
constexpr QStringView PreClose = u"</pre>";

bool holdsBlockMarker(QStringView line)
{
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
    QStringList lines { PreOpen.toString() };
    for (QString &line : text::splitLines(text)) {
        if (!holdsBlockMarker(line))
            lines.append(std::move(line));
    }
    lines.append(PreClose.toString());
    return text::joinLines(lines);
}

} // namespace vedholt::article
