// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/htmlfragment.h"

#include "text/linelist.h"

using namespace Qt::StringLiterals;

namespace vedholt::article {

namespace {

constexpr QStringView CrLf = u"\r\n";
constexpr QStringView LineBreakTag = u"<br>";
constexpr QStringView PreOpen = u"<pre>";
constexpr QStringView PreClose = u"</pre>";
constexpr char16_t Diamond = u'\u2666';
constexpr char16_t Heart = u'\u2665';
const QString DiamondSpan = u"<span style=\"color: "_s + FragmentRed + u";\">\u2666</span>"_s;
const QString HeartSpan = u"<span style=\"color: "_s + FragmentRed + u";\">\u2665</span>"_s;

// Only a whole line is a marker: "<pre> " or "<PRE>" is article text.
bool isMarkerLine(QStringView line)
{
    return line == PreOpen || line == PreClose;
}

// The exact size of the fragment, so that it is built in one allocation.
qsizetype fragmentSize(QStringView articleText)
{
    qsizetype size = 0;
    bool inBlock = false;
    text::LineReader reader(articleText);
    QStringView line;
    while (reader.next(line)) {
        size += line.size() + CrLf.size();
        if (isMarkerLine(line)) {
            inBlock = line == PreOpen;
            continue;
        }
        for (const QChar c : line) {
            if (c == Diamond || c == Heart)
                size += HeartSpan.size() - 1;
        }
        if (!inBlock)
            size += LineBreakTag.size();
    }
    return size;
}

} // namespace

QString BuildHtmlFragment(QStringView articleText)
{
    QString fragment;
    fragment.reserve(fragmentSize(articleText));

    // Blocks are not counted: a second "<pre>" keeps the block open, a stray "</pre>" keeps it closed.
    // The lines are read as views: a string per line would cost more than the fragment itself.
    bool inBlock = false;
    text::LineReader reader(articleText);
    QStringView line;
    while (reader.next(line)) {
        if (isMarkerLine(line)) {
            inBlock = line == PreOpen;
            fragment.append(line).append(CrLf);
            continue;
        }
        // The text between two red suits goes over in one piece.
        qsizetype from = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c != Diamond && c != Heart)
                continue;
            fragment.append(line.sliced(from, i - from)).append(c == Diamond ? DiamondSpan : HeartSpan);
            from = i + 1;
        }
        fragment.append(line.sliced(from));
        // Inside a block the line keeps its own break; outside, the browser needs the tag.
        if (!inBlock)
            fragment.append(LineBreakTag);
        fragment.append(CrLf);
    }
    return fragment;
}

} // namespace vedholt::article
