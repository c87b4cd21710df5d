// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card play as each form carries it: LIN pc| and mc|, PBN Play sections (whose rows are by seat,
// not by who led), the viewer's p=; read into the deal, then checked against it. The real records of
// VEDHOLT_PLAY_FILES are read at test time when that folder is there.

#include "deal/cardplay.h"
#include "deal/dealcheck.h"
#include "formats/codes.h"
#include "formats/dealforms.h"
#include "formats/lin.h"
#include "formats/pbn.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

namespace {

// North S AKQJ H 5432 D 432 C 32, East S T98 H AKQJ D AK C AKQJ, South S 765 H T987 D QJT9 C T9,
// West S 432 H 6 D 8765 C 87654; South deals and plays 1♠, so West leads. Trick 1: West ♥6, North
// ♥2, East ♥A wins, South ♥7; trick 2: East ♥K, South ♥8, West ruffs ♠2 and wins, North ♥3; trick
// 3: West ♦5, North ♦2, East ♦A wins, South ♦9; trick 4: East ♥Q, South ♥9, West ruffs ♠3, North ♥4.
const QString pbnTags = uR"([Deal "N:AKQJ.5432.432.32 T98.AKQJ.AK.AKQJ 765.T987.QJT9.T9 432.6.8765.87654"]
[Dealer "S"]
)"_s;
const QString pbnAuction = u"[Auction \"S\"]\n1S Pass Pass Pass\n"_s;
const QString linDeal = u"md|1S765HT987DQJT9CT9,S432H6D8765C87654,SAKQJH5432D432C32,ST98HAKQJDAKCAKQJ|"
                        u"mb|1S|mb|p|mb|p|mb|p|"_s;
const QString viewer = u"https://www.example.com/hv?n=sakqjh5432d432c32&e=st98hakqjdakcakqj"
                       u"&s=s765ht987dqjt9ct9&w=s432h6d8765c87654&d=s&a=1sppp"_s;
// The four tricks in playing order, each card with the seat that played it.
const QString fourTricksBySeat
    = u"W:H6 N:H2 E:HA S:H7 E:HK S:H8 W:S2 N:H3 W:D5 N:D2 E:DA S:D9 E:HQ S:H9 W:S3 N:H4"_s;

// A play as the rows write it: "W:H6" for a card whose seat the form names, "H6" for one it does
// not; empty for no play.
QString written(const std::optional<CardPlay> &play)
{
    if (!play)
        return QString();
    QStringList cards;
    for (const PlayedCard &played : play->cards)
        cards << (played.seat ? SeatCodes.sliced(static_cast<qsizetype>(*played.seat), 1) + u':' : QString())
                + CardCode(played.card);
    return cards.join(u' ');
}

// The deal read and checked as a paste does, then its play checked: the fault's words, or empty.
QString faultOf(Deal deal)
{
    if (const auto failure = CheckDeal(deal))
        return u"deal: "_s + *failure;
    const std::optional<PlayCheck> checked = CheckDealPlay(deal);
    return checked && checked->fault ? PlayFaultText(*checked->fault) : QString();
}

} // namespace

class TestPlayForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cards"); // empty for no play
        QTest::addColumn<int>("claim"); // -1 for none
        QTest::addColumn<QString>("fault"); // the check's words, empty when the play fits
        QTest::addColumn<QString>("lead"); // the lead field, as the deal page shows it

        // Each row's first column is West's card; East wins tricks 1 and 3, West tricks 2 and 4.
        QTest::newRow("PBN rows by seat, put in order from each trick's winner")
            << pbnTags + pbnAuction
                + u"[Play \"W\"]\nH6 H2 HA H7\nS2 H3 HK H8\nD5 D2 DA D9\nS3 H4 HQ H9\n*\n"_s
            << fourTricksBySeat << -1 << QString() << u"♥6"_s;
        QTest::newRow("PBN notes, annotations and comments passed over")
            << pbnTags + pbnAuction
                + u"[Play \"W\"]\nH6 =1= H2 HA! H7 $4\nS2 {a ruff} H3 HK H8 ; the end\n*\n[Note \"1:low\"]\n"_s
            << u"W:H6 N:H2 E:HA S:H7 E:HK S:H8 W:S2 N:H3"_s << -1 << QString() << u"♥6"_s;
        QTest::newRow("PBN section ended by the next tag, not by *")
            << pbnTags + pbnAuction + u"[Play \"W\"]\nH6 H2 HA H7\n[Result \"7\"]\n"_s
            << u"W:H6 N:H2 E:HA S:H7"_s << -1 << QString() << u"♥6"_s;
        // East leads the second trick; West and North have not played to it
        QTest::newRow("PBN partial trick at the end")
            << pbnTags + pbnAuction + u"[Play \"W\"]\nH6 H2 HA H7\n- - HK H8\n- - - -\n*\n"_s
            << u"W:H6 N:H2 E:HA S:H7 E:HK S:H8"_s << -1 << QString() << u"♥6"_s;
        QTest::newRow("PBN two dashes for a card not played")
            << pbnTags + pbnAuction + u"[Play \"W\"]\nH6 H2 HA H7\n-- -- HK --\n--  --  --  --\n"_s
            << u"W:H6 N:H2 E:HA S:H7 E:HK"_s << -1 << QString() << u"♥6"_s;
        // South's card is missing, yet West's follows it
        QTest::newRow("PBN card missing within a trick")
            << pbnTags + pbnAuction + u"[Play \"W\"]\nH6 H2 HA H7\nS2 H3 HK -\n*\n"_s
            << u"W:H6 N:H2 E:HA S:H7 E:HK W:S2 N:H3"_s << -1 << u"Stik 2: Syd skal spille, ikke Vest"_s
            << u"♥6"_s;
        QTest::newRow("PBN play led by declarer's partner")
            << pbnTags + pbnAuction + u"[Play \"N\"]\nH2 HA H7 H6\n*\n"_s << u"N:H2 E:HA S:H7 W:H6"_s << -1
            << u"Stik 1: Vest skal spille ud, ikke Nord"_s << u"♥2"_s;
        QTest::newRow("PBN revoke refused, the lead kept")
            << pbnTags + pbnAuction + u"[Play \"W\"]\nH6 C2 HA H7\n*\n"_s << u"W:H6 N:C2 E:HA S:H7"_s << -1
            << u"Stik 1: Nord spiller ♣2, men har hjerter og skal bekende"_s << u"♥6"_s;
        // Without an auction the Contract tag's strain orders the tricks.
        QTest::newRow("PBN order from the Contract tag")
            << pbnTags + u"[Declarer \"S\"]\n[Contract \"1S\"]\n[Play \"W\"]\nH6 H2 HA H7\nS2 H3 HK H8\n*\n"_s
            << u"W:H6 N:H2 E:HA S:H7 E:HK S:H8 W:S2 N:H3"_s << -1 << QString() << u"♥6"_s;
        // The auction stops after the double; the tags say what was played, as solver programs write it.
        QTest::newRow("PBN auction that stops early, the contract from the tags")
            << pbnTags + u"[Auction \"S\"]\n1S Pass Pass X\n[Declarer \"S\"]\n[Contract \"1SX\"]\n"_s
                + u"[Play \"W\"]\nH6 H2 HA H7\n*\n"_s
            << u"W:H6 N:H2 E:HA S:H7"_s << -1 << QString() << u"♥6"_s;
        QTest::newRow("PBN auction that stops early and no contract tag")
            << pbnTags + u"[Auction \"S\"]\n1S Pass Pass\n[Play \"W\"]\nH6 H2 HA H7\n*\n"_s << QString() << -1
            << QString() << u"♥6"_s;
        QTest::newRow("PBN contract tag without a declarer: the strain orders the rows, no leader")
            << pbnTags + u"[Contract \"1S\"]\n[Play \"W\"]\nH6 H2 HA H7\n*\n"_s << u"W:H6 N:H2 E:HA S:H7"_s
            << -1 << u"Spilforløbet kan ikke følges uden en kontrakt i meldingen"_s << u"♥6"_s;
        QTest::newRow("PBN without a strain keeps no play")
            << pbnTags + u"[Play \"W\"]\nH6 H2 HA H7\n*\n"_s << QString() << -1 << QString() << u"♥6"_s;

        QTest::newRow("LIN cards in playing order and a claim")
            << linDeal + u"pc|H6|pc|H2|pc|HA|pc|H7|pg||pc|HK|mc|9|"_s << u"H6 H2 HA H7 HK"_s << 9 << QString()
            << u"♥6"_s;
        QTest::newRow("LIN lower-case cards, the last claim standing")
            << linDeal + u"pc|h6|pc|h2|mc|3|mc|12|"_s << u"H6 H2"_s << 12 << QString() << u"♥6"_s;
        QTest::newRow("LIN claim past the tricks declarer can take")
            << linDeal + u"pc|H6|pc|H2|pc|HA|pc|H7|mc|13|"_s << u"H6 H2 HA H7"_s << 13
            << u"Stik 2: kravet på 13 stik passer ikke, da spilfører har 0 og 12 stik er tilbage"_s
            << u"♥6"_s;
        QTest::newRow("LIN claim alone") << linDeal + u"mc|7|"_s << QString() << 7 << QString() << QString();
        QTest::newRow("LIN claim that is no number")
            << linDeal + u"mc|all|"_s << QString() << -1 << QString() << QString();
        QTest::newRow("LIN word that is no card ends the play")
            << linDeal + u"pc|H6|pc|XX|pc|H2|"_s << u"H6"_s << -1 << QString() << u"♥6"_s;
        QTest::newRow("LIN lead the leader does not hold")
            << linDeal + u"pc|S9|"_s << u"S9"_s << -1 << u"Stik 1: Vest har ikke ♠9"_s << u"♠9"_s;
        QTest::newRow("LIN card played twice")
            << linDeal + u"pc|H6|pc|H2|pc|HA|pc|H7|pc|HK|pc|H8|pc|S2|pc|H2|"_s << u"H6 H2 HA H7 HK H8 S2 H2"_s
            << -1 << u"Stik 2: ♥2 er allerede spillet i stik 1"_s << u"♥6"_s;
        QTest::newRow("LIN each board its own play")
            << u"qx|o1|"_s + linDeal + u"pc|H6|mc|8|qx|o2|"_s + linDeal + u"pc|D5|pc|D2|"_s << u"D5 D2"_s
            << -1 << QString() << u"♦5"_s;

        QTest::newRow("viewer play beyond the lead")
            << viewer + u"&p=h6h2hah7hk"_s << u"H6 H2 HA H7 HK"_s << -1 << QString() << u"♥6"_s;
        QTest::newRow("viewer lead alone") << viewer + u"&p=h6"_s << u"H6"_s << -1 << QString() << u"♥6"_s;
        QTest::newRow("viewer play that is no card after the lead")
            << viewer + u"&p=h6zz"_s << u"H6"_s << -1 << QString() << u"♥6"_s;
    }

    void read()
    {
        QFETCH(QString, text);
        QFETCH(QString, cards);
        QFETCH(int, claim);
        QFETCH(QString, fault);
        QFETCH(QString, lead);
        const FormReading reading = ReadDealForm(text, 2);
        QVERIFY(reading.deal);
        QCOMPARE(written(reading.deal->play), cards);
        QCOMPARE(reading.deal->play ? reading.deal->play->claim.value_or(-1) : -1, claim);
        QCOMPARE(reading.deal->lead.value_or(QString()), lead);
        QCOMPARE(faultOf(*reading.deal), fault);
    }

    void realFiles_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(VEDHOLT_PLAY_FILES));
        const QStringList names = folder.entryList({ u"*.pbn"_s, u"*.lin"_s }, QDir::Files, QDir::Name);
        for (const QString &name : names)
            QTest::newRow(name.toUtf8().constData()) << folder.filePath(name);
        if (names.isEmpty())
            QTest::newRow("no files") << QString();
    }

    // Every game of the real records has a play that reads and fits its deal and auction.
    void realFiles()
    {
        QFETCH(QString, path);
        if (path.isEmpty())
            QSKIP("the folder of real play records is not on this machine");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const bool lin = path.endsWith(u".lin"_s);
        int games = 0, plays = 0, cards = 0, claims = 0;
        for (qsizetype i = 0;; ++i) {
            const FormReading game = lin ? LinGame(text, i) : PbnGame(text, i);
            if (!game.recognised())
                break;
            QVERIFY2(game.deal, qPrintable(game.message));
            ++games;
            if (!game.deal->play)
                continue;
            ++plays;
            cards += static_cast<int>(game.deal->play->cards.size());
            claims += game.deal->play->claim ? 1 : 0;
            const QString fault = faultOf(*game.deal);
            QVERIFY2(fault.isEmpty(), qPrintable(u"game %1: %2"_s.arg(i + 1).arg(fault)));
        }
        // Every game of these files carries its play.
        QCOMPARE(plays, games);
        qInfo("%d games, %d plays, %d cards, %d claims read and checked", games, plays, cards, claims);
    }
};

QTEST_GUILESS_MAIN(TestPlayForms)
#include "tst_playforms.moc"
