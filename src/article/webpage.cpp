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

// An attribute's value as it may stand: bare when it is one word of letters, else quoted.
QString attributeValue(QStringView text)
{
    const bool bare
        = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    return bare ? text.toString() : u'"' + escapedAttribute(text) + u'"';
}

// The hands in the order a reader takes them, North, West, East, South, each with the place the
// grid puts it in and the first of its four holding fields.
struct HandPlace
{
    Seat seat;
    QStringView place;
    int firstField;
};
constexpr std::array<HandPlace, 4> HandPlaces { { { Seat::North, u"north", 17 }, { Seat::West, u"west", 21 },
    { Seat::East, u"east", 25 }, { Seat::South, u"south", 29 } } };

// The markup of a language's words that every block of it repeats, made once: the suit signs and the
// spans that show each with its name for a screen reader (which would otherwise read the sign's
// Unicode name, "black spade suit", in English), the hands' openings named by seat, the compass, and
// the auction's column headings by seat.
struct LanguageMarkup
{
    std::array<QChar, 4> signs;
    std::array<QString, 4> spans;
    std::array<QString, 4> handOpenings; // by HandPlaces
    QString compass;
    std::array<QString, 4> seatHeadings; // by Seat

    explicit LanguageMarkup(Language language)
    {
        // A column holds hundreds of signs, so their markup is kept short: the red suits' class
        // only, and no quotes round a value that needs none.
        static constexpr std::array<QStringView, 4> classes { u"", u" class=h", u" class=d", u"" };
        const Vocabulary &words = deal::Words(language);
        for (std::size_t i = 0; i < 4; ++i) {
            signs[i] = words.suitSigns[i].front();
            spans[i] = u"<span"_s + classes[i] + u" role=img aria-label="_s
                + attributeValue(words.suitNames[i]) + u'>' + words.suitSigns[i] + u"</span>"_s;
            handOpenings[i] = u"<div class=\"hand "_s + HandPlaces[i].place
                + u"\" role=\"group\" aria-label=\""_s + escapedAttribute(words.seatName(HandPlaces[i].seat))
                + u"\">"_s;
            seatHeadings[i]
                = u"<th scope=\"col\">"_s + escapedAttribute(words.seatName(deal::Seats[i])) + u"</th>"_s;
        }
        // The compass is a picture for the eye; the hands' names say the same to a screen reader.
        compass = u"<div class=\"compass\" aria-hidden=\"true\">"_s;
        for (const Seat seat : deal::Seats)
            compass += u"<span>"_s + escapedAttribute(words.seatLetter(seat)) + u"</span>"_s;
        compass += u"</div>"_s;
    }
};

const LanguageMarkup &markupOf(Language language)
{
    static const std::array<LanguageMarkup, deal::Languages.size()> all = [] {
        return std::array<LanguageMarkup, deal::Languages.size()> { LanguageMarkup(deal::Languages[0]),
            LanguageMarkup(deal::Languages[1]), LanguageMarkup(deal::Languages[2]),
            LanguageMarkup(deal::Languages[3]), LanguageMarkup(deal::Languages[4]),
            LanguageMarkup(deal::Languages[5]), LanguageMarkup(deal::Languages[6]) };
    }();
    return all[static_cast<std::size_t>(language)];
}

// The page as it is written: a few thousand short pieces, each copied straight into place. QString's
// own append, made for any string, costs more than the copy of a piece this short.
class PageText
{
public:
    void reserve(qsizetype size) { grow(size); }
    qsizetype size() const { return m_size; }

    PageText &operator+=(QStringView piece)
    {
        if (m_size + piece.size() > m_text.size())
            grow(2 * (m_size + piece.size()));
        std::copy(piece.utf16(), piece.utf16() + piece.size(), m_data + m_size);
        m_size += piece.size();
        return *this;
    }
    PageText &operator+=(const QString &piece) { return *this += QStringView(piece); }
    PageText &operator+=(QChar c) { return *this += QStringView(&c, 1); }
    template <typename A, typename B> PageText &operator+=(const QStringBuilder<A, B> &pieces)
    {
        return *this += QString(pieces);
    }

    // The characters [at, at + length) become piece.
    void replace(qsizetype at, qsizetype length, QStringView piece)
    {
        const QString after = QStringView(m_data + at + length, m_size - at - length).toString();
        m_size = at;
        *this += piece;
        *this += after;
    }

    QString take()
    {
        m_text.resize(m_size);
        return std::move(m_text);
    }

private:
    void grow(qsizetype size)
    {
        m_text.resize(std::max(size, m_text.size()));
        m_data = reinterpret_cast<char16_t *>(m_text.data());
    }

