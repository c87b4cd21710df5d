// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The opening lead analysed beside the double-dummy table: calculated in the calculator's process
// for the contract of "Melding" as the writer types, the reason instead when there is none, and
// "Spil → Indsæt udspilsanalyse".

#include "app/Calculator.h"
#include "app/DoubleDummyPanel.h"
#include "app/LeadPanel.h"
#include "app/windowtest.h"
#include "formats/exampledeal.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTextCursor>

#include <csignal>

using namespace vedholt;
using namespace vedholt::analysis;
using namespace Qt::StringLiterals;

namespace {

// South plays 3UT on board 14.
const QString exampleAuction = u"2♥ pas pas D pas 3UT pas pas pas"_s;

// West's leads against 3UT by South: a small diamond holds declarer to four tricks.
const QStringList exampleLines { u"♠ BT94 5 -4"_s, u"♥ -"_s, u"♦ EK 5 -4  53 4 -5"_s, u"♣ D8543 6 -3"_s };

// The same with ♦3 typed as the lead, as "Indsæt udspilsanalyse" inserts it.
const QStringList exampleBlock { u"<pre>"_s, u"Udspil mod 3UT af Syd (Vest spiller ud)"_s,
    u" ♠ BT94  5 -4*"_s, u" ♥ -"_s, u" ♦ EK    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ D8543 6 -3*"_s,
    u"* sætter kontrakten, [ ] er spillet ud"_s, u"</pre>"_s };

} // namespace

class TestLeadTable : public testing::WindowTest
{
    Q_OBJECT

    app::LeadPanel *panel() const { return form->leadTable; }

    void fill(const QString &auction = exampleAuction)
    {
        for (const deal::FieldAssignment &field : testing::exampleBoardAndHoldings())
            form->dealEdit(field.edit)->SetText(field.text);
        form->Edit39->SetText(auction);
    }

