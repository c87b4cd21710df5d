// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/diagrampicture.h"

#include "article/htmlfragment.h"
#include "deal/auction.h"
#include "deal/diagramblock.h"
#include "deal/playblock.h"
#include "deal/vocabulary.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vedholt::picture {

namespace {

using Role = TextPiece::Role;
using deal::Seat;

// A sans-serif face that Debian ships with every desktop and that has the four suit signs.
const QString family = u"DejaVu Sans"_s;
constexpr int TextPixels = 15;
constexpr int CompassPixels = 11;

constexpr qreal Margin = 14;
constexpr qreal ColumnGap = 18;
// The widest a text may be before it is cut short: a heading, a hand's suit, a call.
constexpr qreal HeadingWidth = 900;
constexpr qreal HandTextWidth = 320;
constexpr qreal CallWidth = 110;
// No real auction has more than 319 calls.
constexpr qsizetype MaxCalls = 400;

const QColor red(article::FragmentRed); // as the HTML fragment colours hearts and diamonds
const QColor frameGrey(0x90, 0x90, 0x90);

// The first holding field of each seat, by Seat: North, East, South, West.
constexpr int firstHoldingField[4] = { 17, 25, 29, 21 };

QFont font(int pixels, bool bold = false)
{
    return PictureFont(pixels, bold);
}

bool isRedSign(QChar c)
{
    const auto suit = deal::Words().suitOfSign(c);
    return suit == deal::Suit::Hearts || suit == deal::Suit::Diamonds;
}

} // namespace

QFont PictureFont(int pixels, bool bold)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Unhinted, the letters take the same room at every scale, so the layout measured once holds for
    // the image at twice the size and for the SVG alike.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qreal AddPieces(DiagramLayout &layout, const QString &text, QPointF baseline, const QFont &font,
    TextPiece::Role role, std::optional<deal::Seat> seat)
{
    const QFontMetricsF metrics(font);
    qreal x = baseline.x();
    qsizetype from = 0;
    while (from < text.size()) {
        const bool red = isRedSign(text[from]);
        qsizetype to = from + 1;
        while (to < text.size() && isRedSign(text[to]) == red)
            ++to;
        const QString run = text.sliced(from, to - from);
        const qreal advance = metrics.horizontalAdvance(run);
        TextPiece piece;
        piece.text = run;
        piece.baseline = QPointF(x, baseline.y());
        piece.box = QRectF(x, baseline.y() - metrics.ascent(), advance, metrics.ascent() + metrics.descent());
        piece.font = font;
        piece.red = red;
        piece.role = role;
        piece.seat = seat;
        layout.pieces.append(piece);
        x += advance;
        from = to;
    }
    return x - baseline.x();
}

namespace {

// Every room is at most HeadingWidth wide, and a character that takes room at all takes at least a
// pixel (the face's narrowest, the hair space, takes one and a half at 15 pixels) in at most two
// UTF-16 units: no room shows more of a text than this many units.
constexpr qsizetype MostShown = 2 * (static_cast<qsizetype>(HeadingWidth) + 1);

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

// A blank, or a control character, which is drawn as one.
bool blankWhenDrawn(QChar c)
{
    return c.isSpace() || isControl(c);
}

// A field's text as it can be drawn and written into an SVG file: control characters as blanks
// (an XML file cannot hold them), half a character as U+FFFD, blanks around it dropped. A text longer
// than any room shows is kept to its first MostShown units and "…", so that measuring and cutting it
// to its room later takes the same time however long it was typed.
QString drawable(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && blankWhenDrawn(text[from]))
        ++from;
    while (to > from && blankWhenDrawn(text[to - 1]))
        --to;
    text = text.sliced(from, to - from);
    const bool longer = text.size() > MostShown;
    if (longer)
        text = text.first(text[MostShown - 1].isHighSurrogate() ? MostShown - 1 : MostShown);

    QString result;
    result.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[++i];
        } else if (c.isSurrogate() || c == QChar(0xFFFE) || c == QChar(0xFFFF)) {
            result += QChar::ReplacementCharacter;
        } else if (isControl(c)) {
            result += u' ';
        } else {
            result += c;
        }
    }
    if (longer)
        result += u'…';
    return result;
}

class Builder
{
public:
    Builder()
        : m_text(font(TextPixels))
        , m_bold(font(TextPixels, true))
        , m_compass(font(CompassPixels, true))
        , m_metrics(m_text)
    { }

