// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column as a PBN document and back: real documents of another bridge program open as articles
// of prose and live diagrams, and are written back with every deal, auction, play and commentary in
// the same order; written twice, they are the same bytes.

#include "article/blockprint.h"
#include "article/pbncolumn.h"
#include "formats/pbndocument.h"
#include "text/articlefile.h"

#include <QDir>
#include <QTest>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

QString articleFiles()
{
    return QStringLiteral(VEDHOLT_ARTICLE_FILES);
}

// The deals of a document that has them, in order.
QList<deal::DealState> dealsOf(const formats::PbnDocument &document)
{
    QList<deal::DealState> deals;
    for (const formats::PbnGameDeal &game : formats::PbnDocumentDeals(document)) {
        if (game.deal)
            deals << *game.deal;
    }
    return deals;
}

// Every commentary's prose, one after another, with the blanks between words as one.
QString commentaryOf(const formats::PbnDocument &document)
{
    QStringList texts;
    for (const formats::PbnDocumentGame &game : document.games) {
        for (const formats::PbnElement &element : game.elements) {
            if (element.kind == formats::PbnElement::Kind::Commentary)
                texts << formats::CommentaryProse(element.text);
        }
    }
    return texts.join(u' ').simplified();
}

formats::PbnDocument readDocument(const QString &text)
{
    const formats::PbnDocumentReading reading = formats::ReadPbnDocument(text);
    if (!reading.document)
        qFatal("not read: %s", qPrintable(reading.message));
    return *reading.document;
}

} // namespace

