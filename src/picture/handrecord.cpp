// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/handrecord.h"

#include "analysis/tabletext.h"
#include "text/fileaccess.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vedholt::picture {

namespace {

using Role = TextPiece::Role;

constexpr QChar FigureSpace(0x2007);
constexpr QChar FigureDash(0x2012);
using deal::Seat;

constexpr int TextPixels = 15; // as the deal's picture
constexpr int PointsPixels = 11; // as the compass's letters
constexpr qreal Margin = 14;
constexpr qreal CellGap = 10; // between the columns of the table and of the results
constexpr qreal BlockGap = 24; // between the table and the results, the deal and the table
// A record is never drawn larger than this, so that one board a page stays a hand record and does
// not become a poster.
constexpr qreal MostScale = 1.6;
constexpr qreal PageMarginMillimetres = 12;
constexpr int PdfResolution = 96; // the records' own pixels
constexpr qreal PlaceGap = 12; // between the places of a page
// The narrowest place that takes a record beside its deal: a deal's picture and a table's width.
constexpr qreal WidePlace = 600;

// The faces of a record and their measures, made once a record.
struct Faces
{
    QFont text = PictureFont(TextPixels);
    QFont bold = PictureFont(TextPixels, true);
    // the reason in the text's own face: another face would be one more font in every PDF
    QFont italic = text;
    QFont points = PictureFont(PointsPixels);
    QFont compassLetters = PictureFont(PointsPixels, true); // as the deal's picture has them
    QFontMetricsF textMetrics { text };
    QFontMetricsF boldMetrics { bold };
    QFontMetricsF italicMetrics { italic };
    QFontMetricsF pointsMetrics { points };
    QFontMetricsF compassMetrics { compassLetters };
    // Digits, the figure space and the figure dash are all this wide, so a run of them lines up in
    // columns as one piece: one call to draw a row instead of one a cell.
    qreal figure = textMetrics.horizontalAdvance(FigureSpace);
};

// A block of the record laid out at its own origin, to be placed later.
struct Block
{
    DiagramLayout layout;
    qreal width = 0;
    qreal height = 0;

