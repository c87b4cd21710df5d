// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/webpage.h"

#include "deal/auction.h"
#include "deal/dealdocument.h"
#include "deal/diagramblock.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "text/linelist.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace vedholt::article {

namespace {

using deal::Language;
using deal::Seat;
using deal::Vocabulary;

constexpr QStringView PreOpen = u"<pre>";
// The longest line that is a heading, and so the longest title taken from the text whole.
constexpr qsizetype HeadingLength = 100;
constexpr QStringView PreClose = u"</pre>";

// The page's style. A monospace character is 0.6 of the font's size wide in the fonts named here, so
// a preformatted block of n characters fits the width when the size is at most width / (0.61 n): the
// block carries its n as --n, and the size follows the screen down to that, never above the prose's
// small size. North and South stand in the middle column of the hands' grid, West and East beside it.
constexpr QStringView StyleSheet = uR"(
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0; background: #fff; color: #1a1a1a; font: 1rem/1.5 "DejaVu Sans", "Liberation Sans", system-ui, sans-serif; }
main { max-width: 40rem; margin: 0 auto; padding: 0.5rem 1.25rem 2rem; }
h1 { font-size: 1.6rem; line-height: 1.25; margin: 1rem 0; }
p { margin: 0 0 1rem; overflow-wrap: anywhere; }
pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; line-height: 1.35; margin: 0 0 1rem;
  font-size: min(0.875rem, calc((min(100vw, 42.5rem) - 2.5rem) / var(--n, 1))); overflow-x: auto; }
figure.deal { margin: 0 0 1.25rem; }
figure.deal figcaption { font-size: 0.875rem; margin-bottom: 0.25rem; }
.hands { display: grid; grid-template-columns: repeat(3, minmax(0, 1fr)); max-width: 22rem; gap: 0.125rem 0.5rem;
  line-height: 1.4; }
.hand, .board { overflow-wrap: anywhere; }
.board { grid-area: 1 / 1; font-size: 0.875rem; }
.north { grid-area: 1 / 2; }
.west { grid-area: 2 / 1; }
.east { grid-area: 2 / 3; }
.south { grid-area: 3 / 2; }
.compass { grid-area: 2 / 2; align-self: center; justify-self: start; display: grid;
  grid-template-columns: repeat(3, 1.1rem); grid-template-rows: repeat(3, 1.1rem); text-align: center;
  line-height: 1.1rem; font-size: 0.75rem; border: 1px solid #767676; color: #4a4a4a; }
.compass span:nth-child(1) { grid-area: 1 / 2; }
.compass span:nth-child(2) { grid-area: 2 / 3; }
.compass span:nth-child(3) { grid-area: 3 / 2; }
.compass span:nth-child(4) { grid-area: 2 / 1; }
.notes { grid-column: 1 / -1; font-size: 0.875rem; margin: 0.25rem 0 0; }
table.auction { border-collapse: collapse; margin: 0.5rem 0 0.25rem; font-size: 0.9375rem; }
table.auction th, table.auction td { text-align: left; padding: 0 1rem 0 0; font-weight: normal; }
table.auction th { font-weight: bold; }
p.lead { margin: 0; }
)";

QString escapedAttribute(QStringView text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'&')
            escaped += u"&amp;"_s;
        else if (c == u'"')
            escaped += u"&quot;"_s;
        else if (c == u'<')
            escaped += u"&lt;"_s;
        else
            escaped += c;
    }
    return escaped;
}

// The suit signs of a language and the spans that show each with its name for a screen reader; a
// screen reader would otherwise read the sign's Unicode name ("black spade suit") in English.
struct SuitSpans
{
    std::array<QChar, 4> signs;
    std::array<QString, 4> spans;

