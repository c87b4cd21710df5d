// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A column with every kind of block the editor inserts, each remembered with what made it, as the
// article keeps them: for the web page's tests and for the browser that checks the page.

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/leadtricks.h"
#include "analysis/session.h"
#include "article/liveblocks.h"
#include "deal/diagramblock.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "deal/squeezefixture.h"
#include "text/linelist.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vedholt::testing {

// Builds an article as the editor keeps it. The text grows only at its end, and each block records
// where in that text it was printed. Every block starts where the text ended before it was added.
// So the blocks stay in rising order, never overlap, and their offsets are QString units into
// text.
struct Column
{
    // The whole article: prose and the printed lines of the blocks, joined in the order they were
    // added.
    QString text;
    // One entry per inserted block, in the order of their places in text. Each holds the start,
    // the length, the source the block was made from and the text it printed.
    QList<article::LiveBlock> blocks;

    // Prose is added to the text without a block, so no entry in blocks covers it.
    void prose(const QStringList &lines) { text += text::joinLines(lines); }
    // Records a block over exactly the characters it prints. A later prose or block call starts
    // after it.
    void block(const article::BlockSource &source, const QStringList &lines)
    {
        // The lines are joined once, so the recorded length and the appended text are the same
        // string.
        const QString printed = text::joinLines(lines);
        // text.size() is read before the append, so the start is the block's first character.
        // Appending first would put the start one block length too far. For example, after 40
        // characters of prose a 200-character block gets start 40 and length 200.
        blocks.append({ text.size(), printed.size(), source, printed });
        text += printed;
    }
};

// The squeeze deal as typed on the deal page, its play (the whole squeeze) and a long auction.
inline deal::DealFields squeezeFields()
{
    // Sixteen holdings, four suits for each of four hands, in the order fields 17 to 32 take them.
    // A "-" is a hand with no cards in that suit.
    const QStringList holdings { u"EKD"_s, u"E76542"_s, u"632"_s, u"2"_s, u"2"_s, u"KDBT98"_s, u"EKBT9"_s,
        u"4"_s, u"T86543"_s, u"-"_s, u"74"_s, u"87653"_s, u"B97"_s, u"3"_s, u"D85"_s, u"EKDBT9"_s };
    deal::DealFields fields;
    // holdings[0] goes to field 17 and holdings[15] to field 32, so the list's order is the
    // fields' order.
    for (int i = 0; i < holdings.size(); ++i)
        fields[17 + i] = holdings[i];
    // Fields 33 to 38 hold the diagram's heading text. sourceOf and the diagram block both read
    // the same values, so the stored source matches what is printed.
    fields[33] = u"22.08.2021"_s;
    fields[34] = u"Klubaften"_s;
    fields[35] = u"Sofie Holm - Kasper Juhl"_s;
    fields[36] = u"Rasmus Krag - Henrik Sand"_s;
    fields[37] = u"5"_s;
    fields[38] = u"S/Alle"_s;
    fields.auction = u"1K 1H D 2H 3UT pas pas pas"_s;
    fields.lead = u"RE"_s;
    fields.play = playOf(squeezeTricks);
    return fields;
}

// Every block of the column shares the squeeze deal. Only the kind and the language differ, and
// callers overwrite trick or deal where a block needs more.
inline article::BlockSource sourceOf(article::BlockKind kind, deal::Language language)
{
    article::BlockSource source;
    source.kind = kind;
    // The deal state's second member is left empty here. The best end-position block in
    // everyKindColumn replaces it with the hands it shows.
    source.deal = deal::DealState { squeezeFields(), {} };
    source.language = language;
    return source;
}

// The double-dummy block of one table with the par given.
inline QStringList doubleDummyLines(
    const analysis::ParResult &par, deal::Language language = deal::Language::Danish)
{
    // A hand-filled table, so the block's layout can be checked without running the solver.
    analysis::TrickTable table;
    // One row per seat, indexed by the seat's enum value, with five tricks in the order of
    // analysis::TableStrains. For example, rows[1][2] is 9 for the seat whose value is 1, in the
    // third strain of that list.
    const int rows[4][5] = { { 4, 4, 4, 5, 5 }, { 7, 8, 9, 7, 8 }, { 4, 4, 4, 6, 5 }, { 8, 8, 9, 7, 8 } };
    // Each of the four seats and five strains is written once, so every cell of the table is set.
    for (const deal::Seat seat : deal::Seats) {
        for (int strain = 0; strain < 5; ++strain)
            table.at(seat, analysis::TableStrains[static_cast<std::size_t>(strain)])
                = rows[static_cast<int>(seat)][strain];
    }
    // The par line is built from the given par in the same language as the table, and both go into
    // one block.
    return analysis::DoubleDummyBlock(table, analysis::ParLine(par, language), language);
}

