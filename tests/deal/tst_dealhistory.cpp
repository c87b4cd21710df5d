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
DealState deal(const QString &board)
{
    DealState state;
    state.fields[17] = u"EKD"_s;
    state.fields[37] = board;
    return state;
}

// "board" or "board/event" for the fields, so that typing into the event field shows, and "-V" when
// West's hand is left out of the diagram.
QString named(const DealState &state)
{
    const DealFields &fields = state.fields;
    return (fields[34].isEmpty() ? fields[37] : fields[37] + u'/' + fields[34])
        + (state.shown.shows(Seat::West) ? QString() : u"-V"_s);
}

} // namespace

class TestDealHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data()
    {
        // Each step: "new B" replaces the deal by board B's, "type E" types E into the event field,
        // "hide" leaves West's hand out, "back" and "redo" are the two commands. The deal at start is
        // board 1.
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
        QTest::newRow("a hand left out comes back with its deal")
            << QStringList { u"hide"_s, u"new 2"_s, u"back"_s } << u"1-V"_s << false << true;
        QTest::newRow("a change that only shows every hand again is a step")
            << QStringList { u"hide"_s, u"new 1"_s, u"back"_s } << u"1-V"_s << false << true;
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
        DealState current = deal(u"1"_s);
        for (const QString &step : std::as_const(steps)) {
            const QString argument = step.section(u' ', 1);
            if (step.startsWith(u"new ")) {
                const DealState before = current;
                current = deal(argument);
                history.record(before, current);
            } else if (step.startsWith(u"type ")) {
                current.fields[34] += argument;
            } else if (step == u"hide") {
                current.shown.setShown(Seat::West, false);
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
        DealState current = deal(u"0"_s);
        for (int board = 1; board <= DealHistory::Limit + 5; ++board) {
            const DealState before = current;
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
