// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/htmlfragment.h"

#include "text/linelist.h"

#include <QTest>

using namespace vedholt::article;
using namespace Qt::StringLiterals;

namespace {
// Both span texts are 38 characters long, a length that the megabyte test's count depends on.
const QString diamondSpan = u"<span style=\"color: #ff0000;\">♦</span>"_s;
const QString heartSpan = u"<span style=\"color: #ff0000;\">♥</span>"_s;
} // namespace

class TestHtmlFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spanLiteralsAreThirtyEightCharacters()
    {
        QCOMPARE(diamondSpan.size(), 38);
        QCOMPARE(heartSpan.size(), 38);
    }

    // The article uses CRLF breaks. Outside the pre block each line gets "<br>", while inside it
    // lines stay bare. Hearts and diamonds are wrapped in the red span both inside and outside the
    // block.
    void workedExample()
    {
        const QString article = u"Her er dagens spil:\r\n"
                                u"\r\n"
                                u"<pre>\r\n"
                                u"        ♠ KD5\r\n"
                                u"Ø/Ingen ♥ E843\r\n"
                                u"</pre>\r\n"
                                u"Syd spillede 4♥ efter ♦-udspil.\r\n"_s;
        const QStringList expected {
            u"Her er dagens spil:<br>"_s,
            u"<br>"_s,
            u"<pre>"_s,
            u"        ♠ KD5"_s,
            u"Ø/Ingen "_s + heartSpan + u" E843"_s,
            u"</pre>"_s,
            u"Syd spillede 4"_s + heartSpan + u" efter "_s + diamondSpan + u"-udspil.<br>"_s,
        };
        const QString fragment = BuildHtmlFragment(article);
        QCOMPARE(vedholt::text::splitLines(fragment), expected);
        QCOMPARE(fragment, vedholt::text::joinLines(expected));
    }

    void fragment_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("expected");

        // A null article gives an empty fragment with no break at all.
        QTest::newRow("empty article gives empty fragment") << QString() << QString();
        QTest::newRow("one line without final break") << u"abc"_s << u"abc<br>\r\n"_s;
        QTest::newRow("final break gives no extra <br> line") << u"abc\r\n"_s << u"abc<br>\r\n"_s;
        QTest::newRow("empty line outside a block") << u"a\r\n\r\nb"_s << u"a<br>\r\n<br>\r\nb<br>\r\n"_s;
        QTest::newRow("empty line inside a block")
            << u"<pre>\r\n\r\n</pre>"_s << u"<pre>\r\n\r\n</pre>\r\n"_s;
        QTest::newRow("lone heart outside a block") << u"♥"_s << heartSpan + u"<br>\r\n"_s;
        // Without "</pre>" every later line stays inside the block and gets no "<br>".
        QTest::newRow("unclosed block runs to the end")
            << u"<pre>\r\na\r\n♦"_s << u"<pre>\r\na\r\n"_s + diamondSpan + u"\r\n"_s;
        QTest::newRow("stray </pre> leaves the block closed") << u"</pre>\r\na"_s << u"</pre>\r\na<br>\r\n"_s;
        QTest::newRow("second <pre> keeps the block open, one </pre> closes it")
            << u"<pre>\r\n<pre>\r\nx\r\n</pre>\r\ny"_s << u"<pre>\r\n<pre>\r\nx\r\n</pre>\r\ny<br>\r\n"_s;
        QTest::newRow("upper-case marker outside a block is text")
            << u"<PRE>\r\nx"_s << u"<PRE><br>\r\nx<br>\r\n"_s;
        // Markers must match exactly, in lower case and alone on their line; anything else is
        // ordinary text.
        QTest::newRow("upper-case closing marker does not end a block")
            << u"<pre>\r\n</PRE>\r\nx"_s << u"<pre>\r\n</PRE>\r\nx\r\n"_s;
        QTest::newRow("marker with a trailing blank is text")
            << u"<pre> \r\nx"_s << u"<pre> <br>\r\nx<br>\r\n"_s;
        QTest::newRow("marker with text on its line is text")
            << u"<pre>\r\nslut</pre>\r\ny"_s << u"<pre>\r\nslut</pre>\r\ny\r\n"_s;
        QTest::newRow("spades, clubs, markup and surrogates pass through")
            << u"<b>&♠♣\"\U0001F600</b>"_s << u"<b>&♠♣\"\U0001F600</b><br>\r\n"_s;
        // A lone CR or LF ends a line just as CRLF does, and the output always uses CRLF.
        QTest::newRow("lone CR and LF end lines") << u"a\rb\nc"_s << u"a<br>\r\nb<br>\r\nc<br>\r\n"_s;
    }

    void fragment()
    {
        QFETCH(QString, article);
        QFETCH(QString, expected);
        QCOMPARE(BuildHtmlFragment(article), expected);
    }

    void oneOutputLinePerInputLine_data()
    {
        QTest::addColumn<QString>("article");
        QTest::newRow("mixed breaks and a block") << u"a\n\r<pre>\r\n♥\r\r\n</pre>\n\n"_s;
        QTest::newRow("only breaks") << u"\r\n\r\n\n"_s;
    }

    // The fragment keeps one line for each input line and always ends with CRLF.
    void oneOutputLinePerInputLine()
    {
        QFETCH(QString, article);
        const QString fragment = BuildHtmlFragment(article);
        QCOMPARE(vedholt::text::splitLines(fragment).size(), vedholt::text::splitLines(article).size());
        QVERIFY(fragment.endsWith(u"\r\n"_s));
    }

    void megabyteOfHeartsIsLinear()
    {
        const qsizetype hearts = 1'000'000;
        const QString fragment = BuildHtmlFragment(u"♥"_s.repeated(hearts));
        // Each heart becomes a 38-character span and the one line ends with "<br>\r\n", so
        // 1,000,000 hearts give 38,000,006 characters.
        QCOMPARE(fragment.size(), hearts * 38 + 6);
        QVERIFY(fragment.endsWith(heartSpan + u"<br>\r\n"_s));
    }
};

QTEST_APPLESS_MAIN(TestHtmlFragment)
#include "tst_htmlfragment.moc"
