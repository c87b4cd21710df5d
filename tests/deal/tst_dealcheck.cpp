// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealcheck.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

// Hands as suit letters and ranks, North, East, South, West; an empty text is an unknown hand.
Deal dealOf(const QStringList &hands)
{
    // A default Deal leaves every seat unknown: written() turns each such seat into an empty text,
    // which is what the rows with QString() in "afterwards" expect.
    Deal deal;
    // The list index is used as the seat index, so the rows must give the hands in the order
    // North, East, South, West.
    for (qsizetype i = 0; i < hands.size(); ++i) {
        if (!hands[i].isEmpty())
            deal.hands[static_cast<std::size_t>(i)] = ReadSuitLetterHand(hands[i]);
    }
    return deal;
}

// A hand as suit letters and falling ranks, or empty when unknown.
QString written(const std::optional<Hand> &hand)
{
    // An unknown seat compares equal to the QString() entries in the expected lists.
    if (!hand)
        return {};
    // Each suit letter is written even when the suit is empty, so a three-card hand read from
    // "SKQ5" comes back as "SKQ5HDC". suits[0] to suits[3] are taken as spades, hearts, diamonds
    // and clubs.
    return u"S"_s + FallingRanks(hand->suits[0]) + u"H"_s + FallingRanks(hand->suits[1]) + u"D"_s
        + FallingRanks(hand->suits[2]) + u"C"_s + FallingRanks(hand->suits[3]);
}

// The four hands make one deal of 52 different cards with 13 cards each. West's hearts are empty,
// so in West's text "H" is followed directly by "D".
const QString north = u"SKQ5HA843DT72CK96"_s;
const QString east = u"S873HKQJT62DQ9CA7"_s;
const QString south = u"SA62H975DJ864CJT2"_s;
const QString west = u"SJT94HDAK53CQ8543"_s;

} // namespace

// Each row gives up to four hand texts. The row checks the text CheckDeal returns and, on success,
// the hands CheckDeal leaves in the deal.
class TestDealCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data()
    {
        QTest::addColumn<QStringList>("hands");
        // An empty message means CheckDeal returned no text, because check() maps a missing result
        // to QString().
        QTest::addColumn<QString>("message");
        // An empty list means the hands are not compared. Every failing row uses one.
        QTest::addColumn<QStringList>("afterwards");

        const QStringList whole { north, east, south, west };
        QTest::newRow("a whole deal") << whole << QString() << whole;
        // East's text is empty, and CheckDeal fills it with the 13 cards the other three leave
        // over, which are exactly the cards in east.
        QTest::newRow("three hands of 13: the fourth is filled in")
            << QStringList { north, QString(), south, west } << QString() << whole;
        QTest::newRow("two hands of 13 stay two") << QStringList { north, QString(), south,
            QString() } << QString() << QStringList { north, QString(), south, QString() };
        // Three cards each from the end of play: nothing to fill in, since the fourth is not 13 cards.
        QTest::newRow("end position of three hands is not filled in")
            << QStringList { u"SKQ5"_s, QString(), u"SA62"_s, u"SJT9"_s } << QString()
            << QStringList { u"SKQ5HDC"_s, QString(), u"SA62HDC"_s, u"SJT9HDC"_s };
        // Four hands of one card each pass without a message.
        QTest::newRow("end position of four hands") << QStringList { u"SK"_s, u"H2"_s, u"DA"_s,
            u"C3"_s } << QString() << QStringList { u"SKHDC"_s, u"SH2DC"_s, u"SHDAC"_s, u"SHDC3"_s };
        // South lacks the two of clubs. The message names the seat with its card count.
        QTest::newRow("a hand of 12 among hands of 13") << QStringList { north, east, u"SA62H975DJ864CJT"_s,
            west } << u"Syd har 12 kort"_s << QStringList();
        // A short hand is reported even when only one other hand is known.
        QTest::newRow("a hand of 12 beside one of 13 and two unknown") << QStringList { u"SA62H975DJ864CJT"_s,
            QString(), QString(), west } << u"Nord har 12 kort"_s << QStringList();
        // The "2" follows the clubs K96, so it adds the two of clubs and North holds 14 cards.
        QTest::newRow("a hand of 14") << QStringList { north + u"2"_s, east, south, QString() }
                                      << u"Nord har 14 kort"_s << QStringList();
        // West holds both ♥A and ♥K, which are already in North's and East's hands, yet only the
        // ace, written E, is named. Only one doubled card is reported.
        QTest::newRow("a card twice") << QStringList { north, east, south, u"SJT94HAKDAK53CQ854"_s }
                                      << u"♥E står to gange"_s << QStringList();
        QTest::newRow("a queen twice, named by its Danish letter") << QStringList { u"SQ"_s, u"SQ"_s,
            QString(), QString() } << u"♠D står to gange"_s << QStringList();
        QTest::newRow("an unknown rank") << QStringList { north, east, south, u"SJT94HDAK53CQ854X"_s }
                                         << u"ukendt kort 'X' hos Vest"_s << QStringList();
        // A "1" that is not followed by "0" is reported as an unknown card.
        QTest::newRow("a one without its zero") << QStringList { u"S1"_s, QString(), QString(), QString() }
                                                << u"ukendt kort '1' hos Nord"_s << QStringList();
        // A rank before the first suit letter is refused, with the seat named.
        QTest::newRow("a card before any suit") << QStringList { QString(), u"AS2"_s, QString(), QString() }
                                                << u"kort 'A' uden farve hos Øst"_s << QStringList();
        // Suit letters with no ranks and four unknown hands give the same message.
        QTest::newRow("no card at all") << QStringList { u"SHDC"_s, QString(), QString(), QString() }
                                        << u"der er ingen kort i spillet"_s << QStringList();
        QTest::newRow("no hand at all") << QStringList { QString(), QString(), QString(), QString() }
                                        << u"der er ingen kort i spillet"_s << QStringList();
    }

    void check()
    {
        QFETCH(QStringList, hands);
        QFETCH(QString, message);
        QFETCH(QStringList, afterwards);
        // The deal is not const because CheckDeal may fill in a missing hand.
        Deal deal = dealOf(hands);
        QCOMPARE(CheckDeal(deal).value_or(QString()), message);
        // Rows with an empty "afterwards" stop after the message check.
        if (!afterwards.isEmpty()) {
            QStringList result;
            for (const auto &hand : deal.hands)
                result << written(hand);
            QCOMPARE(result, afterwards);
        }
    }
};

// GUILESS_MAIN sets up a QCoreApplication, so QObject code runs without a GUI.
QTEST_GUILESS_MAIN(TestDealCheck)
#include "tst_dealcheck.moc"