    QString m_text; // m_size characters written, the rest room to write
    char16_t *m_data = nullptr;
    qsizetype m_size = 0;
};

// Writes the page: its head with the title, then the prose and the blocks in the article's order.
class PageWriter
{
public:
    PageWriter(qsizetype sizeHint, Language language)
        : m_language(language)
    {
        // the page is a few times the text: every suit sign becomes its span
        m_out.reserve(sizeHint);
    }

    void head(const QString &title);
    void prose(QStringView segment);
    void block(const LiveBlock &block);
    QString finish();

private:
    const LanguageMarkup &markup() const { return *m_markup; }
    // The language whose suit names the text written next carries.
    void setLanguage(Language language) { m_markup = &markupOf(language); }
    void append(QStringView text);
    // The lines between open and close, a break between two; nothing at all for no lines.
    void element(QStringView open, const QStringList &lines, QStringView close);
    void openParagraph();
    void closeParagraph();
    void preformatted(const QList<QStringView> &lines, QStringView className = {});
    void printedBlock(const LiveBlock &block);
    void hands(const deal::PrintedDeal &printed, const deal::ShownHands &shown, Language language,
        const QStringList &notes);
    void diagram(const BlockSource &source);
    bool endPosition(const BlockSource &source);
    // The figure of a block, marked with its language when that is not the page's.
    void openFigure(Language language);

    Language m_language;
    const LanguageMarkup *m_markup = &markupOf(m_language);
    PageText m_out;
    bool m_anythingWritten = false;
    bool m_inParagraph = false;
    qsizetype m_paragraphStart = 0;
    int m_paragraphLines = 0;
    bool m_paragraphIsFirst = false;
    QStringView m_paragraphFirstLine;
};

// The text as the reader sees it: markup characters shown, not read, and each suit sign named.
void PageWriter::append(QStringView text)
{
    const LanguageMarkup &words = markup();
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // most characters are letters, digits and blanks: one test passes them by
        if ((c > u'>' && c < 0x2660) || c > 0x2667 || (c < u'<' && c != u'&'))
            continue;
        QStringView replacement;
        if (c == u'<') {
            replacement = u"&lt;";
        } else if (c == u'>') {
            replacement = u"&gt;";
        } else if (c == u'&') {
            replacement = u"&amp;";
        } else if (c >= 0x2660) {
            const auto sign = std::find(words.signs.begin(), words.signs.end(), QChar(c));
            if (sign == words.signs.end())
                continue;
            replacement = words.spans[static_cast<std::size_t>(sign - words.signs.begin())];
        } else {
            continue; // '='
        }
        m_out += text.sliced(from, i - from);
        m_out += replacement;
        from = i + 1;
    }
    m_out += text.sliced(from);
}

void PageWriter::element(QStringView open, const QStringList &lines, QStringView close)
{
    if (lines.isEmpty())
        return;
    m_out += open;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            m_out += u"<br>"_s;
        append(lines[i]);
    }
    m_out += close;
}

void PageWriter::openParagraph()
{
    m_inParagraph = true;
    m_paragraphIsFirst = !m_anythingWritten;
    m_anythingWritten = true;
    m_paragraphStart = m_out.size();
    m_paragraphLines = 0;
    m_out += u"<p>"_s;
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
    if (m_paragraphIsFirst && m_paragraphLines == 1 && isHeading(m_paragraphFirstLine.trimmed())) {
        m_out.replace(m_paragraphStart, 3, u"<h1>"_s);
        m_out += u"</h1>\n"_s;
    } else {
        m_out += u"</p>\n"_s;
    }
}

void PageWriter::preformatted(const QList<QStringView> &lines, QStringView className)
{
    m_anythingWritten = true;
    qsizetype widest = 1;
    for (const QStringView line : lines)
        widest = std::max(widest, line.size());
    m_out += u"<pre"_s;
    if (!className.isEmpty())
        m_out += u" class=\""_s + className + u'"';
    // 0.61 of the font's size a character, rounded up to a tenth
    m_out += u" style=\"--n:"_s + QString::number((widest * 61 + 9) / 10 / 10.0, 'f', 1) + u"\">"_s;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            m_out += u'\n';
        append(lines[i]);
    }
    m_out += u"</pre>\n"_s;
}

void PageWriter::prose(QStringView segment)
{
    setLanguage(m_language);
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
        if (m_inParagraph) {
            m_out += u"<br>\n"_s;
        } else {
            openParagraph();
            m_paragraphFirstLine = line;
        }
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
    setLanguage(language);
    m_out += u"<figure class=\"deal\""_s;
    if (language != m_language)
        m_out += u" lang=\""_s + deal::LanguageCode(language) + u'"';
    m_out += u'>';
}