    explicit SuitSpans(Language language)
    {
        static constexpr std::array<QStringView, 4> classes { u"s", u"h", u"d", u"c" };
        const Vocabulary &words = deal::Words(language);
        for (std::size_t i = 0; i < 4; ++i) {
            signs[i] = words.suitSigns[i].front();
            spans[i] = u"<span class=\""_s + classes[i] + u"\" role=\"img\" aria-label=\""_s
                + escapedAttribute(words.suitNames[i]) + u"\">"_s + words.suitSigns[i] + u"</span>"_s;
        }
    }
};

// Writes the body of the page, then the page around it (the title is known once the prose is read).
class PageWriter
{
public:
    PageWriter(qsizetype textSize, Language language)
        : m_language(language)
    {
        m_body.reserve(textSize * 2);
    }

    void prose(QStringView segment);
    void block(const LiveBlock &block);
    QString page(const QString &title) const;
    // The first line of prose, trimmed: the page's title when none is given.
    const QString &firstLine() const { return m_firstLine; }

private:
    const SuitSpans &spans(Language language);
    void append(QStringView text, const SuitSpans &spans);
    void append(QStringView text) { append(text, spans(m_currentLanguage)); }
    // The lines between open and close, a break between two; nothing at all for no lines.
    void element(QStringView open, const QStringList &lines, QStringView close);
    void openParagraph();
    void closeParagraph();
    void preformatted(const QList<QStringView> &lines, QStringView className = {});
    void printedBlock(const LiveBlock &block);
    void hands(const deal::DealFields &fields, const deal::ShownHands &shown, const Vocabulary &words,
        Language language, const QStringList &notes);
    void diagram(const BlockSource &source);
    bool endPosition(const BlockSource &source);
    // The figure of a block, marked with its language when that is not the page's.
    void openFigure(Language language);

    Language m_language;
    Language m_currentLanguage = m_language;
    std::array<std::optional<SuitSpans>, deal::Languages.size()> m_spans;
    QString m_body;
    QString m_firstLine;
    bool m_anythingWritten = false;
    bool m_inParagraph = false;
    qsizetype m_paragraphStart = 0;
    int m_paragraphLines = 0;
    bool m_paragraphIsFirst = false;
};

const SuitSpans &PageWriter::spans(Language language)
{
    auto &slot = m_spans[static_cast<std::size_t>(language)];
    if (!slot)
        slot.emplace(language);
    return *slot;
}

// The text as the reader sees it: markup characters shown, not read, and each suit sign named.
void PageWriter::append(QStringView text, const SuitSpans &spans)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        QStringView replacement;
        if (c == u'<')
            replacement = u"&lt;";
        else if (c == u'>')
            replacement = u"&gt;";
        else if (c == u'&')
            replacement = u"&amp;";
        else if (c.unicode() >= 0x2660 && c.unicode() <= 0x2667) {
            const auto sign = std::find(spans.signs.begin(), spans.signs.end(), c);
            if (sign == spans.signs.end())
                continue;
            replacement = spans.spans[static_cast<std::size_t>(sign - spans.signs.begin())];
        } else {
            continue;
        }
        m_body.append(text.sliced(from, i - from)).append(replacement);
        from = i + 1;
    }
    m_body.append(text.sliced(from));
}

void PageWriter::element(QStringView open, const QStringList &lines, QStringView close)
{
    if (lines.isEmpty())
        return;
    m_body += open;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            m_body += u"<br>"_s;
        append(lines[i]);
    }
    m_body += close;
}

void PageWriter::openParagraph()
{
    m_inParagraph = true;
    m_paragraphIsFirst = !m_anythingWritten;
    m_anythingWritten = true;
    m_paragraphStart = m_body.size();
    m_paragraphLines = 0;
    m_body += u"<p>"_s;
}

// A column that opens with a short line of its own has its title there. The editor keeps a
// paragraph on one line, so a long line, or one that ends a sentence, is prose.
bool isHeading(QStringView line)
{
    return line.size() <= HeadingLength && !line.endsWith(u'.') && !line.endsWith(u':')
        && !line.endsWith(u',');
}

