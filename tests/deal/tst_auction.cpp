// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The auction and the opening lead: every spelling a writer types, the declarer and the contract.

#include "deal/auction.h"
#include "deal/vocabulary.h"
#include "fieldassignments.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

namespace {

// The calls of an auction field that holds calls only.
QList<Call> callsOf(const QString &auction)
{
    // Each word from AuctionWords is read with ReadCall and unwrapped at once, so every word given
    // here must read as a call; the "?" of finalContract's table passes through here as well and
    // is rejected only later, by FinalContract.
    QList<Call> calls;
    for (const QString &word : AuctionWords(auction))
        calls << *ReadCall(word);
    return calls;
}

} // namespace

// Checks reading and printing of auction words and opening leads, the language each writer types
// in, and the declarer and final contract an auction yields, with East dealing in the last two.
class TestAuction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is one word, printed in the Danish form: suit signs for the suits, UT for no trump,
    // pas, D and Rd; a word that is not a call comes back unchanged.
    void printedCall_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");
        QTest::newRow("Danish clubs letter") << u"1K"_s << u"1♣"_s;
        QTest::newRow("English clubs letter") << u"2c"_s << u"2♣"_s;
        QTest::newRow("clubs sign") << u"3♣"_s << u"3♣"_s;
        // K and R are Danish clubs and diamonds; c and d are English, and d reads as diamonds only
        // after a level, since alone it is a double (the "D double" row).
        QTest::newRow("Danish diamonds letter") << u"1R"_s << u"1♦"_s;
        QTest::newRow("English diamonds letter after a level") << u"1d"_s << u"1♦"_s;
        QTest::newRow("diamonds sign") << u"5♦"_s << u"5♦"_s;
        QTest::newRow("hearts letter, lower case") << u"4h"_s << u"4♥"_s;
        QTest::newRow("hearts sign") << u"4♥"_s << u"4♥"_s;
        QTest::newRow("spades letter") << u"6S"_s << u"6♠"_s;
        QTest::newRow("spades sign") << u"7♠"_s << u"7♠"_s;
        QTest::newRow("Danish no trump") << u"1UT"_s << u"1UT"_s;
        QTest::newRow("Danish no trump, lower case") << u"3ut"_s << u"3UT"_s;
        QTest::newRow("English no trump") << u"1nt"_s << u"1UT"_s;
        QTest::newRow("N after a level is no trump") << u"1N"_s << u"1UT"_s;
        QTest::newRow("pas") << u"pas"_s << u"pas"_s;
        QTest::newRow("Pas with a capital") << u"Pas"_s << u"pas"_s;
        QTest::newRow("p") << u"p"_s << u"pas"_s;
        QTest::newRow("pass") << u"PASS"_s << u"pas"_s;
        QTest::newRow("D double") << u"d"_s << u"D"_s;
        QTest::newRow("X double") << u"X"_s << u"D"_s;
        QTest::newRow("RD redouble") << u"rd"_s << u"Rd"_s;
        QTest::newRow("XX redouble") << u"xx"_s << u"Rd"_s;
        QTest::newRow("unknown call") << u"?"_s << u"?"_s;
        // Levels 1 to 7 only: 8H and 0S are not bids and stay as typed.
        QTest::newRow("level 8 is kept as typed") << u"8H"_s << u"8H"_s;
        QTest::newRow("level 0 is kept as typed") << u"0S"_s << u"0S"_s;
        QTest::newRow("no strain is kept as typed") << u"3"_s << u"3"_s;
        QTest::newRow("an unknown strain is kept as typed") << u"1Z"_s << u"1Z"_s;
        QTest::newRow("a word is kept as typed") << u"Stayman"_s << u"Stayman"_s;
        QTest::newRow("a long word is kept as typed") << u"Transfers"_s << u"Transfers"_s;
        QTest::newRow("a word with a letter beyond ASCII is kept as typed") << u"1Ü"_s << u"1Ü"_s;
    }

    void printedCall()
    {
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        // The one-element list also checks that a single typed word never splits into more.
        QCOMPARE(PrintedCalls(typed), QStringList { printed });
    }

    // PrintedCalls splits a whole field into calls; blanks, tabs and commas all separate words and
    // empty words are dropped, so " 1h,pas , 2h,, pas " gives four calls.
    void auctionWords_data()
    {
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("blanks") << u"1h pas 2h"_s << QStringList { u"1♥"_s, u"pas"_s, u"2♥"_s };
        QTest::newRow("commas, blanks around them")
            << u" 1h,pas , 2h,, pas "_s << QStringList { u"1♥"_s, u"pas"_s, u"2♥"_s, u"pas"_s };
        QTest::newRow("tab and several blanks") << u"1s\t  X"_s << QStringList { u"1♠"_s, u"D"_s };
        QTest::newRow("only blanks and commas") << u" , "_s << QStringList {};
        // what a pasted file may leave: the field then counts as empty, as its trimmed text is
        QTest::newRow("control characters") << u"\u0013 1s\u0001p"_s << QStringList { u"1♠"_s, u"pas"_s };
        // A field of only a control character gives no calls, the same as the empty field below
        // it.
        QTest::newRow("only a control character") << u"\u0013"_s << QStringList {};
        QTest::newRow("empty") << QString() << QStringList {};
    }

    void auctionWords()
    {
        QFETCH(QString, auction);
        QFETCH(QStringList, printed);
        QCOMPARE(PrintedCalls(auction), printed);
    }

    // PrintedLead prints a lead as suit sign then the Danish rank letter, E for ace, D queen, B
    // jack and T ten, whichever of the Danish or English letters was typed.
    void printedLead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");
        QTest::newRow("sign and digit") << u"♥3"_s << u"♥3"_s;
        QTest::newRow("letter and digit") << u"H3"_s << u"♥3"_s;
        QTest::newRow("lower case, Danish ace") << u"hE"_s << u"♥E"_s;
        QTest::newRow("English ace") << u"SA"_s << u"♠E"_s;
        QTest::newRow("ten as 10") << u"S10"_s << u"♠T"_s;
        QTest::newRow("ten as T") << u"st"_s << u"♠T"_s;
        // After a suit letter, D is the Danish queen, so "DD" is diamonds then queen and "RD" is
        // the same card through the Danish diamonds letter.
        QTest::newRow("Danish diamonds, Danish queen") << u"RD"_s << u"♦D"_s;
        QTest::newRow("English diamonds, English queen") << u"DQ"_s << u"♦D"_s;
        QTest::newRow("English diamonds, Danish queen") << u"DD"_s << u"♦D"_s;
        QTest::newRow("Danish clubs, Danish jack") << u"KB"_s << u"♣B"_s;
        QTest::newRow("English clubs, English jack") << u"CJ"_s << u"♣B"_s;
        QTest::newRow("king") << u"♦K"_s << u"♦K"_s;
        QTest::newRow("blanks around") << u"  h3 "_s << u"♥3"_s;
        // Ranks run from 2 to the ace: a 1 or a missing rank leaves the whole text unchanged.
        QTest::newRow("a one is kept as typed") << u"H1"_s << u"H1"_s;
        QTest::newRow("no rank is kept as typed") << u"H"_s << u"H"_s;
        QTest::newRow("a word is kept as typed") << u"hjerter 3"_s << u"hjerter 3"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void printedLead()
    {
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        QCOMPARE(PrintedLead(typed), printed);
    }

    // A writer of another language types its letters and its calls as printed; the Danish and English
    // ones are read as well, the language's own first where a letter means two things.
    void typedInLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed"); // as Danish prints the call or card read
        using enum Language;
        // German K is diamonds, but the "Danish K stays clubs" row shows the same 1K reads as
        // clubs when Danish is the language.
        QTest::newRow("German K is diamonds") << German << u"1K"_s << u"1♦"_s;
        QTest::newRow("German C is hearts, P spades, T clubs") << German << u"2c 3P 4t"_s << u"2♥ 3♠ 4♣"_s;
        QTest::newRow("German notrump and calls") << German << u"1SA X XX Passe"_s << u"1UT D Rd pas"_s;
        QTest::newRow("Danish letters still read in German") << German << u"1H 2R"_s << u"1♥ 2♦"_s;
        QTest::newRow("French C is hearts") << French << u"1C 2K 3sa"_s << u"1♥ 2♦ 3UT"_s;
        QTest::newRow("Spanish calls and notrump")
            << Spanish << u"1ST Doblo Redoblo Paso 2D"_s << u"1UT D Rd pas 2♦"_s;
        QTest::newRow("English calls as printed")
            << English << u"1NT Dbl Rdbl Pass 2C"_s << u"1UT D Rd pas 2♣"_s;
        QTest::newRow("Swedish calls as printed") << Swedish << u"1NT D RD pass 2K"_s << u"1UT D Rd pas 2♣"_s;
        // A call word must match whole, in any case: "Pasos" and "Dobl" are neither pass nor
        // double and stay as typed.
        QTest::newRow("calls in any letter case, a longer or shorter word none")
            << Spanish << u"paso DOBLO reDoblo Pasos Dobl"_s << u"pas D Rd Pasos Dobl"_s;
        QTest::newRow("English calls in small letters")
            << English << u"dbl rdbl pass db"_s << u"D Rd pas db"_s;
        QTest::newRow("Danish K stays clubs in Danish") << Danish << u"1K"_s << u"1♣"_s;
        QTest::newRow("another language's notrump is no call in Danish") << Danish << u"1SA"_s << u"1SA"_s;
    }

    void typedInLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        QStringList read;
        // Each word is read in the row's language; a word that reads as no call is kept as typed
        // so the joined line shows exactly where reading failed.
        for (const QString &word : AuctionWords(typed)) {
            const auto call = ReadCall(word, language);
            read << (call ? Words().call(*call) : word);
        }
        QCOMPARE(read.join(u' '), printed);
    }

    // Unlike printedLead, the card is printed in the row's language, so ranks come back in that
    // language's letters, such as French R and V or Swedish Kn.
    void leadInLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed"); // in the language
        using enum Language;
        QTest::newRow("French roi of coeur") << French << u"CR"_s << u"♥R"_s;
        QTest::newRow("French valet of carreau") << French << u"kv"_s << u"♦V"_s;
        QTest::newRow("German Karo König") << German << u"KK"_s << u"♦K"_s;
        QTest::newRow("German Pik Bube") << German << u"PB"_s << u"♠B"_s;
        QTest::newRow("Swedish jack Kn") << Swedish << u"SKn"_s << u"♠Kn"_s;
        QTest::newRow("Swedish jack in small letters") << Norwegian << u"hkn"_s << u"♥Kn"_s;
        QTest::newRow("Spanish C is hearts") << Spanish << u"CQ"_s << u"♥Q"_s;
        QTest::newRow("English C is clubs") << English << u"CJ"_s << u"♣J"_s;
        QTest::newRow("Danish letters in English") << English << u"RE"_s << u"♦A"_s;
        // T is the French clubs letter here, and French prints the ten as 10 rather than T.
        QTest::newRow("ten as 10 in French") << French << u"T10"_s << u"♣10"_s;
        QTest::newRow("French roi is no rank in Danish") << Danish << u"CR"_s << u"CR"_s;
        QTest::newRow("Kn is no rank in Danish") << Danish << u"SKn"_s << u"SKn"_s;
    }

    void leadInLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        QCOMPARE(PrintedLead(typed, language), printed);
    }

    // The seat is kept as an int so that -1 can stand for no declarer; calls go East, South, West,
    // North from the first.
    void declarer_data()
    {
        QTest::addColumn<QString>("auction");
        QTest::addColumn<int>("declarer"); // Seat, -1 none; East deals
        QTest::newRow("dealer's own contract") << u"1ut p p p"_s << int(Seat::East);
        // East bids 1♥ and West 2♠ before East's 4♥, so East named hearts first and declares; the
        // next row ends in spades, which West named first.
        QTest::newRow("partner named the strain first") << u"1h p 2s p 4h p p p"_s << int(Seat::East);
        QTest::newRow("responder's strain") << u"1h p 2s p 4s p p p"_s << int(Seat::West);
        // East passes, South opens 1♠, West doubles and North raises to 4♠, so South declares for
        // having named spades first.
        QTest::newRow("doubled by the other side") << u"p 1s d 4s p p p"_s << int(Seat::South);
        QTest::newRow("passed out") << u"p p p p"_s << -1;
    }

    void declarer()
    {
        QFETCH(QString, auction);
        QFETCH(int, declarer);
        const auto found = Declarer(Seat::East, callsOf(auction));
        // An empty result maps to -1 so the two cases compare as one int.
        QCOMPARE(found ? int(*found) : -1, declarer);
    }

    // The contract the lead is made against, or why there is none; East deals.
    void finalContract_data()
    {
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("contract"); // level, strain, D or RD, declarer; empty for none
        QTest::addColumn<QString>("reason");
        // The reasons are compared as exact Danish text, so a change in wording breaks these rows.
        const QString none = u"Ingen kontrakt i meldingen"_s;
        const QString unfinished = u"Meldingen er ikke slut"_s;
        QTest::newRow("dealer's own contract") << u"1ut p p p"_s << u"1UT Ø"_s << QString();
        QTest::newRow("partner named the strain first") << u"1h p 2s p 4h p p p"_s << u"4♥ Ø"_s << QString();
        // East 2♥, South and West pass, North doubles, East passes and South bids 3UT, which three
        // passes end: South declares.
        QTest::newRow("the worked example")
            << u"2♥ pas pas D pas 3UT pas pas pas"_s << u"3UT S"_s << QString();
        QTest::newRow("doubled") << u"1s p p d p p p"_s << u"1♠D Ø"_s << QString();
        QTest::newRow("redoubled") << u"1s d rd p p p"_s << u"1♠RD Ø"_s << QString();
        QTest::newRow("a new bid ends the double") << u"1s d 2h p p p"_s << u"2♥ V"_s << QString();
        // East 1♣, two passes, North doubles, two passes, West redoubles: the redouble by East's
        // partner keeps East as declarer of 1♣RD.
        QTest::newRow("doubled after two passes") << u"1k p p d p p xx p p p"_s << u"1♣RD Ø"_s << QString();
        QTest::newRow("a pass before the first bid") << u"p 1r p p p"_s << u"1♦ S"_s << QString();
        QTest::newRow("empty") << QString() << QString() << none;
        QTest::newRow("passed out") << u"p p p p"_s << QString() << none;
        // With no bid, four passes are needed before the auction is over; three leave it
        // unfinished.
        QTest::newRow("three passes are not yet passed out") << u"p p p"_s << QString() << unfinished;
        QTest::newRow("not finished") << u"1s p p"_s << QString() << unfinished;
        QTest::newRow("a double that is not yet passed") << u"p p 4h d"_s << QString() << unfinished;
        QTest::newRow("a call after the end")
            << u"1s p p p 2h"_s << QString() << u"Meldingen fortsætter efter de afsluttende pas"_s;
        QTest::newRow("a call after four passes")
            << u"p p p p 1s"_s << QString() << u"Meldingen fortsætter efter de afsluttende pas"_s;
        QTest::newRow("a bid no higher") << u"1s 1h"_s << QString() << u"1♥ kan ikke meldes efter 1♠"_s;
        QTest::newRow("the same bid after a pass")
            << u"1s p 1s"_s << QString() << u"1♠ kan ikke meldes efter 1♠"_s;
        const QString noDouble = u"D kan kun meldes efter en udoblet melding fra modparten"_s;
        // East 1♠, South passes, then West doubles its own partner's bid, which is refused.
        QTest::newRow("partner's bid doubled") << u"1s p d"_s << QString() << noDouble;
        QTest::newRow("a double twice") << u"1s d p d"_s << QString() << noDouble;
        QTest::newRow("a double first") << u"d"_s << QString() << noDouble;
        const QString noRedouble = u"RD kan kun meldes efter modpartens dobling"_s;
        QTest::newRow("a redouble of no double") << u"1s p rd"_s << QString() << noRedouble;
        // East 1♠, South doubles, West passes and North redoubles, but North sits on the doubling
        // side.
        QTest::newRow("a redouble by the doubling side") << u"1s d p rd"_s << QString() << noRedouble;
        QTest::newRow("a call not known")
            << u"1s ? p p"_s << QString() << u"Meldingen '?' er ukendt, så kontrakten kan ikke findes"_s;
    }

    void finalContract()
    {
        QFETCH(QString, auction);
        QFETCH(QString, contract);
        QFETCH(QString, reason);
        const ContractReading reading = FinalContract(Seat::East, callsOf(auction));
        // The reason is compared first, then a contract must be present exactly when the row names
        // one; with none, nothing more is left to compare.
        QCOMPARE(reading.reason, reason);
        QCOMPARE(reading.contract.has_value(), !contract.isEmpty());
        if (!reading.contract)
            return;
        // doubled indexes 0 to 2 into the doubling marks and the declarer's seat into N, Ø, S, V,
        // so 1♠ redoubled by East prints as "1♠RD Ø".
        const QString doublings[] = { QString(), u"D"_s, u"RD"_s };
        const QString seats[] = { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s };
        QCOMPARE(Words().call({ Call::Kind::Bid, reading.contract->level, reading.contract->strain })
                + doublings[reading.contract->doubled] + u' ' + seats[int(reading.contract->declarer)],
            contract);
    }
};

// Runs the test class with a console application object, so no window system is needed.
QTEST_GUILESS_MAIN(TestAuction)
#include "tst_auction.moc"
