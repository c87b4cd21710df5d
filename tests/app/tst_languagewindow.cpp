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

// Board 14 as a LIN record with its auction and lead.
const QString boardFourteen = u"pn|Sofie,Vera,Niels,Ole|md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,"
                              "SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|sv|o|ah|Board 14|mb|2H|mb|p|mb|p|mb|d|"
                              "mb|p|mb|3N|mb|p|mb|p|mb|p|pc|D3|"_s;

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

    // A deal put on the page in English shows in English; the document keeps its Danish texts, and
    // what the writer types in English goes in as Danish. Back in Danish the fields are as before.
    void dealPageSpeaksTheLanguage()
    {
        form->setLanguage(deal::Language::English);
        QGuiApplication::clipboard()->setText(boardFourteen);
        form->Button8->click();
        const deal::DealFields danish = form->dealDocument->fields();
        QCOMPARE(danish[17], u"KD5"_s);
        QCOMPARE(danish[38], u"Ø/Ingen"_s);
        QCOMPARE(danish.auction, u"2♥ pas pas D pas 3UT pas pas pas"_s);

        QCOMPARE(form->Edit17->Text(), u"KQ5"_s);
        QCOMPARE(form->Edit18->Text(), u"A843"_s);
        QCOMPARE(form->Edit21->Text(), u"JT94"_s);
        QCOMPARE(form->Edit38->Text(), u"E/None"_s);
        QCOMPARE(form->Edit39->Text(), u"2♥ Pass Pass Dbl Pass 3NT Pass Pass Pass"_s);
        QCOMPARE(form->Edit40->Text(), u"♦3"_s);
        QCOMPARE(form->Edit17->accessibleName(), u"North spades"_s);
        QCOMPARE(form->Edit32->accessibleName(), u"South clubs"_s);

        // West's spades typed anew in English letters
        QTest::mouseClick(form->Edit21, Qt::LeftButton);
        QTest::keyClick(form->Edit21, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->Edit21, u"QJT94"_s);
        QCOMPARE(form->dealDocument->fields()[21], u"DBT94"_s);
        QCOMPARE(form->Edit21->Text(), u"QJT94"_s);
        QTest::keyClick(form->Edit21, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->Edit21, u"JT94"_s);
        QCOMPARE(form->dealDocument->fields(), danish);

        // the board's dealer and zone, worked out on entering the field, in English too
        form->Edit37->SetText(u"7"_s);
        QTest::mouseClick(form->Edit38, Qt::LeftButton);
        QCOMPARE(form->Edit38->Text(), u"S/All"_s);
        QCOMPARE(form->dealDocument->fields()[38], u"S/Alle"_s);
        form->Edit37->SetText(u"14"_s);
        form->Edit38->SetText(u"E/None"_s);
        QCOMPARE(form->dealDocument->fields(), danish);

        form->setLanguage(deal::Language::Danish);
        QCOMPARE(form->dealDocument->fields(), danish);
        QCOMPARE(form->Edit17->Text(), u"KD5"_s);
        QCOMPARE(form->Edit38->Text(), u"Ø/Ingen"_s);
        QCOMPARE(form->Edit39->Text(), u"2♥ pas pas D pas 3UT pas pas pas"_s);
        QCOMPARE(form->Edit17->accessibleName(), u"Nord spar"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The lead field reads the language's letters first: the German K is diamonds, the Danish clubs.
    // A new language shows the lead typed before in its words, the same card.
    void fieldsReadTheLanguage()
    {
        fill(u"k3"_s);
        QVERIFY(waitForTables());
        QVERIFY(ledGroup() && ledGroup()->suit == deal::Suit::Clubs);
        form->setLanguage(deal::Language::German);
        QCOMPARE(form->Edit40->Text(), u"♣3"_s);
        QCOMPARE(form->dealDocument->fields().lead, u"k3"_s);
        QVERIFY(waitForTables());
        QVERIFY(ledGroup() && ledGroup()->suit == deal::Suit::Clubs);
        form->Edit40->SetText(u"k3"_s);
        QCOMPARE(form->dealDocument->fields().lead, u"♦3"_s);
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
