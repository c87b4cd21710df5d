// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card play under the tables on the "Diagram" page: a row per trick with each card's value double
// dummy from the calculator's process, the costly cards standing out, the claim, and the position
// after the trick chosen with the keys.

#include "app/PlayPanel.h"
#include "app/windowtest.h"
#include "deal/auction.h"
#include "deal/dealdocument.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/textpages.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTableWidget>

#include <algorithm>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// South plays 1UT. North holds twelve spades and the ♣2, West twelve clubs and the ♠2, East the hearts
// and South the diamonds: West's clubs hold declarer to one trick, the ♠2 led gives North the lead
// and twelve tricks.
deal::DealFields spadesAndClubs(const QString &cards, std::optional<int> claim)
{
    deal::DealFields fields;
    const QString holdings[16]
        = { u"EKDBT9876543"_s, u"-"_s, u"-"_s, u"2"_s, u"2"_s, u"-"_s, u"-"_s, u"EKDBT9876543"_s, u"-"_s,
              u"EKDBT98765432"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"EKDBT98765432"_s, u"-"_s };
    for (int i = 0; i < 16; ++i)
        fields[17 + i] = holdings[i];
    fields[38] = u"S/Ingen"_s;
    fields.auction = u"1ut pas pas pas"_s;
    deal::CardPlay play;
    for (const QString &code : cards.split(u' '))
        play.cards << deal::PlayedCard { *deal::ReadCard(code), std::nullopt };
    play.claim = claim;
    fields.play = play;
    return fields;
}

} // namespace

class TestPlayPanel : public testing::WindowTest
{
    Q_OBJECT

    app::PlayPanel *panel() const { return form->playPanel; }

    bool waitForValues()
    {
        if (!panel()->calculating() && panel()->table().start)
            return true;
        QSignalSpy calculated(panel(), &app::PlayPanel::calculated);
        return calculated.wait(60000) && panel()->table().start.has_value();
    }

private Q_SLOTS:
    // Under the deal and its tables, on the page, shown only for a deal with a play: the page grows to
    // hold it and shrinks back without. Named for a screen reader.
    void underTheTables()
    {
        // made with the first deal that has a play: the window starts without it
        QVERIFY(!panel());
        const int pageHeight = form->TabSheet12->minimumHeight();
        form->dealDocument->setFields(spadesAndClubs(u"CA"_s, std::nullopt));
        QVERIFY(panel());
        QCOMPARE(panel()->parentWidget(), form->TabSheet12);
        QVERIFY(pageHeight < panel()->geometry().top());
        QVERIFY(panel()->isVisibleTo(form->TabSheet12));
        const QRect deal = form->Panel1->geometry();
        QVERIFY(panel()->geometry().top() > deal.bottom());
        QVERIFY(form->TabSheet12->minimumHeight() >= panel()->geometry().bottom());
        QCOMPARE(panel()->accessibleName(), u"Spilforløb"_s);
        QCOMPARE(panel()->tricksView()->accessibleName(), u"Stik i spilforløbet"_s);
        QCOMPARE(panel()->chosenTrick(), 1);
        form->dealDocument->setFields(deal::DealFields());
        QVERIFY(!panel()->isVisibleTo(form->TabSheet12));
        QCOMPARE(form->TabSheet12->minimumHeight(), pageHeight);
        QCOMPARE(panel()->chosenTrick(), 0);
        QVERIFY(panel()->lines().isEmpty());
        QCOMPARE(panel()->status(), QString());
    }

    // Tab reaches the tricks after the deal page's last control.
    void tabReachesTheTricks()
    {
        form->dealDocument->setFields(spadesAndClubs(u"CA"_s, std::nullopt));
        form->showWest->setFocus();
        QTest::keyClick(form->showWest, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel()->tricksView());
    }