    const QFont &text() const { return m_text; }
    const QFont &bold() const { return m_bold; }
    const QFont &compassFont() const { return m_compass; }
    qreal lineSpacing() const { return m_metrics.lineSpacing(); }
    qreal ascent() const { return m_metrics.ascent(); }

    qreal width(const QString &text, const QFont &f) const
    {
        return QFontMetricsF(f).horizontalAdvance(text);
    }

    QString cut(const QString &text, const QFont &f, qreal widest) const
    {
        return QFontMetricsF(f).elidedText(text, Qt::ElideRight, widest);
    }

    // Adds the text with its baseline starting at x, y, split where its colour changes; gives its
    // advance.
    qreal add(const QString &text, qreal x, qreal y, const QFont &f, Role role, std::optional<Seat> seat = {})
    {
        const qsizetype first = m_layout.pieces.size();
        const qreal advance = AddPieces(m_layout, text, QPointF(x, y), f, role, seat);
        for (qsizetype i = first; i < m_layout.pieces.size(); ++i) {
            m_right = std::max(m_right, m_layout.pieces[i].box.right());
            m_bottom = std::max(m_bottom, m_layout.pieces[i].box.bottom());
        }
        return advance;
    }

    void reach(qreal right, qreal bottom)
    {
        m_right = std::max(m_right, right);
        m_bottom = std::max(m_bottom, bottom);
    }

    DiagramLayout finish(const QRectF &compass, const QString &title)
    {
        m_layout.compass = compass;
        m_layout.title = title;
        m_layout.size = QSizeF(std::ceil(m_right + Margin), std::ceil(m_bottom + Margin));
        return std::move(m_layout);
    }

private:
    QFont m_text, m_bold, m_compass;
    QFontMetricsF m_metrics;
    DiagramLayout m_layout;
    qreal m_right = 0;
    qreal m_bottom = 0;
};

// A holding as the picture prints it: as typed, a lone "-" (a void) as a dash.
QString holdingText(QStringView typed)
{
    const QString text = drawable(typed);
    return text == u"-"_s ? u"–"_s : text;
}

// The board number as a heading: "Spil 14"; any other text as typed.
QString boardText(const QString &typed, const deal::Vocabulary &words)
{
    const QString text = drawable(typed);
    const bool number
        = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return number ? words.boardLabel + u' ' + text : text;
}

} // namespace

namespace {

// The deal's layout, with lines of its own under the lead when notes holds any.
DiagramLayout layOut(const deal::PrintedDeal &printed, const deal::ShownHands &shown, deal::Language language,
    const QStringList &notes, const QStringList &heading = {})
{
    const deal::Vocabulary &words = deal::Words(language);
    Builder b;
    const qreal line = b.lineSpacing();
    qreal y = Margin;

    // The heading lines, as the block has them.
    const QString date = drawable(printed.date), event = drawable(printed.event);
    QList<QString> headings;
    // A position's own heading stands where a deal's date and event do, bold as they are.
    const bool boldFirst = !heading.isEmpty() || !date.isEmpty() || !event.isEmpty();
    for (const QString &text : heading)
        headings << drawable(text);
    if (!date.isEmpty() || !event.isEmpty())
        headings << QString(date + u' ' + event).trimmed();
    if (const QString ns = drawable(printed.pairNS); !ns.isEmpty())
        headings << words.pair(Seat::North) + u": "_s + ns;
    if (const QString ew = drawable(printed.pairEW); !ew.isEmpty())
        headings << words.pair(Seat::East) + u": "_s + ew;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const QFont &f = i == 0 && boldFirst ? b.bold() : b.text();
        b.add(b.cut(headings[i], f, HeadingWidth), Margin, y + b.ascent(), f, Role::Heading);
        y += line;
    }
    if (!headings.isEmpty())
        y += line / 2;

