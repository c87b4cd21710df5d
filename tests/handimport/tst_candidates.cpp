// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handimport/candidates.h"

#include <QTest>

using namespace vedholt::handimport;
using namespace Qt::StringLiterals;

class TestCandidates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findCandidateLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("expected");

        QTest::newRow("suit symbol: compact text, untranslated")
            << u"♠ A K 10 5"_s << true << u"<test>♠AK105"_s;
        QTest::newRow("13, 12, 9 fall") << u"KD9"_s << true << u"<test>KD9"_s;
        QTest::newRow("14, 13, 12 fall") << u"EKD"_s << true << u"<test>EKD"_s;
        QTest::newRow("two falling cards and a colon") << u"K95:"_s << true << u"<test>K95:"_s;
        QTest::newRow("blanks as read break the fall") << u"K D 9"_s << true << u"K\\D\\9"_s;
        QTest::newRow("English letters are no cards as read") << u"AKQ"_s << true << QString();
        QTest::newRow("the line as read is not upper-cased") << u"ekd"_s << true << QString();
        QTest::newRow("fewer than three characters") << u"EK"_s << true << u"EK"_s;
        QTest::newRow("a tab is a separator") << u"EK\t5"_s << true << u"EK\\5"_s;
        QTest::newRow("separator's value 1 between cards") << u"K\\5"_s << true << u"K\\5"_s;
        QTest::newRow("equal values do not fall") << u"KK5"_s << true << u"KK5"_s;
        QTest::newRow("falling line keeps its own text")
            << u"  Nord: KD9"_s << true << u"<test>  Nord: KD9"_s;
        QTest::newRow("empty line gives an empty line") << QString() << true << QString();

        // The gate measures the translated compact text: 29 kings go on, 30 are dropped silently.
        QTest::newRow("29 translated characters are examined")
            << QString(29, u'K') << true << QString(29, u'K');
        QTest::newRow("30 translated characters give no line") << QString(30, u'K') << false << QString();
        QTest::newRow("suit symbol beyond the gate gives no line")
            << (u"♠"_s + QString(29, u'K')) << false << QString();

        // Blanks, hyphens and zeros are gone before the gate, so a line passing it can be far longer
        // than 40 characters as read; its last characters are judged all the same.
        const QString padding = u"1 0 - "_s.repeated(10); // translated: ten T's
        QTest::newRow("line longer than 40 characters as read, falling end")
            << (padding + u"KD9"_s) << true << (u"<test>"_s + padding + u"KD9"_s);
        QTest::newRow("line longer than 40 characters as read, card string")
            << (padding + u"K 5"_s) << true << u"K\\5"_s;
        QTest::newRow("line longer than 40 characters as read, no card at the end")
            << (padding + u"K5:"_s.repeated(2) + u" "_s) << true << QString();
    }

    void findCandidateLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, written);
        QFETCH(QString, expected);
        const std::optional<QString> found = FindCandidateLine(line);
        QCOMPARE(found.has_value(), written);
        if (found)
            QCOMPARE(*found, expected);
    }

    void megabyteLine()
    {
        const QString line = u"- \t"_s.repeated(400000) + u"🂡KD9"_s;
        // Only the pair and "KD9" are left in the compact text, so the line passes the gate and its end
        // falls.
        QCOMPARE(FindCandidateLine(line), std::optional<QString>(u"<test>"_s + line));
    }
};

QTEST_APPLESS_MAIN(TestCandidates)
#include "tst_candidates.moc"
