// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealdocument.h"
#include "fieldassignments.h"

#include <QSignalSpy>
#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

// Board 14, East deals, nobody vulnerable; West's hearts are a void.
const QList<FieldAssignment> example { { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s },
    { 18, u"E843"_s }, { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"-"_s },
    { 23, u"EK53"_s }, { 24, u"D8543"_s }, { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s },
    { 28, u"E7"_s }, { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } };

} // namespace

// These tests cover when DealDocument emits changed, when it reads its fields again, and what
// ReadDealFields makes of the auction and the lead.
class TestDealDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A change is one signal however many fields it touches; the same text again is no change.
    void changes()
    {
        DealDocument document;
        QSignalSpy changed(&document, &DealDocument::changed);
        document.setField(17, u"KD5"_s);
        QCOMPARE(changed.size(), 1);
        // None of these three calls changes anything. The fields are set to their own value, and
        // setShown({}) passes a default ShownHands, which equals the document's own at this point,
        // so the count stays at 1.
        document.setField(17, u"KD5"_s);
        document.setFields(document.fields());
        document.setShown({});
        QCOMPARE(changed.size(), 1);
        // The example replaces many fields at once, yet it raises the count by only one.
        document.setFields(dealFieldsWith(example));
        QCOMPARE(changed.size(), 2);
        ShownHands problem;
        problem.setShown(Seat::West, false);
        // The fields are unchanged and only West's visibility differs, so setState emits exactly
        // once.
        document.setState({ document.fields(), problem });
        QCOMPARE(changed.size(), 3);
        QVERIFY(!document.shown().shows(Seat::West));
        // The lead and the auction each count as one change, which takes the count from 3 to 5.
        document.setLead(u"R3"_s);
        document.setAuction(u"1UT pas 3UT pas pas pas"_s);
        QCOMPARE(changed.size(), 5);
    }

    // What the fields say is read again only after they change.
    void readingFollowsTheFields()
    {
        DealDocument document;
        document.setFields(dealFieldsWith(example));
        // The address is kept so that the next check can show that the cached reading object is
        // reused, not rebuilt.
        const DealReading *first = &document.reading();
        // The example is a whole deal, so the reading carries a checked deal.
        QVERIFY(first->checked);
        QCOMPARE(&document.reading(), first);
        document.setShown({}); // the hands shown say nothing of the deal
        QCOMPARE(document.reading().checked.has_value(), true);
        // Cutting North's spades from KD5 to KD leaves North with 12 cards. The changed field
        // forces a new reading, which reports the problem and drops the checked deal.
        document.setField(17, u"KD"_s);
        QCOMPARE(document.reading().problem, u"Nord har 12 kort"_s);
        QVERIFY(!document.reading().checked);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<bool>("leadIsCard");

        // The lead " r3 " reads as the three of diamonds, so the blanks around it are ignored and
        // "r" is taken as the diamond letter. The auction gives six calls.
        QTest::newRow("an auction and a lead")
            << u"1UT pas 3UT pas pas pas"_s << u" r3 "_s << 6 << QString() << true;
        QTest::newRow("nothing typed") << QString() << QString() << 0 << QString() << false;
        // Reading stops at "hmm": the two calls before it are kept and the word itself is
        // reported. "hjerter" is no card, so there is no lead.
        QTest::newRow("a word that is no call") << u"1UT pas hmm"_s << u"hjerter"_s << 2 << u"hmm"_s << false;
    }
    void reading()
    {
        QFETCH(QString, auction);
        QFETCH(QString, lead);
        QFETCH(int, calls);
        QFETCH(QString, unreadable);
        QFETCH(bool, leadIsCard);
        // The example fixes field 38 as "Ø/Ingen", so the dealer is East in every row, whatever
        // the auction and lead.
        DealFields fields = dealFieldsWith(example);
        fields.auction = auction;
        fields.lead = lead;
        const DealReading reading = ReadDealFields(fields);
        QCOMPARE(reading.given.dealer, std::optional(Seat::East));
        QCOMPARE(reading.calls.size(), calls);
        QCOMPARE(reading.unreadableCall.value_or(QString()), unreadable);
        QCOMPARE(reading.lead.has_value(), leadIsCard);
        if (leadIsCard)
            QCOMPARE(*reading.lead, (Card { Suit::Diamonds, 11 })); // the three
    }
};

QTEST_GUILESS_MAIN(TestDealDocument)
#include "tst_dealdocument.moc"