    // Each hand: its four signs in one column, the cards after the widest sign and a blank.
    qreal signColumn = 0;
    for (const QString &sign : words.suitSigns)
        signColumn = std::max(signColumn, b.width(sign, b.text()));
    signColumn += b.width(u" "_s, b.text());
    std::array<QString, 16> holdings; // by seat, then suit
    std::array<qreal, 4> handWidth {};
    for (const Seat seat : deal::Seats) {
        const auto s = static_cast<std::size_t>(seat);
        if (!shown.shows(seat))
            continue;
        qreal widest = 0;
        for (int suit = 0; suit < 4; ++suit) {
            QString &holding = holdings[s * 4 + static_cast<std::size_t>(suit)];
            holding = b.cut(holdingText(printed.holdings[static_cast<std::size_t>(
                                firstHoldingField[s] - deal::DealFields::First + suit)]),
                b.text(), HandTextWidth);
            widest = std::max(widest, b.width(holding, b.text()));
        }
        handWidth[s] = signColumn + widest;
    }
    // An empty place is as wide as a hand of seven cards, whatever the hidden cards are.
    const qreal placeWidth = signColumn + b.width(words.ranks(u"AKQJ432"), b.text());
    const auto widthOf
        = [&](Seat seat) { return std::max(placeWidth, handWidth[static_cast<std::size_t>(seat)]); };

    const QString board = b.cut(boardText(printed.board, words), b.bold(), HandTextWidth);
    const QString &dealerVulnerability = printed.dealerVulnerability;
    const QString dealer = b.cut(drawable(dealerVulnerability), b.text(), HandTextWidth);
    const qreal handHeight = 4 * line;
    const qreal compassSide = std::round(handHeight - line / 2);

    const qreal westWidth
        = std::max({ widthOf(Seat::West), b.width(board, b.bold()), b.width(dealer, b.text()) });
    const qreal centreWidth = std::max({ widthOf(Seat::North), widthOf(Seat::South), compassSide });
    const qreal eastWidth = widthOf(Seat::East);
    const qreal westX = Margin;
    const qreal centreX = westX + westWidth + ColumnGap;
    const qreal eastX = centreX + centreWidth + ColumnGap;
    const qreal northSouthX
        = centreX + (centreWidth - std::max({ placeWidth, handWidth[0], handWidth[2] })) / 2;

    const qreal rowGap = std::round(line / 3);
    const qreal northY = y, middleY = northY + handHeight + rowGap, southY = middleY + handHeight + rowGap;

    const auto addHand = [&](Seat seat, qreal x, qreal top) {
        if (!shown.shows(seat))
            return;
        const auto s = static_cast<std::size_t>(seat);
        for (int suit = 0; suit < 4; ++suit) {
            const qreal baseline = top + b.ascent() + suit * line;
            b.add(
                words.suitSigns[static_cast<std::size_t>(suit)], x, baseline, b.text(), Role::SuitSign, seat);
            const QString &holding = holdings[s * 4 + static_cast<std::size_t>(suit)];
            if (!holding.isEmpty())
                b.add(holding, x + signColumn, baseline, b.text(), Role::Holding, seat);
        }
    };
    if (!board.isEmpty())
        b.add(board, westX, northY + b.ascent(), b.bold(), Role::Board);
    if (!dealer.isEmpty())
        b.add(dealer, westX, northY + b.ascent() + line, b.text(), Role::Board);
    addHand(Seat::North, northSouthX, northY);
    addHand(Seat::West, westX, middleY);
    addHand(Seat::East, eastX, middleY);
    addHand(Seat::South, northSouthX, southY);

    // The compass in the middle, its seat letters inside the frame's edges.
    const QRectF compass(centreX + (centreWidth - compassSide) / 2, middleY + (handHeight - compassSide) / 2,
        compassSide, compassSide);
    {
        const QFontMetricsF m(b.compassFont());
        const qreal inset = 3;
        const auto letter = [&](Seat seat, qreal cx, qreal baseline) {
            const QString &s = words.seatLetter(seat);
            b.add(s, cx - m.horizontalAdvance(s) / 2, baseline, b.compassFont(), Role::Compass);
        };
        const auto halfWidth = [&](Seat seat) { return m.horizontalAdvance(words.seatLetter(seat)) / 2; };
        letter(Seat::North, compass.center().x(), compass.top() + inset + m.ascent());
        letter(Seat::South, compass.center().x(), compass.bottom() - inset - m.descent());
        const qreal middle = compass.center().y() + (m.ascent() - m.descent()) / 2;
        letter(Seat::West, compass.left() + inset + halfWidth(Seat::West), middle);
        letter(Seat::East, compass.right() - inset - halfWidth(Seat::East), middle);
    }
    b.reach(eastX + eastWidth, southY + handHeight);
    y = southY + handHeight + line / 2;

