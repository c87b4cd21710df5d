// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every block the editor inserts into the article is article text itself: "Indsæt korttegn",
// "Præformattér alt" and "Send html-kode til clipboard" must leave its lines as they are (the HTML
// adds only the red spans around hearts and diamonds), alone and one after the other, as a column
// goes through them. A new kind of block is one more row of blocks_data().

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/leadtricks.h"
#include "analysis/session.h"
#include "article/htmlfragment.h"
#include "article/preformat.h"
#include "article/suitsymbols.h"
#include "article/webpagecolumn.h"
#include "deal/diagramblock.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "deal/squeezefixture.h"
#include "text/linelist.h"

#include <QTest>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// A deal as typed on the Diagram page: North, West, East, South, spades to clubs.
deal::DealFields dealFields(
    const QString &board, const QString &dealer, const QString &auction, const QString &lead)
{
    const QStringList holdings { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s,
        u"D8543"_s, u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
    deal::DealFields fields;
    for (int i = 0; i < holdings.size(); ++i)
        fields[17 + i] = holdings[i];
    fields[33] = u"22.08.2021"_s;
    fields[34] = u"Klubaften"_s;
    fields[35] = u"Sofie Holm - Kasper Juhl"_s;
    fields[36] = u"Rasmus Krag - Henrik Sand"_s;
    fields[37] = board;
    fields[38] = dealer;
    fields.auction = auction;
    fields.lead = lead;
    return fields;
}

QStringList diagram(const deal::DealFields &fields)
{
    return deal::BuildDiagramBlock(fields).lines();
}

// The lead table of a contract and the leads as "♠B=5 ♦E=5 ...", with the lead typed in "Udspil".
QStringList leads(const analysis::LeadContract &contract, const QString &tricks, const QString &lead)
{
    return analysis::LeadBlock({ contract, testing::leadsOf(tricks) }, analysis::TypedLead(lead));
}

// The squeeze's play told, up to `cards` cards, with a claim and the solver's values when given.
QStringList playTold(
    int cards, std::optional<int> claim, const deal::PlayValues &values, deal::Language language)
{
    deal::CardPlay play = playOf(squeezeTricks);
    play.cards.resize(cards);
    const deal::PlayCheck check = deal::CheckPlay(squeezeDeal(), threeNoTrumpSouth, play);
    return deal::BuildPlayBlock(check, threeNoTrumpSouth, claim, values, language).lines();
}

// The squeeze's position after `after` tricks, played in the contract; with a task, set as a problem.
QStringList positionAfter(int after, const deal::Contract &contract, const QString &shown,
    const QList<deal::Card> &best, deal::Language language,
    const std::optional<deal::PositionTask> &task = std::nullopt)
{
    const deal::Deal deal = squeezeDeal();
    const deal::PlayCheck check = deal::CheckPlay(deal, contract, playOf(squeezeTricks));
    const auto position = deal::PositionAfter(deal, contract, check, after);
    return position
        ? deal::BuildPositionBlock(*position, *deal::ReadShownHands(shown), best, language, task).lines()
        : QStringList();
}

QString withRedSpans(QString line)
{
    line.replace(u"♥"_s, u"<span style=\"color: #ff0000;\">♥</span>"_s);
    return line.replace(u"♦"_s, u"<span style=\"color: #ff0000;\">♦</span>"_s);
}

// The article's text around the block: words the commands do change, so that a block that came
// through untouched is not a command that did nothing.
const QStringList before { u"Syd spillede 4S og fik 2H doblet."_s };
const QStringList after { u"Vest havde SEK53 og R10."_s };

} // namespace

class TestInsertedBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blocks_data()
    {
        QTest::addColumn<QStringList>("block");

        QTest::newRow("diagram, South deals, every kind of call, king led")
            << diagram(dealFields(u"3"_s, u"S/ØV"_s, u"1K pas 1UT D RD pas 2S ? 4H pas pas pas"_s, u"SK"_s));
        QTest::newRow("diagram, East deals, redouble first in its row")
            << diagram(dealFields(u"14"_s, u"Ø/Ingen"_s, u"1H D pas pas RD pas pas pas"_s, u"RD"_s));
        QTest::newRow("diagram without auction and lead") << diagram(dealFields(u"7"_s, u"S/Alle"_s, {}, {}));
        QTest::newRow("double-dummy block, a part score") << testing::doubleDummyLines(
            { -110, { { 2, analysis::Strain::Hearts, analysis::Declarers::EastWest, 0 } } });
        QTest::newRow("double-dummy block, South declares or sacrifices") << testing::doubleDummyLines({ -300,
            { { 5, analysis::Strain::Spades, analysis::Declarers::South, -2 },
                { 5, analysis::Strain::Diamonds, analysis::Declarers::NorthSouth, -2 } } });
        QTest::newRow("lead table, board 14 against 3UT, a low diamond led")
            << leads({ 3, deal::Strain::NoTrump, 0, deal::Seat::South },
                   u"♠B=5 ♠T=5 ♠9=5 ♠4=5 ♦E=5 ♦K=5 ♦5=4 ♦3=4 ♣D=6 ♣8=6 ♣5=6 ♣4=6 ♣3=6"_s, u"R3"_s);
        // A king at the head of each suit's group, after an ace, and led; a void; a redoubled game.
        deal::PlayValues values;
        values.start = 11;
        values.afterCard = { 12, 12, 12, 12, 12, 11 };
        QTest::newRow("the play told, every trick") << playTold(52, std::nullopt, {}, deal::Language::Danish);
        QTest::newRow("the play told, costly cards marked and a claim")
            << playTold(6, 11, values, deal::Language::Danish);
        QTest::newRow("the play told, where it turned")
            << playTold(52, std::nullopt, values, deal::Language::Danish);
        deal::PlayValues even;
        even.start = 9;
        even.afterCard = { 9, 9, 9, 9 };
        QTest::newRow("the play told, no card cost a trick") << playTold(4, 9, even, deal::Language::Danish);
        QTest::newRow("end position, all hands")
            << positionAfter(10, threeNoTrumpSouth, u"NØSV"_s, {}, deal::Language::Danish);
        // The contract 4♥ is only to name a suit as trumps; the squeeze's first two tricks fit it too.
        QTest::newRow("position with hearts as trumps, two hands and the best cards")
            << positionAfter(2, { 4, deal::Strain::Hearts, 0, deal::Seat::South }, u"NS"_s,
                   { { deal::Suit::Diamonds, 2 }, { deal::Suit::Spades, 3 } }, deal::Language::Danish);
        QTest::newRow("the deal before the lead, in English") << positionAfter(
            0, threeNoTrumpSouth, u"NØSV"_s, { { deal::Suit::Hearts, 1 } }, deal::Language::English);
        QTest::newRow("end position set as a problem") << positionAfter(
            10, threeNoTrumpSouth, u"NS"_s, {}, deal::Language::Danish, deal::PositionTask { 14, 3 });
        QTest::newRow("lead table, kings heading groups, redoubled") << leads(
            { 4, deal::Strain::Spades, 2, deal::Seat::West }, u"♠E=9 ♠K=10 ♥K=10 ♥D=9 ♣K=8 ♣8=9"_s, u"♣K"_s);
        QTest::newRow("results of a session's board, doubled and passed out") << testing::resultsLines();
    }

    // A block in another language goes through "Indsæt korttegn" in that language's letters, as the
    // writer of a column in that language sends it: the play told with where it turned, and an end
    // position set as a problem, in every language's words.
    void blocksInTheirLanguage_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QStringList>("block");
        deal::PlayValues values;
        values.start = 11;
        values.afterCard = { 12, 12, 12, 12, 12, 11 };
        for (const deal::Language language : deal::Languages) {
            const QByteArray code = deal::LanguageCode(language).toUtf8();
            QTest::newRow(QByteArray("the play told, where it turned, in " + code).constData())
                << language << playTold(52, 9, values, language);
            QTest::newRow(QByteArray("end position set as a problem, in " + code).constData())
                << language
                << positionAfter(10, threeNoTrumpSouth, u"NS"_s, {}, language, deal::PositionTask { 14, 3 });
        }
    }

    void blocksInTheirLanguage()
    {
        QFETCH(deal::Language, language);
        QFETCH(QStringList, block);
        const QString article = text::joinLines(block);
        QCOMPARE(text::splitLines(article::InsertSuitSymbols(article, language)).mid(0, block.size()), block);
        QStringList expectedHtml;
        for (const QString &line : block)
            expectedHtml << (line.startsWith(u'<') ? line : withRedSpans(line));
        const QString chained = article::BuildHtmlFragment(
            article::WrapAllInPre(article::InsertSuitSymbols(article, language)));
        QCOMPARE(text::splitLines(chained).mid(0, block.size()), expectedHtml);
    }

    void blocks()
    {
        QFETCH(QStringList, block);
        QVERIFY(!block.isEmpty());
        QCOMPARE(block.first(), u"<pre>"_s);
        QCOMPARE(block.last(), u"</pre>"_s);
        const QString article = text::joinLines(before + block + after);
        const qsizetype first = before.size();
        const QStringList inner = block.mid(1, block.size() - 2);

        // "Indsæt korttegn": the words around it change, the block does not.
        const QString withSigns = article::InsertSuitSymbols(article);
        const QStringList signLines = text::splitLines(withSigns);
        QCOMPARE(signLines.first(), u"Syd spillede 4♠ og fik 2♥ doblet."_s);
        QCOMPARE(signLines.mid(first, block.size()), block);

        // "Præformattér alt": the old markers go, the lines stay, inside one block.
        const QStringList wrapped = text::splitLines(article::WrapAllInPre(article));
        QCOMPARE(wrapped.mid(1 + first, inner.size()), inner);

        // "Send html-kode til clipboard": inside the block only the red spans are added.
        QStringList expectedHtml { u"<pre>"_s };
        for (const QString &line : inner)
            expectedHtml << withRedSpans(line);
        expectedHtml << u"</pre>"_s;
        const QStringList html = text::splitLines(article::BuildHtmlFragment(article));
        QCOMPARE(html.mid(first, block.size()), expectedHtml);

        // The three in a column's order.
        const QString chained
            = article::BuildHtmlFragment(article::WrapAllInPre(article::InsertSuitSymbols(article)));
        QStringList expectedChained;
        for (const QString &line : inner)
            expectedChained << withRedSpans(line);
        QCOMPARE(text::splitLines(chained).mid(1 + first, inner.size()), expectedChained);
    }
};

QTEST_APPLESS_MAIN(TestInsertedBlocks)
#include "tst_insertedblocks.moc"
