// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The auction and the opening lead in the file forms: the sections and keys each form carries them
// in, and the exports read back.

#include "deal/auction.h"
#include "deal/fieldassignments.h"
#include "formats/dealforms.h"
#include "formats/handviewer.h"
#include "formats/lin.h"
#include "formats/pbn.h"

#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

namespace {

// An empty expectation is stricter than an empty text: formsCarry also requires the reading's
// optional auction or lead to hold no value, while boardCarries compares only the text.
const QString noText; // the field stays as it is: the form carries no auction or lead

// Board 14, East deals, nobody vulnerable.
DealFields exampleFields()
{
    // The same board, dealer and holdings as the shared example deal, turned into DealFields by
    // dealFieldsWith; exportsReadBack sets the auction and lead on top of them, and
    // exportRefusesWhatNoFormCarries overwrites fields 37 and 38.
    return dealFieldsWith({ { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s },
        { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"-"_s }, { 23, u"EK53"_s },
        { 24, u"D8543"_s }, { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s }, { 28, u"E7"_s },
        { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } });
}

// A game with only the Dealer and Deal tags and no Board tag; each row appends its sections after
// it, and the rows' Auction tags name E, the same seat as the dealer.
const QString pbnDeal = u"[Dealer \"E\"]\n[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 "
                        u"JT94..AK53.Q8543\"]\n"_s;
// The record ends with a bar, so rows can append mb, an and pc keys straight after it; the 4 after
// md gives East as dealer, as in the other two forms.
const QString linDeal = u"md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|"_s;
// Rows append the auction as &a= and the play as &p=; d=e makes East the dealer here too.
const QString viewerDeal = u"https://example.org/v?n=skq5ha843dt72ck96&e=s873hkqjt62dq9ca7"
                           u"&s=sa62h975dj864cjt2&w=sjt94hdak53cq8543&d=e"_s;

} // namespace
class TestAuctionForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What "Indsæt fra clipboard" takes for "Melding" and "Udspil" from each form.
    void formsCarry_data()
    {
        // Calls come back as the page prints them: Pass becomes "pas", X "D", XX or r "Rd", NT
        // "UT" and suits their signs; the lead is a suit sign and the page's honour letter, so SA
        // reads as ♠E and D10 as ♦T.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("lead");

        // AP stands for the passes that end the auction, here three; only the first card of the
        // Play section, SA, becomes the lead, and the rest of the trick is ignored.
        QTest::newRow("PBN auction over two lines, play section")
            << pbnDeal + u"[Auction \"E\"]\n1H Pass 2H Pass\n4H AP\n[Play \"S\"]\nSA S2 S3 S4\n"_s
            << u"1♥ pas 2♥ pas 4♥ pas pas pas"_s << u"♠E"_s;
        // The =1= note marker, the ! and ? suffixes, the $4 annotation, brace comments, the ; line
        // comment and the Note tag all read as no call, which leaves eight calls.
        QTest::newRow("PBN notes, annotations, comments and the note tags")
            << pbnDeal
                + u"[Auction \"E\"]\n1H =1= Pass 2NT! $4 Pass {forcing}\n3NT? ; a comment\nAP\n"
                  u"[Note \"1:natural\"]\n[Play \"S\"]\n{ the lead } D10 D2 DA D4\n"_s
            << u"1♥ pas 2UT pas 3UT pas pas pas"_s << u"♦T"_s;
        // AP alone gives three passes, while the next row's four written passes stay four; neither
        // row has a Play section, so neither sets a lead.
        QTest::newRow("PBN passed out") << pbnDeal + u"[Auction \"E\"]\nAP\n"_s << u"pas pas pas"_s << noText;
        QTest::newRow("PBN four passes")
            << pbnDeal + u"[Auction \"E\"]\nPass Pass Pass Pass\n"_s << u"pas pas pas pas"_s << noText;
        // An unknown call written "-" reads as "?", and the "*" of an unfinished auction adds no
        // call.
        QTest::newRow("PBN incomplete auction with an unknown call")
            << pbnDeal + u"[Auction \"E\"]\n1S - X *\n"_s << u"1♠ ? D"_s << noText;
        // When every card in the Play section is "-", no lead is set, but the auction is still
        // read.
        QTest::newRow("PBN play section with no card played")
            << pbnDeal + u"[Auction \"E\"]\n1S AP\n[Play \"S\"]\n- - - -\n"_s << u"1♠ pas pas pas"_s
            << noText;
        QTest::newRow("PBN without auction or play") << pbnDeal << noText << noText;
        // A seat of "?" drops the whole auction, yet gives no failure message, since formsCarry
        // demands none.
        QTest::newRow("PBN auction of an unknown seat is not read")
            << pbnDeal + u"[Auction \"?\"]\n1S AP\n"_s << noText << noText;
        // The empty line closes the first game, so the second game's tags are not read as calls or
        // cards.
        QTest::newRow("PBN sections end at the game's end")
            << pbnDeal + u"[Auction \"E\"]\n1S AP\n\n[Board \"2\"]\n[Deal \"N:- - - -\"]\n"_s
            << u"1♠ pas pas pas"_s << noText;
        // The ! alert and the an explanation are dropped, capital P is a pass, d doubles and r
        // redoubles; the first pc card, D3, is the lead and DA is ignored.
        QTest::newRow("LIN calls with alerts, explanation, first card")
            << linDeal + u"mb|1C!|an|better minor|mb|p|mb|1N|mb|r|mb|P|mb|d|pc|D3|pc|DA|"_s
            << u"1♣ pas 1UT Rd pas D"_s << u"♦3"_s;
        // Keys may stand one to a line without their trailing bar, lines may end in CR LF, and the
        // nt comment between the calls adds nothing.
        QTest::newRow("LIN calls a line each, their bars left out, a comment between")
            << linDeal + u"\nmb|1H\nnt|a fine\nmb|p\r\nmb|2H|pc|S3\n"_s << u"1♥ pas 2♥"_s << u"♠3"_s;
        QTest::newRow("LIN without calls") << linDeal << noText << noText;
        // With no board number given, the first board of the record is used; the second board's 2H
        // and HA are left out.
        QTest::newRow("LIN of two boards: the first board's calls and lead")
            << linDeal + u"mb|1S|mb|p|pc|SA|qx|o2|"_s + linDeal + u"mb|2H|pc|HA|"_s << u"1♠ pas"_s << u"♠E"_s;
        // Calls run together in the a parameter, explanations in brackets are skipped, and the
        // calls are printed in the order written; h3, the first card, is the lead.
        QTest::newRow("viewer auction with explanations, play")
            << viewerDeal + u"&a=1c(short)p1hp2n(18-19)pppdr&p=h3d4"_s
            << u"1♣ pas 1♥ pas 2UT pas pas pas D Rd"_s << u"♥3"_s;
        QTest::newRow("viewer without auction") << viewerDeal << noText << noText;
        // The lin parameter holds a LIN record with its bars written as %7C; it is decoded and its
        // mb keys are read, and with no pc key there is no lead.
        QTest::newRow("viewer with a play record string") << u"https://example.org/v?lin="_s
                + QString(linDeal).replace(u'|', u"%7C"_s)
                + u"mb%7C3N%7Cmb%7Cp%7C"_s << u"3UT pas"_s << noText;
        // The line-by-line text form has no place for calls or a lead, so both optionals stay
        // unset.
        QTest::newRow("deal copied as text carries none") << u"14\nØst / -\n♠ KD5"_s << noText << noText;
    }

    void formsCarry()
    {
        QFETCH(QString, text);
        QFETCH(QString, auction);
        QFETCH(QString, lead);
        // No board is chosen, so a text of several boards gives its first board's auction and
        // lead.
        const ClipboardDealReading reading = ReadClipboardDeal(text, std::nullopt);
        // QVERIFY2 prints the reading's message when there is one, so a failing row shows the
        // reason.
        QVERIFY2(!reading.message(), qPrintable(reading.message().value_or(QString())));
        QCOMPARE(reading.auction.value_or(QString()), auction);
        // An empty expected auction means the optional must be unset, not set to an empty text;
        // the lead is checked the same way below.
        QCOMPARE(reading.auction.has_value(), !auction.isEmpty());
        QCOMPARE(reading.lead.value_or(QString()), lead);
        QCOMPARE(reading.lead.has_value(), !lead.isEmpty());
    }

    // Of a file or record of several boards, the auction and lead of the board "Spil nummer" picks.
    void boardCarries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("board");
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("lead");

        // Three boards, numbered by qx o1, o2 and o3, each with its own md deal; the board
        // argument picks one of them by that number.
        const QString linRecord = u"qx|o1|"_s + linDeal + u"mb|1S|mb|p|pc|SA|qx|o2|"_s + linDeal
            + u"mb|2H!|an|weak|mb|d|pc|HA|pc|H2|qx|o3|"_s + linDeal + u"mb|3C|pc|CA|"_s;
        // For board 2 the alert and the explanation drop out and d is a double; HA, the first of
        // its two cards, is the lead, printed ♥E.
        QTest::newRow("LIN record of three boards: board 2") << linRecord << 2 << u"2♥ D"_s << u"♥E"_s;
        QTest::newRow("LIN record of three boards: board 3") << linRecord << 3 << u"3♣"_s << u"♣E"_s;
        // Board 2 has no mb or pc key, so its auction and lead stay unset rather than taking board
        // 1's 1S and SA or board 3's 3C.
        QTest::newRow("LIN record: a board without calls takes none of its neighbours'")
            << u"qx|o1|"_s + linDeal + u"mb|1S|pc|SA|qx|o2|"_s + linDeal + u"qx|o3|"_s + linDeal + u"mb|3C|"_s
            << 2 << noText << noText;
        // The an value "see mb" is text, so the mb inside it starts no call; only 1♣ and the pass
        // are read.
        QTest::newRow("LIN: an explanation that reads like a key is no call")
            << linDeal + u"mb|1C!|an|see mb|mb|p|"_s << 1 << u"1♣ pas"_s << noText;
        // A second game, started by a Board tag with no empty line before it.
        const QString pbnGame2 = u"[Board \"2\"]\n"_s + pbnDeal;
        // The Board tag alone ends the first game, so board 2 takes its own 2H AP and HA, not
        // board 1's sections.
        QTest::newRow("PBN games without an empty line: the second game's sections")
            << u"[Board \"1\"]\n"_s + pbnDeal + u"[Auction \"E\"]\n1S AP\n[Play \"S\"]\nSA\n"_s + pbnGame2
                + u"[Auction \"E\"]\n2H AP\n[Play \"S\"]\nHA\n"_s
            << 2 << u"2♥ pas pas pas"_s << u"♥E"_s;
        // Board 1's auction stops at the Board 2 tag, and since board 1 has no Play section, its
        // lead stays empty.
        QTest::newRow("PBN: the first game's sections end where the next game begins")
            << u"[Board \"1\"]\n"_s + pbnDeal + u"[Auction \"E\"]\n1S AP\n"_s + pbnGame2 << 1
            << u"1♠ pas pas pas"_s << noText;
        // Only the first Auction tag of a game counts; the calls under the second one, 2H AP, are
        // not appended.
        QTest::newRow("PBN: a repeated Auction tag in a game is ignored, its calls too")
            << u"[Board \"1\"]\n"_s + pbnDeal + u"[Auction \"E\"]\n1S AP\n[Auction \"E\"]\n2H AP\n"_s << 1
            << u"1♠ pas pas pas"_s << noText;
        // A # as the Auction value counts as no value, so the calls under it are not read.
        QTest::newRow("PBN: '#' on Auction is no value")
            << u"[Board \"1\"]\n"_s + pbnDeal + u"[Auction \"#\"]\n1S AP\n"_s << 1 << noText << noText;
    }

    void boardCarries()
    {
        QFETCH(QString, text);
        QFETCH(int, board);
        QFETCH(QString, auction);
        QFETCH(QString, lead);
        // The board number is passed on; unlike formsCarry, this test compares only the texts, not
        // whether the optionals are set.
        const ClipboardDealReading reading = ReadClipboardDeal(text, board);
        QVERIFY2(!reading.message(), qPrintable(reading.message().value_or(QString())));
        QCOMPARE(reading.auction.value_or(QString()), auction);
        QCOMPARE(reading.lead.value_or(QString()), lead);
    }

    // Each export written from the fields with an auction and a lead, and read back.
    void exportsReadBack_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("written"); // a piece the export must hold
        // Commas and blanks both separate calls, x doubles, xx redoubles, 3n is 3NT and ? is a
        // call that was not known; each form writes these in its own spelling.
        const QString all = u"1h, x xx 2NT p 3n ? ,p pass pass"_s;
        // A call not known after the last bid: the contract is not known either.
        QTest::newRow("PBN")
            << int(DealForm::Pbn) << all << u"s10"_s
            << u"[Declarer \"?\"]\r\n[Contract \"?\"]\r\n[Result \"?\"]\r\n[Auction \"E\"]\r\n1H X XX 2NT\r\n"
               u"Pass 3NT - Pass\r\nPass Pass\r\n[Play \"E\"]\r\nST - - -\r\n*\r\n"_s;
        // LIN spells X as d, XX as r and 2NT as 2N, keeps ? as it is, and writes the lead s10 as
        // pc ST.
        QTest::newRow("LIN") << int(DealForm::Lin) << all << u"s10"_s
                             << u"mb|1H|mb|d|mb|r|mb|2N|mb|p|mb|3N|mb|?|mb|p|mb|p|mb|p|pc|ST|"_s;
        // The viewer runs the calls together, percent-encodes the ? as %3F and writes the lead as
        // p=st.
        QTest::newRow("hand viewer") << int(DealForm::HandViewer) << all << u"s10"_s
                                     << u"&a=1hdr2np3n%3Fppp&p=st"_s;
        // Without an auction, the declarer, contract and leader are all written "?"; the lead ♦K
        // becomes DK, followed by three "-".
        QTest::newRow("PBN lead without auction")
            << int(DealForm::Pbn) << QString() << u"♦K"_s
            << u"[Declarer \"?\"]\r\n[Contract \"?\"]\r\n[Result \"?\"]\r\n[Play \"?\"]\r\nDK - - -\r\n*\r\n"_s;
        // Four passes give the contract Pass with an empty declarer and an empty result.
        QTest::newRow("PBN passed out")
            << int(DealForm::Pbn) << u"p p p p"_s << QString()
            << u"[Declarer \"\"]\r\n[Contract \"Pass\"]\r\n[Result \"\"]\r\n[Auction \"E\"]\r\nPass Pass Pass Pass\r\n"_s;
        // East opened hearts and bid 4H, so East declares 4H doubled, and the Play tag names
        // South, the seat after East, as leader.
        QTest::newRow("PBN doubled contract, its declarer the first to name the strain")
            << int(DealForm::Pbn) << u"1h p 2s p 4h d p p p"_s << u"s2"_s
            << u"[Declarer \"E\"]\r\n[Contract \"4HX\"]\r\n[Result \"?\"]\r\n[Auction \"E\"]\r\n"
               u"1H Pass 2S Pass\r\n4H X Pass Pass\r\nPass\r\n[Play \"S\"]\r\nS2 - - -\r\n*\r\n"_s;
        // Dealer East passes and South opens 1S, so South declares the redoubled contract.
        QTest::newRow("PBN redoubled contract") << int(DealForm::Pbn) << u"p 1s d rd p p p"_s << QString()
                                                << u"[Declarer \"S\"]\r\n[Contract \"1SXX\"]\r\n"_s;
        // The writer typed the auction only so far: it ends with "*", the contract its last bid.
        QTest::newRow("PBN auction not over")
            << int(DealForm::Pbn) << u"1h p"_s << QString()
            << u"[Declarer \"E\"]\r\n[Contract \"1H\"]\r\n[Result \"?\"]\r\n[Auction \"E\"]\r\n1H Pass\r\n*\r\n"_s;
        // 1ut, the page's own notrump spelling in lower case, is written as LIN's 1N.
        QTest::newRow("LIN auction alone") << int(DealForm::Lin) << u"1ut"_s << QString() << u"mb|1N|"_s;
    }

    void exportsReadBack()
    {
        QFETCH(int, form);
        QFETCH(QString, auction);
        QFETCH(QString, lead);
        QFETCH(QString, written);
        DealFields fields = exampleFields();
        fields.auction = auction;
        fields.lead = lead;
        // The base address begins the hand viewer's text; the example fields stay fixed, and only
        // the auction, lead and form change from row to row.
        const DealExport exported = ExportDeal(fields, DealForm(form), u"https://example.org/v"_s);
        QVERIFY2(!exported.message, qPrintable(exported.message.value_or(QString())));
        // Only a piece of the export is checked, so each row lists just what its form writes for
        // the auction and the lead; on failure the full text is printed.
        QVERIFY2(exported.text.contains(written), qPrintable(exported.text));
        const ClipboardDealReading back = ReadClipboardDeal(exported.text, std::nullopt);
        QVERIFY(!back.message());
        // The read-back auction is compared with PrintedCalls of the typed text joined by blanks,
        // and the lead with PrintedLead, so loose spellings such as x or 1ut must come back in the
        // page's form, not as they were typed.
        QCOMPARE(back.auction.value_or(QString()), PrintedCalls(auction).join(u' '));
        QCOMPARE(back.lead.value_or(QString()), PrintedLead(lead));
    }

    void exportRefusesWhatNoFormCarries_data()
    {
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<QString>("auction");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("message");
        // Stayman is no call, and the message quotes it.
        QTest::newRow("a call that cannot be read")
            << u"Ø/Ingen"_s << u"1h Stayman"_s << QString()
            << u"Spillet kan ikke skrives ud: meldingen 'Stayman' kan ikke læses"_s;
        // The lead's surrounding blanks are gone from the quote in the message.
        QTest::newRow("a lead that cannot be read")
            << u"Ø/Ingen"_s << QString() << u" hjerter "_s
            << u"Spillet kan ikke skrives ud: udspillet 'hjerter' kan ikke læses"_s;
        // Even a lone 1h is refused, because the dealer field holds Giver/zone, which names no
        // dealer.
        QTest::newRow("an auction without a dealer")
            << u"Giver/zone"_s << u"1h"_s << QString()
            << u"Spillet kan ikke skrives ud: meldingerne kan ikke læses uden en giver i Giver/zone"_s;
    }

    void exportRefusesWhatNoFormCarries()
    {
        QFETCH(QString, dealer);
        QFETCH(QString, auction);
        QFETCH(QString, lead);
        QFETCH(QString, message);
        DealFields fields = exampleFields();
        // Field 37 holds Spil nummer, the text that reads back as no board in the roundTrip rows,
        // so no board number is given.
        fields[37] = u"Spil nummer"_s;
        fields[38] = dealer;
        fields.auction = auction;
        fields.lead = lead;
        // Each form must refuse with the same message and write no text at all.
        for (const DealForm form : { DealForm::Pbn, DealForm::Lin, DealForm::HandViewer }) {
            const DealExport exported = ExportDeal(fields, form, u"https://example.org/v"_s);
            QCOMPARE(exported.message.value_or(QString()), message);
            QVERIFY(exported.text.isEmpty());
        }
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestAuctionForms)
#include "tst_auctionforms.moc"
