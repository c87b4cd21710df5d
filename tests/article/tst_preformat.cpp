// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/preformat.h"

#include <QTest>

#include <limits>

using namespace vedholt::article;
using namespace Qt::StringLiterals;

class TestPreformat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected string is the text before the selection, CR LF, "<pre>" CR LF, the selected
    // text, CR LF, "</pre>" CR LF, the text after it and a final CR LF, so the markers stand on
    // lines of their own even when the selection starts or ends inside a line.
    void wrapSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");

        // before is "A" CR LF and after is CR LF "C", so each brings an empty line next to a marker.
        QTest::newRow("middle line selected without its break")
            << u"A\r\nB\r\nC"_s << 3 << 1 << u"A\r\n\r\n<pre>\r\nB\r\n</pre>\r\n\r\nC\r\n"_s;
        QTest::newRow("selection inside one line splits it")
            << u"abcdef"_s << 2 << 2 << u"ab\r\n<pre>\r\ncd\r\n</pre>\r\nef\r\n"_s;
        QTest::newRow("caret inside a line gives an empty block")
            << u"abc"_s << 2 << 0 << u"ab\r\n<pre>\r\n</pre>\r\nc\r\n"_s;
        // With nothing before or after, those parts are empty, so the result opens and closes with
        // a bare CR LF, an empty line outside each marker.
        QTest::newRow("everything selected") << u"abc"_s << 0 << 3 << u"\r\n<pre>\r\nabc\r\n</pre>\r\n\r\n"_s;
        QTest::newRow("caret at the very start") << u"abc"_s << 0 << 0 << u"\r\n<pre>\r\n</pre>\r\nabc\r\n"_s;
        QTest::newRow("caret at the very end") << u"abc"_s << 3 << 0 << u"abc\r\n<pre>\r\n</pre>\r\n\r\n"_s;
        // Offset 4 equals the text's size, so all of "ab" CR LF comes before, and the added CR LF
        // makes an empty line above "<pre>".
        QTest::newRow("caret after a final break")
            << u"ab\r\n"_s << 4 << 0 << u"ab\r\n\r\n<pre>\r\n</pre>\r\n\r\n"_s;
        QTest::newRow("empty text") << QString() << 0 << 0 << u"\r\n<pre>\r\n</pre>\r\n\r\n"_s;
        // Start 1 and length 3 take "b" CR LF, so the block holds "b", its own break, and then the
        // break always written after the selection.
        QTest::newRow("selection ending with a break gives an empty line before </pre>")
            << u"ab\r\ncd"_s << 1 << 3 << u"a\r\n<pre>\r\nb\r\n\r\n</pre>\r\ncd\r\n"_s;
        QTest::newRow("selection starting on a break")
            << u"ab\r\ncd"_s << 2 << 3 << u"ab\r\n<pre>\r\n\r\nc\r\n</pre>\r\nd\r\n"_s;
        QTest::newRow("selection across a break, ends inside a line")
            << u"ab\r\ncd"_s << 1 << 4 << u"a\r\n<pre>\r\nb\r\nc\r\n</pre>\r\nd\r\n"_s;
        // Offsets count UTF-16 code units: the emoji fills units 1 and 2, so length 2 keeps the
        // pair whole.
        QTest::newRow("surrogate pair selected whole")
            << u"a\U0001F600b"_s << 1 << 2 << u"a\r\n<pre>\r\n\U0001F600\r\n</pre>\r\nb\r\n"_s;

        // Out-of-range values are clamped into the text, so no character is lost or written twice.
        constexpr int maxInt = std::numeric_limits<int>::max();
        constexpr int minInt = std::numeric_limits<int>::min();
        // Start -2 becomes 0 and the length then counts from 0, so "ab" is selected rather than
        // nothing.
        QTest::newRow("negative start counts as the start")
            << u"abc"_s << -2 << 2 << u"\r\n<pre>\r\nab\r\n</pre>\r\nc\r\n"_s;
        // Even the lowest int start becomes 0, and the length of 1 still selects "a": the length
        // is measured from the clamped start.
        QTest::newRow("most negative start")
            << u"abc"_s << minInt << 1 << u"\r\n<pre>\r\na\r\n</pre>\r\nbc\r\n"_s;
        // Start 10 becomes 3, the text's end, and the length of 5 has nothing left to take, so the
        // block is empty and follows "abc".
        QTest::newRow("start past the end counts as the end")
            << u"abc"_s << 10 << 5 << u"abc\r\n<pre>\r\n</pre>\r\n\r\n"_s;
        QTest::newRow("length past the end stops at the end")
            << u"abc"_s << 1 << 100 << u"a\r\n<pre>\r\nbc\r\n</pre>\r\n\r\n"_s;
        // 2 plus maxInt is beyond int; the output shows the end stopping at the text's end, 3, and
        // taking "c".
        QTest::newRow("start plus length beyond int")
            << u"abc"_s << 2 << maxInt << u"ab\r\n<pre>\r\nc\r\n</pre>\r\n\r\n"_s;
        QTest::newRow("negative length selects nothing")
            << u"abc"_s << 1 << -1 << u"a\r\n<pre>\r\n</pre>\r\nbc\r\n"_s;
    }

    void wrapSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        QCOMPARE(WrapSelectionInPre(text, selStart, selLength), expected);
    }

    // Lines holding "<pre>", "</pre>" or "[=diagram]" anywhere, and a line "[diagram=]", are
    // dropped whole; every other line is kept in order inside one new block, each ending in CR LF.
    void wrapAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("old marker lines dropped, their lines kept")
            << u"x\r\n<pre>\r\ny\r\n</pre>"_s << u"<pre>\r\nx\r\ny\r\n</pre>\r\n"_s;
        QTest::newRow("diagram markers and a line holding <pre> dropped")
            << u"[diagram=]\r\nN\r\n[=diagram]\r\ntekst <pre> her"_s << u"<pre>\r\nN\r\n</pre>\r\n"_s;
        // With no lines left, the two markers stand alone with no empty line between them.
        QTest::newRow("empty text gives an empty block") << QString() << u"<pre>\r\n</pre>\r\n"_s;
        QTest::newRow("closing marker inside a longer line drops the whole line")
            << u"a</pre>b\r\nc\r\nslut [=diagram]"_s << u"<pre>\r\nc\r\n</pre>\r\n"_s;
        QTest::newRow("already wrapped text gives exactly one block")
            << u"<pre>\r\n♠ KD5\r\n</pre>\r\n"_s << u"<pre>\r\n♠ KD5\r\n</pre>\r\n"_s;
        // Matching is case-sensitive and needs the whole marker, so "<PRE>", "<pre" and
        // "[diagram]" stay as content.
        QTest::newRow("upper-case and partial markers stay")
            << u"<PRE>\r\n<pre\r\n[diagram]"_s << u"<pre>\r\n<PRE>\r\n<pre\r\n[diagram]\r\n</pre>\r\n"_s;
        // LF followed by CR is read as two breaks, not one pair, so an empty line lies between "a"
        // and "b"; the final CR LF ends "b" without adding a line.
        QTest::newRow("empty lines stay, breaks become CR LF")
            << u"a\n\rb\r\n"_s << u"<pre>\r\na\r\n\r\nb\r\n</pre>\r\n"_s;
    }

    void wrapAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(WrapAllInPre(text), expected);
    }

    // The caret keeps its character when the whole article becomes one block.
    void offsetAfterWrapAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");

        // "<pre>\r\n" comes first: seven characters
        QTest::newRow("start of the text") << u"ab\r\ncd"_s << 0 << 7;
        QTest::newRow("inside the first line") << u"ab\r\ncd"_s << 1 << 8;
        // Offset 5 is after "c"; everything before it keeps its length, so 7 + 5 = 12.
        QTest::newRow("inside the last line, no final break") << u"ab\r\ncd"_s << 5 << 12;
        QTest::newRow("end of the text without a final break") << u"ab\r\ncd"_s << 6 << 13;
        // after a final break the caret stays at the end of the last line, not on "</pre>"
        QTest::newRow("after the final break") << u"ab\r\n"_s << 4 << 9;
        // Offset 3 falls between the CR and the LF of the first break and moves back to the end of
        // "ab": 7 + 2 = 9.
        QTest::newRow("between CR and LF: end of the line") << u"ab\r\ncd"_s << 3 << 9;
        // "x\r\n<pre>\r\ny": the marker line goes, y moves up one line
        QTest::newRow("after a dropped marker line") << u"x\r\n<pre>\r\ny"_s << 11 << 11;
        // Offset 5 is inside "<pre>"; in the output "y" starts at 7 + 3 = 10.
        QTest::newRow("on a dropped line: start of the next kept line") << u"x\r\n<pre>\r\ny"_s << 5 << 10;
        // Offset 6 is inside the dropped "</pre>"; the output's own "</pre>" follows "x" CR LF and
        // starts at 7 + 3 = 10.
        QTest::newRow("on a dropped last line: start of </pre>") << u"x\r\n</pre>"_s << 6 << 10;
        // Offset 4 follows "c"; the LF before it becomes CR LF, one unit longer, so 7 + 4 + 1 =
        // 12.
        QTest::newRow("a lone LF counts one, CR LF in the block two") << u"ab\ncd"_s << 4 << 12;
        QTest::newRow("empty text") << QString() << 0 << 7;
        // Offset 9 clamps to the end, 2, giving 7 + 2 = 9; the two nines match only by chance.
        QTest::newRow("past the end is the end") << u"ab"_s << 9 << 9;
    }

    void offsetAfterWrapAll()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, expected);
        QCOMPARE(OffsetAfterWrapAll(text, offset), expected);
    }
};

// Builds main without an application object, which these plain string functions do not need.
QTEST_APPLESS_MAIN(TestPreformat)
#include "tst_preformat.moc"
