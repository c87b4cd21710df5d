// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The HTML fragment: one output line per article line, each marker line written as it is, every
// other line giving back the article line once its red spans are undone and, outside a block, its
// "<br>" is taken off.

#include "fuzzinput.h"

#include "article/htmlfragment.h"
#include "text/linelist.h"

using namespace vedholt;

namespace {

const QString heartSpan = QStringLiteral("<span style=\"color: #ff0000;\">\u2665</span>");
const QString diamondSpan = QStringLiteral("<span style=\"color: #ff0000;\">\u2666</span>");

void check(const QString &article)
{
    const QString fragment = article::BuildHtmlFragment(article);
    const QStringList in = text::splitLines(article);
    const QStringList out = text::splitLines(fragment);
    FUZZ_CHECK(out.size() == in.size());
    FUZZ_CHECK(fragment == text::joinLines(out)); // every line ends in CR LF, the last one too

    bool inBlock = false;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u"<pre>" || in[i] == u"</pre>") {
            FUZZ_CHECK(out[i] == in[i]);
            inBlock = in[i] == u"<pre>";
            continue;
        }
        QString line = out[i];
        if (!inBlock) {
            FUZZ_CHECK(line.endsWith(u"<br>"));
            line.chop(4);
        }
        // Every heart or diamond of the output sits in the middle of its own span, so undoing the
        // spans from the left finds exactly the ones that were written.
        line.replace(heartSpan, QStringLiteral("\u2665")).replace(diamondSpan, QStringLiteral("\u2666"));
        FUZZ_CHECK(line == in[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
