// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The double-dummy table under the deal: calculated in a process of its own while the writer types,
// the reason instead for a deal that is not complete, and "Spil → Indsæt dobbelt dummy".

#include "app/Calculator.h"
#include "app/DoubleDummyPanel.h"
#include "app/LiveCalculation.h"
#include "app/windowtest.h"
#include "support/files.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

// Board 14, East deals, nobody vulnerable.
const std::pair<int, QString> exampleFields[] = { { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s },
    { 18, u"E843"_s }, { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"-"_s },
    { 23, u"EK53"_s }, { 24, u"D8543"_s }, { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s },
    { 28, u"E7"_s }, { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } };

const QStringList exampleBlock { u"<pre>"_s, u"    UT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
    u" S   4  4  4  6  5"_s, u" Ø   7  8  9  7  8"_s, u" V   8  8  9  7  8"_s, u" Par: 1♥+2 ØV, -140"_s,
    u"</pre>"_s };

// The table as shown, rows N, S, Ø, V, one text of five cells each.
QStringList shownRows(const app::DoubleDummyPanel &panel)
{
    QStringList rows;
    for (const deal::Seat seat : TableSeats) {
        QStringList cells;
        for (const Strain strain : TableStrains)
            cells.append(panel.cell(seat, strain));
        rows.append(cells.join(u' '));
    }
    return rows;
}

const QStringList emptyRows { u"    "_s, u"    "_s, u"    "_s, u"    "_s };

} // namespace

class TestDoubleDummyWindow : public testing::WindowTest
{
    Q_OBJECT

    app::DoubleDummyPanel *panel() const { return form->DoubleDummy1; }

    void fill()
    {
        for (const auto &[edit, text] : exampleFields)
            form->dealEdit(edit)->SetText(text);
    }

    // Waits for the table of the deal the fields hold now.
    bool waitForTable()
    {
        QSignalSpy calculated(panel(), &app::DoubleDummyPanel::calculated);
        return calculated.wait(60000) && panel()->status().isEmpty();
    }

