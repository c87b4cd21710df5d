// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal's picture on fixed deals: its size follows what it shows and never the hidden cards, red
// ink stands exactly where hearts and diamonds are, a hand left out leaves its place white, and the
// SVG document is well formed and holds every card shown as text.

#include "deal/dealfields.h"
#include "deal/squeezefixture.h"
#include "picture/diagrampicture.h"
#include "support/guitest.h"

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QXmlStreamReader>

using namespace vedholt;
using namespace Qt::StringLiterals;
using deal::Seat;
using picture::DiagramLayout;
using picture::TextPiece;

namespace {

using Texts = QMap<int, QString>; // Edit<number> -> its text; 39 the auction, 40 the lead

// Board 14 of the worked example, with an auction and a lead; every hand has cards of its own.
Texts board14()
{
    return { { 33, u"22.08.2021"_s }, { 34, u"Klubaften"_s }, { 35, u"Par 3"_s }, { 36, u"Par 6"_s },
        { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s }, { 19, u"T72"_s },
        { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"K5"_s }, { 23, u"EK3"_s }, { 24, u"D853"_s },
        { 25, u"873"_s }, { 26, u"DBT62"_s }, { 27, u"D9"_s }, { 28, u"E74"_s }, { 29, u"E62"_s },
        { 30, u"97"_s }, { 31, u"B8654"_s }, { 32, u"BT2"_s },
        { 39, u"1k pas 1h 2r 2h pas 4h pas pas pas"_s }, { 40, u"RD"_s } };
}

deal::DealFields fieldsOf(const Texts &texts)
{
    deal::DealFields fields;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it.key() == 39)
            fields.auction = it.value();
        else if (it.key() == 40)
            fields.lead = it.value();
        else
            fields[it.key()] = it.value();
    }
    return fields;
}

// Board 14 with some texts changed.
Texts board14With(const Texts &changes)
{
    Texts texts = board14();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        texts[it.key()] = it.value();
    return texts;
}

DiagramLayout layOut(const Texts &texts, const QString &letters = u"NØSV"_s)
{
    return picture::LayOutDiagram(fieldsOf(texts), *deal::ReadShownHands(letters));
}

constexpr qreal scale = 2;

// Ink that is red: far more red than green and blue. Black text edges blend to grey, never to this.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 80 && qRed(pixel) > qBlue(pixel) + 80;
}

bool isWhite(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// A piece's room in the image's pixels, with a pixel to spare for the edges that smoothing adds.
QRect inImage(const QRectF &box)
{
    const QRectF scaled(box.topLeft() * scale, box.size() * scale);
    return scaled.adjusted(-2, -2, 2, 2).toAlignedRect();
}

QStringList svgTexts(const QByteArray &svg, QString &error)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    if (reader.hasError())
        error = reader.errorString();
    return texts;
}

} // namespace

class TestDiagramPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Against the worked example: wider (1), as wide (0) or narrower (-1), and the same for height.
    void sizeFollowsContent_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("wider");
        QTest::addColumn<int>("taller");

        QTest::newRow("the worked example itself") << board14() << u"NØSV"_s << 0 << 0;
        QTest::newRow("no heading lines: shorter")
            << board14With({ { 33, QString() }, { 34, QString() }, { 35, QString() }, { 36, QString() } })
            << u"NØSV"_s << 0 << -1;
        QTest::newRow("a long event: wider")
            << board14With({ { 34, u"Danmarksmesterskabet for klubhold, finalen, anden halvleg"_s } })
            << u"NØSV"_s << 1 << 0;
        QTest::newRow("a long West suit: wider")
            << board14With({ { 21, u"EKDBT98765432"_s } }) << u"NØSV"_s << 1 << 0;
        QTest::newRow("two more auction rows: taller")
            << board14With({ { 39, u"1k pas 1h 2r 2h pas 4h pas pas pas p p p p p p p p"_s } }) << u"NØSV"_s
            << 0 << 1;
        QTest::newRow("no auction and no lead: shorter")
            << board14With({ { 39, QString() }, { 40, QString() } }) << u"NØSV"_s << 0 << -1;
        // The places stay, and so does the size: the picture gives away nothing of what is hidden.
        QTest::newRow("North and South only: the same size") << board14() << u"NS"_s << 0 << 0;
        QTest::newRow("a long hidden East suit: the same size")
            << board14With({ { 26, u"EKDBT98765432"_s } }) << u"NSV"_s << 0 << 0;
        QTest::newRow("no hand at all: the same size") << board14() << QString() << 0 << 0;
    }

    void sizeFollowsContent()
    {
        QFETCH(Texts, texts);
        QFETCH(QString, shown);
        QFETCH(int, wider);
        QFETCH(int, taller);
        const QSizeF base = layOut(board14()).size;
        const DiagramLayout layout = layOut(texts, shown);
        const auto compare = [](qreal a, qreal b) { return a > b ? 1 : a < b ? -1 : 0; };
        QCOMPARE(compare(layout.size.width(), base.width()), wider);
        QCOMPARE(compare(layout.size.height(), base.height()), taller);

        // The image is the layout at twice the resolution, white at its edges, the ink inside.
        const QImage image = picture::DiagramImage(layout);
        QCOMPARE(image.size(), (layout.size * scale).toSize());
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!isWhite(image.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(ink.left() >= 10 && ink.top() >= 10);
        QVERIFY(ink.right() < image.width() - 10 && ink.bottom() < image.height() - 10);
    }

    void redInkOnlyOnHeartsAndDiamonds_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("redSigns");

        // Four signs in each hand, 1♥ 2♦ 2♥ 4♥ in the auction, the lead ♦D.
        QTest::newRow("the worked example") << board14() << u"NØSV"_s << 13;
        QTest::newRow("North and South only") << board14() << u"NS"_s << 9;
        QTest::newRow("signs typed into the headings and a holding") << board14With(
            { { 34, u"Klubaften ♥♦"_s }, { 35, u"Hjerter ♥ Par"_s }, { 39, QString() }, { 40, QString() },
                { 17, u"KD5♦"_s } }) << u"NØSV"_s << 12;
    }

    void redInkOnlyOnHeartsAndDiamonds()
    {
        QFETCH(Texts, texts);
        QFETCH(QString, shown);
        QFETCH(int, redSigns);
        const DiagramLayout layout = layOut(texts, shown);
        QList<QRect> redBoxes;
        int signs = 0;
        for (const TextPiece &piece : layout.pieces) {
            if (piece.red) {
                redBoxes << inImage(piece.box);
                signs += static_cast<int>(piece.text.size());
                QVERIFY2(!piece.text.contains(QRegularExpression(u"[^♥♦]"_s)), qPrintable(piece.text));
            } else {
                QVERIFY2(!piece.text.contains(u'♥') && !piece.text.contains(u'♦'), qPrintable(piece.text));
            }
        }
        QCOMPARE(signs, redSigns);

        const QImage image = picture::DiagramImage(layout);
        QList<int> redInBox(redBoxes.size(), 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!isRed(image.pixel(x, y)))
                    continue;
                bool inside = false;
                for (qsizetype i = 0; i < redBoxes.size(); ++i) {
                    if (redBoxes[i].contains(x, y)) {
                        inside = true;
                        ++redInBox[i];
                    }
                }
                QVERIFY2(
                    inside, qPrintable(u"red ink at %1, %2 outside every heart and diamond"_s.arg(x).arg(y)));
            }
        }
        // every sign is drawn in red, with a good part of its room inked
        for (qsizetype i = 0; i < redBoxes.size(); ++i)
            QVERIFY2(redInBox[i] > 40, qPrintable(u"sign %1 has %2 red pixels"_s.arg(i).arg(redInBox[i])));
    }

    void handLeftOutLeavesItsPlaceWhite_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("North and South only") << u"NS"_s;
        QTest::newRow("West only") << u"V"_s;
        QTest::newRow("all but East") << u"NSV"_s;
        QTest::newRow("none") << QString();
    }

    void handLeftOutLeavesItsPlaceWhite()
    {
        QFETCH(QString, shown);
        const deal::ShownHands hands = *deal::ReadShownHands(shown);
        const DiagramLayout whole = layOut(board14());
        const DiagramLayout layout = layOut(board14(), shown);
        const QImage image = picture::DiagramImage(layout);
        for (const Seat seat : deal::Seats) {
            int pieces = 0;
            for (const TextPiece &piece : layout.pieces)
                pieces += piece.seat == seat ? 1 : 0;
            // four signs and four holdings, or nothing
            QCOMPARE(pieces, hands.shows(seat) ? 8 : 0);
            if (hands.shows(seat))
                continue;
            for (const TextPiece &piece : whole.pieces) {
                if (piece.seat != seat)
                    continue;
                const QRect place = inImage(piece.box);
                for (int y = place.top(); y <= place.bottom(); ++y) {
                    for (int x = place.left(); x <= place.right(); ++x)
                        QVERIFY2(isWhite(image.pixel(x, y)), qPrintable(u"ink at %1, %2"_s.arg(x).arg(y)));
                }
            }
        }
    }

    void svgHoldsTheShownCardsAsText_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        const QStringList north { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s };
        const QStringList east { u"873"_s, u"DBT62"_s, u"D9"_s, u"E74"_s };
        const QStringList south { u"E62"_s, u"97"_s, u"B8654"_s, u"BT2"_s };
        const QStringList west { u"BT94"_s, u"K5"_s, u"EK3"_s, u"D853"_s };
        QTest::newRow("all four hands")
            << board14() << u"NØSV"_s
            << north + east + south + west + QStringList { u"Spil 14"_s, u"Ø/Ingen"_s } << QStringList();
        QTest::newRow("North and South only") << board14() << u"NS"_s << north + south << east + west;
        // Markup characters are escaped, and characters an XML file cannot hold are drawn as blanks.
        QTest::newRow("markup and control characters in the fields")
            << board14With(
                   { { 34, u"<b>Klub & \"Bridge\"</b>"_s }, { 35, u"Par\x01 3"_s }, { 17, u"K\x1b D5"_s } })
            << u"NØSV"_s
            << QStringList { u"22.08.2021 <b>Klub & \"Bridge\"</b>"_s, u"NS: Par  3"_s, u"K  D5"_s }
            << QStringList();
    }

    void svgHoldsTheShownCardsAsText()
    {
        QFETCH(Texts, texts);
        QFETCH(QString, shown);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QByteArray svg = picture::DiagramSvg(layOut(texts, shown));
        QString error;
        const QStringList written = svgTexts(svg, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString &text : present)
            QVERIFY2(written.contains(text), qPrintable(text));
        for (const QString &text : absent)
            QVERIFY2(!written.contains(text), qPrintable(text));

        // and as another XML reader sees it
        QProcess xmllint;
        xmllint.start(u"xmllint"_s, { u"--noout"_s, u"-"_s });
        QVERIFY2(xmllint.waitForStarted(), "xmllint (libxml2-utils) is needed");
        xmllint.write(svg);
        xmllint.closeWriteChannel();
        QVERIFY(xmllint.waitForFinished());
        QCOMPARE(xmllint.readAllStandardError(), QByteArray());
        QCOMPARE(xmllint.exitCode(), 0);
    }

    // A field pasted full of text, however long, is cut to its room (900 pixels for a heading line or
    // the lead, 320 for a suit): the picture is as tall as the worked example and at most the room
    // wider, the field's line ends in "…" within its room, and the SVG document stays small.
    void longTextsAreCut_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("role");
        QTest::addColumn<qreal>("room");

        const qsizetype mega = 1000 * 1000;
        QTest::newRow("an event of a million letters")
            << 34 << QString(mega, u'x') << int(TextPiece::Role::Heading) << 900.0;
        QTest::newRow("an event of four million letters")
            << 34 << u"Klubaften "_s.repeated(4 * mega / 10) << int(TextPiece::Role::Heading) << 900.0;
        QTest::newRow("a pair of four million letters")
            << 35 << QString(4 * mega, u'P') << int(TextPiece::Role::Heading) << 900.0;
        QTest::newRow("a West suit of four million cards")
            << 21 << QString(4 * mega, u'9') << int(TextPiece::Role::Holding) << 320.0;
        QTest::newRow("a lead of four million letters")
            << 40 << QString(4 * mega, u'D') << int(TextPiece::Role::Lead) << 900.0;
        // characters that take no room: measuring them all would show them all, and take as long
        QTest::newRow("an event and four million characters that take no room")
            << 34 << u"Klubaften"_s + QString(4 * mega, QChar(0x200B)) << int(TextPiece::Role::Heading)
            << 900.0;
    }

    void longTextsAreCut()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, role);
        QFETCH(qreal, room);
        const DiagramLayout base = layOut(board14());
        const DiagramLayout layout = layOut(board14With({ { field, text } }));
        QVERIFY(layout.size.width() <= base.size.width() + room);
        QCOMPARE(layout.size.height(), base.size.height());

        // the lines of the field's kind, a run of pieces on one baseline each; one of them is cut
        QMap<std::pair<int, qreal>, QString> lines;
        QMap<std::pair<int, qreal>, QRectF> extents;
        for (const TextPiece &piece : layout.pieces) {
            if (int(piece.role) != role)
                continue;
            const std::pair line { piece.seat ? int(*piece.seat) : -1, piece.baseline.y() };
            lines[line] += piece.text;
            extents[line] |= piece.box;
        }
        qsizetype cut = 0;
        for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
            cut += it.value().endsWith(u'…') ? 1 : 0;
            QVERIFY2(extents[it.key()].width() <= room, qPrintable(it.value().left(80)));
        }
        QCOMPARE(cut, 1);

        // The worked example's SVG document takes 10 kB; a cut field adds no more than the characters
        // of its room, a few thousand even when they take no room at all.
        const QByteArray svg = picture::DiagramSvg(layout);
        QVERIFY2(svg.size() < 64 * 1024, QByteArray::number(svg.size()));
        QString error;
        QVERIFY(svgTexts(svg, error).size() <= svgTexts(picture::DiagramSvg(base), error).size());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The picture of an end position set as a problem carries the block's heading above the hands, the
    // board and contract bold; without a task it has none.
    void positionHeadingAboveTheHands()
    {
        const deal::Deal dealt = squeezeDeal();
        const deal::PlayCheck check = deal::CheckPlay(dealt, threeNoTrumpSouth, playOf(squeezeTricks));
        const std::optional<deal::Position> position
            = deal::PositionAfter(dealt, threeNoTrumpSouth, check, 10);
        QVERIFY(position);
        const deal::PositionTask task { 7, 3 };
        const DiagramLayout layout = picture::LayOutPosition(*position, {}, {}, deal::Language::Danish, task);
        QStringList headings;
        qreal lowestHeading = 0, highestCard = layout.size.height();
        for (const TextPiece &piece : layout.pieces) {
            if (piece.role == TextPiece::Role::Heading) {
                headings << piece.text;
                lowestHeading = std::max(lowestHeading, piece.box.bottom());
                QCOMPARE(piece.font.bold(), headings.size() == 1);
            } else if (piece.role == TextPiece::Role::Holding) {
                highestCard = std::min(highestCard, piece.box.top());
            }
        }
        QCOMPARE(headings,
            (QStringList {
                u"Spil 7: 3UT af Syd"_s, u"Syd spiller ud og skal tage 3 af de sidste 3 stik"_s }));
        QVERIFY(lowestHeading <= highestCard);
        for (const TextPiece &piece : picture::LayOutPosition(*position).pieces)
            QVERIFY(piece.role != TextPiece::Role::Heading);
    }

    void pngKeepsItsResolution()
    {
        const DiagramLayout layout = layOut(board14());
        QBuffer png;
        png.setData(picture::DiagramPng(layout));
        QImageReader reader(&png, "png");
        const QImage image = reader.read();
        QCOMPARE(image.size(), (layout.size * scale).toSize());
        // twice 96 dpi
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 192);
        QCOMPARE(picture::DiagramSvg(layout).count("<title>Spil 14</title>"), 1);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestDiagramPicture)
#include "tst_diagrampicture.moc"
