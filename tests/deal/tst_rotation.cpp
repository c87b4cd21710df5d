// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning the deal one seat: hands, names, dealer and vulnerability; four turns give it back.

#include "deal/rotation.h"
#include "fieldassignments.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

// Every holding field names its seat and suit, so that any field in the wrong place shows.
DealFields markedDeal()
{
    // Fields 17 to 32 hold the sixteen suit holdings, four per seat, and 33 to 38 hold the other
    // texts of the deal.
    DealFields fields;
    const QString seats[] = { u"N"_s, u"V"_s, u"Ø"_s, u"S"_s }; // the fields' order
    // Seat index (n - 17) / 4 and suit (n - 17) % 4. For example field 26 gives 9 / 4 = 2 and 9 %
    // 4 = 1, so its text is "Ø1".
    for (int n = 17; n <= 32; ++n)
        fields[n] = seats[(n - 17) / 4] + QString::number((n - 17) % 4);
    // Fields 33, 34 and 37 are checked to stay unchanged by a turn, while 35, 36 and 38 are
    // rewritten and have tests of their own.
    fields[33] = u"21.11.2026"_s;
    fields[34] = u"Klubaften"_s;
    fields[35] = u"Niels - Sofie"_s;
    fields[36] = u"Ole - Vera"_s;
    fields[37] = u"14"_s;
    fields[38] = u"Ø/NS"_s;
    // The auction and lead are checked to come through a turn untouched.
    fields.auction = u"1h p 4h"_s;
    fields.lead = u"s10"_s;
    return fields;
}

} // namespace