void PageWriter::closeParagraph()
{
    if (!m_inParagraph)
        return;
    m_inParagraph = false;
    if (m_paragraphIsFirst && m_paragraphLines == 1 && isHeading(m_firstLine)) {
        m_body.replace(m_paragraphStart, 3, u"<h1>"_s);
        m_body += u"</h1>\n"_s;
    } else {
        m_body += u"</p>\n"_s;
    }
}

void PageWriter::preformatted(const QList<QStringView> &lines, QStringView className)
{
    m_anythingWritten = true;
    qsizetype widest = 1;
    for (const QStringView line : lines)
        widest = std::max(widest, line.size());
    m_body += u"<pre"_s;
    if (!className.isEmpty())
        m_body += u" class=\""_s + className + u'"';
    // 0.61 of the font's size a character, rounded up to a tenth
    m_body += u" style=\"--n:"_s + QString::number((widest * 61 + 9) / 10 / 10.0, 'f', 1) + u"\">"_s;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            m_body += u'\n';
        append(lines[i]);
    }
    m_body += u"</pre>\n"_s;
}

void PageWriter::prose(QStringView segment)
{
    m_currentLanguage = m_language;
    text::LineReader reader(segment);
    QStringView line;
    std::optional<QList<QStringView>> pre;
    while (reader.next(line)) {
        if (pre) {
            if (line == PreClose) {
                preformatted(*pre);
                pre.reset();
            } else {
                pre->append(line);
            }
            continue;
        }
        if (line == PreOpen) {
            closeParagraph();
            pre.emplace();
            continue;
        }
        if (line.trimmed().isEmpty()) {
            closeParagraph();
            continue;
        }
        if (m_firstLine.isEmpty())
            m_firstLine = line.trimmed().toString();
        if (m_inParagraph)
            m_body += u"<br>\n"_s;
        else
            openParagraph();
        ++m_paragraphLines;
        append(line);
    }
    // A block left open is closed where the writer's text ends.
    if (pre)
        preformatted(*pre);
    closeParagraph();
}

void PageWriter::openFigure(Language language)
{
    m_anythingWritten = true;
    m_currentLanguage = language;
    m_body += u"<figure class=\"deal\""_s;
    if (language != m_language)
        m_body += u" lang=\""_s + deal::LanguageCode(language) + u'"';
    m_body += u'>';
}

void PageWriter::hands(const deal::DealFields &fields, const deal::ShownHands &shown, const Vocabulary &words,
    Language language, const QStringList &notes)
{
    m_body += u"<div class=\"hands\">"_s;
    const QString &board = fields[37];
    const QString dealerVulnerability = deal::PrintedDealerVulnerability(fields[38], language);
    if (!board.isEmpty() || !dealerVulnerability.isEmpty()) {
        m_body += u"<div class=\"board\">"_s;
        if (!board.isEmpty()) {
            append(QString(words.boardLabel + u' ' + board));
            if (!dealerVulnerability.isEmpty())
                m_body += u"<br>"_s;
        }
        append(dealerVulnerability);
        m_body += u"</div>"_s;
    }
    // In the order a reader takes them: North, West, East, South; the grid puts each in its place.
    static constexpr std::array<std::pair<Seat, QStringView>, 4> places { { { Seat::North, u"north" },
        { Seat::West, u"west" }, { Seat::East, u"east" }, { Seat::South, u"south" } } };
    static constexpr std::array<int, 4> firstField { 17, 25, 29, 21 }; // by Seat: N, Ø, S, V
    for (const auto &[seat, place] : places) {
        if (!shown.shows(seat))
            continue;
        m_body += u"<div class=\"hand "_s + place + u"\" role=\"group\" aria-label=\""_s
            + escapedAttribute(words.seatName(seat)) + u"\">"_s;
        for (int suit = 0; suit < 4; ++suit) {
            m_body += u"<div>"_s;
            append(words.suitSigns[static_cast<std::size_t>(suit)]);
            m_body += u' ';
            append(deal::PrintedHolding(fields[firstField[deal::IndexOf(seat)] + suit], language));
            m_body += u"</div>"_s;
        }
        m_body += u"</div>"_s;
    }
    // The compass is a picture for the eye; the hands' names say the same to a screen reader.
    m_body += u"<div class=\"compass\" aria-hidden=\"true\">"_s;
    for (const Seat seat : deal::Seats)
        m_body += u"<span>"_s + words.seatLetter(seat) + u"</span>"_s;
    m_body += u"</div>"_s;
    element(u"<p class=\"notes\">", notes, u"</p>");
    m_body += u"</div>\n"_s;
}