// A session board's results block: 4♥ by North at three tables, 5♦ doubled by East, one passed out.
inline QStringList resultsLines(deal::Language language = deal::Language::Danish)
{
    // A board with five results: three identical, one doubled, one passed out. The block has to
    // group repeats and handle a result with no contract.
    formats::SessionBoard board;
    const auto played
        = [](int level, deal::Strain strain, int doubled, deal::Seat declarer, int tricks, int score) {
              formats::SessionResult result;
              result.contract = deal::Contract { level, strain, doubled, declarer };
              result.tricks = tricks;
              result.scoreNorthSouth = score;
              return result;
          };
    // Three identical results, so the results block shows one row for three tables rather than
    // three rows.
    for (int table = 0; table < 3; ++table)
        board.results << played(4, deal::Strain::Hearts, 0, deal::Seat::North, 10, 420);
    board.results << played(5, deal::Strain::Diamonds, 1, deal::Seat::East, 9, 300);
    // A passed-out result has no contract or tricks set. Only passedOut and a zero score are
    // given.
    formats::SessionResult passed;
    passed.passedOut = true;
    passed.scoreNorthSouth = 0;
    board.results << passed;
    // The par handed in is +420 for 4♥ by North, the same contract three tables played.
    return analysis::ResultsBlock(board,
        analysis::ParResult { 420, { { 4, analysis::Strain::Hearts, analysis::Declarers::North, 0 } } },
        language);
}

// The column: a title, prose with suit signs and the characters HTML reserves, a preformatted block
// of the writer's, and one block of each kind.
inline Column everyKindColumn(deal::Language language = deal::Language::Danish)
{
    using article::BlockKind;
    // The blocks go in at the places the prose leaves for them. Each block call has to follow the
    // prose that introduces it, or the offsets would land elsewhere.
    Column column;
    // The first line is the title and the empty string after it ends that paragraph. The prose
    // holds suit signs, "<", ">" and "&", which the web page has to escape or mark up.
    column.prose(
        { u"Et klemt forsvar"_s, QString(), u"Syd vandt 3UT efter ♦E-udspil, og <Vest> & Øst så til."_s,
            u"Hjerter ♥ og ruder ♦ er røde, spar ♠ og klør ♣ sorte."_s, QString() });
    column.block(sourceOf(BlockKind::Diagram, language),
        deal::BuildDiagramBlock(squeezeFields(), {}, language).lines());
    // The leading empty string leaves a blank line between the diagram block and this prose.
    column.prose({ QString(), u"Tabellen:"_s });
    // The par given here (-110, 2♥ by East-West) is not the one the table's numbers imply. The
    // block prints whatever par it is given.
    column.block(sourceOf(BlockKind::DoubleDummy, language),
        doubleDummyLines(
            { -110, { { 2, analysis::Strain::Hearts, analysis::Declarers::EastWest, 0 } } }, language));
    column.prose({ u"Udspillene:"_s });
    // The lead block for 3UT by South, with each card's tricks read from the string by leadsOf.
    // The card passed after it marks the lead that was played.
    column.block(sourceOf(BlockKind::Leads, language),
        analysis::LeadBlock({ { 3, deal::Strain::NoTrump, 0, deal::Seat::South },
                                leadsOf(u"♠2=9 ♥K=10 ♥8=10 ♦E=9 ♦B=10 ♦9=10 ♣4=9"_s) },
            deal::Card { deal::Suit::Diamonds, 0 }, language));
    column.prose({ u"Spillet:"_s });
    // Read once and shared by the play block and both end-position blocks, so all three describe
    // the same deal and play.
    const deal::DealReading reading = deal::ReadDealFields(squeezeFields(), language);
    deal::PlayValues values;
    // start is the value before the lead. afterCard has 19 entries, 9 each until the last, which
    // is 10.
    values.start = 9;
    values.afterCard = { 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10 };
    column.block(
        sourceOf(BlockKind::Play, language), deal::DealPlayBlock(reading, values, language).block.lines());
    column.prose({ u"Slutpositionen:"_s });
    // The source records trick 10, the same trick the position block below is drawn after. A
    // reader of the source can then rebuild the same block.
    article::BlockSource position = sourceOf(BlockKind::EndPosition, language);
    position.trick = 10;
    column.block(position, deal::DealPositionBlock(reading, 10, {}, {}, language).block.lines());
    article::BlockSource best = sourceOf(BlockKind::EndPositionBest, language);
    best.trick = 10;
    // Shows only North and South's hands. The optional from ReadShownHands is dereferenced, so
    // "NS" has to parse.
    best.deal = deal::DealState { squeezeFields(), *deal::ReadShownHands(u"NS"_s) };
    // best.deal.shown() passes the hands just set, so the drawn block and its recorded source
    // agree on which hands appear.
    column.block(best,
        deal::DealPositionBlock(reading, 10, best.deal.shown(), { { deal::Suit::Clubs, 0 } }, language)
            .block.lines());
    column.prose({ u"Resultaterne:"_s });
    column.block(sourceOf(BlockKind::Results, language), resultsLines(language));
    // A "<pre>" block typed as prose: it is part of text but has no entry in blocks. It is the
    // case of a preformatted block that the editor did not insert.
    column.prose({ QString(), u"En tabel af mine egne:"_s, u"<pre>"_s, u"Nord  ♠ EKD  ♥ E76542"_s,
        u"</pre>"_s, u"Tak for i dag."_s });
    return column;
}

} // namespace vedholt::testing