void PageWriter::hands(const deal::PrintedDeal &printed, const deal::ShownHands &shown, Language language,
    const QStringList &notes)
{
    const LanguageMarkup &words = markup();
    m_out += u"<div class=\"hands\">"_s;
    const QString &board = printed.board;
    const QString &dealerVulnerability = printed.dealerVulnerability;
    if (!board.isEmpty() || !dealerVulnerability.isEmpty()) {
        m_out += u"<div class=\"board\">"_s;
        if (!board.isEmpty()) {
            append(deal::Words(language).boardLabel);
            m_out += u' ';
            append(board);
            if (!dealerVulnerability.isEmpty())
                m_out += u"<br>"_s;
        }
        append(dealerVulnerability);
        m_out += u"</div>"_s;
    }
    for (std::size_t hand = 0; hand < HandPlaces.size(); ++hand) {
        if (!shown.shows(HandPlaces[hand].seat))
            continue;
        m_out += words.handOpenings[hand];
        for (int suit = 0; suit < 4; ++suit) {
            if (suit > 0)
                m_out += u"<br>"_s;
            m_out += words.spans[static_cast<std::size_t>(suit)];
            m_out += u' ';
            append(printed.holdings[static_cast<std::size_t>(
                HandPlaces[hand].firstField - deal::DealFields::First + suit)]);
        }
        m_out += u"</div>"_s;
    }
    m_out += words.compass;
    element(u"<p class=\"notes\">", notes, u"</p>");
    m_out += u"</div>\n"_s;
}

void PageWriter::diagram(const BlockSource &source)
{
    const Language language = source.language;
    const Vocabulary &words = deal::Words(language);
    const deal::PrintedDeal printed = source.deal.printed(language);
    openFigure(language);

    // The date and event, the pairs' names: each a line of the caption when given.
    const QString dateEvent = QString(printed.date + u' ' + printed.event).trimmed();
    const std::array<std::pair<QStringView, QStringView>, 3> captionLines { { { QStringView(), dateEvent },
        { words.pair(Seat::North), printed.pairNS }, { words.pair(Seat::East), printed.pairEW } } };
    bool captioned = false;
    for (const auto &[label, text] : captionLines) {
        if (text.isEmpty())
            continue;
        m_out += captioned ? u"<br>"_s : u"<figcaption>"_s;
        captioned = true;
        if (!label.isEmpty()) {
            append(label);
            m_out += u": "_s;
        }
        append(text);
    }
    if (captioned)
        m_out += u"</figcaption>"_s;
    hands(printed, source.deal.shown(), language, {});

    // The auction's columns start with the dealer, as the printed header does; without a dealer the
    // calls cannot be given their seats, and the table has no head.
    const QStringList calls = deal::PrintedCalls(printed.auction, language);
    if (!calls.isEmpty()) {
        const QString &dealerVulnerability = printed.dealerVulnerability;
        const std::optional<Seat> dealer
            = dealerVulnerability.isEmpty() ? std::nullopt : words.seatOfLetter(dealerVulnerability.front());
        m_out += u"<table class=\"auction\">"_s;
        if (dealer) {
            m_out += u"<thead><tr>"_s;
            for (int k = 0; k < 4; ++k)
                m_out += markup().seatHeadings[deal::IndexOf(deal::SeatAfter(*dealer, k))];
            m_out += u"</tr></thead>"_s;
        }
        m_out += u"<tbody>"_s;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (i % 4 == 0)
                m_out += i == 0 ? u"<tr>"_s : u"</tr><tr>"_s;
            m_out += u"<td>"_s;
            append(calls[i]);
            m_out += u"</td>"_s;
        }
        m_out += u"</tr></tbody></table>"_s;
    }
    if (const QString lead = deal::PrintedLead(printed.lead, language); !lead.isEmpty()) {
        m_out += u"<p class=\"lead\">"_s;
        append(words.leadLabel);
        m_out += u": "_s;
        append(lead);
        m_out += u"</p>"_s;
    }
    m_out += u"</figure>\n"_s;
}

