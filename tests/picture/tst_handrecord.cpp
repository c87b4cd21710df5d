// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The club's hand records on small fixtures: each hand's points, the levels each seat makes and par
// as the record words them, each number put by its seat and strain, the record below or beside the
// deal as its place allows, and the files written whole or not at all.

#include "formats/dealstring.h"
#include "picture/handrecord.h"
#include "support/guitest.h"

#include <QTemporaryDir>

using namespace vedholt;
using namespace Qt::StringLiterals;
using deal::Seat;
using deal::Strain;
using picture::DiagramLayout;
using picture::HandRecordBoard;
using picture::TextPiece;

namespace {

// Board 1 of a French national final: North 10, East 7, South 15, West 8 points.
const QString board1 = u"N:KQT6.AJT.T984.65 A2.K9876.72.9742 J543.43.AQ5.AKJ3 987.Q52.KJ63.QT8"_s;

HandRecordBoard recordOf(const QString &dealString, int board)
{
    HandRecordBoard record;
    const formats::FormReading reading = formats::ReadDealString(dealString);
    if (reading.deal)
        record.deal = *reading.deal;
    record.deal.board = board;
    record.deal.dealer = deal::Seat::North;
    record.deal.vulnerable = deal::Vulnerability::None;
    return record;
}

// "8 10 6 9 7 / ..." : the tricks of N, S, E, W (rows) in NT, spades, hearts, diamonds, clubs.
analysis::TrickTable tableOf(const QString &rows)
{
    analysis::TrickTable table;
    const QStringList lines = rows.split(u'/');
    for (std::size_t r = 0; r < analysis::TableSeats.size(); ++r) {
        const QStringList numbers = lines.value(static_cast<qsizetype>(r)).split(u' ', Qt::SkipEmptyParts);
        for (std::size_t s = 0; s < analysis::TableStrains.size(); ++s)
            table.at(analysis::TableSeats[r], analysis::TableStrains[s])
                = numbers.value(static_cast<qsizetype>(s)).toInt();
    }
    return table;
}

const analysis::ParResult fourSpades { 420, { { 4, Strain::Spades, analysis::Declarers::NorthSouth, 0 } } };
const analysis::ParResult fourSpadesOverEastWest { -650,
    { { 4, Strain::Spades, analysis::Declarers::EastWest, 1 } } };

QString joined(const std::array<QString, 4> &texts)
{
    return QStringList(texts.begin(), texts.end()).join(u' ');
}

QString makesText(const picture::HandRecordTexts &texts)
{
    QStringList rows;
    for (const auto &row : texts.makes)
        rows << QStringList(row.begin(), row.end()).join(u' ').trimmed();
    // no table: no rows
    return rows.join(QString()).isEmpty() ? QString() : rows.join(u" / "_s);
}

// The pieces of a role, as "text" per seat or in order.
QStringList piecesOf(const DiagramLayout &layout, TextPiece::Role role, std::optional<Seat> seat = {})
{
    QStringList texts;
    for (const TextPiece &piece : layout.pieces) {
        if (piece.role == role && (!seat || piece.seat == seat))
            texts << piece.text;
    }
    return texts;
}

// The figure spaces that keep a row's columns as single blanks.
QString readable(QString text)
{
    return text.replace(QChar(0x2007), u' ').simplified();
}

QRectF boxOf(const DiagramLayout &layout, TextPiece::Role role)
{
    QRectF box;
    for (const TextPiece &piece : layout.pieces) {
        if (piece.role == role)
            box = box.united(piece.box);
    }
    return box;
}

} // namespace

class TestHandRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dealString");
        QTest::addColumn<QString>("tricks"); // empty: no table yet
        QTest::addColumn<bool>("overtrick"); // par 4♠+1 by East-West, else 4♠ by North-South
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("dealerZone");
        QTest::addColumn<QString>("points"); // N E S W
        QTest::addColumn<QString>("strains");
        QTest::addColumn<QString>("makes"); // rows N S Ø V
        QTest::addColumn<QString>("par");

        const QString tricks = u"8 10 6 9 7 / 8 10 7 9 7 / 5 3 7 4 6 / 5 3 6 4 6"_s;
        // seven tricks is the one level, six or fewer make nothing
        const QString makes = u"2 4 ‒ 3 1 / 2 4 1 3 1 / ‒ ‒ 1 ‒ ‒ / ‒ ‒ ‒ ‒ ‒"_s;
        QTest::newRow("points, levels and par")
            << u"da"_s << board1 << tricks << false << u"Spil 1"_s << u"N/Ingen"_s << u"10 7 15 8"_s
            << u"UT ♠ ♥ ♦ ♣"_s << makes << u"Par: 4♠ NS, +420"_s;
        QTest::newRow("a grand slam is the seven level, a trick over par its +1")
            << u"da"_s << board1 << u"13 13 13 13 13 / 0 0 0 0 0 / 7 7 7 7 7 / 6 6 6 6 6"_s << true
            << u"Spil 1"_s << u"N/Ingen"_s << u"10 7 15 8"_s << u"UT ♠ ♥ ♦ ♣"_s
            << u"7 7 7 7 7 / ‒ ‒ ‒ ‒ ‒ / 1 1 1 1 1 / ‒ ‒ ‒ ‒ ‒"_s << u"Par: 4♠+1 ØV, -650"_s;
        QTest::newRow("a hand the file leaves unknown has no points")
            << u"da"_s << u"N:KQT6.AJT.T984.65 A2.K9876.72.9742 J543.43.AQ5.AKJ3 -"_s << QString() << false
            << u"Spil 1"_s << u"N/Ingen"_s << u"10 7 15 "_s << QString() << QString() << QString();
        QTest::newRow("English words") << u"en"_s << board1 << tricks << false << u"Board 1"_s << u"N/None"_s
                                       << u"10 7 15 8"_s << u"NT ♠ ♥ ♦ ♣"_s << makes << u"Par: 4♠ NS, +420"_s;
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, dealString);
        QFETCH(QString, tricks);
        QFETCH(bool, overtrick);
        HandRecordBoard record = recordOf(dealString, 1);
        if (!tricks.isEmpty())
            record.doubleDummy
                = analysis::DoubleDummy { tableOf(tricks), overtrick ? fourSpadesOverEastWest : fourSpades };
        const picture::HandRecordTexts texts
            = picture::HandRecordTextsOf(record, *deal::LanguageOfCode(language));
        QTEST(texts.board, "board");
        QTEST(texts.dealerZone, "dealerZone");
        QTEST(joined(texts.points), "points");
        QTEST(QStringList(texts.strains.begin(), texts.strains.end()).join(u' ').trimmed(), "strains");
        QTEST(makesText(texts), "makes");
        QTEST(texts.par, "par");
    }

    // Each number stands by its own seat and strain: the points in the compass by the seat's letter,
    // a row of the table on the line of its seat's letter, in the strains' order from the left.
    void numbersByTheirSeats()
    {
        HandRecordBoard record = recordOf(board1, 1);
        record.doubleDummy
            = analysis::DoubleDummy { tableOf(u"8 10 6 9 7 / 8 10 7 9 7 / 5 3 7 4 6 / 5 3 6 4 6"_s),
                  fourSpades };
        record.results = { { deal::Contract { 4, Strain::Spades, 0, Seat::South }, 10, 420, 10 },
            { std::nullopt, std::nullopt, 0, 2 } };
        const DiagramLayout layout = picture::LayOutHandRecord(record, QSizeF(340, 500));

        const std::array<QString, 4> points { u"10"_s, u"7"_s, u"15"_s, u"8"_s };
        for (const Seat seat : deal::Seats) {
            QCOMPARE(
                piecesOf(layout, TextPiece::Role::Points, seat), QStringList { points[deal::IndexOf(seat)] });
            QVERIFY(layout.compass.contains(boxOf(layout, TextPiece::Role::Points).center()));
        }
        // North's under the compass's top, South's over its bottom, West's left of East's
        QList<QRectF> boxes(4);
        for (const TextPiece &piece : layout.pieces) {
            if (piece.role == TextPiece::Role::Points)
                boxes[deal::IndexOf(*piece.seat)] = piece.box;
        }
        QVERIFY(boxes[deal::IndexOf(Seat::North)].bottom() <= boxes[deal::IndexOf(Seat::South)].top());
        QVERIFY(boxes[deal::IndexOf(Seat::West)].right() <= boxes[deal::IndexOf(Seat::East)].left());

        const QMap<Seat, QString> rows { { Seat::North, u"N 2 4 ‒ 3 1"_s }, { Seat::South, u"S 2 4 1 3 1"_s },
            { Seat::East, u"Ø ‒ ‒ 1 ‒ ‒"_s }, { Seat::West, u"V ‒ ‒ ‒ ‒ ‒"_s } };
        for (const Seat seat : analysis::TableSeats) {
            QList<const TextPiece *> row;
            for (const TextPiece &piece : layout.pieces) {
                if (piece.role == TextPiece::Role::Table && piece.seat == seat)
                    row << &piece;
            }
            std::sort(row.begin(), row.end(),
                [](const TextPiece *a, const TextPiece *b) { return a->box.left() < b->box.left(); });
            QStringList texts;
            for (const TextPiece *piece : row) {
                QCOMPARE(piece->baseline.y(), row.front()->baseline.y());
                texts << piece->text;
            }
            QCOMPARE(readable(texts.join(u' ')), rows[seat]);
        }
        QCOMPARE(piecesOf(layout, TextPiece::Role::Par).join(QString()), u"Par: 4♠ NS, +420"_s);
        QCOMPARE(readable(piecesOf(layout, TextPiece::Role::Result).join(u" | "_s)),
            u"4♠S= | +420 ×10 | pas | 0 ×2"_s);
        // every piece within the picture
        for (const TextPiece &piece : layout.pieces)
            QVERIFY(QRectF(QPointF(0, 0), layout.size).contains(piece.box));
    }

    // The table and the results go under the deal in a place as narrow as half a page or as tall as
    // a whole one, beside it in a wide one (two boards a page); the reason under all, broken into
    // lines.
    void arrangement_data()
    {
        QTest::addColumn<QSizeF>("place");
        QTest::addColumn<bool>("beside");
        QTest::newRow("a quarter page: below") << QSizeF(346, 510) << false;
        QTest::newRow("half a page: beside") << QSizeF(704, 510) << true;
        QTest::newRow("a whole page: below") << QSizeF(704, 1033) << false;
        QTest::newRow("a sixth of a page, wider than tall: below") << QSizeF(346, 336) << false;
    }

    void arrangement()
    {
        QFETCH(QSizeF, place);
        QFETCH(bool, beside);
        HandRecordBoard record = recordOf(board1, 1);
        record.doubleDummy
            = analysis::DoubleDummy { tableOf(u"8 10 6 9 7 / 8 10 7 9 7 / 5 3 7 4 6 / 5 3 6 4 6"_s),
                  fourSpades };
        record.results = { { deal::Contract { 4, Strain::Spades, 0, Seat::South }, 10, 420, 10 } };
        record.reason = u"4♠ gik en ned ved 5 af 8 borde, dobbelt dummy står den, og det er en lang grund "
                        "som skal brydes over flere linjer"_s;
        const DiagramLayout layout = picture::LayOutHandRecord(record, place);
        const QRectF hands = boxOf(layout, TextPiece::Role::Holding);
        const QRectF table = boxOf(layout, TextPiece::Role::Table);
        QCOMPARE(table.left() >= hands.right(), beside);
        QCOMPARE(table.top() >= hands.bottom(), !beside);
        const QRectF reason = boxOf(layout, TextPiece::Role::Reason);
        QVERIFY(reason.top() >= std::max(hands.bottom(), boxOf(layout, TextPiece::Role::Result).bottom()));
        QVERIFY(piecesOf(layout, TextPiece::Role::Reason).size() >= 2);
        QVERIFY(reason.right() <= layout.size.width());
    }

    // The PDF is written whole in one step, its pages as many as the boards ask for; a file that
    // cannot be written is the message, and what stood there is left as it was.
    void savedFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<HandRecordBoard> boards;
        for (int board = 1; board <= 5; ++board)
            boards << recordOf(board1, board);

        const QString pdf = folder.filePath(u"haandkort.pdf"_s);
        QCOMPARE(picture::SaveHandRecordsPdf(pdf, boards, 4, u"Klubaften"_s), std::nullopt);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(
            bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);

        const QString html = folder.filePath(u"haandkort.html"_s);
        QCOMPARE(picture::SaveHandRecordsHtml(html, boards, 2, u"Klubaften"_s), std::nullopt);
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QCOMPARE(text.count(u"<svg"_s), 5);
        QCOMPARE(text.count(u"<div class=\"page\">"_s), 3);
        // nothing the page needs lies beside it
        QVERIFY(!text.contains(u"src="_s) && !text.contains(u"href="_s) && !text.contains(u"<?xml"_s));
        QVERIFY(text.contains(u"<title>Klubaften</title>"_s));

        const QString nowhere = folder.filePath(u"ingen/haandkort.pdf"_s);
        QCOMPARE(picture::SaveHandRecordsPdf(nowhere, boards, 4, QString()),
            u"Håndkortene kunne ikke gemmes i \"%1\": Mappen findes ikke."_s.arg(
                QDir::toNativeSeparators(nowhere)));
        QVERIFY(!QFile::exists(nowhere));
        // a folder of that name stays a folder
        QVERIFY(QDir(folder.path()).mkdir(u"mappe.pdf"_s));
        const QString taken = folder.filePath(u"mappe.pdf"_s);
        QVERIFY(picture::SaveHandRecordsPdf(taken, boards, 4, QString()).has_value());
        QVERIFY(QFileInfo(taken).isDir());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestHandRecord)
#include "tst_handrecord.moc"
