// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking back and doing again the changes that replace the deal at once, with the writer's typing in
// between kept.

#include "deal/dealhistory.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

// A deal known by its board number.
DealFields deal(const QString &board)
{
    DealFields fields;
    fields[17] = u"EKD"_s;
    fields[37] = board;
    return fields;
}

// "board" or "board/event" for the fields, so that typing into the event field shows.
QString named(const DealFields &fields)
{
    return fields[34].isEmpty() ? fields[37] : fields[37] + u'/' + fields[34];
}

} // namespace

class TestDealHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data()
    {
        // Each step: "new B" replaces the deal by board B's, "type E" types E into the event field,
        // "back" and "redo" are the two commands. The deal at start is board 1.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("fields"); // what the fields hold afterwards
        QTest::addColumn<bool>("canTakeBack");
        QTest::addColumn<bool>("canRedo");
        QTest::newRow("a change taken back")
            << QStringList { u"new 2"_s, u"back"_s } << u"1"_s << false << true;
        QTest::newRow("taken back and done again")
            << QStringList { u"new 2"_s, u"back"_s, u"redo"_s } << u"2"_s << true << false;
        QTest::newRow("two changes taken back in turn")
            << QStringList { u"new 2"_s, u"new 3"_s, u"back"_s, u"back"_s } << u"1"_s << false << true;
        QTest::newRow("typing after a change comes back with the change") << QStringList { u"new 2"_s,
            u"type Klub"_s, u"back"_s, u"redo"_s } << u"2/Klub"_s << true << false;
        QTest::newRow("typing after taking back comes back when taken back again")
            << QStringList { u"new 2"_s, u"back"_s, u"type Hold"_s, u"redo"_s, u"back"_s } << u"1/Hold"_s
            << false << true;
        QTest::newRow("a new change forgets what was taken back")
            << QStringList { u"new 2"_s, u"back"_s, u"new 3"_s, u"redo"_s } << u"3"_s << true << false;
        QTest::newRow("a change to the same deal is no step")
            << QStringList { u"new 1"_s } << u"1"_s << false << false;
        QTest::newRow("nothing to take back or redo: the fields stay")
            << QStringList { u"type Klub"_s, u"back"_s, u"redo"_s } << u"1/Klub"_s << false << false;
    }

    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, fields);
        QFETCH(bool, canTakeBack);
        QFETCH(bool, canRedo);
        DealHistory history;
        DealFields current = deal(u"1"_s);
        for (const QString &step : std::as_const(steps)) {
            const QString argument = step.section(u' ', 1);
            if (step.startsWith(u"new ")) {
                const DealFields before = current;
                current = deal(argument);
                history.record(before, current);
            } else if (step.startsWith(u"type ")) {
                current[34] += argument;
            } else if (const auto other
                = step == u"back" ? history.takeBack(current) : history.redo(current)) {
                current = *other;
            }
        }
        QCOMPARE(named(current), fields);
        QCOMPARE(history.canTakeBack(), canTakeBack);
        QCOMPARE(history.canRedo(), canRedo);
    }

    // The oldest steps are forgotten once there are more than the limit.
    void boundedHistory()
    {
        QCOMPARE(DealHistory::Limit, 100);
        DealHistory history;
        DealFields current = deal(u"0"_s);
        for (int board = 1; board <= DealHistory::Limit + 5; ++board) {
            const DealFields before = current;
            current = deal(QString::number(board));
            history.record(before, current);
        }
        int steps = 0;
        while (const auto earlier = history.takeBack(current)) {
            current = *earlier;
            ++steps;
        }
        QCOMPARE(steps, DealHistory::Limit);
        QCOMPARE(named(current), u"5"_s); // boards 0 to 4 are forgotten
        while (const auto later = history.redo(current))
            current = *later;
        QCOMPARE(named(current), u"105"_s);
    }
};

QTEST_APPLESS_MAIN(TestDealHistory)
#include "tst_dealhistory.moc"
