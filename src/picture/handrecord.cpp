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

QFont italic(int pixels)
{
    QFont f = PictureFont(pixels);
    f.setItalic(true);
    return f;
}

// A block of the record laid out at its own origin, to be placed later.
struct Block
{
    DiagramLayout layout;
    qreal width = 0;
    qreal height = 0;

    void add(
        const QString &text, qreal x, qreal top, const QFont &font, Role role, std::optional<Seat> seat = {})
    {
        const QFontMetricsF metrics(font);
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

qreal widthOf(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Cells in columns, each column as wide as its widest cell and the next after a gap; the first
// column left-aligned when asked, the others right-aligned, or all centred.
enum class Align { FirstLeft, Centred };
Block columns(const QList<QStringList> &rows, const QList<QFont> &rowFonts, Align align, Role role,
    const QList<std::optional<Seat>> &rowSeats = {})
{
    QList<qreal> widths;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (widths.size() <= c)
                widths.append(0);
            widths[c] = std::max(widths[c], widthOf(rows[r][c], rowFonts[r]));
        }
    }
    if (align == Align::Centred) {
        // even columns read better as a grid
        const qreal widest = widths.size() > 1 ? *std::max_element(widths.begin() + 1, widths.end()) : 0;
        for (qsizetype c = 1; c < widths.size(); ++c)
            widths[c] = widest;
    }
    Block block;
    qreal top = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        qreal x = 0;
        const std::optional<Seat> seat = r < rowSeats.size() ? rowSeats[r] : std::nullopt;
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const qreal own = widthOf(rows[r][c], rowFonts[r]);
            qreal at = x + widths[c] - own;
            if (c == 0)
                at = x;
            else if (align == Align::Centred)
                at = x + (widths[c] - own) / 2;
            if (!rows[r][c].isEmpty())
                block.add(rows[r][c], at, top, rowFonts[r], role, seat);
            x += widths[c] + CellGap;
        }
        top += QFontMetricsF(rowFonts[r]).lineSpacing();
    }
    block.height = top;
    return block;
}