// Checks TurnedDeal and TurnedDealerVulnerability on a deal whose every holding is marked with its
// seat and suit.
class TestRotation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hands_data()
    {
        // The turn goes in the table as an int and is converted back with Turn(turn).
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("north"); // whose hand each seat holds afterwards
        QTest::addColumn<QString>("east");
        QTest::addColumn<QString>("south");
        QTest::addColumn<QString>("west");
        // Clockwise, each seat takes the hand of the seat before it: East gets North's "N", South
        // gets East's "Ø", West gets South's "S" and North gets West's "V".
        QTest::newRow("clockwise: North's hand goes East")
            << int(Turn::Clockwise) << u"V"_s << u"N"_s << u"Ø"_s << u"S"_s;
        QTest::newRow("anticlockwise: North's hand goes West")
            << int(Turn::Anticlockwise) << u"Ø"_s << u"S"_s << u"V"_s << u"N"_s;
    }

    void hands()
    {
        QFETCH(int, turn);
        QFETCH(QString, north);
        QFETCH(QString, east);
        QFETCH(QString, south);
        QFETCH(QString, west);
        const DealFields turned = TurnedDeal(markedDeal(), Turn(turn));
        // Each seat's first holding field follows markedDeal's order: North 17, West 21, East 25,
        // South 29.
        const std::pair<int, QString> seats[] = { { 17, north }, { 25, east }, { 29, south }, { 21, west } };
        for (const auto &[first, holder] : seats) {
            // Suits keep their order within a hand, so only the seat letter may change.
            for (int suit = 0; suit < 4; ++suit)
                QCOMPARE(turned[first + suit], holder + QString::number(suit));
        }
        // what stays
        for (const int n : { 33, 34, 37 })
            QCOMPARE(turned[n], markedDeal()[n]);
        QCOMPARE(turned.auction, markedDeal().auction);
        QCOMPARE(turned.lead, markedDeal().lead);
    }

    void names_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("northSouth");
        QTest::addColumn<QString>("eastWest");
        QTest::addColumn<QString>("turnedNorthSouth");
        QTest::addColumn<QString>("turnedEastWest");
        // clockwise West sits North and East sits South; North sits East and South sits West
        QTest::newRow("clockwise") << int(Turn::Clockwise) << u"Niels - Sofie"_s << u"Ole - Vera"_s
                                   << u"Vera - Ole"_s << u"Niels - Sofie"_s;
        QTest::newRow("anticlockwise") << int(Turn::Anticlockwise) << u"Niels - Sofie"_s << u"Ole - Vera"_s
                                       << u"Ole - Vera"_s << u"Sofie - Niels"_s;
        // A text with no " - " is not split, so the pair texts only change fields.
        QTest::newRow("a pair name moves whole")
            << int(Turn::Clockwise) << u"Par 3"_s << u"Par 6"_s << u"Par 6"_s << u"Par 3"_s;
        // Only a hyphen with a blank on each side separates two names.
        QTest::newRow("a hyphen without blanks joins no names")
            << int(Turn::Clockwise) << u"Hansen-Nørby"_s << u"Ole-Vera"_s << u"Ole-Vera"_s
            << u"Hansen-Nørby"_s;
        QTest::newRow("three names move whole")
            << int(Turn::Clockwise) << u"A - B"_s << u"C - D - E"_s << u"C - D - E"_s << u"A - B"_s;
        // The text splits once at " - ". With one name A and the other B, " A  -  B" splits into "
        // A " and " B", and swapping gives " B -  A ".
        QTest::newRow("blanks around the names stay with them")
            << int(Turn::Clockwise) << QString() << u" Ole  -  Vera"_s << u" Vera -  Ole "_s << QString();
        // Swapping the parts around the single " - " would give a text with two separators, which
        // reads as three names, so the text moves unchanged.
        QTest::newRow("a swap that would join three names moves whole")
            << int(Turn::Clockwise) << QString() << u"- Ole - Vera"_s << u"- Ole - Vera"_s << QString();
        QTest::newRow("empty fields")
            << int(Turn::Anticlockwise) << QString() << QString() << QString() << QString();
    }

    void names()
    {
        QFETCH(int, turn);
        QFETCH(QString, northSouth);
        QFETCH(QString, eastWest);
        QFETCH(QString, turnedNorthSouth);
        QFETCH(QString, turnedEastWest);
        // Both pair fields are set because each turned field draws on the other.
        DealFields fields = markedDeal();
        fields[35] = northSouth;
        fields[36] = eastWest;
        const DealFields turned = TurnedDeal(fields, Turn(turn));
        QCOMPARE(turned[35], turnedNorthSouth);
        QCOMPARE(turned[36], turnedEastWest);
    }

    // All sixteen dealer and vulnerability texts of the board cycle, each turned both ways.
    void dealerVulnerability_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clockwise");
        QTest::addColumn<QString>("anticlockwise");
        // The seats run N, Ø, S, V, the same order as a clockwise turn, so moving one seat on is
        // (seat + 1) % 4 and moving one seat back is (seat + 3) % 4.
        const QString seats[] = { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s };
        // Index 0 is no one vulnerable, 3 is both, and 1 and 2 are the two sides.
        const QString words[] = { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s };
        const int turnedWord[] = { 0, 2, 1, 3 }; // one seat on, the sides change places
        for (int seat = 0; seat < 4; ++seat) {
            for (int word = 0; word < 4; ++word) {
                const QString text = seats[seat] + u'/' + words[word];
                // For example "S/NS" turns clockwise to "V/ØV" and anticlockwise to "Ø/ØV".
                QTest::addRow("%s", qPrintable(text))
                    << text << seats[(seat + 1) % 4] + u'/' + words[turnedWord[word]]
                    << seats[(seat + 3) % 4] + u'/' + words[turnedWord[word]];
            }
        }
        // The input is matched without regard to case or surrounding blanks, and the result is
        // written in the cycle's own form.
        QTest::newRow("lower case and blanks are written as the cycle writes them")
            << u" s / øv "_s << u"V/NS"_s << u"Ø/NS"_s;
        // Each half turns by itself, and an empty half stays empty.
        QTest::newRow("dealer alone") << u"N/"_s << u"Ø/"_s << u"V/"_s;
        QTest::newRow("vulnerability alone") << u"/NS"_s << u"/ØV"_s << u"/ØV"_s;
        // A slash alone does not count, and text that names no seat or side is left as it is.
        QTest::newRow("the prompt stays") << u"Giver/zone"_s << u"Giver/zone"_s << u"Giver/zone"_s;
        QTest::newRow("no slash stays") << u"Nord"_s << u"Nord"_s << u"Nord"_s;
        QTest::newRow("empty stays") << QString() << QString() << QString();
    }

    void dealerVulnerability()
    {
        QFETCH(QString, text);
        QFETCH(QString, clockwise);
        QFETCH(QString, anticlockwise);
        QCOMPARE(TurnedDealerVulnerability(text, Turn::Clockwise), clockwise);
        QCOMPARE(TurnedDealerVulnerability(text, Turn::Anticlockwise), anticlockwise);
        DealFields fields = markedDeal();
        fields[38] = text;
        // Field 38 in a whole deal must be turned the same way as the text alone.
        QCOMPARE(TurnedDeal(fields, Turn::Clockwise)[38], clockwise);
    }

    void fourTurnsGiveTheDealBack_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("clockwise") << int(Turn::Clockwise);
        QTest::newRow("anticlockwise") << int(Turn::Anticlockwise);
    }

    void fourTurnsGiveTheDealBack()
    {
        QFETCH(int, turn);
        const DealFields start = markedDeal();
        DealFields fields = start;
        for (int i = 0; i < 4; ++i) {
            fields = TurnedDeal(fields, Turn(turn));
            // Only the fourth turn gives back the start. The three turns before it must differ
            // from it, and that holds because every holding is marked.
            QCOMPARE(fields == start, i == 3);
        }
        // and a turn one way undoes a turn the other way
        const Turn back = Turn(turn) == Turn::Clockwise ? Turn::Anticlockwise : Turn::Clockwise;
        // The undo works from the start without four turns.
        QCOMPARE(TurnedDeal(TurnedDeal(start, Turn(turn)), back), start);
    }
};

QTEST_GUILESS_MAIN(TestRotation)
#include "tst_rotation.moc"