    // The next `times` processes that the table starts by itself after a crash crash too, as soon as they
    // are asked, before they can answer: at each failure the table has asked again by then, in the same
    // signal. Counts the failures.
    QMetaObject::Connection crashWhenAskedAgain(int times, int &failures)
    {
        return connect(form->calculator, &app::Calculator::failed, this, [this, times, &failures] {
            if (++failures <= times && form->calculator->process())
                ::kill(static_cast<pid_t>(form->calculator->process()->processId()), SIGKILL);
        });
    }

private Q_SLOTS:
    void belowTheHandsWithoutFocus()
    {
        QCOMPARE(panel()->parentWidget(), form->Panel1);
        QVERIFY(panel()->geometry().top() >= 450);
        QVERIFY(panel()->geometry().bottom() <= 645);
        QVERIFY(form->Panel1->rect().contains(panel()->geometry()));
        for (QWidget *child : panel()->findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        // No calculator for the empty page at start.
        QCOMPARE(panel()->calculator(), nullptr);
        QCOMPARE(shownRows(*panel()), emptyRows);
        QCOMPARE(panel()->status(), u"Der er ingen kort i spillet"_s);
    }

    void tableOfACompleteDeal()
    {
        fill();
        QCOMPARE(panel()->status(), u"Beregner …"_s);
        QVERIFY(waitForTable());
        QCOMPARE(shownRows(*panel()),
            (QStringList { u"4 4 4 5 5"_s, u"4 4 4 6 5"_s, u"7 8 9 7 8"_s, u"8 8 9 7 8"_s }));
        QCOMPARE(panel()->parLine(), u"Par: 1♥+2 ØV, -140"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // North's and South's spades change places, typed over the fields: every step between is a deal
    // with a card twice, the last one is whole again.
    void tableChangesWithTheDeal()
    {
        fill();
        QVERIFY(waitForTable());
        form->Edit17->SetFocus();
        form->Edit17->selectAll();
        QTest::keyClicks(form->Edit17, u"E62"_s);
        QCOMPARE(panel()->status(), u"♠E står to gange"_s);
        QCOMPARE(shownRows(*panel()), emptyRows);
        form->Edit29->SetFocus();
        form->Edit29->selectAll();
        QTest::keyClicks(form->Edit29, u"KD5"_s);
        QCOMPARE(panel()->status(), u"Beregner …"_s);
        QVERIFY(waitForTable());
        QCOMPARE(shownRows(*panel()),
            (QStringList { u"4 4 4 5 5"_s, u"4 4 4 6 5"_s, u"7 8 9 7 7"_s, u"7 8 9 7 7"_s }));
        // Back to the first deal: the newest deal wins, whatever was under way.
        form->Edit29->selectAll();
        QTest::keyClicks(form->Edit29, u"E62"_s);
        form->Edit17->SetText(u"KD5"_s);
        QVERIFY(waitForTable());
        QCOMPARE(shownRows(*panel()),
            (QStringList { u"4 4 4 5 5"_s, u"4 4 4 6 5"_s, u"7 8 9 7 8"_s, u"8 8 9 7 8"_s }));
    }

    // A text pasted over several lines leaves its breaks in the field; the deal is the same.
    void fieldWithLineBreaks_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("a holding pasted from two lines") << 23 << u"EK\n\n53"_s;
        QTest::newRow("the dealer field ending in breaks") << 38 << u"Ø/Ingen\r\n\r\n"_s;
    }
    void fieldWithLineBreaks()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        fill();
        form->dealEdit(edit)->SetText(text);
        QVERIFY(waitForTable());
        QCOMPARE(shownRows(*panel()),
            (QStringList { u"4 4 4 5 5"_s, u"4 4 4 6 5"_s, u"7 8 9 7 8"_s, u"8 8 9 7 8"_s }));
        // the next deal gets its own table, not what is left of an earlier answer
        form->Edit17->SetText(u"E62"_s);
        form->Edit29->SetText(u"KD5"_s);
        QVERIFY(waitForTable());
        QCOMPARE(shownRows(*panel()),
            (QStringList { u"4 4 4 5 5"_s, u"4 4 4 6 5"_s, u"7 8 9 7 7"_s, u"7 8 9 7 7"_s }));
    }

    void reasonForAnIncompleteDeal_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a hand of 12") << 32 << u"BT"_s << u"Syd har 12 kort"_s;
        QTest::newRow("a card twice") << 20 << u"K97"_s << u"♣7 står to gange"_s;
        QTest::newRow("an unknown card") << 32 << u"BTX"_s << u"Ukendt kort 'X' hos Syd"_s;
    }
    void reasonForAnIncompleteDeal()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        fill();
        QVERIFY(waitForTable());
        const QString original = form->dealEdit(edit)->Text();
        form->dealEdit(edit)->SetText(text);
        QCOMPARE(panel()->status(), reason);
        QCOMPARE(shownRows(*panel()), emptyRows);
        QCOMPARE(panel()->parLine(), QString());
        QVERIFY(!panel()->calculating());
        QVERIFY(boxes->boxes.isEmpty());

        // Mended, the deal shows its table again at once: nothing to calculate.
        form->dealEdit(edit)->SetText(original);
        QVERIFY(!panel()->calculating());
        QCOMPARE(panel()->status(), QString());
        QCOMPARE(panel()->parLine(), u"Par: 1♥+2 ØV, -140"_s);
        form->dealEdit(edit)->SetText(text);

