// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chosen language in the window: the tables under the deal word themselves anew at once, the
// blocks the article gets are printed in it, "Indsæt korttegn" reads its letters, and the fields read
// what its writer types.

#include "app/DoubleDummyPanel.h"
#include "app/LeadPanel.h"
#include "app/windowtest.h"
#include "formats/exampledeal.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// South plays 3UT on board 14; West leads a small diamond.
const QString exampleAuction = u"2h p p x p 3nt p p p"_s;

// Every text a panel shows in its labels, headings included.
QStringList labelTexts(const QWidget *panel)
{
    QStringList texts;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

class TestLanguageWindow : public testing::WindowTest
{
    Q_OBJECT

    void fill(const QString &lead)
    {
        for (const deal::FieldAssignment &field : testing::exampleBoardAndHoldings())
            form->dealEdit(field.edit)->SetText(field.text);
        form->Edit39->SetText(exampleAuction);
        form->Edit40->SetText(lead);
    }

    // Waits until both tables show the deal the fields hold now.
    bool waitForTables()
    {
        const auto ready = [this] {
            return !form->DoubleDummy1->calculating() && !form->DoubleDummy1->parLine().isEmpty()
                && !form->leadTable->calculating() && form->leadTable->result();
        };
        for (int round = 0; round < 600 && !ready(); ++round)
            QTest::qWait(100);
        return ready();
    }

    // The group of the leads that holds the card typed as the lead, if any.
    std::optional<analysis::LeadGroup> ledGroup() const
    {
        for (const analysis::LeadGroup &group : form->leadTable->groups()) {
            if (group.led)
                return group;
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void panelsFollowTheLanguage()
    {
        fill(u"r3"_s);
        QVERIFY(waitForTables());
        QCOMPARE(form->DoubleDummy1->parLine(), u"Par: 1♥+2 ØV, -140"_s);
        QCOMPARE(form->leadTable->heading(), u"Udspil mod 3UT af Syd (Vest spiller ud)"_s);

        QSignalSpy changed(form, &TForm1::languageChanged);
        form->setLanguage(deal::Language::English);
        QCOMPARE(changed.count(), 1);
        // At once: the answers on screen are worded anew, not calculated again.
        QVERIFY(!form->DoubleDummy1->calculating());
        QCOMPARE(form->DoubleDummy1->parLine(), u"Par: 1♥+2 EW, -140"_s);
        const QStringList table = labelTexts(form->DoubleDummy1);
        QVERIFY2(table.contains(u"NT"_s) && table.contains(u"W"_s) && !table.contains(u"UT"_s),
            qPrintable(table.join(u'|')));
        QCOMPARE(form->leadTable->heading(), u"Leads against 3NT by South (West on lead)"_s);
        QCOMPARE(form->leadTable->lines(),
            (QStringList { u"♠ J1094 5 -4"_s, u"♥ -"_s, u"♦ AK 5 -4  53 4 -5"_s, u"♣ Q8543 6 -3"_s }));
        QVERIFY(ledGroup() && ledGroup()->suit == deal::Suit::Diamonds);

        form->setLanguage(deal::Language::Danish);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(form->DoubleDummy1->parLine(), u"Par: 1♥+2 ØV, -140"_s);
        QVERIFY(labelTexts(form->DoubleDummy1).contains(u"UT"_s));
        QCOMPARE(form->leadTable->heading(), u"Udspil mod 3UT af Syd (Vest spiller ud)"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The article's blocks come in the chosen language and survive its "Indsæt korttegn".
    void blocksInTheLanguage()
    {
        fill(u"r3"_s);
        QVERIFY(waitForTables());
        form->setLanguage(deal::Language::German);
        form->Memo2->Clear();
        form->Button11->click();
        const QString diagram = form->Memo2->Text();
        QVERIFY2(diagram.contains(u"O/Keiner ♥ A843"_s), qPrintable(diagram));
        QVERIFY2(diagram.contains(u"Passe   3SA     Passe   Passe"_s), qPrintable(diagram));
        QVERIFY2(diagram.contains(u"Ausspiel: ♦3"_s), qPrintable(diagram));
        form->Indstdobbeltdummy1->trigger();
        QTRY_VERIFY(form->Memo2->Text().contains(u" Par: 1♥+2 OW, -140"_s));
        const QString article = form->Memo2->Text();
        form->Button13->click();
        QCOMPARE(form->Memo2->Text(), article);
        // The German K is Karo before a spot, König after a sign.
        form->Memo2->SetText(u"PK5 und 4K"_s);
        form->Button13->click();
        QCOMPARE(form->Memo2->Text(), u"♠K5 und 4♦\r\n"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The lead field reads the language's letters first: the German K is diamonds, the Danish clubs.
    void fieldsReadTheLanguage()
    {
        fill(u"k3"_s);
        QVERIFY(waitForTables());
        QVERIFY(ledGroup() && ledGroup()->suit == deal::Suit::Clubs);
        form->setLanguage(deal::Language::German);
        QTRY_VERIFY(ledGroup() && ledGroup()->suit == deal::Suit::Diamonds);
        // A holding typed in French letters makes a whole deal.
        form->setLanguage(deal::Language::French);
        form->dealEdit(20)->SetText(u"R96"_s); // North's clubs, typed "K96" in Danish
        QVERIFY(waitForTables());
        QCOMPARE(form->DoubleDummy1->parLine(), u"Par: 1♥+2 EO, -140"_s);
        QCOMPARE(form->leadTable->heading(), u"Entames contre 3SA joué par Sud (Ouest à l'entame)"_s);
        // The forms are written from the same reading, in their own codes.
        form->KopirsomPBN1->trigger();
        const QString pbn = QGuiApplication::clipboard()->text();
        QVERIFY2(pbn.contains(u"KQ5.A843.T72.K96"_s), qPrintable(pbn));
        QVERIFY2(pbn.contains(u"[Play \"W\"]\r\nD3 - - -"_s), qPrintable(pbn));
        QVERIFY(boxes->boxes.isEmpty());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestLanguageWindow)

#include "tst_languagewindow.moc"
