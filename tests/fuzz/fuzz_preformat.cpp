// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preformatted blocks. Wrapping a selection and taking out the two marker lines, and the CR LF the
// wrap appends after the text before the selection, after the selection (when there is one) and after
// the text behind it, gives back the text. Wrapping everything gives one block of the lines that hold
// no marker, and a place in the text stays by its character there. The input's first line is "START
// LENGTH" (missing numbers are 0), the rest is the text.

#include "fuzzinput.h"

#include "article/preformat.h"
#include "text/linelist.h"
#include "text/strings.h"

#include <algorithm>
#include <cstdlib>

using namespace vedholt;

namespace {

const QString crlf = QStringLiteral("\r\n");

// Takes expected off rest at position at, or stops the run when it is not there.
void takeOff(QString &rest, qsizetype at, const QString &expected)
{
    FUZZ_CHECK(at <= rest.size() && QStringView(rest).sliced(at).startsWith(expected));
    rest.remove(at, expected.size());
}

void checkSelection(const QString &text, int start, int length)
{
    const QString wrapped = article::WrapSelectionInPre(text, start, length);

    // The selection is brought inside the text: negative values count as 0, and it stops at the end.
    const qsizetype s = std::clamp<qsizetype>(start, 0, text.size());
    const qsizetype l = std::clamp<qsizetype>(length, 0, text.size() - s);

    QString rest = wrapped;
    takeOff(rest, s, crlf);
    takeOff(rest, s, QStringLiteral("<pre>\r\n"));
    if (l > 0)
        takeOff(rest, s + l, crlf);
    takeOff(rest, s + l, QStringLiteral("</pre>\r\n"));
    FUZZ_CHECK(rest.endsWith(crlf));
    rest.chop(2);
    FUZZ_CHECK(rest == text);
}

void checkAll(const QString &text)
{
    const QStringList lines = text::splitLines(article::WrapAllInPre(text));
    FUZZ_CHECK(lines.size() >= 2 && lines.front() == u"<pre>" && lines.back() == u"</pre>");
    QStringList kept;
    for (const QString &line : text::splitLines(text)) {
        if (!line.contains(u"<pre>") && !line.contains(u"</pre>") && !line.contains(u"[diagram=]")
            && !line.contains(u"[=diagram]"))
            kept.append(line);
    }
    FUZZ_CHECK(lines.mid(1, lines.size() - 2) == kept);
    FUZZ_CHECK(article::WrapAllInPre(text) == text::joinLines(lines));
}

bool holdsMarker(QStringView line)
{
    return line.contains(u"<pre>") || line.contains(u"</pre>") || line.contains(u"[diagram=]")
        || line.contains(u"[=diagram]");
}

// A place in the text after wrapping it all: within the result, never before an earlier place, and on
// the same character where its line is kept.
void checkOffset(const QString &text, int offset)
{
    const QString wrapped = article::WrapAllInPre(text);
    const int mapped = article::OffsetAfterWrapAll(text, offset);
    FUZZ_CHECK(mapped >= 0 && mapped <= wrapped.size());
    FUZZ_CHECK(offset == 0 || article::OffsetAfterWrapAll(text, offset - 1) <= mapped);
    if (offset >= text.size() || text[offset] == u'\r' || text[offset] == u'\n')
        return;
    qsizetype from = offset;
    while (from > 0 && text[from - 1] != u'\r' && text[from - 1] != u'\n')
        --from;
    qsizetype to = offset;
    while (to < text.size() && text[to] != u'\r' && text[to] != u'\n')
        ++to;
    if (!holdsMarker(QStringView(text).sliced(from, to - from)))
        FUZZ_CHECK(mapped < wrapped.size() && wrapped[mapped] == text[offset]);
}

void check(const QString &text, int start, int length)
{
    checkSelection(text, start, length);
    // The numbers as read are mostly outside the text; these stay inside it.
    const auto size = static_cast<qsizetype>(text.size());
    const auto inside = static_cast<int>(std::abs(static_cast<qint64>(start)) % (size + 1));
    checkSelection(
        text, inside, static_cast<int>(std::abs(static_cast<qint64>(length)) % (size - inside + 1)));
    checkAll(text);
    checkOffset(text, inside);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *end = data + size;
    const auto *newline = std::find(data, end, std::uint8_t('\n'));
    const QStringList numbers = fuzz::utf8Text(data, static_cast<std::size_t>(newline - data)).split(u' ');
    const int start = text::TryStrToInt(numbers.value(0)).value_or(0);
    const int length = text::TryStrToInt(numbers.value(1)).value_or(0);
    const auto *body = newline == end ? end : newline + 1;
    const auto bodySize = static_cast<std::size_t>(end - body);

    check(fuzz::utf8Text(body, bodySize), start, length);
    check(fuzz::utf16Text(body, bodySize), start, length);
    return 0;
}