void PageWriter::diagram(const BlockSource &source)
{
    const Language language = source.language;
    const Vocabulary &words = deal::Words(language);
    const deal::DealFields &fields = source.deal.fields;
    openFigure(language);

    const QString &date = fields[33];
    const QString &event = fields[34];
    QStringList caption;
    if (!date.isEmpty() || !event.isEmpty())
        caption << QString(date + u' ' + event).trimmed();
    if (!fields[35].isEmpty())
        caption << words.pair(Seat::North) + u": "_s + fields[35];
    if (!fields[36].isEmpty())
        caption << words.pair(Seat::East) + u": "_s + fields[36];
    element(u"<figcaption>", caption, u"</figcaption>");
    hands(fields, source.deal.shown, words, language, {});

    // The auction's columns start with the dealer, as the printed header does; without a dealer the
    // calls cannot be given their seats, and the table has no head.
    const QStringList calls = deal::PrintedCalls(fields.auction, language);
    if (!calls.isEmpty()) {
        const QString dealerVulnerability = deal::PrintedDealerVulnerability(fields[38], language);
        const std::optional<Seat> dealer
            = dealerVulnerability.isEmpty() ? std::nullopt : words.seatOfLetter(dealerVulnerability.front());
        m_body += u"<table class=\"auction\">"_s;
        if (dealer) {
            m_body += u"<thead><tr>"_s;
            for (int k = 0; k < 4; ++k) {
                m_body += u"<th scope=\"col\">"_s;
                append(words.seatName(deal::SeatAfter(*dealer, k)));
                m_body += u"</th>"_s;
            }
            m_body += u"</tr></thead>"_s;
        }
        m_body += u"<tbody>"_s;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (i % 4 == 0)
                m_body += i == 0 ? u"<tr>"_s : u"</tr><tr>"_s;
            m_body += u"<td>"_s;
            append(calls[i]);
            m_body += u"</td>"_s;
        }
        m_body += u"</tr></tbody></table>"_s;
    }
    if (const QString lead = deal::PrintedLead(fields.lead, language); !lead.isEmpty()) {
        m_body += u"<p class=\"lead\">"_s;
        append(QString(words.leadLabel + u": "_s + lead));
        m_body += u"</p>"_s;
    }
    m_body += u"</figure>\n"_s;
}

// The position after the block's trick, from the deal's play; false when the deal no longer gives it.
bool PageWriter::endPosition(const BlockSource &source)
{
    const deal::DealReading reading = deal::ReadDealFields(source.deal.fields, source.language);
    const deal::PositionReading found = deal::ReadDealPosition(reading, source.trick);
    if (!found.position)
        return false;
    const Language language = source.language;
    deal::DealFields fields = deal::PositionFields(*found.position);
    fields[37] = source.deal.fields[37];
    fields[38] = source.deal.fields[38];
    openFigure(language);
    hands(fields, source.deal.shown, deal::Words(language), language,
        deal::PositionNotes(*found.position, {}, language));
    m_body += u"</figure>\n"_s;
    return true;
}