    // The tricks show at once, the values when the calculator has them; the costly ♠2 stands out with
    // its value before and after; the keys step through the tricks and the position follows without a
    // calculation.
    void tricksValuesAndKeys()
    {
        form->dealDocument->setFields(spadesAndClubs(u"S2 SA H2 D2 SK H3 D3 C3 SQ"_s, 12));
        QCOMPARE(panel()->lines().size(), 3);
        QCOMPARE(panel()->chosenTrick(), 1);
        QVERIFY(waitForValues());
        QCOMPARE(panel()->lines(),
            (QStringList { u"V ♠2 1→12     N ♠E* 12      Ø ♥2 12       S ♦2 12"_s,
                u"N ♠K* 12      Ø ♥3 12       S ♦3 12       V ♣3 12"_s, u"N ♠D 12"_s }));
        QCOMPARE(panel()->claimText(), u"Krav: spilfører får 12 stik i alt"_s);
        QTableWidget *view = panel()->tricksView();
        QVERIFY(view->item(0, 1)->font().bold());
        QVERIFY(!view->item(0, 2)->font().bold());
        QCOMPARE(view->item(0, 1)->text(), u"♠2 1→12"_s);
        QCOMPARE(view->item(1, 0)->text(), u"N"_s);
        // The position after the first trick, as the article's block lays it out.
        QCOMPARE(panel()->positionLines(),
            (QStringList { u"        ♠ KDBT9876543"_s, u"        ♥ -"_s, u"        ♦ -"_s, u"        ♣ 2"_s,
                u"♠ -             ♠ -"_s, u"♥ -             ♥ EKDBT9876543"_s, u"♦ -             ♦ -"_s,
                u"♣ EKDBT9876543  ♣ -"_s, u"        ♠ -"_s, u"        ♥ -"_s, u"        ♦ EKDBT9876543"_s,
                u"        ♣ -"_s, QString(), u"Nord spiller ud; NS har 1 stik, ØV 0"_s, u"Trumf: ingen"_s }));

        QSignalSpy chosen(panel(), &app::PlayPanel::trickChosen);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(panel()->chosenTrick(), 2);
        QVERIFY(!panel()->calculating());
        QCOMPARE(panel()->positionLines().at(13), u"Nord spiller ud; NS har 2 stik, ØV 0"_s);
        QCOMPARE(panel()->positionLines().at(7), u"♣ EKDBT987654   ♣ -"_s);
        // The trick the play stops in shows the position before it.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(panel()->chosenTrick(), 3);
        QCOMPARE(panel()->positionLines().at(13), u"Nord spiller ud; NS har 2 stik, ØV 0"_s);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(panel()->chosenTrick(), 3);
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(panel()->chosenTrick(), 1);
        QCOMPARE(chosen.size(), 4);
        QVERIFY(!panel()->calculating());

        // New values for the same tricks keep the trick chosen.
        panel()->chooseTrick(2);
        form->dealDocument->setFields(spadesAndClubs(u"S2 SA H2 D2 SK H3 D3 C3 SQ"_s, 11));
        QCOMPARE(panel()->chosenTrick(), 2);
        QCOMPARE(panel()->claimText(), u"Krav: spilfører får 11 stik i alt"_s);
    }

