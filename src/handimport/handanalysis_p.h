// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The steps of the hand analysis written into any growing buffer of characters, so that the
// analysers can run them on a stack buffer and allocate only the string they return: a pasted text
// has a million lines, and three strings per line would cost more than the analysis itself.

#include "handimport/handanalysis.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace vedholt::handimport::detail {

constexpr QChar Separator = u'\\';

// The buffer most lines fit in without touching the heap.
using LineBuffer = QVarLengthArray<QChar, 128>;

inline QStringView view(const LineBuffer &buffer)
{
    return QStringView(buffer.constData(), buffer.size());
}

inline void dropLast(QString &s)
{
    s.chop(1);
}

inline void dropLast(LineBuffer &s)
{
    s.removeLast();
}

// Counts what would be appended, for a length that is needed without the text.
struct Counter
{
    qsizetype count = 0;
    void append(QChar) { ++count; }
};

// CompactHandLine into out, which starts empty.
template <typename Out> void compactInto(QStringView line, Out &out)
{
    // A separator is only written when a character other than a separator already stands before it
    // and the last one written is not a separator, so none leads and runs shrink as they come.
    for (const QChar c : line) {
        QChar next = c;
        if (c == u'\t')
            next = Separator;
        else if (c == u' ' || c == u'-')
            continue;
        else if (c >= u'a' && c <= u'z')
            next = QChar(c.unicode() - u'a' + u'A');
        if (next == Separator && (out.isEmpty() || out.back() == Separator))
            continue;
        out.append(next);
    }
    if (!out.isEmpty() && out.back() == Separator)
        dropLast(out);
}

// TranslateHonours into out.
template <typename Out> void translateInto(QStringView compact, Out &out)
{
    for (qsizetype j = 0; j < compact.size(); ++j) {
        const QChar c = compact[j];
        if (c == u'A')
            out.append(QChar(u'E'));
        else if (c == u'Q')
            out.append(QChar(u'D'));
        else if (c == u'J')
            out.append(QChar(u'B'));
        else if (c == u'1') {
            if (j + 1 < compact.size() && compact[j + 1] == u'0')
                out.append(QChar(u'T'));
        } else if (c != u'0')
            out.append(c);
    }
}

// CardString into out, which starts empty.
template <typename Out> void cardStringInto(QStringView text, Out &out)
{
    if (text.isEmpty() || CardValue(text.back()) == 0)
        return;
    for (const QChar c : text) {
        const QChar next = CardValue(c) == 0 ? Separator : c;
        if (next == Separator && (out.isEmpty() || out.back() == Separator))
            continue;
        out.append(next);
    }
}

} // namespace vedholt::handimport::detail
