// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/failure.h"
#include "text/linelist.h"

#include <QTest>

using namespace vedholt;
using namespace vedholt::text;
using namespace Qt::StringLiterals;

// Tests of LineList and of the free functions splitLines and joinLines, which must give the same
// results as its methods.
class TestLineList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // CR LF counts as one break, while a lone CR or LF is one break each, so LF CR and CR CR are
    // two. A final break adds no empty line, but an empty text gives no lines at all. NUL, tabs
    // and no-break spaces stay in their line.
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty text gives no lines") << QString() << QStringList();
        QTest::newRow("text without breaks is one line") << u"x"_s << QStringList { u"x"_s };
        QTest::newRow("final CR LF adds no empty line") << u"x\r\n"_s << QStringList { u"x"_s };
        QTest::newRow("two final breaks leave one empty line")
            << u"x\r\n\r\n"_s << QStringList { u"x"_s, QString() };
        QTest::newRow("leading break gives an empty first line")
            << u"\r\ny"_s << QStringList { QString(), u"y"_s };
        QTest::newRow("LF CR is two breaks") << u"x\n\ry"_s << QStringList { u"x"_s, QString(), u"y"_s };
        QTest::newRow("CR CR is two breaks") << u"x\r\ry"_s << QStringList { u"x"_s, QString(), u"y"_s };
        QTest::newRow("lone CR ends a line") << u"x\ry"_s << QStringList { u"x"_s, u"y"_s };
        QTest::newRow("lone LF ends a line") << u"x\ny"_s << QStringList { u"x"_s, u"y"_s };
        QTest::newRow("one CR LF alone is one empty line") << u"\r\n"_s << QStringList { QString() };
        QTest::newRow("NUL belongs to its line")
            << QStringView(u"a\0b\r\nc", 6).toString()
            << QStringList { QStringView(u"a\0b", 3).toString(), u"c"_s };
        QTest::newRow("tabs and no-break spaces stay")
            << u"\t\u00a0x \r\n"_s << QStringList { u"\t\u00a0x "_s };
    }

    // The stale line added first checks that SetTextStr replaces what the list held rather than
    // appending to it.
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        LineList list;
        list.Add(u"stale"_s);
        list.SetTextStr(text);
        QCOMPARE(list.lines(), lines);
        QCOMPARE(splitLines(text), lines);
    }

    // Joining ends every line in CR LF, the last one too. Breaks stored inside a line are written
    // as they are, without being turned into CR LF.
    void join_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");

        QTest::newRow("no lines give the empty string") << QStringList() << QString();
        QTest::newRow("one empty line gives CR LF") << QStringList { QString() } << u"\r\n"_s;
        QTest::newRow("every line ends in CR LF") << QStringList { u"x"_s, u"y"_s } << u"x\r\ny\r\n"_s;
        QTest::newRow("stored breaks are written as they are") << QStringList { u"a\nb"_s } << u"a\nb\r\n"_s;
    }

    void join()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(LineList(lines).GetTextStr(), text);
        QCOMPARE(joinLines(lines), text);
    }

    void joinOfSplitNormalisesBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("joined");
        QTest::newRow("final break added") << u"a\nb"_s << u"a\r\nb\r\n"_s;
        QTest::newRow("mixed breaks become CR LF") << u"a\rb\nc\r\n"_s << u"a\r\nb\r\nc\r\n"_s;
    }

    // After one split and join the text is normalised: "a\rb\nc\r\n" gives the lines a, b, c and
    // then "a\r\nb\r\nc\r\n". Splitting that again gives an equal list.
    void joinOfSplitNormalisesBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, joined);
        LineList list;
        list.SetTextStr(text);
        QCOMPARE(list.GetTextStr(), joined);
        LineList again;
        again.SetTextStr(joined);
        QCOMPARE(again, list);
    }

    void getAndPutCheckTheIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        QTest::newRow("past the end") << 2 << u"List index out of bounds (2)"_s;
        QTest::newRow("negative") << -1 << u"List index out of bounds (-1)"_s;
    }

    // Get and Put throw a Failure whose message holds the bad index. Per the check at the end, a
    // failed Put leaves the list as it was.
    void getAndPutCheckTheIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, message);
        LineList list(QStringList { u"a"_s, u"b"_s });
        try {
            list.Get(index);
            QFAIL("Get did not fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.message(), message);
        }
        try {
            list.Put(index, u"c"_s);
            QFAIL("Put did not fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.message(), message);
        }
        QCOMPARE(list.lines(), (QStringList { u"a"_s, u"b"_s }));
    }

    // A line added with CR LF inside stays one entry, so Count is 2 and Get(1) returns it whole.
    void addPutCountClear()
    {
        LineList list;
        list.Add(u"a"_s);
        list.Add(u"b\r\nc"_s);
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.Get(1), u"b\r\nc"_s);
        list.Put(0, u"z"_s);
        QCOMPARE(list.Get(0), u"z"_s);
        list.Clear();
        QCOMPARE(list.Count(), 0);
    }
};

QTEST_APPLESS_MAIN(TestLineList)
#include "tst_linelist.moc"
