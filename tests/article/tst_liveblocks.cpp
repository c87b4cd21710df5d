// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The article's blocks follow the text as it is edited, are written from what made them in any
// language, and are kept in the article's file.

#include "article/articledocument.h"
#include "article/blockprint.h"
#include "article/liveblocks.h"
#include "deal/diagramblock.h"

#include <QTest>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Builds the same deal for every test. The sixteen holdings fill fields 17 to 32. Field 37 is read
// as the board: blockDealBelongsToItsState expects dealt()->board to be 14. The auction and lead
// are typed in small letters.
deal::DealFields workedDeal()
{
    const QStringList holdings { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s,
        u"D8543"_s, u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
    deal::DealFields fields;
    for (int i = 0; i < holdings.size(); ++i)
        fields[17 + i] = holdings[i];
    fields[37] = u"14"_s;
    fields[38] = u"Ø/Ingen"_s;
    fields.auction = u"2h p p x p 3nt p p p"_s;
    fields.lead = u"r3"_s;
    return fields;
}

// "abc\n" and "xyz\n" around a block of two lines at 4.
const QString articleText = u"abc\nB1\nB2\nxyz\n"_s;

// A block that matches articleText: "abc\n" takes offsets 0 to 3, so "B1\nB2\n" starts at 4 and
// takes 6 characters up to offset 9. "xyz\n" follows at 10 to 13, which makes the text 14 long.
// That is why the rows below remove 14 to replace everything.
article::LiveBlock twoLineBlock()
{
    article::LiveBlock block;
    block.start = 4;
    block.length = 6;
    block.printed = u"B1\nB2\n"_s;
    return block;
}

} // namespace