    // Waits for the lead table of the fields as they are now.
    bool waitForTable()
    {
        if (!panel()->calculating() && panel()->result())
            return true;
        QSignalSpy calculated(panel(), &app::LeadPanel::calculated);
        return calculated.wait(60000) && panel()->result().has_value();
    }

private Q_SLOTS:
    // Beside the double-dummy table, on the page, clear of the fields; it takes no focus.
    void besideTheTableWithoutFocus()
    {
        QCOMPARE(panel()->parentWidget(), form->TabSheet12);
        const QRect table = form->DoubleDummy1->geometry().translated(form->Panel1->pos());
        QCOMPARE(panel()->geometry().top(), table.top());
        QVERIFY(panel()->geometry().left() > table.left() + 190); // right of the table's five columns
        QVERIFY(form->TabSheet12->rect().contains(panel()->geometry()));
        const QRect udspil = form->Edit40->geometry().translated(form->Panel1->pos());
        QVERIFY(panel()->geometry().top() > udspil.bottom());
        QCOMPARE(panel()->focusPolicy(), Qt::NoFocus);
        for (QWidget *child : panel()->findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        QCOMPARE(panel()->status(), u"Der er ingen kort i spillet"_s);
    }

    void tableOfTheExample()
    {
        fill();
        QCOMPARE(panel()->status(), u"Beregner …"_s);
        QVERIFY(waitForTable());
        QCOMPARE(panel()->heading(), u"Udspil mod 3UT af Syd (Vest spiller ud)"_s);
        QCOMPARE(panel()->lines(), exampleLines);
        QCOMPARE(panel()->status(), QString());
        QVERIFY(boxes->boxes.isEmpty());
        // Every group beats 3UT; none is the lead yet.
        for (const LeadGroup &group : panel()->groups()) {
            QVERIFY(group.beats);
            QVERIFY(!group.led);
        }

        // The lead typed in "Udspil" is marked at once, without a calculation.
        form->Edit40->SetFocus();
        QTest::keyClicks(form->Edit40, u"r3"_s);
        QVERIFY(!panel()->calculating());
        const QList<LeadGroup> groups = panel()->groups();
        QCOMPARE(std::count_if(groups.begin(), groups.end(), [](const LeadGroup &g) { return g.led; }), 1);
        QCOMPARE(std::find_if(groups.begin(), groups.end(), [](const LeadGroup &g) { return g.led; })->ranks,
            u"53"_s);
    }

    // No table, one quiet line that says why, never a box.
    void reasonInsteadOfTable_data()
    {
        QTest::addColumn<int>("edit"); // 0 for "Melding"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        const QString none = u"Ingen kontrakt i meldingen"_s;
        QTest::newRow("no auction") << 0 << QString() << none;
        QTest::newRow("an auction not finished")
            << 0 << u"2♥ pas pas D pas 3UT"_s << u"Meldingen er ikke slut"_s;
        QTest::newRow("passed out") << 0 << u"pas pas pas pas"_s << none;
        QTest::newRow("a word that is no call")
            << 0 << u"2♥ pas pas X pas 3UT pass pass hmm"_s << u"Meldingen 'hmm' kan ikke læses"_s;
        QTest::newRow("an incomplete deal") << 32 << u"BT"_s << u"Syd har 12 kort"_s;
    }
    void reasonInsteadOfTable()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        fill();
        QVERIFY(waitForTable());
        if (edit == 0)
            form->Edit39->SetText(text);
        else
            form->dealEdit(edit)->SetText(text);
        QCOMPARE(panel()->status(), reason);
        QVERIFY(!panel()->result());
        QVERIFY(panel()->lines().isEmpty());
        QVERIFY(!panel()->calculating());
        QVERIFY(boxes->boxes.isEmpty());

        // The menu item says the same in a box and inserts nothing.
        form->Memo2->SetText(u"Før"_s);
        form->insertLeadAnalysis->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().text, reason);
        QCOMPARE(form->Memo2->Text(), u"Før"_s);
        boxes->boxes.clear();
    }

    // The newest auction wins, an answer that comes back for an older one is dropped, and an auction
    // met before shows its table at once.
    void followsTheAuction()
    {
        fill();
        QVERIFY(waitForTable());
        // West's 2♥ doubled instead: East leads against West, hearts trumps.
        form->Edit39->SetText(u"2♥ pas pas D pas pas pas"_s);
        QCOMPARE(panel()->status(), u"Beregner …"_s);
        QVERIFY(!panel()->result());
        form->Edit39->SetText(u"2♥ pas pas D pas 3UT pas pas pas"_s);
        QVERIFY(!panel()->calculating()); // the table of this auction came back before
        QCOMPARE(panel()->lines(), exampleLines);
        form->Edit39->SetText(u"2♥ pas pas D pas pas pas"_s);
        QVERIFY(waitForTable());
        QCOMPARE(panel()->heading(), u"Udspil mod 2♥ doblet af Øst (Syd spiller ud)"_s);
        QCOMPARE(panel()->result()->leads.size(), 13);
        QCOMPARE(panel()->result()->leads.front().card, (deal::Card { deal::Suit::Spades, 0 })); // South's ♠E
    }

    // "Spil → Indsæt udspilsanalyse" never waits for the solver: the block goes in at the caret when
    // the table is there, as one step of the article's undo.
    void insertTheBlock_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::newRow("table ready: inserted at once") << true;
        QTest::newRow("calculation running: inserted where it was asked, typing kept") << false;
    }
    void insertTheBlock()
    {
        QFETCH(bool, ready);
        const QString before = u"Første linie\r\nAnden linie"_s;
        form->Memo2->SetText(before);
        fill();
        form->Edit40->SetText(u"♦3"_s);
        if (ready)
            QVERIFY(waitForTable());
        // The caret after "Første".
        QTextCursor caret = form->Memo2->textCursor();
        caret.setPosition(6);
        form->Memo2->setTextCursor(caret);
        form->insertLeadAnalysis->trigger();
        QString expected = u"Første\r\n"_s + exampleBlock.join(u"\r\n"_s) + u"\r\n linie\r\nAnden linie"_s;
        if (ready) {
            QVERIFY(!panel()->blockRequested());
        } else {
            QVERIFY(panel()->blockRequested());
            QCOMPARE(form->Memo2->Text(), before);
            QVERIFY(panel()->status().startsWith(u"Beregner …"_s));
            form->Memo2->setFocus();
            form->Memo2->moveCursor(QTextCursor::End);
            QTest::keyClicks(form->Memo2, u" og imens"_s);
            QTRY_VERIFY_WITH_TIMEOUT(!panel()->blockRequested(), 60000);
            expected += u" og imens"_s;
            // The writer's caret stays at the end, where the typing was.
            QCOMPARE(form->Memo2->SelStart(), expected.size());
        }
        QCOMPARE(form->Memo2->Text(), expected);
        QVERIFY(boxes->boxes.isEmpty());
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), ready ? before : before + u" og imens"_s);
    }

    // The block is article text: "Indsæt korttegn" and "Præformattér alt" leave it as it is, and "Send
    // html-kode til clipboard" only colours its hearts and diamonds.
    void blockSurvivesTheArticleCommands()
    {
        fill();
        form->Edit40->SetText(u"♦3"_s);
        QVERIFY(waitForTable());
        form->Memo2->SetText(QString());
        form->insertLeadAnalysis->trigger();
        const QString block = exampleBlock.join(u"\r\n"_s) + u"\r\n"_s;
        QCOMPARE(form->Memo2->Text(), block);

        form->Button13->click(); // "Indsæt korttegn"
        QCOMPARE(form->Memo2->Text(), block);
        form->Button15->click(); // "Præformattér alt": the block's own marker lines give way to one pair
        QCOMPARE(form->Memo2->Text(), block);
        form->Button12->click(); // "Send html-kode til clipboard"
        QString html = block;
        for (const QString &suit : { u"♥"_s, u"♦"_s })
            html.replace(suit, u"<span style=\"color: #ff0000;\">"_s + suit + u"</span>"_s);
        QCOMPARE(form->Memo4->Text(), html);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A crash of the solver, and of the calculation the table asks again by itself, shows "Beregningen
    // mislykkedes" and leaves the editor and the double-dummy table as they were; the next auction is
    // calculated by a new process.
    void killedCalculation()
    {
        fill(QString());
        QVERIFY(QTest::qWaitFor([this] { return form->DoubleDummy1->status().isEmpty(); }, 60000));
        // Held still, so that the request is surely under way when the process dies.
        const auto pid = static_cast<pid_t>(form->calculator->process()->processId());
        ::kill(pid, SIGSTOP);
        form->Edit39->SetText(exampleAuction);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->calculating(), 5000);
        // The process that calculates it again crashes as soon as it is asked, before it can answer: the
        // table has asked again by the time the calculator tells of the first crash.
        int failures = 0;
        const QMetaObject::Connection again
            = connect(form->calculator, &app::Calculator::failed, this, [this, &failures] {
                  if (++failures == 1 && form->calculator->process())
                      ::kill(static_cast<pid_t>(form->calculator->process()->processId()), SIGKILL);
              });
        QSignalSpy calculated(panel(), &app::LeadPanel::calculated);
        ::kill(pid, SIGKILL);
        QVERIFY(calculated.wait(10000));
        disconnect(again);
        QCOMPARE(failures, 2);
        QCOMPARE(panel()->status(), u"Beregningen mislykkedes"_s);
        QVERIFY(panel()->lines().isEmpty());
        QCOMPARE(form->DoubleDummy1->parLine(), u"Par: 1♥+2 ØV, -140"_s);
        QCOMPARE(form->Edit39->Text(), exampleAuction);
        QVERIFY(boxes->boxes.isEmpty());

        form->Edit39->SetText(u"1ut pas pas pas"_s);
        QVERIFY(waitForTable());
        QCOMPARE(panel()->heading(), u"Udspil mod 1UT af Øst (Syd spiller ud)"_s);
    }

    // Both tables share one process, which calculates one thing at a time: a pasted deal with an
    // auction asks for both, and both come.
    void oneProcessForBothTables()
    {
        fill();
        QVERIFY(waitForTable());
        QVERIFY(QTest::qWaitFor([this] { return form->DoubleDummy1->status().isEmpty(); }, 60000));
        QCOMPARE(form->DoubleDummy1->calculator(), form->calculator->process());
        QProcess *process = form->calculator->process();
        // North's and South's spades change places: a new deal for both tables.
        form->Edit17->SetText(u"E62"_s);
        form->Edit29->SetText(u"KD5"_s);
        QCOMPARE(form->DoubleDummy1->status(), u"Beregner …"_s);
        QCOMPARE(panel()->status(), u"Beregner …"_s);
        QVERIFY(waitForTable());
        QVERIFY(QTest::qWaitFor([this] { return form->DoubleDummy1->status().isEmpty(); }, 60000));
        QCOMPARE(form->calculator->process(), process);
        QCOMPARE(panel()->heading(), u"Udspil mod 3UT af Syd (Vest spiller ud)"_s);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestLeadTable)
#include "tst_leadtable.moc"
