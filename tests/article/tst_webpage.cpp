// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column as a web page: prose as paragraphs, the writer's preformatted blocks kept, each block
// of ours written from what made it, every suit sign named in the page's language, and a red that
// reads on white. What a browser makes of it (the width of a phone, the accessibility tree) is the
// browser stage's to check.

#include "article/webpage.h"
#include "article/webpagecolumn.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace vedholt;
using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH need these enums known as metatypes.
Q_DECLARE_METATYPE(vedholt::deal::Language)
Q_DECLARE_METATYPE(vedholt::article::BlockKind)

namespace {

// What stands between <main> and </main>.
QString bodyOf(const QString &page)
{
    // Takes the first "<main>" line and the first "</main>", so a page holding either twice is cut
    // at the first.
    const qsizetype from = page.indexOf(u"<main>\n"_s);
    const qsizetype to = page.indexOf(u"</main>"_s);
    // 7 is the length of "<main>" and its newline; an empty QString comes back when either tag is
    // absent.
    return from < 0 || to < 0 ? QString() : page.sliced(from + 7, to - from - 7);
}

// The text a reader sees in some markup: the tags dropped, the entities read.
QString textOf(QString html)
{
    // Every run from "<" to the next ">" is removed, so a lone ">" in the text survives.
    html.remove(QRegularExpression(u"<[^>]*>"_s));
    // "&amp;" is read last, so "&amp;lt;" becomes "&lt;" and not "<".
    return html.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&amp;"_s, u"&"_s);
}

// The preformatted elements of a page's body, as markup.
QStringList preElements(const QString &body)
{
    QStringList found;
    // The lazy ".*?" stops at the first "</pre>" after each opening tag and
    // DotMatchesEverythingOption lets it cross lines, so each block is one capture; "[^>]*" skips
    // attributes such as the style.
    const QRegularExpression pre(u"<pre[^>]*>(.*?)</pre>"_s, QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch &match : pre.globalMatch(body))
        found << match.captured(1);
    return found;
}

// WCAG's contrast of a colour "#rrggbb" against white.
double contrastOnWhite(QStringView colour)
{
    // Relative luminance: the hex pairs at offsets 1, 3 and 5 are scaled to 0..1, made linear by
    // the sRGB curve and weighted for red, green and blue; the colour must be "#" and six hex
    // digits.
    double luminance = 0;
    const double weights[3] = { 0.2126, 0.7152, 0.0722 };
    for (int i = 0; i < 3; ++i) {
        const double c = colour.sliced(1 + 2 * i, 2).toInt(nullptr, 16) / 255.0;
        luminance += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    // White's luminance is 1, so the ratio is 1.05 over luminance plus 0.05; for "#ff0000" that is
    // 1.05 / 0.2626, about 4.0.
    return 1.05 / (luminance + 0.05);
}

} // namespace

// Tests BuildWebPage on article text and its live blocks, reading the pages through the helpers
// above.
class TestWebPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is an article's text and what bodyOf finds in the page built from it with no
    // blocks.
    void prose_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("body");