// A table, the leads, the play or the results as printed, without the block's own marker lines.
void PageWriter::printedBlock(const LiveBlock &block)
{
    QList<QStringView> lines;
    text::LineReader reader(block.printed);
    QStringView line;
    while (reader.next(line))
        lines.append(line);
    if (!lines.isEmpty() && lines.front() == PreOpen)
        lines.removeFirst();
    if (!lines.isEmpty() && lines.back() == PreClose)
        lines.removeLast();
    const Language language = block.source.language;
    m_currentLanguage = language;
    if (language != m_language) {
        m_body += u"<div lang=\""_s + deal::LanguageCode(language) + u"\">"_s;
        preformatted(lines, u"block");
        m_body += u"</div>\n"_s;
    } else {
        preformatted(lines, u"block");
    }
}

void PageWriter::block(const LiveBlock &block)
{
    closeParagraph();
    switch (block.source.kind) {
    case BlockKind::Diagram:
        diagram(block.source);
        break;
    case BlockKind::EndPosition:
        if (!endPosition(block.source))
            printedBlock(block);
        break;
    case BlockKind::DoubleDummy:
    case BlockKind::Leads:
    case BlockKind::Play:
    case BlockKind::EndPositionBest:
    case BlockKind::Results:
        printedBlock(block);
        break;
    }
    m_currentLanguage = m_language;
}

QString PageWriter::page(const QString &title) const
{
    QString page;
    page.reserve(m_body.size() + StyleSheet.size() + 400);
    page += u"<!DOCTYPE html>\n<html lang=\""_s + deal::LanguageCode(m_language) + u"\">\n<head>\n"_s
        + u"<meta charset=\"utf-8\">\n"_s
        + u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"_s;
    for (const QChar c : title) {
        if (c == u'<')
            page += u"&lt;"_s;
        else if (c == u'&')
            page += u"&amp;"_s;
        else
            page += c;
    }
    page += u"</title>\n<style>"_s + StyleSheet + u".h, .d { color: "_s + WebPageRed
        + u"; }\n</style>\n</head>\n<body>\n<main>\n"_s + m_body + u"</main>\n</body>\n</html>\n"_s;
    return page;
}

// Whether the article still holds the block as it was printed: the same lines, whatever their breaks.
bool stillPrinted(QStringView range, const QString &printed)
{
    if (range == printed)
        return true;
    text::LineReader a(range), b(printed);
    QStringView lineA, lineB;
    for (;;) {
        const bool moreA = a.next(lineA);
        const bool moreB = b.next(lineB);
        if (moreA != moreB)
            return false;
        if (!moreA)
            return true;
        if (lineA != lineB)
            return false;
    }
}

} // namespace

QString BuildWebPage(
    const QString &articleText, const QList<LiveBlock> &blocks, Language language, const QString &title)
{
    QList<const LiveBlock *> ordered;
    ordered.reserve(blocks.size());
    for (const LiveBlock &block : blocks)
        ordered.append(&block);
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const LiveBlock *a, const LiveBlock *b) { return a->start < b->start; });

    PageWriter writer(articleText.size(), language);
    const QStringView text(articleText);
    qsizetype done = 0;
    for (const LiveBlock *block : ordered) {
        // A range the text no longer has, or one that reaches into the block before, is not ours to
        // trust; its text is read as the writer's.
        if (block->start < done || block->length <= 0 || block->start > text.size()
            || block->length > text.size() - block->start)
            continue;
        const QStringView range = text.sliced(block->start, block->length);
        if (!stillPrinted(range, block->printed))
            continue;
        writer.prose(text.sliced(done, block->start - done));
        writer.block(*block);
        done = block->start + block->length;
    }
    writer.prose(text.sliced(done));

    QString pageTitle = title.trimmed();
    if (pageTitle.isEmpty()) {
        pageTitle = writer.firstLine();
        // a paragraph's first line is cut at a word, so that a browser's tab shows where it starts
        if (pageTitle.size() > HeadingLength) {
            const qsizetype blank = pageTitle.lastIndexOf(u' ', HeadingLength);
            pageTitle = pageTitle.first(blank > 0 ? blank : HeadingLength) + u'…';
        }
    }
    if (pageTitle.isEmpty())
        pageTitle = deal::Words(language).boardLabel;
    return writer.page(pageTitle);
}

} // namespace vedholt::article
