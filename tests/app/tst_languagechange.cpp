// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A language change with everything on screen that words itself: a deal pasted with its auction and
// play (so the play panel is made), the tables under the deal, the lead table and the evening's list.
// Each change sets many texts at once, and some of those take objects away while the window is still
// going through them.

#include "app/DoubleDummyPanel.h"
#include "app/LeadPanel.h"
#include "app/PlayPanel.h"
#include "app/SessionWindow.h"
#include "app/windowtest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTableWidget>

#include <vector>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Board 14 as a LIN record: South plays 3UT, West leads the ♦3, two tricks played.
const QString linWithPlay = u"pn|Sofie,Vera,Niels,Ole|md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,"
                            "SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|sv|o|ah|Board 14|mb|2H|mb|p|mb|p|mb|d|mb|p|"
                            "mb|3N|mb|p|mb|p|mb|p|pc|D3|pc|D2|pc|DQ|pc|D4|pc|D9|pc|D6|pc|DK|pc|D7|"_s;

// A walk through the n languages that goes every ordered pair exactly once: an Euler circuit of the
// complete directed graph, from the first language back to it.
QList<int> everyPair(int n)
{
    std::vector<std::vector<int>> left(n);
    for (int from = 0; from < n; ++from) {
        for (int to = 0; to < n; ++to) {
            if (to != from)
                left[from].push_back(to);
        }
    }
    std::vector<int> stack { 0 };
    QList<int> walk;
    while (!stack.empty()) {
        std::vector<int> &out = left[stack.back()];
        if (out.empty()) {
            walk.prepend(stack.back());
            stack.pop_back();
        } else {
            stack.push_back(out.back());
            out.pop_back();
        }
    }
    return walk;
}

} // namespace

class TestLanguageChange : public testing::WindowTest
{
    Q_OBJECT

    bool waitForTables()
    {
        const auto ready = [this] {
            return !form->DoubleDummy1->calculating() && !form->DoubleDummy1->parLine().isEmpty()
                && !form->leadTable->calculating() && form->leadTable->result() && form->playPanel
                && !form->playPanel->calculating() && form->playPanel->table().start;
        };
        return QTest::qWaitFor(ready, 120000);
    }

    // Chooses the languages one after another by the "Sprog" menu, every ordered pair once, and
    // back to Danish; each change is let settle a moment, as a writer's next click would.
    void switchEveryPair()
    {
        // The "Sprog" menu's items in its order.
        const std::pair<QAction *, deal::Language> items[] = { { form->Dansk1, deal::Language::Danish },
            { form->Svensk1, deal::Language::Swedish }, { form->Norsk1, deal::Language::Norwegian },
            { form->Engelsk1, deal::Language::English }, { form->Tysk1, deal::Language::German },
            { form->Fransk1, deal::Language::French }, { form->Spansk1, deal::Language::Spanish } };
        const QList<int> walk = everyPair(static_cast<int>(std::size(items)));
        QSet<std::pair<int, int>> pairs;
        for (qsizetype step = 1; step < walk.size(); ++step)
            pairs.insert({ walk[step - 1], walk[step] });
        QCOMPARE(pairs.size(), 42);

        const QString danishTitle = form->Sprog1->title();
        for (qsizetype step = 1; step < walk.size(); ++step) {
            const auto &[action, language] = items[walk[step]];
            action->trigger();
            // The windows hear of the change in posted events.
            QTest::qWait(50);
            QCOMPARE(form->language(), language);
            QVERIFY(action->isChecked());
            QVERIFY(form->playPanel && form->playPanel->isVisible());
            // the play table's heading of its leaders' column whole ("Lead", not "Leac")
            const QHeaderView *header = form->playPanel->tricksView()->horizontalHeader();
            QVERIFY2(header->sectionSize(0) >= header->sectionSizeHint(0),
                qPrintable(header->model()->headerData(0, Qt::Horizontal).toString()));
            QCOMPARE(form->Sprog1->title() == danishTitle, language == deal::Language::Danish);
        }
    }

private Q_SLOTS:
    void everyPairOfLanguages()
    {
        QGuiApplication::clipboard()->setText(linWithPlay);
        form->Button8->click();
        QVERIFY(form->playPanel);
        QVERIFY(form->playPanel->isVisible());
        QCOMPARE(form->Edit39->Text(), u"2♥ pas pas D pas 3UT pas pas pas"_s);

        // The evening's list beside it, from a real file of a scoring program.
        const QString evening = QStringLiteral(VEDHOLT_SESSION_FILES "/mcf_open2dn1_s1.pbn");
        if (QFile::exists(evening)) {
            testing::DialogRecorder dialogs;
            dialogs.file = evening;
            form->openSession->trigger();
            QVERIFY(form->sessionWindow && form->sessionWindow->isVisible());
            QVERIFY(form->sessionWindow->model->rowCount() > 0);
        } else {
            qWarning("%s is not there: the evening's list is left out", qPrintable(evening));
        }

        // While the tables are calculated, and once they are on screen.
        switchEveryPair();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitForTables());
        switchEveryPair();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form->language(), deal::Language::Danish);
        // The play makes the page scroll; the lead table stays left of its scroll bar.
        QVERIFY(form->leadTable->geometry().right() < form->TabSheet12->width());
        QCOMPARE(form->DoubleDummy1->parLine(), u"Par: 1♥+2 ØV, -140"_s);
        QCOMPARE(form->leadTable->heading(), u"Udspil mod 3UT af Syd (Vest spiller ud)"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A change of language while a table is calculated words its status line anew, the note of a
    // block that waits for it too.
    void calculatingNoteFollowsTheLanguage()
    {
        QGuiApplication::clipboard()->setText(linWithPlay);
        form->Button8->click();
        form->Indstdobbeltdummy1->trigger();
        QCOMPARE(
            form->DoubleDummy1->status(), u"Beregner … Tabellen sættes ind i artiklen, når den er klar."_s);
        QCOMPARE(form->leadTable->status(), u"Beregner …"_s);
        form->Engelsk1->trigger();
        // Only the language change's own events, so that no answer comes in meanwhile.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(form->DoubleDummy1->status(),
            u"Calculating … The table goes into the article when it is ready."_s);
        QCOMPARE(form->leadTable->status(), u"Calculating …"_s);
        QVERIFY(waitForTables());
        QVERIFY(form->Memo2->Text().contains(u" Par: 1♥+2 EW, -140"_s));
        form->Dansk1->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestLanguageChange)

#include "tst_languagechange.moc"