// The text in lines no wider than the width, broken between words; a word wider than a line has
// one of its own.
QStringList wrapped(const QString &text, const QFont &font, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && widthOf(longer, font) > width) {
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
void addPoints(DiagramLayout &layout, const std::array<QString, 4> &points, deal::Language language)
{
    const QFont font = PictureFont(PointsPixels);
    const QFont letters = PictureFont(PointsPixels, true);
    const QFontMetricsF m(font);
    const QFontMetricsF lm(letters);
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

// The record's parts beside the deal's picture.
struct Parts
{
    Block table; // with par under it
    Block results;
    QString reason;
};

Parts partsOf(const HandRecordTexts &texts, deal::Language language)
{
    const QFont text = PictureFont(TextPixels);
    const QFont bold = PictureFont(TextPixels, true);
    Parts parts;
    if (!texts.par.isEmpty()) {
        QList<QStringList> rows { QStringList { QString() }
            + QStringList(texts.strains.begin(), texts.strains.end()) };
        QList<QFont> fonts { bold };
        QList<std::optional<Seat>> seats { std::nullopt };
        for (std::size_t r = 0; r < analysis::TableSeats.size(); ++r) {
            const Seat seat = analysis::TableSeats[r];
            QStringList row { deal::Words(language).seatLetter(seat) };
            row += QStringList(texts.makes[r].begin(), texts.makes[r].end());
            rows << row;
            fonts << text;
            seats << seat;
        }
        parts.table = columns(rows, fonts, Align::Centred, Role::Table, seats);
        parts.table.add(texts.par, 0, parts.table.height + 4, text, Role::Par);
    }
    if (!texts.results.isEmpty()) {
        QList<QStringList> rows;
        QList<QFont> fonts;
        for (const std::array<QString, 4> &result : texts.results) {
            rows << QStringList(result.begin(), result.end());
            fonts << text;
        }
        parts.results = columns(rows, fonts, Align::FirstLeft, Role::Result);
    }
    parts.reason = texts.reason;
    return parts;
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
                texts.makes[r][s] = tricks > 6 ? QString::number(tricks - 6) : u"–"_s;
            }
        }
        texts.par = analysis::ParLine(board.doubleDummy->par, language);
    }
    for (const analysis::DistinctResult &result : board.results) {
        texts.results << std::array<QString, 4> { analysis::PlayedContractText(result.contract, language),
            result.tricks ? QString::number(*result.tricks) : QString(),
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

DiagramLayout LayOutHandRecord(const HandRecordBoard &board, const QSizeF &place, deal::Language language)
{
    const HandRecordTexts texts = HandRecordTextsOf(board, language);
    DiagramLayout layout = LayOutDiagram(deal::DealFieldsOf(board.deal), {}, language);
    addPoints(layout, texts.points, language);
    Parts parts = partsOf(texts, language);

    const QSizeF diagram = layout.size;
    const qreal tableWidth = parts.table.width;
    const qreal resultsWidth = parts.results.width;
    const bool bothBlocks = tableWidth > 0 && resultsWidth > 0;
    // Below: the table and the results side by side under the deal. Beside: one above the other to
    // its right.
    const QSizeF below(
        std::max(diagram.width(), Margin + tableWidth + (bothBlocks ? BlockGap : 0) + resultsWidth + Margin),
        diagram.height() + std::max(parts.table.height, parts.results.height));
    const qreal column = std::max(tableWidth, resultsWidth);
    const QSizeF beside(diagram.width() + (column > 0 ? column + Margin : 0),
        std::max(diagram.height(),
            Margin + parts.table.height + (bothBlocks ? BlockGap / 2 : 0) + parts.results.height + Margin));
    const QFont reasonFont = italic(TextPixels);
    const auto reasonLines
        = [&](qreal width) { return wrapped(parts.reason, reasonFont, width - 2 * Margin); };
    const auto withReason = [&](const QSizeF &size) {
        return size + QSizeF(0, reasonLines(size.width()).size() * QFontMetricsF(reasonFont).lineSpacing());
    };
    const auto scaleIn = [&place](const QSizeF &size) {
        return std::min({ place.width() / size.width(), place.height() / size.height(), MostScale });
    };
    const bool besideFits = scaleIn(withReason(beside)) > scaleIn(withReason(below));

    QSizeF size;
    if (besideFits) {
        placeBlock(layout, parts.table, QPointF(diagram.width(), Margin));
        placeBlock(layout, parts.results,
            QPointF(diagram.width(), Margin + parts.table.height + (bothBlocks ? BlockGap / 2 : 0)));
        size = beside;
    } else {
        const qreal top = diagram.height() - Margin / 2;
        placeBlock(layout, parts.table, QPointF(Margin, top));
        placeBlock(layout, parts.results, QPointF(Margin + tableWidth + (bothBlocks ? BlockGap : 0), top));
        size = QSizeF(below.width(), top + std::max(parts.table.height, parts.results.height) + Margin);
    }

    if (!parts.reason.isEmpty()) {
        const QFontMetricsF m(reasonFont);
        qreal y = size.height() - Margin / 2;
        for (const QString &line : reasonLines(size.width())) {
            AddPieces(layout, line, QPointF(Margin, y + m.ascent()), reasonFont, Role::Reason);
            y += m.lineSpacing();
        }
        size.setHeight(y + Margin);
    }
    for (const TextPiece &piece : std::as_const(layout.pieces))
        size = size.expandedTo(QSizeF(piece.box.right() + Margin, piece.box.bottom() + Margin));
    layout.size = QSizeF(std::ceil(size.width()), std::ceil(size.height()));
    if (!texts.board.isEmpty())
        layout.title = texts.board;
    return layout;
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

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(toDevice, toDevice);
    for (qsizetype i = 0; i < boards.size(); ++i) {
        const int onPage = static_cast<int>(i % boardsPerPage);
        if (i > 0 && onPage == 0 && !device.newPage())
            return false;
        const DiagramLayout layout = LayOutHandRecord(boards[i], placeSize, language);
        const qreal scale = std::min({ placeSize.width() / layout.size.width(),
            placeSize.height() / layout.size.height(), MostScale });
        const QPointF corner((onPage % columnsOnPage) * (placeSize.width() + PlaceGap)
                + (placeSize.width() - layout.size.width() * scale) / 2,
            (onPage / columnsOnPage) * (placeSize.height() + PlaceGap));
        painter.save();
        painter.translate(corner);
        painter.scale(scale, scale);
        DrawDiagram(painter, layout);
        painter.restore();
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
    for (qsizetype i = 0; i < boards.size(); ++i) {
        if (i % boardsPerPage == 0)
            html += i == 0 ? u"<div class=\"page\">\n"_s : u"</div>\n<div class=\"page\">\n"_s;
        const DiagramLayout layout = LayOutHandRecord(boards[i], placeSize, language);
        QString svg = QString::fromUtf8(DiagramSvg(layout));
        // the document's own declaration has no place inside a page
        if (const qsizetype start = svg.indexOf(u"<svg"_s); start > 0)
            svg.remove(0, start);
        const qreal scale = std::min({ placeSize.width() / layout.size.width(),
            placeSize.height() / layout.size.height(), MostScale });
        html += u"<div class=\"board\" style=\"width: %1px\">\n"_s.arg(qRound(layout.size.width() * scale))
            + svg.trimmed() + u"\n</div>\n"_s;
    }
    if (!boards.isEmpty())
        html += u"</div>\n"_s;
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
