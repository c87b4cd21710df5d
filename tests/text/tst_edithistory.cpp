// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/edithistory.h"

#include <QTest>

#include <random>

using namespace vedholt::text;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<vedholt::text::TextEdit>)

namespace {

// Lines "Linje 0" to "Linje n-1", each ending in the editor's paragraph break.
QString numberedLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"Linje "_s + QString::number(i) + QChar::ParagraphSeparator;
    return text;
}

TextEdit typed(qsizetype position, const QString &inserted)
{
    return { position, {}, inserted };
}

TextEdit deleted(qsizetype position, const QString &removed)
{
    return { position, removed, {} };
}

} // namespace

class TestEditHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void difference_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("count");
        // the changes themselves where the place of each is not the comparison's own choice
        QTest::addColumn<QList<TextEdit>>("edits");
        const QString lines = numberedLines(400);
        QTest::newRow("the same text") << lines << lines << 0 << QList<TextEdit> {};
        QTest::newRow("everything from an empty text")
            << QString() << u"ny"_s << 1 << QList<TextEdit> { typed(0, u"ny"_s) };
        const QString block = u"<pre>\u2029x\u2029</pre>\u2029"_s;
        QTest::newRow("a block appended")
            << lines << lines + block << 1 << QList<TextEdit> { typed(lines.size(), block) };
        // a command that rewrites lines in place: only the letters it changed are kept
        QString symbols = lines;
        symbols.replace(u"Linje 17\u2029"_s, u"Linje ♥7\u2029"_s).replace(u"Linje 390"_s, u"Linje ♦90"_s);
        QTest::newRow("two letters in lines far apart")
            << lines << symbols << 2
            << QList<TextEdit> { { lines.indexOf(u"Linje 17\u2029"_s) + 6, u"1"_s, u"♥"_s },
                   { lines.indexOf(u"Linje 390"_s) + 6, u"3"_s, u"♦"_s } };
        // the whole text in a block, the marker line that was in it dropped: a marker line in front,
        // one taken out in the middle, one put in at the end
        const QString marked
            = numberedLines(200) + u"<pre>\u2029"_s + numberedLines(400).sliced(numberedLines(200).size());
        QTest::newRow("wrapped whole, an old marker line dropped")
            << marked << u"<pre>\u2029"_s + lines + u"</pre>\u2029"_s << 3 << QList<TextEdit> {};
        QTest::newRow("nothing in common")
            << lines << numberedLines(300).replace(u"Linje"_s, u"Line"_s) << 1 << QList<TextEdit> {};
    }

    void difference()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, count);
        QFETCH(QList<TextEdit>, edits);
        const QList<TextEdit> found = TextDifference(before, after);
        QCOMPARE(ApplyEdits(before, found), after);
        QCOMPARE(RevertEdits(after, found), before);
        QCOMPARE(found.size(), count);
        if (!edits.isEmpty())
            QCOMPARE(found, edits);
    }

    void differenceOfRandomChanges()
    {
        // Lines taken out, put in, changed and moved at random: whatever the comparison finds must
        // give the one text from the other, and a change of a few lines must stay a few small changes.
        std::mt19937 random(2026);
        const QStringList words { u"Syd"_s, u"spillede"_s, u"4H"_s, u"<pre>"_s, u"♠ KD5"_s, QString() };
        for (int round = 0; round < 300; ++round) {
            QStringList lines;
            const int count = int(random() % 60);
            for (int i = 0; i < count; ++i)
                lines << words[random() % words.size()] + QString::number(random() % 4);
            QStringList changed = lines;
            const int changes = int(random() % 6);
            for (int c = 0; c < changes; ++c) {
                const int at = changed.isEmpty() ? 0 : int(random() % changed.size());
                switch (random() % 3) {
                case 0:
                    changed.insert(at, words[random() % words.size()]);
                    break;
                case 1:
                    if (!changed.isEmpty())
                        changed.removeAt(at);
                    break;
                default:
                    if (!changed.isEmpty())
                        changed[at] += u'x';
                }
            }
            const QString before = lines.join(QChar::ParagraphSeparator);
            const QString after = changed.join(QChar::ParagraphSeparator);
            const QList<TextEdit> edits = TextDifference(before, after);
            QCOMPARE(ApplyEdits(before, edits), after);
            QCOMPARE(RevertEdits(after, edits), before);
            QVERIFY(edits.size() <= changes);
            for (qsizetype i = 1; i < edits.size(); ++i)
                QVERIFY(edits[i].position > edits[i - 1].position + edits[i - 1].removed.size());
        }
    }

    void typingMakesSteps_data()
    {
        QTest::addColumn<QList<TextEdit>>("typing");
        QTest::addColumn<QList<TextEdit>>("steps"); // each step's one change, the newest last
        QTest::newRow("typing on is one step")
            << QList<TextEdit> { typed(0, u"a"_s), typed(1, u"b"_s), typed(2, u" "_s), typed(3, u"c"_s) }
            << QList<TextEdit> { typed(0, u"ab c"_s) };
        QTest::newRow("typing somewhere else starts a step") << QList<TextEdit> { typed(0, u"ab"_s),
            typed(0, u"x"_s) } << QList<TextEdit> { typed(0, u"ab"_s), typed(0, u"x"_s) };
        QTest::newRow("backspaces are one step") << QList<TextEdit> { deleted(5, u"f"_s), deleted(4, u"e"_s),
            deleted(3, u"d"_s) } << QList<TextEdit> { deleted(3, u"def"_s) };
        QTest::newRow("deleting forwards and then back is one step") << QList<TextEdit> { deleted(1, u"b"_s),
            deleted(1, u"c"_s), deleted(0, u"a"_s) } << QList<TextEdit> { deleted(0, u"abc"_s) };
        QTest::newRow("typing after deleting starts a step") << QList<TextEdit> { deleted(5, u"f"_s),
            typed(5, u"g"_s) } << QList<TextEdit> { deleted(5, u"f"_s), typed(5, u"g"_s) };
        QTest::newRow("typing over a selection goes on in its step")
            << QList<TextEdit> { { 2, u"llo"_s, u"X"_s }, typed(3, u"Y"_s) }
            << QList<TextEdit> { { 2, u"llo"_s, u"XY"_s } };
        QTest::newRow("a line break is a step of its own, typing after it too")
            << QList<TextEdit> { typed(0, u"ab"_s), typed(2, u"\u2029"_s), typed(3, u"cd"_s) }
            << QList<TextEdit> { typed(0, u"ab"_s), typed(2, u"\u2029"_s), typed(3, u"cd"_s) };
    }

    void typingMakesSteps()
    {
        QFETCH(QList<TextEdit>, typing);
        QFETCH(QList<TextEdit>, steps);
        EditHistory history;
        for (const TextEdit &edit : typing)
            history.addTyped(edit);
        QCOMPARE(history.count(), steps.size());
        for (qsizetype i = steps.size() - 1; i >= 0; --i)
            QCOMPARE(history.undo().edits, QList<TextEdit> { steps[i] });
        QVERIFY(!history.canUndo());
    }

    void typingAfterSavingStartsAStep()
    {
        // so that taking the typing back returns to the saved text
        EditHistory history;
        history.addTyped(typed(0, u"ab"_s));
        history.markClean();
        history.addTyped(typed(2, u"c"_s));
        QVERIFY(!history.clean());
        QCOMPARE(history.count(), 2);
        history.undo();
        QVERIFY(history.clean());
    }

    void aNewStepDropsTheStepsTakenBack()
    {
        EditHistory history;
        history.add({ { typed(0, u"a"_s) }, {}, {}, false });
        history.add({ { typed(1, u"b"_s) }, {}, {}, false });
        history.markClean();
        history.undo();
        history.add({ { typed(1, u"c"_s) }, {}, {}, false });
        QVERIFY(!history.canRedo());
        QCOMPARE(history.count(), 2);
        // the saved state was among the steps dropped: no state of the history is it now
        history.undo();
        QVERIFY(!history.clean());
        history.redo();
        QVERIFY(!history.clean());
    }

    void memoryStaysWithinTheLimit()
    {
        constexpr qsizetype limit = 4 * 1024 * 1024;
        EditHistory history(limit);
        const QString large(512 * 1024, u'x'); // a megabyte a change
        for (int i = 0; i < 20; ++i) {
            history.add({ { typed(0, large + QString::number(i)) }, {}, {}, false });
            QVERIFY2(history.memory() <= limit, qPrintable(QString::number(history.memory())));
        }
        // the newest steps are the ones kept
        QCOMPARE(history.count(), 3);
        QCOMPARE(history.undo().edits.front().inserted, large + u"19"_s);
        QCOMPARE(history.undo().edits.front().inserted, large + u"18"_s);
        QCOMPARE(history.undo().edits.front().inserted, large + u"17"_s);
        QVERIFY(!history.canUndo());
        // a state whose steps are gone is no longer the saved one
        QVERIFY(!history.clean());
    }

    void theNewestStepIsKeptWhateverItsSize()
    {
        EditHistory history(1024);
        history.add({ { typed(0, u"a"_s) }, {}, {}, false });
        history.add({ { typed(1, QString(4096, u'x')) }, {}, {}, false });
        QCOMPARE(history.count(), 1);
        QVERIFY(history.canUndo());
        QCOMPARE(history.undo().edits.front().inserted.size(), 4096);
    }

    void whatIsTiedCountsAgainstTheLimit()
    {
        EditHistory history(64 * 1024);
        QStringList calls;
        for (int i = 0; i < 10; ++i) {
            history.add({ { typed(i, u"x"_s) }, {}, {}, false });
            // what a step keeps besides its text (an article's blocks) weighs 20 KB here
            history.attachToNewest([&calls, i] { calls << u"undo %1"_s.arg(i); },
                [&calls, i] { calls << u"redo %1"_s.arg(i); }, 20 * 1024);
            history.attachToNewest([&calls, i] { calls << u"undo %1 too"_s.arg(i); }, {});
            QVERIFY2(history.memory() <= 64 * 1024, qPrintable(QString::number(history.memory())));
        }
        QCOMPARE(history.count(), 3);
        history.undo().undo();
        history.redo().redo();
        // what was tied first is called first
        QCOMPARE(calls, (QStringList { u"undo 9"_s, u"undo 9 too"_s, u"redo 9"_s }));
        history.clear();
        QCOMPARE(history.memory(), 0);
    }

    void typingCountsAgainstTheLimit()
    {
        EditHistory history(64 * 1024);
        history.add({ { typed(0, u"first"_s) }, {}, {}, false });
        // a long run of typing on grows its one step; the older step goes once it is over the limit
        for (int i = 0; i < 40000; ++i)
            history.addTyped(typed(5 + i, u"x"_s));
        QCOMPARE(history.count(), 1);
        QVERIFY(history.memory() > 64 * 1024);
    }
};

QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
