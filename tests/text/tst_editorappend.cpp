// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/editorappend.h"

#include <QTest>

using namespace vedholt::text;
using namespace Qt::StringLiterals;

// Tests of AppendLines and InsertedBlock, both of which build text with CR LF breaks.
class TestEditorAppend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A text that does not end in a break ends in an open line. Lines appended after it get the
    // break in front, and the last one stays open.
    void append_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty editor gets the line and a break")
            << QString() << QStringList { u"x"_s } << u"x\r\n"_s;
        QTest::newRow("break goes in front after an open line")
            << u"x"_s << QStringList { u"y"_s } << u"x\r\ny"_s;
        QTest::newRow("empty line after an open line is really there")
            << u"x"_s << QStringList { QString() } << u"x\r\n\r\n"_s;
        QTest::newRow("after a final break") << u"x\r\n"_s << QStringList { u"y"_s } << u"x\r\ny\r\n"_s;
        QTest::newRow("lines one by one into an empty editor")
            << QString() << QStringList { u"a"_s, QString(), u"b"_s } << u"a\r\n\r\nb\r\n"_s;
        // the open line stays open until an empty line closes it; then lines end with breaks again
        QTest::newRow("empty line in a run switches to closed lines")
            << u"x"_s << QStringList { u"a"_s, QString(), u"b"_s, u"c"_s } << u"x\r\na\r\n\r\nb\r\nc\r\n"_s;
        QTest::newRow("several lines after an open line")
            << u"x"_s << QStringList { u"a"_s, u"b"_s } << u"x\r\na\r\nb"_s;
        QTest::newRow("nothing to append") << u"x"_s << QStringList() << u"x"_s;
    }

    // Appending one by one must give the same text as appending all at once, so the open or closed
    // state follows from the text alone. For "x" with {a, "", b, c}: "x\r\na", then
    // "x\r\na\r\n\r\n", then "…\r\nb\r\n", then "…\r\nc\r\n".
    void append()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        QCOMPARE(AppendLines(text, lines), expected);
        // appending all at once equals appending one by one
        QString oneByOne = text;
        for (const QString &line : lines)
            oneByOne = AppendLines(oneByOne, { line });
        QCOMPARE(oneByOne, expected);
    }

    // Inside a line the block starts with a CR LF that cuts the line. Each block line, the empty
    // one too, ends in CR LF.
    void insertedBlock_data()
    {
        QTest::addColumn<bool>("atLineStart");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the start of a line: each line and its break")
            << true << QStringList { u"<pre>"_s, u"</pre>"_s } << u"<pre>\r\n</pre>\r\n"_s;
        QTest::newRow("inside a line: a break first cuts the line")
            << false << QStringList { u"<pre>"_s, u"</pre>"_s } << u"\r\n<pre>\r\n</pre>\r\n"_s;
        QTest::newRow("an empty line of the block is there")
            << true << QStringList { QString() } << u"\r\n"_s;
        QTest::newRow("no lines add nothing, not even the cut") << false << QStringList() << QString();
    }

    void insertedBlock()
    {
        QFETCH(bool, atLineStart);
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        QCOMPARE(InsertedBlock(atLineStart, lines), expected);
    }
};

QTEST_APPLESS_MAIN(TestEditorAppend)
#include "tst_editorappend.moc"