    // The auction under the seat letters, the dealer first, four calls a row.
    QStringList calls = deal::PrintedCalls(printed.auction, language);
    // the calls past the last row drawn are never measured
    const bool tooMany = calls.size() > MaxCalls;
    if (tooMany)
        calls.resize(MaxCalls - 1);
    for (QString &call : calls)
        call = b.cut(drawable(call), b.text(), CallWidth);
    if (tooMany)
        calls << u"…"_s;
    if (!calls.isEmpty()) {
        const QString &dv = dealerVulnerability;
        const std::optional<Seat> dealerSeat = dv.isEmpty() ? std::nullopt : words.seatOfLetter(dv.front());
        qreal column = b.width(words.pass, b.text());
        for (const QString &call : calls)
            column = std::max(column, b.width(call, b.text()));
        for (const QString &letter : words.seatLetters)
            column = std::max(column, b.width(letter, b.bold()));
        column += ColumnGap;
        if (dealerSeat) {
            for (int k = 0; k < 4; ++k) {
                const QString &letter = words.seatLetter(deal::SeatAfter(*dealerSeat, k));
                b.add(letter, Margin + k * column, y + b.ascent(), b.bold(), Role::AuctionSeat);
            }
            y += line;
        }
        for (qsizetype i = 0; i < calls.size(); ++i) {
            const qreal baseline = y + b.ascent() + static_cast<qreal>(i / 4) * line;
            b.add(calls[i], Margin + static_cast<qreal>(i % 4) * column, baseline, b.text(), Role::Call);
        }
        y += static_cast<qreal>((calls.size() + 3) / 4) * line + line / 2;
    }

    if (const QString lead = drawable(deal::PrintedLead(printed.lead, language)); !lead.isEmpty()) {
        b.add(b.cut(words.leadLabel + u": "_s + lead, b.text(), HeadingWidth), Margin, y + b.ascent(),
            b.text(), Role::Lead);
        y += line;
    }
    for (const QString &note : notes) {
        b.add(b.cut(drawable(note), b.text(), HeadingWidth), Margin, y + b.ascent(), b.text(), Role::Lead);
        y += line;
    }

    return b.finish(compass, board.isEmpty() ? u"Diagram"_s : board);
}

} // namespace

DiagramLayout LayOutDiagram(
    const deal::DealFields &fields, const deal::ShownHands &shown, deal::Language language)
{
    return layOut(deal::PrintedDealOfPage(fields, language), shown, language, {});
}

DiagramLayout LayOutPosition(const deal::Position &position, const deal::ShownHands &shown,
    const QList<deal::Card> &bestCards, deal::Language language,
    const std::optional<deal::PositionTask> &task)
{
    deal::Deal left;
    for (const deal::Seat seat : deal::Seats)
        left.hand(seat) = position.hands[deal::IndexOf(seat)];
    return layOut(deal::PrintedDealOf(left, language), shown, language,
        deal::PositionNotes(position, bestCards, language),
        task ? deal::PositionHeading(position, *task, language) : QStringList());
}

void DrawDiagram(QPainter &painter, const DiagramLayout &layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), Qt::white);
    painter.setPen(QPen(frameGrey, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.compass);
    // the font and the ink are set only where they change: a PDF writer notes each change it is told
    const QFont *font = nullptr;
    std::optional<bool> inRed;
    for (const TextPiece &piece : layout.pieces) {
        if (!font || piece.font != *font) {
            painter.setFont(piece.font);
            font = &piece.font;
        }
        if (inRed != piece.red) {
            painter.setPen(piece.red ? red : QColor(Qt::black));
            inRed = piece.red;
        }
        painter.drawText(piece.baseline, piece.text);
    }
    painter.restore();
}

QImage DiagramImage(const DiagramLayout &layout, qreal scale)
{
    const QSize pixels(qCeil(layout.size.width() * scale), qCeil(layout.size.height() * scale));
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // 96 dpi in inches per metre, times the scale: a viewer that reads it shows the picture at its
    // size in print.
    const int dotsPerMeter = qRound(scale * 96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    painter.scale(scale, scale);
    DrawDiagram(painter, layout);
    return image;
}

QByteArray DiagramPng(const DiagramLayout &layout, qreal scale)
{
    const QImage image = DiagramImage(layout, scale);
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray DiagramSvg(const DiagramLayout &layout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    generator.setSize(layout.size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), layout.size));
    generator.setTitle(layout.title);
    generator.setDescription(u"Bridgediagram"_s);
    QPainter painter(&generator);
    DrawDiagram(painter, layout);
    painter.end();
    return bytes;
}

} // namespace vedholt::picture
