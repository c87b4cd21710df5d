// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The deal as a typeset picture, for where a <pre> block does not travel: a newsletter, a printed
// bulletin, a social media post. It shows what the diagram block shows (the heading lines, board,
// dealer and vulnerability, the hands shown, the auction, the lead), drawn rather than copied as
// text: suit signs in red and black, each hand aligned on its signs, the auction as a small table
// under the seat letters, a sans-serif face on white, the size following the content.
//
// The picture is laid out once and drawn by one function on whatever device asks for it: an image
// for PNG and the clipboard, the SVG generator, a PDF writer.

#include "deal/deal.h"
#include "deal/dealfields.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "deal/shownhands.h"
#include "deal/vocabulary.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace vedholt::picture {

// One run of text in one colour and font.
struct TextPiece
{
    // Points, Table, Par, Result and Reason are the hand records' additions to a deal's picture.
    enum class Role {
        Heading,
        Board,
        SuitSign,
        Holding,
        Compass,
        AuctionSeat,
        Call,
        Lead,
        Points,
        Table,
        Par,
        Result,
        Reason
    };

    QString text;
    QPointF baseline; // where the run's baseline starts
    QRectF box; // the room its letters take: advance by ascent plus descent
    QFont font;
    bool red = false; // hearts and diamonds; everything else is black
    Role role = Role::Heading;
    std::optional<deal::Seat> seat; // the hand a suit sign or holding belongs to
};

struct DiagramLayout
{
    QSizeF size; // in pixels at 96 dpi
    QList<TextPiece> pieces;
    QRectF compass; // the frame in the middle of the four hands
    QString title; // the board ("Spil 14"), or "Diagram"
};

// The layout of the deal's picture. Field texts are drawn as typed, control characters as blanks; a
// text too wide for its place is cut short with "…", and an auction longer than any real one is cut
// after a hundred rows, so a runaway field cannot make a picture too large to make. A hand that is
// not shown leaves its place empty, and the picture's size does not depend on its cards.
// In another language its words, ranks and "Giver/zone" are that language's (deal::BuildDiagramBlock).
DiagramLayout LayOutDiagram(const deal::DealFields &fields, const deal::ShownHands &shown = {},
    deal::Language language = deal::Language::Danish);

// The picture of a position at a trick: the cards still held, laid out as a deal's hands, and under
// them the lines the position block ends in (who leads, the tricks, the trumps, the best cards); with
// a task, the block's heading above the hands (deal::PositionHeading), the first line bold.
DiagramLayout LayOutPosition(const deal::Position &position, const deal::ShownHands &shown = {},
    const QList<deal::Card> &bestCards = {}, deal::Language language = deal::Language::Danish,
    const std::optional<deal::PositionTask> &task = std::nullopt);

// The sans-serif face every picture is drawn in, unhinted, at the size in pixels.
QFont PictureFont(int pixels, bool bold = false);

// Adds the text to the layout with its baseline starting at the point, a piece for each run of one
// colour (hearts and diamonds red); gives its advance. The layout's size is left as it is.
qreal AddPieces(DiagramLayout &layout, const QString &text, QPointF baseline, const QFont &font,
    TextPiece::Role role, std::optional<deal::Seat> seat = {});

// Draws the picture with its top left corner at the painter's origin, on a white background, in
// the layout's pixels (scale the painter for another resolution).
void DrawDiagram(QPainter &painter, const DiagramLayout &layout);

// The picture as an image at scale times 96 dpi (twice by default, so that it stays sharp on a
// screen of high resolution and in print); a null image when the memory for it cannot be had.
QImage DiagramImage(const DiagramLayout &layout, qreal scale = 2);
// The same image as PNG bytes, its resolution stored in the file; empty when it cannot be made.
QByteArray DiagramPng(const DiagramLayout &layout, qreal scale = 2);
// The picture as an SVG document, every text as text so that it can be searched and read aloud.
QByteArray DiagramSvg(const DiagramLayout &layout);

} // namespace vedholt::picture
