// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/failure.h"
#include "text/strings.h"

#include <QTest>

using namespace vedholt;
using namespace vedholt::text;
using namespace Qt::StringLiterals;

// Tests of the string helpers: positions and copies counted from 1, trimming, upper case, and
// integer conversion.
class TestStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pos counts from 1 and gives 0 when the text is not found. An empty search string is never
    // found, so "" in "abc" gives 0.
    void pos_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("expected");
        QTest::newRow("first occurrence counted from 1") << u"b"_s << u"abcb"_s << 2;
        QTest::newRow("empty sub is never found") << QString() << u"abc"_s << 0;
        QTest::newRow("empty string holds nothing") << u"a"_s << QString() << 0;
        QTest::newRow("case-sensitive") << u"nord"_s << u"NORD"_s << 0;
        QTest::newRow("absent") << u"x"_s << u"abc"_s << 0;
    }

    void pos()
    {
        QFETCH(QString, sub);
        QFETCH(QString, s);
        QFETCH(int, expected);
        QCOMPARE(Pos(sub, s), expected);
    }

    // Copy counts its index from 1, and an index of 0 or below counts as 1 with the count kept, so
    // Copy("abcdef", -4, 2) is "ab". A count running past the end is cut at the end. With index 1
    // and count 2147483647 the sum of the two must not overflow int.
    void copy_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("index 0 counts as 1, count kept") << u"abcdef"_s << 0 << 3 << u"abc"_s;
        QTest::newRow("negative index counts as 1") << u"abcdef"_s << -4 << 2 << u"ab"_s;
        QTest::newRow("one past the end is empty") << u"abc"_s << 4 << 1 << QString();
        QTest::newRow("negative count is empty") << u"abc"_s << 2 << -1 << QString();
        QTest::newRow("count cut at the end") << u"abc"_s << 2 << 100 << u"bc"_s;
        QTest::newRow("middle") << u"abcdef"_s << 3 << 2 << u"cd"_s;
        QTest::newRow("huge count does not overflow") << u"abc"_s << 1 << 2147483647 << u"abc"_s;
    }

    void copy()
    {
        QFETCH(QString, s);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(Copy(s, index, count), expected);
    }

    // Trimming drops control characters such as U+0001 as well as blanks, tabs and breaks, but
    // keeps the no-break space U+00A0.
    void trim_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks, tabs and breaks only") << u" \t\r\n \x01"_s << QString();
        QTest::newRow("inner characters stay") << u"  a b\t"_s << u"a b"_s;
        QTest::newRow("no-break space is not trimmed") << u"\u00a0a\u00a0"_s << u"\u00a0a\u00a0"_s;
    }

    void trim()
    {
        QFETCH(QString, s);
        QFETCH(QString, expected);
        QCOMPARE(Trim(s), expected);
        QCOMPARE(TrimmedView(s), QStringView(expected)); // the same part, without the copy
    }

    // Upper case never changes the length. So "ß", whose full upper form is the two letters "SS",
    // stays as it is, and a surrogate pair passes unchanged.
    void upperCase_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Danish letters") << u"øst æble å"_s << u"ØST ÆBLE Å"_s;
        QTest::newRow("sharp s keeps its length") << u"ß"_s << u"ß"_s;
        QTest::newRow("suit signs and digits stay") << u"♠ e62"_s << u"♠ E62"_s;
        QTest::newRow("surrogate pair passes") << u"a\U0001F0A1b"_s << u"A\U0001F0A1B"_s;
    }

    void upperCase()
    {
        QFETCH(QString, s);
        QFETCH(QString, expected);
        const QString upper = AnsiUpperCase(s);
        QCOMPARE(upper, expected);
        QCOMPARE(upper.size(), s.size());
    }

    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in int.
    void intToStr()
    {
        QCOMPARE(IntToStr(0), u"0"_s);
        QCOMPARE(IntToStr(-2147483647 - 1), u"-2147483648"_s);
        QCOMPARE(IntToStr(42), u"42"_s);
    }

    // Leading blanks are allowed, but tabs and trailing blanks are not. Hex may start with $, x,
    // X, 0x or 0X after an optional sign. Hex reads as a 32-bit pattern, so $FFFFFFFF gives -1,
    // while leading zeros do not count toward the 32 bits and -$10 gives -16. Decimal must stay
    // within int, and a hex digit after decimal digits fails.
    void strToInt_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << u"12"_s << true << 12;
        QTest::newRow("leading blanks") << u"  12"_s << true << 12;
        QTest::newRow("trailing blank fails") << u"12 "_s << false << 0;
        QTest::newRow("leading tab fails") << u"\t12"_s << false << 0;
        QTest::newRow("empty fails") << QString() << false << 0;
        QTest::newRow("blanks only fail") << u"   "_s << false << 0;
        QTest::newRow("sign alone fails") << u"-"_s << false << 0;
        QTest::newRow("minus zero") << u"-0"_s << true << 0;
        QTest::newRow("plus sign") << u"+7"_s << true << 7;
        QTest::newRow("leading zeros") << u"007"_s << true << 7;
        QTest::newRow("largest") << u"2147483647"_s << true << 2147483647;
        QTest::newRow("one past the largest fails") << u"2147483648"_s << false << 0;
        QTest::newRow("smallest") << u"-2147483648"_s << true << (-2147483647 - 1);
        QTest::newRow("one below the smallest fails") << u"-2147483649"_s << false << 0;
        QTest::newRow("many digits fail") << u"99999999999999999999999"_s << false << 0;
        QTest::newRow("dollar hex") << u"$10"_s << true << 16;
        QTest::newRow("x hex") << u"x1f"_s << true << 31;
        QTest::newRow("X hex") << u"XFF"_s << true << 255;
        QTest::newRow("0x hex") << u"0x10"_s << true << 16;
        QTest::newRow("0X hex") << u"0XaB"_s << true << 171;
        QTest::newRow("hex pattern is 32 bits") << u"$FFFFFFFF"_s << true << -1;
        QTest::newRow("hex leading zeros do not count") << u"$000000000010"_s << true << 16;
        QTest::newRow("hex past 32 bits fails") << u"$100000000"_s << false << 0;
        QTest::newRow("negative hex") << u"-$10"_s << true << -16;
        QTest::newRow("prefix alone fails") << u"$"_s << false << 0;
        QTest::newRow("0x alone fails") << u"0x"_s << false << 0;
        QTest::newRow("hex digit after decimal fails") << u"1A"_s << false << 0;
        QTest::newRow("prefix after a zero fails") << u"00x1"_s << false << 0;
        QTest::newRow("full-width digit fails") << u"\uff11"_s << false << 0;
        QTest::newRow("word before number fails") << u"SPIL 14"_s << false << 0;
    }

    // TryStrToInt and StrToInt must agree on every row. StrToInt throws a Failure that quotes the
    // whole input text.
    void strToInt()
    {
        QFETCH(QString, s);
        QFETCH(bool, valid);
        QFETCH(int, expected);
        QCOMPARE(TryStrToInt(s).has_value(), valid);
        try {
            const int value = StrToInt(s);
            QVERIFY(valid);
            QCOMPARE(value, expected);
        } catch (const Failure &failure) {
            QVERIFY(!valid);
            // the whole text, leading blanks included
            QCOMPARE(failure.message(), u"'"_s + s + u"' is not a valid integer value"_s);
        }
    }
};

QTEST_APPLESS_MAIN(TestStrings)
#include "tst_strings.moc"