        // Inside a paragraph each break becomes "<br>" and a newline; two blank lines in a row
        // still close only one paragraph.
        QTest::newRow("paragraphs apart by blank lines, a break kept inside one")
            << u"Første linje\r\nanden linje\r\n\r\n\r\nNyt afsnit\r\n"_s
            << u"<p>Første linje<br>\nanden linje</p>\n<p>Nyt afsnit</p>\n"_s;
        // A line of only blanks counts as a blank line.
        QTest::newRow("a line of blanks ends a paragraph")
            << u"Et\r\nto\r\n   \r\ntre\r\n"_s << u"<p>Et<br>\nto</p>\n<p>tre</p>\n"_s;
        // The first paragraph is one line without a full stop at its end, so it becomes the h1;
        // the next paragraph keeps its "<br>".
        QTest::newRow("an opening paragraph of one line is the heading")
            << u"Dagens spil\r\n\r\nSyd spillede.\r\nVest sov."_s
            << u"<h1>Dagens spil</h1>\n<p>Syd spillede.<br>\nVest sov.</p>\n"_s;
        QTest::newRow("an opening line that ends a sentence is prose")
            << u"Syd vandt.\r\n\r\nVest sov\r\n"_s << u"<p>Syd vandt.</p>\n<p>Vest sov</p>\n"_s;
        // the editor keeps a paragraph on one line
        QTest::newRow("a long opening line is prose")
            << QString(101, u'a') << u"<p>"_s + QString(101, u'a') + u"</p>\n"_s;
        QTest::newRow("lone LF and CR break lines too")
            << u"En\nto\rtre\n\nfire"_s << u"<p>En<br>\nto<br>\ntre</p>\n<p>fire</p>\n"_s;
        // "<", ">" and "&" are written as entities, so typed tags show as text.
        QTest::newRow("markup the writer typed is shown, not obeyed")
            << u"Se her\r\n<b>4 & 5</b> > 3 <script>\r\n"_s
            << u"<p>Se her<br>\n&lt;b&gt;4 &amp; 5&lt;/b&gt; &gt; 3 &lt;script&gt;</p>\n"_s;
        // The marker lines are not written; the lines between them are joined by LF, escaped, and
        // the pre takes its "--n" width from the longest line.
        QTest::newRow("the writer's block stays preformatted, sized by its longest line")
            // "  a  b" is 6 characters: 6 x 0.61 = 3.66, rounded up to 3.7
            << u"Før\r\nblokken\r\n<pre>\r\n  a  b\r\nc\r\n</pre>\r\nEfter\r\n"_s
            << u"<p>Før<br>\nblokken</p>\n<pre style=\"--n:3.7\">  a  b\nc</pre>\n<p>Efter</p>\n"_s;
        // With no "</pre>" the block takes every line to the end; "ab <i>" is also 6 characters,
        // so "--n" is again 3.7, and "<i>" is escaped.
        QTest::newRow("a block never closed runs to the end")
            << u"Før\r\nblokken\r\n<pre>\r\nab <i>\r\n"_s
            << u"<p>Før<br>\nblokken</p>\n<pre style=\"--n:3.7\">ab &lt;i&gt;</pre>\n"_s;
        // "<pre>" with a blank after it is no marker line, and a "</pre>" with no block open is
        // prose; both are escaped and joined by "<br>".
        QTest::newRow("a marker with more on its line is prose, a lone closing marker too")
            << u"Et\r\nto\r\n<pre> \r\n</pre>\r\n"_s
            << u"<p>Et<br>\nto<br>\n&lt;pre&gt; <br>\n&lt;/pre&gt;</p>\n"_s;
        QTest::newRow("an empty article has an empty body") << QString() << QString();
    }

    // "{}" is an empty list of blocks, and the language is the default.
    void prose()
    {
        QFETCH(QString, article);
        QFETCH(QString, body);
        QCOMPARE(bodyOf(article::BuildWebPage(article, {})), body);
    }

    // expected holds fragments split on "|", each of which must appear somewhere in the page.
    void page_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");

        // The title is the first line trimmed; "<" in it is escaped but ">" is left as it is.
        QTest::newRow("Danish, titled by its first line")
            << u"  Klemt <Vest>  \r\n\r\nTekst"_s << deal::Language::Danish << QString()
            << u"<html lang=\"da\">|<title>Klemt &lt;Vest></title>|<meta charset=\"utf-8\">"_s;
        // A given title is used instead of the first line, with "&" escaped.
        QTest::newRow("English, a title given") << u"Text"_s << deal::Language::English << u"Squeeze & co"_s
                                                << u"<html lang=\"en\">|<title>Squeeze &amp; co</title>"_s;
        // Thirty words: the title keeps 24 words with their blanks and the 25th word, 99
        // characters, then the ellipsis.
        QTest::newRow("a long first line, cut at a word for the title")
            << u"ord "_s.repeated(30) << deal::Language::Danish << QString()
            << u"<title>"_s + u"ord "_s.repeated(24) + u"ord…</title>"_s;
        // With no text the title falls back to "Spill", and Norwegian is tagged "nb".
        QTest::newRow("Norwegian Bokmål, no text at all")
            << QString() << deal::Language::Norwegian << QString()
            << u"<html lang=\"nb\">|<title>Spill</title>"_s;
    }

    void page()
    {
        QFETCH(QString, article);
        QFETCH(deal::Language, language);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        const QString page = article::BuildWebPage(article, {}, language, title);
        QVERIFY(page.startsWith(u"<!DOCTYPE html>\n"_s));
        QVERIFY(page.endsWith(u"</html>\n"_s));
        for (const QString &part : expected.split(u'|'))
            QVERIFY2(page.contains(part), qPrintable(part));
        // self-contained: nothing the browser would fetch
        QVERIFY(!page.contains(u"src="_s));
        QVERIFY(!page.contains(u"href="_s));
        QVERIFY(!page.contains(u"@import"_s));
        QVERIFY(!page.contains(u"url("_s));
    }

    void suitNames_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("Danish") << deal::Language::Danish
                                << QStringList { u"spar"_s, u"hjerter"_s, u"ruder"_s, u"klør"_s };
        QTest::newRow("Norwegian") << deal::Language::Norwegian
                                   << QStringList { u"spar"_s, u"hjerter"_s, u"ruter"_s, u"kløver"_s };
        QTest::newRow("English") << deal::Language::English
                                 << QStringList { u"spades"_s, u"hearts"_s, u"diamonds"_s, u"clubs"_s };
        QTest::newRow("French") << deal::Language::French
                                << QStringList { u"pique"_s, u"cœur"_s, u"carreau"_s, u"trèfle"_s };
    }

    // Every sign is named in the page's language; the red suits take the page's red by their class.
    void suitNames()
    {
        // The expected body wraps each sign in a span with role img and the suit's name as an
        // unquoted aria-label; only hearts and diamonds get the classes h and d.
        QFETCH(deal::Language, language);
        QFETCH(QStringList, names);
        const QString body = bodyOf(article::BuildWebPage(u"Tekst\r\nmed ♠♥ og ♦ ♣"_s, {}, language));
        QCOMPARE(body,
            u"<p>Tekst<br>\nmed <span role=img aria-label=%1>♠</span>"
            "<span class=h role=img aria-label=%2>♥</span> og "
            "<span class=d role=img aria-label=%3>♦</span> "
            "<span role=img aria-label=%4>♣</span></p>\n"_s.arg(names[0], names[1], names[2], names[3]));
    }

    // No sign anywhere in a column of every kind of block goes without its name.
    void everySignNamed_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::newRow("Danish") << deal::Language::Danish;
        QTest::newRow("English") << deal::Language::English;
        QTest::newRow("German") << deal::Language::German;
    }

    void everySignNamed()
    {
        QFETCH(deal::Language, language);
        const testing::Column column = testing::everyKindColumn(language);
        QString body = bodyOf(article::BuildWebPage(column.text, column.blocks, language));
        // Counts every sign character in the body, inside spans or not.
        const qsizetype signs = body.count(QRegularExpression(u"[♠♥♦♣]"_s));
        const QRegularExpression named(
            u"<span(?: class=[hd])? role=img aria-label=([^ >]+)>([♠♥♦♣])</span>"_s);
        qsizetype spans = 0;
        for (const QRegularExpressionMatch &match : named.globalMatch(body)) {
            // suitOfSign maps the sign back to a suit; QVERIFY fails the row if it gives none.
            const auto suit = deal::Words(language).suitOfSign(match.captured(2).front());
            QVERIFY(suit);
            QCOMPARE(match.captured(1), deal::Words(language).suitNames[deal::IndexOf(*suit)]);
            ++spans;
        }
        // More than 40 signs shows the column really has signs to check; equal counts then mean
        // none stands outside a span.
        QVERIFY(signs > 40);
        QCOMPARE(spans, signs);
    }

    void blocks_data()
    {
        // board is checked only when fromDeal is true, so the printed kinds leave it empty.
        QTest::addColumn<article::BlockKind>("kind");
        // Written from the deal as a grid of hands, or as the text printed
        QTest::addColumn<bool>("fromDeal");
        // Where a grid names its board
        QTest::addColumn<QString>("board");

        QTest::newRow("diagram") << article::BlockKind::Diagram << true
                                 << u"<div class=\"board\">Spil 5<br>S/Alle</div>"_s;
        QTest::newRow("double-dummy table") << article::BlockKind::DoubleDummy << false << QString();
        QTest::newRow("lead analysis") << article::BlockKind::Leads << false << QString();
        QTest::newRow("the play") << article::BlockKind::Play << false << QString();
        QTest::newRow("end position")
            << article::BlockKind::EndPosition << true << u"<figcaption>Spil 5: 3UT af Syd<br>"_s;
        QTest::newRow("end position with best cards")
            << article::BlockKind::EndPositionBest << false << QString();
        QTest::newRow("results") << article::BlockKind::Results << false << QString();
    }

    // Each block alone between two lines of prose.
    void blocks()
    {
        QFETCH(article::BlockKind, kind);
        QFETCH(bool, fromDeal);
        QFETCH(QString, board);
        const testing::Column all = testing::everyKindColumn();
        // The first block of the row's kind in the full column; its source and printed lines are
        // then placed alone between two paragraphs of a fresh column.
        const auto found = std::find_if(all.blocks.begin(), all.blocks.end(),
            [kind](const article::LiveBlock &block) { return block.source.kind == kind; });
        QVERIFY(found != all.blocks.end());
        testing::Column column;
        column.prose({ u"Før"_s, u"blokken"_s });
        column.block(found->source, text::splitLines(found->printed));
        column.prose({ u"Efter"_s });
        const QString body = bodyOf(article::BuildWebPage(column.text, column.blocks));
        QVERIFY(body.startsWith(u"<p>Før<br>\nblokken</p>\n"_s));
        QVERIFY(body.endsWith(u"<p>Efter</p>\n"_s));

        const QStringList pres = preElements(body);
        if (fromDeal) {
            // A grid written from the deal takes the place of the printed text, so no pre appears.
            QVERIFY(pres.isEmpty());
            QVERIFY(body.contains(u"<div class=\"hands\">"_s));
            // the hands named for a screen reader, North's cards as the deal page holds them
            QVERIFY(body.contains(u"<div class=\"hand north\" role=\"group\" aria-label=\"Nord\">"
                                  "<span role=img aria-label=spar>♠</span> "_s));
            QVERIFY(body.contains(board));
        } else {
            QCOMPARE(pres.size(), 1);
            const QStringList printed = text::splitLines(found->printed);
            // A printed block becomes one pre whose text is the printed lines without the first
            // and the last, joined by LF.
            QCOMPARE(textOf(pres.front()), printed.mid(1, printed.size() - 2).join(u'\n'));
            QVERIFY(!body.contains(u"class=\"hands\""_s));
        }
    }

    // The diagram's parts, as the deal gives them.
    void diagram()
    {
        // English column and page, so every label and rank is English.
        const testing::Column all = testing::everyKindColumn(deal::Language::English);
        const QString body = bodyOf(article::BuildWebPage(all.text, all.blocks, deal::Language::English));
        const qsizetype from = body.indexOf(u"<figure"_s);
        // The figure runs from "<figure" to just before the first "</figure>".
        const QString figure = body.sliced(from, body.indexOf(u"</figure>"_s) - from);
        QVERIFY(figure.contains(
            u"<figcaption>22.08.2021 Klubaften<br>NS: Sofie Holm - Kasper Juhl<br>EW: Rasmus Krag - Henrik Sand</figcaption>"_s));
        QVERIFY(figure.contains(u"<div class=\"board\">Board 5<br>S/All</div>"_s));
        // the hands in the order a reader takes them, West's cards in English ranks
        const qsizetype north = figure.indexOf(u"aria-label=\"North\""_s);
        const qsizetype west = figure.indexOf(u"aria-label=\"West\""_s);
        const qsizetype east = figure.indexOf(u"aria-label=\"East\""_s);
        const qsizetype south = figure.indexOf(u"aria-label=\"South\""_s);
        // "0 <" also requires North to be found, since indexOf gives -1 otherwise.
        QVERIFY(0 < north && north < west && west < east && east < south);
        QVERIFY(figure.contains(u"aria-label=hearts>♥</span> KQJ1098<br>"_s));
        // South deals: the auction's columns start with South
        QVERIFY(figure.contains(u"<thead><tr><th scope=\"col\">South</th><th scope=\"col\">West</th>"
                                "<th scope=\"col\">North</th><th scope=\"col\">East</th></tr></thead>"_s));
        // With the tags stripped the cells run together; left returns the whole string when it is
        // under 40, so the text from "<tbody>" to the figure's end must be exactly these 32
        // characters.
        QCOMPARE(textOf(figure.sliced(figure.indexOf(u"<tbody>"_s))).left(40),
            u"1♣1♥Dbl2♥3NTPassPassPassLead: ♦A"_s);
        QVERIFY(figure.contains(
            u"<p class=\"lead\">Lead: <span class=d role=img aria-label=diamonds>♦</span>A</p>"_s));
    }

    void endPositionFromTheDeal()
    {
        // Default language, so the captions are Danish; the caption must stand before the first
        // hand and the notes after it.
        const testing::Column all = testing::everyKindColumn();
        const QString body = bodyOf(article::BuildWebPage(all.text, all.blocks));
        // after ten tricks of the squeeze: three cards each, South on lead, set as a problem above them
        const qsizetype heading = body.indexOf(u"<figcaption>Spil 5: 3UT af Syd<br>Syd spiller ud og skal "
                                               u"tage 3 af de sidste 3 stik</figcaption>"
                                               "<div class=\"hands\"><div class=\"hand north\""_s);
        QVERIFY(heading > 0);
        QVERIFY(body.indexOf(u"<p class=\"notes\">Syd spiller ud; NS har 8 stik, ØV 2<br>Trumf: ingen</p>"_s)
            > heading);
    }

    // shift moves the block's recorded start, lengthChange alters its length, and a non-empty edit
    // replaces five characters of its text.
    void blocksThatAreNotOurs_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("lengthChange");
        QTest::addColumn<QString>("edit");

        QTest::newRow("edited by hand") << 0 << 0 << u"♠ KD5"_s;
        QTest::newRow("range past the text's end") << 0 << 100000 << QString();
        QTest::newRow("range starting past the end") << 100000 << 0 << QString();
        // Start moves 3 in and the length shrinks by 3, so the end stays put but the range begins
        // inside the block.
        QTest::newRow("range cutting into the block") << 3 << -3 << QString();
        QTest::newRow("range before the text's start") << -5 << 0 << QString();
        // The length goes far below zero.
        QTest::newRow("range of no characters") << 0 << -100000 << QString();
    }

    // A block whose text is no longer what it printed is the writer's text, kept as typed.
    void blocksThatAreNotOurs()
    {
        QFETCH(int, shift);
        QFETCH(int, lengthChange);
        QFETCH(QString, edit);
        testing::Column column;
        column.prose({ u"Før"_s, u"blokken"_s });
        const article::BlockSource source
            = testing::sourceOf(article::BlockKind::Diagram, deal::Language::Danish);
        column.block(source, deal::BuildDiagramBlock(source.deal.fields()).lines());
        column.prose({ u"Efter"_s });
        article::LiveBlock &block = column.blocks.front();
        // "♠ EKD" and "♠ KD5" are both five characters, so the range still covers the block and
        // only its text differs from what was printed.
        if (!edit.isEmpty()) {
            const qsizetype at = column.text.indexOf(u"♠ EKD"_s);
            column.text.replace(at, 5, edit);
            // For an edit of another size the length follows the difference, keeping the range
            // over the block.
            block.length -= 5 - edit.size();
        }
        block.start += shift;
        block.length += lengthChange;
        const QString body = bodyOf(article::BuildWebPage(column.text, column.blocks));
        // In every row the block falls back to the writer's text: no hands, one pre, and the prose
        // after it intact.
        QVERIFY(!body.contains(u"class=\"hands\""_s));
        QCOMPARE(preElements(body).size(), 1);
        QVERIFY(body.contains(u"<p>Efter</p>"_s));
    }

    // A block that reaches into the one before it is the writer's text; the first stays ours.
    void overlappingBlocks()
    {
        testing::Column column;
        column.prose({ u"Før"_s, u"blokken"_s });
        const article::BlockSource source
            = testing::sourceOf(article::BlockKind::Diagram, deal::Language::Danish);
        column.block(source, deal::BuildDiagramBlock(source.deal.fields()).lines());
        column.prose({ u"Efter"_s });
        // A copy of the diagram's block starting 7 characters into it and running to the text's
        // end, with printed set to the text there so its range and text agree.
        article::LiveBlock inside = column.blocks.front();
        inside.start += 7;
        inside.length = column.text.size() - inside.start;
        inside.printed = column.text.sliced(inside.start);
        // Prepended, it comes first in the list, yet it is the one dropped; only the diagram
        // earlier in the text becomes a figure.
        column.blocks.prepend(inside);
        const QString body = bodyOf(article::BuildWebPage(column.text, column.blocks));
        QCOMPARE(body.count(u"<figure"_s), 1);
        // The dropped block brings no pre of its own, and the page still ends with the last
        // paragraph.
        QVERIFY(preElements(body).isEmpty());
        QVERIFY(body.endsWith(u"<p>Efter</p>\n"_s));
    }

    void blockInAnotherLanguage()
    {
        const testing::Column column = testing::everyKindColumn(deal::Language::German);
        const QString body
            = bodyOf(article::BuildWebPage(column.text, column.blocks, deal::Language::Danish));
        // Blocks from the deal carry lang="de", printed blocks sit in a div with lang="de", and
        // their signs take the German names.
        QVERIFY(body.contains(u"<figure class=\"deal\" lang=\"de\">"_s));
        QVERIFY(body.contains(u"<div lang=\"de\"><pre class=\"block\""_s));
        QVERIFY(body.contains(u"aria-label=Pik>♠</span>"_s));
        // the prose around the blocks is the page's
        QVERIFY(body.contains(u"aria-label=hjerter>♥</span> og ruder"_s));
    }

    void redReadsOnWhite()
    {
        // 4.5 is WCAG's minimum contrast for normal text at level AA.
        QVERIFY(contrastOnWhite(article::WebPageRed) >= 4.5);
        // the fragment's own red, kept there, would not do
        QVERIFY(contrastOnWhite(u"#ff0000") < 4.5);
        // The page's stylesheet must colour the classes h and d with that same red.
        QVERIFY(article::BuildWebPage(u"♥"_s, {})
                    .contains(u".h, .d { color: "_s + article::WebPageRed + u"; }"_s));
    }
};

// Builds main with a QCoreApplication and no GUI application.
QTEST_GUILESS_MAIN(TestWebPage)
#include "tst_webpage.moc"