    // A step to another trick repaints the rows and the position and nothing more: no new layout of
    // the panel, whose parts stay where they are, one under the other and inside it, so that the
    // position covers none of the rows.
    void stepAsksNoLayout()
    {
        form->dealDocument->setFields(spadesAndClubs(u"S2 SA H2 D2 SK H3 D3 C3 SQ"_s, 12));
        QVERIFY(waitForValues());
        form->PageControl2->setActivePage(form->TabSheet12);
        QVERIFY(panel()->isVisible());
        QTableWidget *view = panel()->tricksView();
        view->setFocus();
        QCoreApplication::processEvents();

        struct LayoutRequests : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::LayoutRequest;
                return false;
            }
        } requests;
        panel()->installEventFilter(&requests);
        QList<QRect> before;
        for (const QWidget *part : panel()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            before << part->geometry();
        QTest::keyClick(view, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(panel()->chosenTrick(), 2);
        QCOMPARE(requests.count, 0);
        QList<QRect> after;
        for (const QWidget *part : panel()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            after << part->geometry();
        QCOMPARE(after, before);
        panel()->removeEventFilter(&requests);

        QList<QWidget *> shown;
        for (QWidget *part : panel()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (part->isVisible())
                shown << part;
        }
        std::sort(
            shown.begin(), shown.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        int bottom = 0;
        for (const QWidget *part : shown) {
            QVERIFY2(part->y() >= bottom, part->metaObject()->className());
            QVERIFY2(panel()->rect().contains(part->geometry()), part->metaObject()->className());
            bottom = part->geometry().bottom() + 1;
        }
    }

    // A play that does not fit the deal, or a deal without a contract, shows why and no tricks.
    // The language chosen words the rows, the claim and the position at once, without a new calculation;
    // Danish again gives back what was shown.
    void inTheChosenLanguage()
    {
        form->dealDocument->setFields(spadesAndClubs(u"S2 SA H2 D2 SK H3 D3 C3 SQ"_s, 12));
        QVERIFY(waitForValues());
        const QStringList danish = panel()->lines();
        const QString danishClaim = panel()->claimText();
        const QStringList danishPosition = panel()->positionLines();
        form->setLanguage(deal::Language::English);
        QVERIFY(!panel()->calculating());
        QCOMPARE(panel()->lines().first(), u"W ♠2 1→12     N ♠A* 12      E ♥2 12       S ♦2 12"_s);
        QCOMPARE(panel()->tricksView()->item(1, 0)->text(), u"N"_s);
        QVERIFY(panel()->claimText() != danishClaim);
        QCOMPARE(panel()->positionLines().at(5), u"♥ -              ♥ AKQJ109876543"_s);
        form->setLanguage(deal::Language::Danish);
        QCOMPARE(panel()->lines(), danish);
        QCOMPARE(panel()->claimText(), danishClaim);
        QCOMPARE(panel()->positionLines(), danishPosition);
    }

    void reasonInsteadOfTricks_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a card West does not hold")
            << u"S3"_s << u"1ut pas pas pas"_s << u"Stik 1: Vest har ikke ♠3"_s;
        QTest::newRow("a revoke") << u"CA S3"_s << u"1ut pas pas pas"_s
                                  << u"Stik 1: Nord spiller ♠3, men har klør og skal bekende"_s;
        QTest::newRow("no contract") << u"CA"_s << u"pas pas pas pas"_s << u"Ingen kontrakt i meldingen"_s;
    }
    void reasonInsteadOfTricks()
    {
        QFETCH(QString, cards);
        QFETCH(QString, auction);
        QFETCH(QString, reason);
        form->dealDocument->setFields(spadesAndClubs(u"S2 SA H2 D2"_s, std::nullopt));
        QVERIFY(waitForValues());
        const auto *position = panel()->findChild<ui::TextPages *>();
        QVERIFY(position);
        QVERIFY(panel()->tricksView()->isVisibleTo(panel()));
        QVERIFY(position->isVisibleTo(panel()));
        deal::DealFields fields = spadesAndClubs(cards, std::nullopt);
        fields.auction = auction;
        form->dealDocument->setFields(fields);
        QCOMPARE(panel()->status(), reason);
        // the reason alone, no empty table or position above it
        QVERIFY(!panel()->tricksView()->isVisibleTo(panel()));
        QVERIFY(!position->isVisibleTo(panel()));
        QVERIFY(panel()->isVisibleTo(form->TabSheet12));
        QVERIFY(panel()->lines().isEmpty());
        QCOMPARE(panel()->chosenTrick(), 0);
        QVERIFY(panel()->positionLines().isEmpty());
        QVERIFY(!panel()->calculating());
        QVERIFY(boxes->boxes.isEmpty());
        // a play that fits again shows its tricks again
        form->dealDocument->setFields(spadesAndClubs(u"S2 SA H2 D2"_s, std::nullopt));
        QVERIFY(panel()->tricksView()->isVisibleTo(panel()));
        QVERIFY(position->isVisibleTo(panel()));
    }
};

VEDHOLT_GUI_TEST_MAIN(TestPlayPanel)
#include "tst_playpanel.moc"