    void add(const QString &text, qreal x, qreal top, const QFont &font, const QFontMetricsF &metrics,
        Role role, std::optional<Seat> seat = {})
    {
        const qreal advance = AddPieces(layout, text, QPointF(x, top + metrics.ascent()), font, role, seat);
        width = std::max(width, x + advance);
        height = std::max(height, top + metrics.lineSpacing());
    }
};

void placeBlock(DiagramLayout &into, const Block &block, QPointF at)
{
    for (TextPiece piece : block.layout.pieces) {
        piece.baseline += at;
        piece.box.translate(at);
        into.pieces.append(piece);
    }
}

// The table: the strains over their columns, and each seat's row as its letter and one piece of
// the levels, a level or the figure dash each, apart by figure spaces; the par line under it.
Block tableBlock(const HandRecordTexts &texts, deal::Language language, const Faces &faces)
{
    Block block;
    const deal::Vocabulary &words = deal::Words(language);
    qreal letters = 0;
    for (const Seat seat : analysis::TableSeats)
        letters = std::max(letters, faces.textMetrics.horizontalAdvance(words.seatLetter(seat)));
    qreal widestStrain = 0;
    for (const QString &strain : texts.strains)
        widestStrain = std::max(widestStrain, faces.boldMetrics.horizontalAdvance(strain));
    // a column is a figure and as many figure spaces as keep the strains apart
    const int blanks = std::max(2, static_cast<int>(std::ceil((widestStrain + 4) / faces.figure)) - 1);
    const qreal pitch = (blanks + 1) * faces.figure;
    const qreal first = letters + CellGap;
    for (std::size_t s = 0; s < texts.strains.size(); ++s) {
        const qreal centre = first + static_cast<qreal>(s) * pitch + faces.figure / 2;
        block.add(texts.strains[s], centre - faces.boldMetrics.horizontalAdvance(texts.strains[s]) / 2, 0,
            faces.bold, faces.boldMetrics, Role::Table);
    }
    const QString apart(blanks, FigureSpace);
    qreal top = faces.boldMetrics.lineSpacing();
    for (std::size_t r = 0; r < analysis::TableSeats.size(); ++r) {
        const Seat seat = analysis::TableSeats[r];
        block.add(words.seatLetter(seat), 0, top, faces.text, faces.textMetrics, Role::Table, seat);
        block.add(QStringList(texts.makes[r].begin(), texts.makes[r].end()).join(apart), first, top,
            faces.text, faces.textMetrics, Role::Table, seat);
        top += faces.textMetrics.lineSpacing();
    }
    block.add(texts.par, 0, top + 4, faces.text, faces.textMetrics, Role::Par);
    return block;
}

// The results: the contract with its result, and the score right-aligned with the number of tables
// after it in one piece.
Block resultsBlock(const HandRecordTexts &texts, const Faces &faces)
{
    Block block;
    qreal contracts = 0, scores = 0;
    for (const std::array<QString, 3> &result : texts.results) {
        contracts = std::max(contracts, faces.textMetrics.horizontalAdvance(result[0]));
        scores = std::max(scores, faces.textMetrics.horizontalAdvance(result[1]));
    }
    const qreal scoresEnd = contracts + CellGap + scores;
    const QString apart(2, FigureSpace);
    qreal top = 0;
    for (const std::array<QString, 3> &result : texts.results) {
        block.add(result[0], 0, top, faces.text, faces.textMetrics, Role::Result);
        block.add(result[1] + apart + result[2], scoresEnd - faces.textMetrics.horizontalAdvance(result[1]),
            top, faces.text, faces.textMetrics, Role::Result);
        top += faces.textMetrics.lineSpacing();
    }
    return block;
}

// The text in lines no wider than the width, broken between words; a word wider than a line has
// one of its own.
QStringList wrapped(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// The points of each known hand inside the compass: North's under its letter, South's over its
// letter, West's and East's beside theirs, toward the middle.
void addPoints(
    DiagramLayout &layout, const std::array<QString, 4> &points, deal::Language language, const Faces &faces)
{
    const QFont &font = faces.points;
    const QFontMetricsF &m = faces.pointsMetrics;
    const QFontMetricsF &lm = faces.compassMetrics;
    const QRectF &c = layout.compass;
    const qreal inset = 3; // as the seat letters stand inside the frame
    const qreal gap = 3;
    const qreal middle = c.center().y() + (m.ascent() - m.descent()) / 2;
    const deal::Vocabulary &words = deal::Words(language);
    const qreal westRight = c.left() + inset + lm.horizontalAdvance(words.seatLetter(Seat::West));
    const qreal eastLeft = c.right() - inset - lm.horizontalAdvance(words.seatLetter(Seat::East));
    const auto at = [&](Seat seat) -> QPointF {
        const qreal w = m.horizontalAdvance(points[deal::IndexOf(seat)]);
        switch (seat) {
        case Seat::North:
            return { c.center().x() - w / 2, c.top() + inset + lm.lineSpacing() + m.ascent() };
        case Seat::South:
            return { c.center().x() - w / 2, c.bottom() - inset - lm.lineSpacing() - m.descent() };
        case Seat::West:
            return { westRight + gap, middle };
        case Seat::East:
            return { eastLeft - gap - w, middle };
        }
        return {};
    };
    for (const Seat seat : deal::Seats) {
        if (!points[deal::IndexOf(seat)].isEmpty())
            AddPieces(layout, points[deal::IndexOf(seat)], at(seat), font, Role::Points, seat);
    }
}

} // namespace

HandRecordBoard HandRecordOf(const formats::SessionBoard &board,
    const std::optional<analysis::DoubleDummy> &doubleDummy, const QString &reason)
{
    HandRecordBoard record;
    record.deal.hands = board.deal.hands;
    record.deal.board = board.number();
    record.deal.dealer = board.dealer();
    record.deal.vulnerable = board.vulnerability();
    record.doubleDummy = doubleDummy;
    record.results = analysis::DistinctResults(board);
    record.reason = reason;
    return record;
}

HandRecordTexts HandRecordTextsOf(const HandRecordBoard &board, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    HandRecordTexts texts;
    if (board.deal.board)
        texts.board = words.boardLabel + u' ' + QString::number(*board.deal.board);
    texts.dealerZone
        = deal::DealerVulnerabilityText(board.deal.board, board.deal.dealer, board.deal.vulnerable, language);
    for (const Seat seat : deal::Seats) {
        if (const auto shape = analysis::ShapeOf(board.deal.hand(seat)))
            texts.points[deal::IndexOf(seat)] = QString::number(shape->points);
    }
    if (board.doubleDummy) {
        for (std::size_t s = 0; s < analysis::TableStrains.size(); ++s)
            texts.strains[s] = words.strain(analysis::TableStrains[s]);
        for (std::size_t r = 0; r < analysis::TableSeats.size(); ++r) {
            for (std::size_t s = 0; s < analysis::TableStrains.size(); ++s) {
                const int tricks
                    = board.doubleDummy->table.at(analysis::TableSeats[r], analysis::TableStrains[s]);
                // a contract is made from seven tricks up: the level is the tricks over six
                texts.makes[r][s] = tricks > 6 ? QString::number(tricks - 6) : QString(FigureDash);
            }
        }
        texts.par = analysis::ParLine(board.doubleDummy->par, language);
    }
    for (const analysis::DistinctResult &result : board.results) {
        QString contract = analysis::PlayedContractText(result.contract, language);
        // the tricks as the result of the contract: "=" when made exactly, "+1" over, "-2" down
        if (result.contract && result.tricks) {
            const int over = *result.tricks - result.contract->target();
            contract += over == 0 ? u"="_s : analysis::tabletext::SignedNumber(over);
        }
        texts.results << std::array<QString, 3> { contract,
            result.scoreNorthSouth ? analysis::tabletext::SignedNumber(*result.scoreNorthSouth) : u"?"_s,
            u"×"_s + QString::number(result.tables) };
    }
    texts.reason = board.reason.simplified();
    return texts;
}

bool IsBoardsPerPage(int boards)
{
    return std::find(BoardsPerPageChoices.begin(), BoardsPerPageChoices.end(), boards)
        != BoardsPerPageChoices.end();
}

namespace {

DiagramLayout layOut(
    const HandRecordBoard &board, const QSizeF &place, deal::Language language, const Faces &faces)
{
    const HandRecordTexts texts = HandRecordTextsOf(board, language);
    DiagramLayout layout = LayOutDiagram(deal::DealFieldsOf(board.deal), {}, language);
    addPoints(layout, texts.points, language, faces);
    const Block table = texts.par.isEmpty() ? Block {} : tableBlock(texts, language, faces);
    const Block results = resultsBlock(texts, faces);

    const QSizeF diagram = layout.size;
    const bool bothBlocks = table.width > 0 && results.width > 0;
    // Below: the table and the results side by side under the deal. Beside: one above the other to
    // its right.
    const QSizeF below(std::max(diagram.width(),
                           Margin + table.width + (bothBlocks ? BlockGap : 0) + results.width + Margin),
        diagram.height() + std::max(table.height, results.height));
    const qreal column = std::max(table.width, results.width);
    const QSizeF beside(diagram.width() + (column > 0 ? column + Margin : 0),
        std::max(diagram.height(),
            Margin + table.height + (bothBlocks ? BlockGap / 2 : 0) + results.height + Margin));
    // Every record of a page in the same arrangement, chosen by the place alone: beside the deal in
    // a place wide enough for the deal and its table side by side (two boards a page), below it in
    // any other.
    const bool besideFits = place.width() > place.height() && place.width() >= WidePlace;
    const QStringList reason
        = wrapped(texts.reason, faces.italicMetrics, (besideFits ? beside : below).width() - 2 * Margin);
    const qreal reasonLine = faces.italicMetrics.lineSpacing();

    QSizeF size;
    if (besideFits) {
        placeBlock(layout, table, QPointF(diagram.width(), Margin));
        placeBlock(layout, results,
            QPointF(diagram.width(), Margin + table.height + (bothBlocks ? BlockGap / 2 : 0)));
        size = beside;
    } else {
        const qreal top = diagram.height() - Margin / 2;
        placeBlock(layout, table, QPointF(Margin, top));
        placeBlock(layout, results, QPointF(Margin + table.width + (bothBlocks ? BlockGap : 0), top));
        size = QSizeF(below.width(), top + std::max(table.height, results.height) + Margin);
    }

    qreal y = size.height() - Margin / 2;
    for (const QString &line : reason) {
        AddPieces(
            layout, line, QPointF(Margin, y + faces.italicMetrics.ascent()), faces.italic, Role::Reason);
        y += reasonLine;
        size.setHeight(y + Margin);
    }
    for (const TextPiece &piece : std::as_const(layout.pieces))
        size = size.expandedTo(QSizeF(piece.box.right() + Margin, piece.box.bottom() + Margin));
    layout.size = QSizeF(std::ceil(size.width()), std::ceil(size.height()));
    if (!texts.board.isEmpty())
        layout.title = texts.board;
    return layout;
}

// The records of the page that starts with the board at first.
QList<DiagramLayout> pageLayouts(const QList<HandRecordBoard> &boards, qsizetype first, int boardsPerPage,
    const QSizeF &place, deal::Language language, const Faces &faces)
{
    QList<DiagramLayout> layouts;
    for (qsizetype i = first; i < boards.size() && i < first + boardsPerPage; ++i)
        layouts << layOut(boards[i], place, language, faces);
    return layouts;
}

// One scale for the records of a page, the largest at which each fits its place, so that a page's
// records are of one size.
qreal pageScale(const QList<DiagramLayout> &layouts, const QSizeF &place)
{
    qreal scale = MostScale;
    for (const DiagramLayout &layout : layouts)
        scale
            = std::min({ scale, place.width() / layout.size.width(), place.height() / layout.size.height() });
    return scale;
}

} // namespace

DiagramLayout LayOutHandRecord(const HandRecordBoard &board, const QSizeF &place, deal::Language language)
{
    return layOut(board, place, language, Faces());
}

bool DrawHandRecords(QPagedPaintDevice &device, const QList<HandRecordBoard> &boards, int boardsPerPage,
    deal::Language language)
{
    if (!IsBoardsPerPage(boardsPerPage))
        boardsPerPage = 4;
    const int columnsOnPage = boardsPerPage >= 4 ? 2 : 1;
    const int rowsOnPage = boardsPerPage / columnsOnPage;
    const qreal resolution = device.logicalDpiY();
    const QRectF page = device.pageLayout().paintRectPixels(qRound(resolution));
    // the painter works in the records' pixels at 96 dpi whatever the device's resolution
    const qreal toDevice = resolution / 96;
    const QSizeF area(page.width() / toDevice, page.height() / toDevice);
    const QSizeF placeSize((area.width() - (columnsOnPage - 1) * PlaceGap) / columnsOnPage,
        (area.height() - (rowsOnPage - 1) * PlaceGap) / rowsOnPage);

    const Faces faces;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(toDevice, toDevice);
    for (qsizetype first = 0; first < boards.size(); first += boardsPerPage) {
        if (first > 0 && !device.newPage())
            return false;
        const QList<DiagramLayout> layouts
            = pageLayouts(boards, first, boardsPerPage, placeSize, language, faces);
        const qreal scale = pageScale(layouts, placeSize);
        for (qsizetype onPage = 0; onPage < layouts.size(); ++onPage) {
            const DiagramLayout &layout = layouts[onPage];
            const QPointF corner((onPage % columnsOnPage) * (placeSize.width() + PlaceGap)
                    + (placeSize.width() - layout.size.width() * scale) / 2,
                static_cast<qreal>(onPage / columnsOnPage) * (placeSize.height() + PlaceGap));
            painter.save();
            painter.translate(corner);
            painter.scale(scale, scale);
            DrawDiagram(painter, layout);
            painter.restore();
        }
    }
    return painter.end();
}

QByteArray HandRecordsPdf(
    const QList<HandRecordBoard> &boards, int boardsPerPage, const QString &title, deal::Language language)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                                  PageMarginMillimetres),
            QPageLayout::Millimeter);
        writer.setResolution(PdfResolution);
        writer.setTitle(title);
        writer.setCreator(u"Vedholt"_s);
        if (!DrawHandRecords(writer, boards, boardsPerPage, language))
            return {};
    }
    return bytes;
}

