// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Splitting, joining and appending lines: split, join and split again gives the same lines, and the
// join is the text with every break written as CR LF.

#include "fuzzinput.h"

#include "text/editorappend.h"
#include "text/linelist.h"

using namespace vedholt;
using namespace vedholt::text;

namespace {

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The text with CR LF, a lone CR and a lone LF each written as CR LF, and a CR LF added after a
// last line that had no break.
QString joinedModel(const QString &text)
{
    QString model;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i])) {
            model += text[i];
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        model += QStringLiteral("\r\n");
    }
    if (!text.isEmpty() && !isBreak(text.back()))
        model += QStringLiteral("\r\n");
    return model;
}

void check(const QString &text)
{
    const QStringList lines = splitLines(text);
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

    const QString joined = joinLines(lines);
    FUZZ_CHECK(splitLines(joined) == lines);
    FUZZ_CHECK(joined == joinedModel(text));

    LineList list;
    list.SetTextStr(text);
    FUZZ_CHECK(list.lines() == lines);
    FUZZ_CHECK(list.GetTextStr() == joined);

    // Appending lines without breaks to any text leaves the text in front and adds exactly those
    // lines to its split, whether or not the text ended in a break.
    const QStringList added = lines.mid(0, 3);
    const QString appended = AppendLines(text, added);
    FUZZ_CHECK(appended.startsWith(text));
    FUZZ_CHECK(splitLines(appended) == lines + added);
    FUZZ_CHECK(AppendedLines(true, lines) == joined);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