// Checks how live blocks move with edits, how they print from their source in each language, and
// how they are stored in and read back from the article's file.
class tst_LiveBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Traced on twoLineBlock: text inserted at the block's start moves it forward only if the text
    // ends in a line break. Without one, as with "z" at 4, it joins the first line: start 5, not
    // intact. A block that is wholly deleted is marked gone. If its printed lines are later put
    // back at the same place, it is no longer gone and is intact again.
    void followsEdits_data()
    {
        QTest::addColumn<QList<int>>("positions"); // each change: position, removed
        QTest::addColumn<QStringList>("inserted");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("intact");

        QTest::newRow("typing before it moves it")
            << QList { 1, 0 } << QStringList { u"XX"_s } << 6 << 6 << false << true;
        QTest::newRow("typing after it leaves it")
            << QList { 12, 0 } << QStringList { u"q"_s } << 4 << 6 << false << true;
        QTest::newRow("a line right before it stays outside")
            << QList { 4, 0 } << QStringList { u"new\n"_s } << 8 << 6 << false << true;
        QTest::newRow("a line right after it stays outside")
            << QList { 10, 0 } << QStringList { u"new\n"_s } << 4 << 6 << false << true;
        QTest::newRow("typing inside it is an edit by hand")
            << QList { 5, 0 } << QStringList { u"z"_s } << 4 << 7 << false << false;
        QTest::newRow("typing at its first line's start joins that line")
            << QList { 4, 0 } << QStringList { u"z"_s } << 5 << 6 << false << false;
        QTest::newRow("the break before it taken out")
            << QList { 3, 1 } << QStringList { QString() } << 3 << 6 << false << false;
        QTest::newRow("its own characters rewritten")
            << QList { 4, 6 } << QStringList { u"C1\nC2\nC3\n"_s } << 4 << 9 << false << false;
        QTest::newRow("deleted with what is round it")
            << QList { 3, 8 } << QStringList { QString() } << 3 << 0 << true << false;
        QTest::newRow("deleted over its start")
            << QList { 2, 3 } << QStringList { QString() } << 2 << 5 << false << false;
        QTest::newRow("deleted over its end")
            << QList { 8, 4 } << QStringList { QString() } << 4 << 4 << false << false;
        QTest::newRow("a deletion taken back brings it back")
            << QList { 3, 8, 3, 0 } << QStringList { QString(), u"\nB1\nB2\nx"_s } << 4 << 6 << false << true;
        QTest::newRow("exactly its lines deleted and put back")
            << QList { 4, 6, 4, 0 } << QStringList { QString(), u"B1\nB2\n"_s } << 4 << 6 << false << true;
        QTest::newRow("the whole text replaced by itself, as a command does")
            << QList { 0, 14 } << QStringList { articleText } << 4 << 6 << false << true;
        QTest::newRow("the whole text replaced by one without it")
            << QList { 0, 14 } << QStringList { u"abc\n"_s } << 0 << 0 << true << false;
        // 14 characters removed and then "<pre>\n" (6) plus the old text inserted, so the block is
        // found again at 4 + 6 = 10.
        QTest::newRow("emptied, then filled again line by line")
            << QList { 0, 14, 0, 0 } << QStringList { QString(), u"<pre>\n"_s + articleText } << 10 << 6
            << false << true;
    }
    // Applies each change to the text and to the blocks in the same order, as an editor would.
    // Change i reads its position and removed count from positions[2i] and positions[2i+1], so
    // positions must hold two entries for each inserted string.
    void followsEdits()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, inserted);
        QList<article::LiveBlock> blocks { twoLineBlock() };
        QString now = articleText;
        for (qsizetype i = 0; i < inserted.size(); ++i) {
            const int position = positions[2 * i];
            const int removed = positions[2 * i + 1];
            now.replace(position, removed, inserted[i]);
            article::MoveBlocks(blocks, position, removed, inserted[i]);
        }
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, gone);
        QFETCH(bool, intact);
        const article::LiveBlock &block = blocks.front();
        QCOMPARE(block.start, start);
        QCOMPARE(block.length, length);
        QCOMPARE(block.gone, gone);
        // Intactness is judged against the text after all changes, not against the block's own
        // range alone.
        QCOMPARE(article::IsIntact(block, now), intact);
    }

    // Both blocks print "D\n", at offsets 2 and 6 of an 8-character text. Replacing the whole text
    // with itself must give each block its own copy back, not both the first match.
    void twoCopiesComeBackAsTwo()
    {
        // the same diagram twice, the text emptied and put back: each block where it was
        const QString twice = u"a\nD\nb\nD\n"_s;
        QList<article::LiveBlock> blocks(2, twoLineBlock());
        blocks[0].start = 2;
        blocks[0].length = 2;
        blocks[0].printed = u"D\n"_s;
        // The copy keeps printed and length from block 0; only the start differs.
        blocks[1] = blocks[0];
        blocks[1].start = 6;
        article::MoveBlocks(blocks, 0, twice.size(), twice);
        QCOMPARE(blocks[0].start, 2);
        QCOMPARE(blocks[1].start, 6);
        QVERIFY(article::IsIntact(blocks[1], twice));
    }

    // An undo step keeps the blocks before and after it; what both hold is kept once, so that a
    // rewrite in another language or a move of the blocks costs their ranges, not their deals.
    void keptBlocksShareTheirDeals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("dealsShared");
        QTest::newRow("moved by typing before them") << u"move"_s << true;
        QTest::newRow("written in another language") << u"language"_s << true;
        QTest::newRow("end position of another trick") << u"trick"_s << true;
        QTest::newRow("a card of the deal changed") << u"deal"_s << false;
        QTest::newRow("a new answer") << u"answer"_s << false;
    }

    // Fifty blocks, each with a distinct board (field 37 = i + 1) and a 2000-byte answer, so one
    // full copy of the answers is 100,000 bytes. A shared change must cost less than that. An
    // unshared one must exceed 200,000, so both steps hold their own deals, even in the "deal"
    // case where the answer bytes are unchanged.
    void keptBlocksShareTheirDeals()
    {
        QFETCH(QString, change);
        QFETCH(bool, dealsShared);
        QList<article::LiveBlock> blocks;
        for (int i = 0; i < 50; ++i) {
            article::LiveBlock block = twoLineBlock();
            block.start = 10 * i;
            deal::DealState state { workedDeal(), {} };
            state.fields[37] = QString::number(i + 1);
            block.source.deal = state;
            block.source.answer = QByteArray(2000, 'a');
            blocks << block;
        }
        const article::KeptBlocks before(blocks);
        for (article::LiveBlock &block : blocks) {
            if (change == u"move")
                block.start += 3;
            else if (change == u"language")
                block.source.language = deal::Language::English;
            else if (change == u"trick")
                block.source.trick = 4;
            else if (change == u"deal") {
                deal::DealState state = block.source.deal.state();
                state.fields[17] = u"KD"_s;
                block.source.deal = state;
            } else
                block.source.answer = QByteArray(2000, 'b');
        }
        // Built with the earlier KeptBlocks, so that what both steps hold can be kept once.
        const article::KeptBlocks after(blocks, &before);
        QCOMPARE(after.blocks(), blocks);
        QCOMPARE(before.size(), blocks.size());
        // each of the 50 deals holds its answer of 2000 bytes: shared, the step keeps none of them twice
        const qsizetype step = before.memoryBeside(after) + after.memoryBeside(before);
        if (dealsShared)
            QVERIFY2(step < 50 * 2000, qPrintable(QString::number(step)));
        else
            QVERIFY2(step > 2 * 50 * 2000, qPrintable(QString::number(step)));
    }

    // The block covers offsets 4 to 9. Offset 9 is its last line's end, before the break, and
    // counts as inside. Offset 10 starts "xyz" and offset 3 ends "abc", so both are outside.
    void caretInBlock_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("inBlock");
        QTest::newRow("on the line before") << 3 << false;
        QTest::newRow("at its first character") << 4 << true;
        QTest::newRow("on its last line's end") << 9 << true;
        QTest::newRow("at the start of the line after") << 10 << false;
    }
    void caretInBlock()
    {
        QFETCH(int, position);
        QFETCH(bool, inBlock);
        QCOMPARE(article::BlockAt({ twoLineBlock() }, position).has_value(), inBlock);
    }

    // A source that has only a deal and the default kind prints the same lines as
    // BuildDiagramBlock in every language. Switched to DoubleDummy, the same source reports a
    // non-empty problem instead of lines.
    void diagramInAnyLanguage()
    {
        article::BlockSource source;
        source.deal = deal::DealState { workedDeal(), {} };
        for (deal::Language language : deal::Languages) {
            const article::PrintedBlock printed = article::PrintBlock(source, language);
            QCOMPARE(printed.lines, deal::BuildDiagramBlock(workedDeal(), {}, language).lines());
        }
        source.kind = article::BlockKind::DoubleDummy;
        QVERIFY(!article::PrintBlock(source, deal::Language::English).problem.isEmpty());
    }

    // A block's deal is read with the state it is given, and only with it: a new state brings its own
    // deal, and fields that say more than a deal can hold print as typed.
    void blockDealBelongsToItsState()
    {
        using enum deal::Language;
        article::BlockSource source;
        // A default source's deal compares equal to a BlockDeal built from an empty DealState.
        QCOMPARE(source.deal, article::BlockDeal(deal::DealState {}));
        const deal::DealState worked { workedDeal(), {} };
        source.deal = worked;
        QVERIFY(source.deal.dealt());
        QCOMPARE(source.deal.dealt()->board, 14);
        QCOMPARE(article::PrintBlock(source, English).lines,
            deal::BuildDiagramBlock(workedDeal(), {}, English).lines());

        // A lowercase holding makes the fields unreadable as a deal, so dealt() is empty. The
        // printed board is then the typed text "7", and PrintBlock prints from the typed fields.
        deal::DealState typed = worked;
        typed.fields[17] = u"kd5"_s; // small letters: no deal writes them
        typed.fields[37] = u"7"_s;
        source.deal = typed;
        QVERIFY(!source.deal.dealt());
        QCOMPARE(source.deal.printed(Danish).board, u"7"_s);
        QCOMPARE(article::PrintBlock(source, English).lines,
            deal::BuildDiagramBlock(typed.fields, {}, English).lines());

        // Copying a BlockDeal shares its data. A BlockDeal built separately from the same state
        // shares nothing, yet still compares equal, and differs from the one built from the worked
        // deal.
        const article::BlockDeal copy = source.deal;
        QVERIFY(copy.isSharedWith(source.deal));
        const article::BlockDeal again(typed);
        QVERIFY(!again.isSharedWith(source.deal));
        QCOMPARE(again, source.deal);
        QVERIFY(again != article::BlockDeal(worked));
    }

    // Places the block between prose, as the whole text, and as the last thing with no break after
    // it. One row changes a character inside the block, which must still read back as not intact.
    void fileKeepsTheBlocks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("edited");
        QTest::newRow("between prose") << u"Indledning\n\n"_s << u"\nMere tekst\n"_s << false;
        QTest::newRow("the whole article") << QString() << QString() << false;
        QTest::newRow("last, with no break after the article") << u"Indledning\n"_s << QString() << false;
        QTest::newRow("edited by hand stays edited") << u"Før\n"_s << u"Efter"_s << true;
    }
    // The column is written in English and the block in German, so the file must keep both
    // languages apart. Play, contract, a hidden seat, the answer and the trick must all survive
    // the round trip.
    void fileKeepsTheBlocks()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, edited);
        article::Column column;
        column.language = deal::Language::English;
        article::LiveBlock block;
        deal::DealState state { workedDeal(), {} };
        state.fields.play = deal::CardPlay { { { { deal::Suit::Diamonds, 11 }, deal::Seat::South } }, 9 };
        state.fields.contract = deal::Contract { 3, deal::Strain::NoTrump, 1, deal::Seat::South };
        state.shown.setShown(deal::Seat::West, false);
        block.source.deal = state;
        block.source.language = deal::Language::German;
        block.source.answer = "tricks 1 2 3\n"_ba;
        block.source.trick = 3;
        const QString lines
            = article::JoinedLines(article::PrintBlock(block.source, block.source.language).lines);
        // The block starts right after the prose before it and spans exactly its printed lines.
        block.start = before.size();
        block.length = lines.size();
        block.printed = lines;
        column.text = before + lines + after;
        if (edited)
            column.text[block.start + 3] = u'x';
        column.blocks = { block };

        const QString file = article::WriteColumnFile(column);
        // The file opens with the article text in CRLF line ends; the kept blocks follow it.
        QVERIFY(file.startsWith(article::CrLfText(column.text)));
        const article::Column read = article::ReadColumnFile(file);
        QCOMPARE(read.text, column.text);
        QCOMPARE(read.language, deal::Language::English);
        QCOMPARE(read.blocks.size(), 1);
        QCOMPARE(read.blocks[0].source, block.source);
        QCOMPARE(read.blocks[0].start, block.start);
        QCOMPARE(read.blocks[0].length, block.length);
        QCOMPARE(article::IsIntact(read.blocks[0], read.text), !edited);
        // Writing what was read gives the same bytes again.
        QCOMPARE(article::WriteColumnFile(read), file);
    }

    void plainFilesStayText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("an article from before blocks were kept") << u"Tekst\r\n<pre>\r\n♠ E\r\n</pre>\r\n"_s;
        QTest::newRow("a comment that does not read")
            << u"Tekst\r\n<!-- vedholt-blocks 1\r\n{oops\r\n-->\r\n"_s;
        QTest::newRow("a block past the text")
            << u"Tekst\r\n<!-- vedholt-blocks 1\r\n{\"language\":\"da\",\"blocks\":[{\"line\":5,\"lines\":2}]}\r\n-->\r\n"_s;
        // too short to end in the comment's three lines
        QTest::newRow("an empty line") << u"\r\n"_s;
        QTest::newRow("only the comment's end") << u"-->\r\n"_s;
        QTest::newRow("the comment's end after an empty line") << u"\r\n-->\r\n"_s;
        QTest::newRow("two lines of the comment") << u"{}\r\n-->"_s;
    }
    void plainFilesStayText()
    {
        QFETCH(QString, file);
        const article::Column read = article::ReadColumnFile(file);
        QVERIFY(read.blocks.isEmpty());
        // Where the file names a block, its text is not compared. Otherwise the text read back, in
        // CRLF line ends, must be the whole file.
        if (!file.contains(u"\"blocks\":[{"_s))
            QCOMPARE(article::CrLfText(read.text), file);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_LiveBlocks)
#include "tst_liveblocks.moc"