QString HandRecordsHtml(
    const QList<HandRecordBoard> &boards, int boardsPerPage, const QString &title, deal::Language language)
{
    if (!IsBoardsPerPage(boardsPerPage))
        boardsPerPage = 4;
    const int columnsOnPage = boardsPerPage >= 4 ? 2 : 1;
    // An A4 page less its margins, in CSS pixels, shared out as the PDF shares it.
    const QSizeF area(794 - 2 * 45, 1123 - 2 * 45);
    const int rowsOnPage = boardsPerPage / columnsOnPage;
    const QSizeF placeSize((area.width() - (columnsOnPage - 1) * PlaceGap) / columnsOnPage,
        (area.height() - (rowsOnPage - 1) * PlaceGap) / rowsOnPage);

    QString html = u"<!DOCTYPE html>\n<html lang=\""_s + deal::LanguageCode(language)
        + u"\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s + title.toHtmlEscaped()
        + u"</title>\n<style>\n"
          "@page { size: A4; margin: 12mm; }\n"
          "body { margin: 0; background: white; }\n"
          ".page { display: grid; grid-template-columns: repeat(%1, 1fr); gap: 12px; break-after: page; }\n"
          ".page:last-child { break-after: auto; }\n"
          ".board svg { display: block; max-width: 100%; height: auto; }\n"
          "</style>\n</head>\n<body>\n"_s.arg(columnsOnPage);
    const Faces faces;
    for (qsizetype first = 0; first < boards.size(); first += boardsPerPage) {
        html += u"<div class=\"page\">\n"_s;
        const QList<DiagramLayout> layouts
            = pageLayouts(boards, first, boardsPerPage, placeSize, language, faces);
        const qreal scale = pageScale(layouts, placeSize);
        for (const DiagramLayout &layout : layouts) {
            QString svg = QString::fromUtf8(DiagramSvg(layout));
            // the document's own declaration has no place inside a page
            if (const qsizetype start = svg.indexOf(u"<svg"_s); start > 0)
                svg.remove(0, start);
            html
                += u"<div class=\"board\" style=\"width: %1px\">\n"_s.arg(qRound(layout.size.width() * scale))
                + svg.trimmed() + u"\n</div>\n"_s;
        }
        html += u"</div>\n"_s;
    }
    html += u"</body>\n</html>\n"_s;
    return html;
}

namespace {

std::optional<QString> save(const QString &path, const QByteArray &bytes)
{
    const auto failed = [&path](const QString &reason) {
        return QCoreApplication::translate("HandRecords", "Håndkortene kunne ikke gemmes i \"%1\": %2.")
            .arg(QDir::toNativeSeparators(path), reason);
    };
    // writing into memory fails only when there is none to be had
    if (bytes.isEmpty())
        return failed(text::FileErrorReason(ENOMEM, text::FileAction::Write));
    if (const auto reason = text::WriteFileAtomically(path, bytes))
        return failed(*reason);
    return std::nullopt;
}

} // namespace

std::optional<QString> SaveHandRecordsPdf(const QString &path, const QList<HandRecordBoard> &boards,
    int boardsPerPage, const QString &title, deal::Language language)
{
    return save(path, HandRecordsPdf(boards, boardsPerPage, title, language));
}

std::optional<QString> SaveHandRecordsHtml(const QString &path, const QList<HandRecordBoard> &boards,
    int boardsPerPage, const QString &title, deal::Language language)
{
    return save(path, HandRecordsHtml(boards, boardsPerPage, title, language).toUtf8());
}

} // namespace vedholt::picture