        // The menu item says the same in a box and appends nothing.
        const QString article = form->Memo2->Text();
        form->Indstdobbeltdummy1->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().text, reason);
        QCOMPARE(form->Memo2->Text(), article);
        boxes->boxes.clear();
    }

    // "Indsæt dobbelt dummy" never waits for the solver: the block comes when the table is there, as
    // one step of the article's undo, for the deal the fields hold then, where the caret stood when it
    // was asked for, while the writer types on elsewhere.
    void insertTheBlock_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QString>("reason");
        QTest::newRow("table ready: inserted at once") << u"ready"_s << exampleBlock << QString();
        QTest::newRow("calculation running: inserted when done where it was asked for, typing kept")
            << u"running"_s << exampleBlock << QString();
        QStringList swapped = exampleBlock;
        swapped[4] = u" Ø   7  8  9  7  7"_s;
        swapped[5] = u" V   7  8  9  7  7"_s;
        QTest::newRow("deal changed before the answer: the newer deal's table")
            << u"changed"_s << swapped << QString();
        QTest::newRow("after a failed calculation: calculated again, then inserted")
            << u"failed"_s << exampleBlock << QString();
        QTest::newRow("deal left incomplete before the answer: the reason")
            << u"incomplete"_s << QStringList() << u"Syd har 12 kort"_s;
    }
    void insertTheBlock()
    {
        QFETCH(QString, when);
        QFETCH(QStringList, block);
        QFETCH(QString, reason);
        // between two paragraphs, on the empty line
        form->Memo2->SetText(u"Før\r\n\r\nEfter"_s);
        form->Memo2->SetSelection({ 5, 5 });
        fill();
        if (when == u"ready"_s)
            QVERIFY(waitForTable());
        if (when == u"failed"_s) {
            QTRY_VERIFY_WITH_TIMEOUT(panel()->calculating(), 5000);
            int failures = 0;
            const QMetaObject::Connection again = crashWhenAskedAgain(1, failures);
            QSignalSpy calculated(panel(), &app::DoubleDummyPanel::calculated);
            ::kill(static_cast<pid_t>(panel()->calculator()->processId()), SIGKILL);
            QVERIFY(calculated.wait(10000));
            disconnect(again);
            QCOMPARE(panel()->status(), u"Beregningen mislykkedes"_s);
        }
        form->Indstdobbeltdummy1->trigger();
        if (when == u"ready"_s) {
            QVERIFY(!panel()->blockRequested());
            const QString inserted = u"Før\r\n"_s + block.join(u"\r\n"_s) + u"\r\n"_s;
            QCOMPARE(form->Memo2->Text(), inserted + u"\r\nEfter"_s);
            QCOMPARE(form->Memo2->SelStart(), inserted.size()); // after the block
        } else {
            // Nothing yet, and the window goes on.
            QVERIFY(panel()->blockRequested());
            QCOMPARE(form->Memo2->Text(), u"Før\r\n\r\nEfter"_s);
            QVERIFY(panel()->status().startsWith(u"Beregner …"_s));
            form->Memo2->setFocus();
            form->Memo2->SetSelection({ 12, 12 }); // the end of "Efter"
            QTest::keyClicks(form->Memo2, u" og imens"_s);
            if (when == u"changed"_s) {
                // North's and South's spades change places, as one paste does it.
                form->Edit17->SetText(u"E62"_s);
                form->Edit29->SetText(u"KD5"_s);
            } else if (when == u"incomplete"_s) {
                form->Edit32->SetText(u"BT"_s);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!panel()->blockRequested(), 60000);
            const QString typed = u"Før\r\n\r\nEfter og imens"_s;
            if (block.isEmpty()) {
                QCOMPARE(form->Memo2->Text(), typed);
            } else {
                // On the empty line where it was asked for, on lines of its own; the writer's caret
                // stays after what was typed.
                const QString text = u"Før\r\n"_s + block.join(u"\r\n"_s) + u"\r\n\r\nEfter og imens"_s;
                QCOMPARE(form->Memo2->Text(), text);
                QCOMPARE(form->Memo2->SelStart(), text.size());
                QCOMPARE(form->Memo2->SelLength(), 0);
                QCOMPARE(block.at(6), u' ' + panel()->parLine()); // the block's lines are indented
            }
            QVERIFY(!panel()->status().contains(u"artiklen"_s));
        }
        if (block.isEmpty()) {
            QCOMPARE(boxes->boxes.size(), 1);
            QCOMPARE(boxes->boxes.front().text, reason);
            boxes->boxes.clear();
            return;
        }
        QVERIFY(boxes->boxes.isEmpty());
        // One step of the article's undo.
        form->Memo2->undo();
        QCOMPARE(
            form->Memo2->Text(), when == u"ready"_s ? u"Før\r\n\r\nEfter"_s : u"Før\r\n\r\nEfter og imens"_s);
    }

    // A table still to come was asked for by the article that "Åbn" replaces: it never lands in the new one.
    void aWaitingBlockGoesWithItsArticle()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"ny.txt"_s);
        QVERIFY(testing::writeBytes(path, "Ny artikel"));
        form->Memo2->SetText(u"Før"_s);
        fill();
        QTRY_VERIFY_WITH_TIMEOUT(panel()->calculating(), 5000);
        form->Indstdobbeltdummy1->trigger();
        QVERIFY(panel()->blockRequested());
        const auto previous = ui::setFileDialogPresenter([&](const ui::FileDialogRequest &) { return path; });
        boxes->answer = u"Gem ikke"_s;
        form->bn1->trigger();
        ui::setFileDialogPresenter(previous);
        QCOMPARE(form->Memo2->Text(), u"Ny artikel"_s);
        QVERIFY(!panel()->blockRequested());
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->calculating(), 60000);
        QTRY_COMPARE(panel()->status(), QString());
        QCOMPARE(form->Memo2->Text(), u"Ny artikel"_s);
        boxes->boxes.clear();
    }

    // A crash of the solver, and of the calculation asked again, leaves the editor as it was and says so
    // in the table.
    void killedCalculation()
    {
        fill();
        QTRY_VERIFY_WITH_TIMEOUT(panel()->calculating(), 5000);
        QVERIFY(panel()->calculator()->processId() > 0);
        int failures = 0;
        const QMetaObject::Connection again = crashWhenAskedAgain(1, failures);
        ::kill(static_cast<pid_t>(panel()->calculator()->processId()), SIGKILL);
        QSignalSpy calculated(panel(), &app::DoubleDummyPanel::calculated);
        QVERIFY(calculated.wait(10000));
        disconnect(again);
        QCOMPARE(failures, 2);
        QCOMPARE(panel()->status(), u"Beregningen mislykkedes"_s);
        QCOMPARE(shownRows(*panel()), emptyRows);
        QVERIFY(boxes->boxes.isEmpty());

        // The editor goes on: the fields kept their texts, typing works, the next deal is calculated.
        QCOMPARE(form->Edit17->Text(), u"KD5"_s);
        form->Edit34->SetFocus();
        QTest::keyClicks(form->Edit34, u"Klubaften"_s);
        QCOMPARE(form->Edit34->Text(), u"Klubaften"_s);
        form->Edit38->SetText(u"Ø/NS"_s);
        QVERIFY(waitForTable());
        QCOMPARE(panel()->parLine(), u"Par: 1♥+2 ØV, -140"_s);
    }

    // After a crash the table asks again once by itself, for the same deal, rather than waiting for the
    // next change of the fields; a second crash in a row shows the failure.
    void crashedCalculationAskedAgainOnce_data()
    {
        QTest::addColumn<int>("crashes");
        QTest::addColumn<QString>("status");
        QTest::newRow("one crash: asked again, the table comes") << 1 << QString();
        QTest::newRow("the calculation asked again crashes too: the failure")
            << 2 << u"Beregningen mislykkedes"_s;
    }
    void crashedCalculationAskedAgainOnce()
    {
        QFETCH(int, crashes);
        QFETCH(QString, status);
        fill();
        QTRY_VERIFY_WITH_TIMEOUT(panel()->calculating(), 5000);
        int failures = 0;
        const QMetaObject::Connection again = crashWhenAskedAgain(crashes - 1, failures);
        QSignalSpy calculated(panel(), &app::DoubleDummyPanel::calculated);
        ::kill(static_cast<pid_t>(panel()->calculator()->processId()), SIGKILL);
        QVERIFY(calculated.wait(60000));
        disconnect(again);
        QCOMPARE(failures, crashes);
        QCOMPARE(panel()->status(), status);
        QCOMPARE(shownRows(*panel()),
            status.isEmpty()
                ? (QStringList { u"4 4 4 5 5"_s, u"4 4 4 6 5"_s, u"7 8 9 7 8"_s, u"8 8 9 7 8"_s })
                : emptyRows);
        QVERIFY(!panel()->calculating());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A calculation given up as too long is not asked again: it would take as long again; nor is one
    // whose answer did not read.
    void failureThatWouldRecurIsNotAskedAgain_data()
    {
        QTest::addColumn<app::Calculator::Failure>("failure");
        QTest::addColumn<QString>("status");
        QTest::newRow("too long") << app::Calculator::Failure::TooLong << u"Beregningen tog for lang tid"_s;
        QTest::newRow("unreadable answer")
            << app::Calculator::Failure::Unreadable << u"Beregningen mislykkedes"_s;
    }
    void failureThatWouldRecurIsNotAskedAgain()
    {
        QFETCH(app::Calculator::Failure, failure);
        QFETCH(QString, status);
        auto *live = panel()->findChild<app::LiveCalculation *>();
        QVERIFY(live);
        std::optional<analysis::Request> wanted;
        connect(form->calculator, &app::Calculator::answered, this,
            [&](const QObject *asker, const analysis::Request &request) {
                if (asker == live)
                    wanted = request;
            });
        fill();
        QVERIFY(waitForTable());
        QVERIFY(wanted);
        // as the calculator reports it
        Q_EMIT form->calculator->failed(live, *wanted, failure);
        QCOMPARE(panel()->status(), status);
        QCOMPARE(shownRows(*panel()), emptyRows);
        QVERIFY(!panel()->calculating());
    }

    // An answer that comes back for a deal no longer wanted is never shown: one under way that the
    // calculator could not end in time, from a deal changed since or left incomplete.
    void outdatedAnswerIsNeverShown_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        // North's and South's spades change places: another deal, calculated after
        QTest::newRow("a newer deal calculated") << 17 << u"E62"_s << u"Beregner …"_s;
        QTest::newRow("the deal left incomplete") << 32 << u"BT"_s << u"Syd har 12 kort"_s;
    }
    void outdatedAnswerIsNeverShown()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(QString, status);
        auto *live = panel()->findChild<app::LiveCalculation *>();
        QVERIFY(live);
        std::optional<analysis::Request> request;
        std::optional<analysis::Answer> answer;
        connect(form->calculator, &app::Calculator::answered, this,
            [&](const QObject *asker, const analysis::Request &asked, const analysis::Answer &answered) {
                if (asker == live && !request) {
                    request = asked;
                    answer = answered;
                }
            });
        fill();
        QVERIFY(waitForTable());
        QVERIFY(request && answer);
        form->dealEdit(edit)->SetText(text);
        if (edit == 17)
            form->Edit29->SetText(u"KD5"_s);
        QCOMPARE(panel()->status(), status);
        // the example deal's answer, once more, as one that comes back late
        Q_EMIT form->calculator->answered(live, *request, *answer);
        QCOMPARE(panel()->status(), status);
        QCOMPARE(shownRows(*panel()), emptyRows);
        QCOMPARE(panel()->parLine(), QString());
        if (edit == 17) {
            QVERIFY(waitForTable());
            QCOMPARE(shownRows(*panel()),
                (QStringList { u"4 4 4 5 5"_s, u"4 4 4 6 5"_s, u"7 8 9 7 7"_s, u"7 8 9 7 7"_s }));
        }
    }

    // One calculator serves deal after deal; a newer deal ends the calculation it outdates.
    void oneCalculatorForDealAfterDeal()
    {
        fill();
        QVERIFY(waitForTable());
        QProcess *calculator = panel()->calculator();
        form->Edit38->SetText(u"Ø/NS"_s);
        QVERIFY(waitForTable());
        QCOMPARE(panel()->calculator(), calculator);
        form->Edit38->SetText(u"Ø/ØV"_s);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->calculating(), 5000);
        const auto pid = static_cast<pid_t>(calculator->processId());
        form->Edit38->SetText(u"Ø/Alle"_s);
        QVERIFY(waitForTable());
        // killed, not waited for: reaped once its end is seen
        QTRY_COMPARE(::kill(pid, 0), -1);
        QCOMPARE(panel()->parLine(), u"Par: 1♥+2 ØV, -140"_s);
    }

    // Closing ends the calculation under way without waiting for it: the process ends and is reaped soon
    // after, and its folder goes with the window.
    void closingEndsTheCalculation_data()
    {
        QTest::addColumn<bool>("ctrlQ");
        QTest::newRow("Ctrl+Q, then the window destroyed") << true;
        QTest::newRow("the window destroyed") << false;
    }
    void closingEndsTheCalculation()
    {
        QFETCH(bool, ctrlQ);
        fill();
        QTRY_VERIFY_WITH_TIMEOUT(panel()->calculating(), 5000);
        const auto pid = static_cast<pid_t>(panel()->calculator()->processId());
        const QString folder = QFileInfo(u"/proc/%1/cwd"_s.arg(pid)).symLinkTarget();
        QVERIFY(QFileInfo(folder).isDir());
        if (ctrlQ) {
            QTest::keyClick(form, Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(!form->isVisible());
            QTRY_COMPARE(::kill(pid, 0), -1); // gone, and reaped
            QVERIFY(QFileInfo(folder).isDir());
        }
        closeWindow();
        QTRY_COMPARE(::kill(pid, 0), -1);
        QVERIFY(!QFileInfo::exists(folder));
        openWindow();
    }
};

VEDHOLT_GUI_TEST_MAIN(TestDoubleDummyWindow)
#include "tst_doubledummy.moc"