// The position after the block's trick, from the deal's play; false when the deal no longer gives it.
bool PageWriter::endPosition(const BlockSource &source)
{
    const deal::DealReading reading = deal::ReadDealFields(source.deal.fields(), source.language);
    const deal::PositionReading found = deal::ReadDealPosition(reading, source.trick);
    if (!found.position)
        return false;
    const Language language = source.language;
    // The cards left under the position's heading, as the block sets it as a problem: the board and
    // the contract, and what the side on lead is to take.
    deal::Deal left;
    for (const Seat seat : deal::Seats)
        left.hand(seat) = found.position->hands[deal::IndexOf(seat)];
    openFigure(language);
    element(u"<figcaption>",
        deal::PositionHeading(*found.position, deal::DealPositionTask(reading, *found.position), language),
        u"</figcaption>");
    hands(deal::PrintedDealOf(left, language), source.deal.shown(), language,
        deal::PositionNotes(*found.position, {}, language));
    m_out += u"</figure>\n"_s;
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
    setLanguage(language);
    if (language != m_language) {
        m_out += u"<div lang=\""_s + deal::LanguageCode(language) + u"\">"_s;
        preformatted(lines, u"block");
        m_out += u"</div>\n"_s;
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
    setLanguage(m_language);
}

void PageWriter::head(const QString &title)
{
    m_out += u"<!DOCTYPE html>\n<html lang=\""_s + deal::LanguageCode(m_language) + u"\">\n<head>\n"_s
        + u"<meta charset=\"utf-8\">\n"_s
        + u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"_s;
    for (const QChar c : title) {
        if (c == u'<')
            m_out += u"&lt;"_s;
        else if (c == u'&')
            m_out += u"&amp;"_s;
        else
            m_out += c;
    }
    m_out += u"</title>\n<style>"_s + StyleSheet + u".h, .d { color: "_s + WebPageRed
        + u"; }\n</style>\n</head>\n<body>\n<main>\n"_s;
}

QString PageWriter::finish()
{
    m_out += u"</main>\n</body>\n</html>\n"_s;
    return m_out.take();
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

// The blocks that are still ours, in the article's order: a range the text no longer has, one that
// reaches into the block before, or one whose text the writer has changed, is the writer's text.
QList<const LiveBlock *> blocksInOrder(QStringView text, const QList<LiveBlock> &blocks)
{
    QList<const LiveBlock *> ordered;
    ordered.reserve(blocks.size());
    for (const LiveBlock &block : blocks)
        ordered.append(&block);
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const LiveBlock *a, const LiveBlock *b) { return a->start < b->start; });
    QList<const LiveBlock *> kept;
    kept.reserve(ordered.size());
    qsizetype done = 0;
    for (const LiveBlock *block : ordered) {
        if (block->start < done || block->length <= 0 || block->start > text.size()
            || block->length > text.size() - block->start)
            continue;
        if (!stillPrinted(text.sliced(block->start, block->length), block->printed))
            continue;
        kept.append(block);
        done = block->start + block->length;
    }
    return kept;
}

// The first line of prose, outside the blocks and the writer's preformatted text, trimmed.
QString firstProseLine(QStringView text, const QList<const LiveBlock *> &blocks)
{
    qsizetype done = 0;
    bool inPre = false;
    const auto search = [&inPre](QStringView segment) -> QString {
        inPre = false;
        text::LineReader reader(segment);
        QStringView line;
        while (reader.next(line)) {
            if (inPre)
                inPre = line != PreClose;
            else if (line == PreOpen)
                inPre = true;
            else if (!line.trimmed().isEmpty())
                return line.trimmed().toString();
        }
        return {};
    };
    for (const LiveBlock *block : blocks) {
        if (QString line = search(text.sliced(done, block->start - done)); !line.isEmpty())
            return line;
        done = block->start + block->length;
    }
    return search(text.sliced(done));
}

} // namespace

QString BuildWebPage(
    const QString &articleText, const QList<LiveBlock> &blocks, Language language, const QString &title)
{
    const QStringView text(articleText);
    const QList<const LiveBlock *> ours = blocksInOrder(text, blocks);

    QString pageTitle = title.trimmed();
    if (pageTitle.isEmpty()) {
        pageTitle = firstProseLine(text, ours);
        // a paragraph's first line is cut at a word, so that a browser's tab shows where it starts
        if (pageTitle.size() > HeadingLength) {
            const qsizetype blank = pageTitle.lastIndexOf(u' ', HeadingLength);
            pageTitle = pageTitle.first(blank > 0 ? blank : HeadingLength) + u'…';
        }
    }
    if (pageTitle.isEmpty())
        pageTitle = deal::Words(language).boardLabel;

    // A diagram's markup is some 3,000 characters, the prose's about twice its text.
    PageWriter writer(StyleSheet.size() + 2 * articleText.size() + 3000 * ours.size(), language);
    writer.head(pageTitle);
    qsizetype done = 0;
    for (const LiveBlock *block : ours) {
        writer.prose(text.sliced(done, block->start - done));
        writer.block(*block);
        done = block->start + block->length;
    }
    writer.prose(text.sliced(done));
    return writer.finish();
}

} // namespace vedholt::article