class tst_PbnColumn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realDocumentsTravel_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(articleFiles());
        if (!folder.exists())
            QSKIP("the real documents are not beside the project");
        for (const QString &name : folder.entryList({ u"*.pbn"_s }, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
    void realDocumentsTravel()
    {
        QFETCH(QString, path);
        const text::ArticleReading reading = text::ReadArticleFile(path);
        QVERIFY(reading.text);
        const formats::PbnDocument original = readDocument(*reading.text);
        const article::Column column = article::ColumnOfPbnDocument(original, deal::Language::Danish);
        QVERIFY(!column.blocks.isEmpty());
        for (const article::LiveBlock &block : column.blocks)
            QVERIFY(article::IsIntact(block, column.text));

        QStringList problems;
        const QString written
            = formats::WritePbnDocument(article::PbnDocumentOfColumn(column, {}, &problems));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        const formats::PbnDocument back = readDocument(written);
        QCOMPARE(dealsOf(back), dealsOf(original));
        QCOMPARE(commentaryOf(back), commentaryOf(original));
        QCOMPARE(back.directives, original.directives);
        // with the prose as it was read, every game comes back whole: the tags of the games without a
        // deal, each commentary where it stood, the empty ones too
        QCOMPARE(back.games.size(), original.games.size());
        for (qsizetype i = 0; i < back.games.size(); ++i)
            QVERIFY2(back.games[i] == original.games[i], qPrintable(u"game %1"_s.arg(i + 1)));
        // and so through the article's own file
        const article::Column saved = article::ReadColumnFile(article::WriteColumnFile(column));
        QCOMPARE(formats::WritePbnDocument(article::PbnDocumentOfColumn(saved, {})), written);

        // written from what it reads back as, the same bytes
        const article::Column again = article::ColumnOfPbnDocument(back, deal::Language::Danish);
        QCOMPARE(formats::WritePbnDocument(article::PbnDocumentOfColumn(again, {})), written);
        QCOMPARE(again.text, column.text);
    }

    void editedColumnTravels()
    {
        // A column of ours: prose, a diagram with West hidden, prose, and the deal's end position.
        article::LiveBlock diagram;
        deal::DealState state;
        const QStringList holdings { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s,
            u"D8543"_s, u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
        for (int i = 0; i < holdings.size(); ++i)
            state.fields[17 + i] = holdings[i];
        state.fields[37] = u"14"_s;
        state.fields[38] = u"Ø/Ingen"_s;
        state.fields.auction = u"2h p p x p 3nt p p p"_s;
        state.shown.setShown(deal::Seat::West, false);
        diagram.source.deal = state;
        article::Column column;
        column.text = u"Syd fik ♦3 ud {og} vandt.\n\n"_s;
        diagram.start = column.text.size();
        diagram.printed = article::JoinedLines(article::PrintBlock(diagram.source, {}).lines);
        diagram.length = diagram.printed.size();
        column.text += diagram.printed + u"Til sidst.\n"_s;
        column.blocks = { diagram };

        const formats::PbnDocument document = article::PbnDocumentOfColumn(column, {});
        QCOMPARE(document.games.size(), 2);
        const formats::PbnDocumentGame &game = document.games[0];
        QCOMPARE(game.elements.front().kind, formats::PbnElement::Kind::Commentary);
        QCOMPARE(game.elements.front().text, u"Syd fik \\D3 ud {og\\} vandt."_s);
        QCOMPARE(game.tag(u"Hidden"), u"W"_s);
        QCOMPARE(game.tag(u"Board"), u"14"_s);
        // read back: the same prose and the same deal, West still hidden
        const article::Column back = article::ColumnOfPbnDocument(document, deal::Language::Danish);
        QCOMPARE(back.blocks.size(), 1);
        QCOMPARE(back.blocks[0].source.deal.shown(), state.shown);
        QVERIFY(back.text.startsWith(u"Syd fik ♦3 ud {og} vandt.\n\n"_s));
        QVERIFY(back.text.endsWith(u"Til sidst.\n\n"_s));
    }

    // A lesson: a heading game without a deal, a deal with a comment after its tags, a closing game.
    // Where the writer changed the prose, the games keep their tags and sections and the prose is
    // written once, at the start of the next game; where not, every comment stands where it stood.
    void proseAroundKeptGames_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("commentary"); // each game's commentary, "|" between a game's
        QTest::newRow("unchanged") << QString() << QString()
                                   << QStringList { u"Øvelse 1|"_s, u"Hvad melder du?|Svar: 2\\C"_s,
                                          u"Slut"_s };
        QTest::newRow("heading changed")
            << u"Øvelse 1"_s << u"Øvelse 2"_s
            << QStringList { u""_s, u"Øvelse 2\n\nHvad melder du?|Svar: 2\\C"_s, u"Slut"_s };
        QTest::newRow("comment after the deal changed")
            << u"Svar: 2♣"_s << u"Svar: 2UT"_s
            << QStringList { u"Øvelse 1|"_s, u"Hvad melder du?"_s, u"Svar: 2UT\n\nSlut"_s };
    }
    void proseAroundKeptGames()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, commentary);
        const formats::PbnDocument original
            = readDocument(u"{Øvelse 1}\n[Board \"1\"]\n[Deal \"\"]\n[BCFlags \"1f\"]\n{}\n\n"
                           "{Hvad melder du?}\n[Board \"2\"]\n[Dealer \"S\"]\n[Vulnerable \"None\"]\n"
                           "[Deal \"S:AK2.QJ3.K854.Q92 - - -\"]\n{Svar: 2\\C}\n\n"
                           "[Board \"spacer\"]\n[Deal \"\"]\n{Slut}\n"_s);
        article::Column column = article::ColumnOfPbnDocument(original, deal::Language::Danish);
        QCOMPARE(column.blocks.size(), 1);
        if (!from.isEmpty()) {
            const qsizetype at = column.text.indexOf(from);
            QVERIFY(at >= 0);
            column.text.replace(at, from.size(), to);
            article::MoveBlocks(column.blocks, at, from.size(), to);
        }
        const formats::PbnDocument back = article::PbnDocumentOfColumn(column, {});
        QStringList written;
        for (const formats::PbnDocumentGame &game : back.games) {
            QStringList texts;
            for (const formats::PbnElement &element : game.elements) {
                if (element.kind == formats::PbnElement::Kind::Commentary)
                    texts << element.text;
            }
            written << texts.join(u'|');
        }
        QCOMPARE(written, commentary);
        // the games' tags, whatever became of the prose
        QCOMPARE(back.games.size(), 3);
        QCOMPARE(back.games[0].tag(u"BCFlags"), u"1f"_s);
        QCOMPARE(back.games[1].tag(u"Deal"), original.games[1].tag(u"Deal"));
        QCOMPARE(back.games[2].tag(u"Board"), u"spacer"_s);
        QCOMPARE(dealsOf(back), dealsOf(original));
    }

    // A deal the check refuses is said on opening and written back as it was read.
    void aRefusedDealTravels()
    {
        const formats::PbnDocument original
            = readDocument(u"{Først}\n[Board \"1\"]\n[Deal \"N:AKQJT98765432.. - -\"]\n\n"
                           "{Så}\n[Board \"2\"]\n[Deal \"S:AK2.QJ3.K854.Q92 - - -\"]\n"_s);
        QStringList refused;
        const article::Column column
            = article::ColumnOfPbnDocument(original, deal::Language::Danish, &refused);
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.front().startsWith(u"Spil 1 "_s), qPrintable(refused.front()));
        QCOMPARE(column.blocks.size(), 1);
        QCOMPARE(article::PbnDocumentOfColumn(column, {}), original);
    }
};

QTEST_GUILESS_MAIN(tst_PbnColumn)
#include "tst_pbncolumn.moc"
