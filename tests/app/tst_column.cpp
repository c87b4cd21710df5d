// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column as a document: the blocks the commands insert keep their deals through saving and
// opening, go back to the deal page, are written again when their deal changes and in the article's
// language, each as one step of the undo, and the article's own commands leave them alive.

#include "app/ArticleBlocks.h"
#include "app/LanguageChoice.h"
#include "app/windowtest.h"
#include "article/liveblocks.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QMenu>
#include <QTemporaryDir>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// North, West, East, South, spades to clubs.
const QStringList dealA { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s, u"D8543"_s,
    u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
const QStringList dealB { u"E2"_s, u"KD2"_s, u"EK2"_s, u"ED432"_s, u"K43"_s, u"E43"_s, u"D43"_s, u"K65"_s,
    u"D65"_s, u"B65"_s, u"B65"_s, u"B987"_s, u"BT987"_s, u"T987"_s, u"T987"_s, u"T"_s };

void putDeal(TForm1 &form, const QStringList &holdings, const QString &board, const QString &zone)
{
    for (int i = 0; i < holdings.size(); ++i)
        form.dealEdit(17 + i)->SetText(holdings[i]);
    form.Edit37->SetText(board);
    form.Edit38->SetText(zone);
}

void typeProse(TForm1 &form, const QString &text)
{
    QTextCursor end = form.Memo2->textCursor();
    end.movePosition(QTextCursor::End);
    form.Memo2->setTextCursor(end);
    QTest::keyClicks(form.Memo2, text);
    QTest::keyClick(form.Memo2, Qt::Key_Return);
}

void caretAt(TForm1 &form, int position)
{
    QTextCursor caret = form.Memo2->textCursor();
    caret.setPosition(position);
    form.Memo2->setTextCursor(caret);
}

// Two diagrams of deal A around one of deal B, with prose between.
void writeColumn(TForm1 &form)
{
    typeProse(form, u"Første spil"_s);
    putDeal(form, dealA, u"14"_s, u"Ø/Ingen"_s);
    form.Button11->click();
    typeProse(form, u"Andet spil"_s);
    putDeal(form, dealB, u"3"_s, u"S/ØV"_s);
    form.Button11->click();
    typeProse(form, u"Igen det første"_s);
    putDeal(form, dealA, u"14"_s, u"Ø/Ingen"_s);
    form.Button11->click();
}

} // namespace

class TestColumn : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void savedOpenedFetchedAndUpdated()
    {
        writeColumn(*form);
        QCOMPARE(form->articleBlocks->blocks().size(), 3);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"klumme.txt"_s);
        testing::DialogRecorder files;
        files.file = path;
        form->Gemsom1->trigger();
        const QString saved = form->Memo2->Text();

        // the file reads as the article in any editor, the blocks' deals after it
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        QVERIFY(written.startsWith(saved));
        QVERIFY(written.contains(u"<!-- vedholt-blocks 1"_s));

        // a fresh article, then the file opened again: every block alive
        form->Memo2->Clear();
        QVERIFY(form->articleBlocks->blocks().isEmpty() || form->articleBlocks->blocks().front().gone);
        form->Memo2->document()->setModified(false);
        form->bn1->trigger();
        QCOMPARE(form->Memo2->Text(), saved);
        const QList<article::LiveBlock> blocks = form->articleBlocks->blocks();
        QCOMPARE(blocks.size(), 3);
        for (qsizetype i = 0; i < blocks.size(); ++i)
            QVERIFY(form->articleBlocks->intact(i));
        // taking "Åbn" back gives the article before it, and taking that back again the file's, alive
        form->Memo2->undo();
        QVERIFY(form->Memo2->Text().isEmpty());
        form->Memo2->redo();
        QCOMPARE(form->Memo2->Text(), saved);
        QCOMPARE(form->articleBlocks->blocks().size(), 3);
        for (qsizetype i = 0; i < 3; ++i)
            QVERIFY(form->articleBlocks->intact(i));

        // the first block's deal back on the page
        putDeal(*form, dealB, u"3"_s, u"S/ØV"_s);
        caretAt(*form, int(blocks[0].start + 10));
        QVERIFY(form->fetchDeal->isEnabled());
        QVERIFY(!form->updateDeal->isEnabled());
        form->fetchDeal->trigger();
        QCOMPARE(form->Edit17->Text(), u"KD5"_s);
        QCOMPARE(form->Edit37->Text(), u"14"_s);
        // the deal it replaced comes back with "Fortryd spil"
        QVERIFY(form->undoDeal->isEnabled());

        // a card changed: both blocks of deal A written again, deal B's and the prose as they were
        form->Edit17->SetText(u"KD4"_s);
        QVERIFY(form->updateDeal->isEnabled());
        form->updateDeal->trigger();
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->boxes.value(0).text));
        const QString updated = form->Memo2->Text();
        QCOMPARE(updated.count(u"♠ KD4"_s), 2);
        QCOMPARE(updated.count(u"♠ KD5"_s), 0);
        const QString lfSaved = QString(saved).remove(u'\r');
        const article::LiveBlock &b = form->articleBlocks->blocks()[1];
        QCOMPARE(form->articleBlocks->text().sliced(b.start, b.length),
            lfSaved.sliced(blocks[1].start, blocks[1].length));
        QVERIFY(updated.startsWith(u"Første spil\r\n"_s));
        QVERIFY(updated.contains(u"Andet spil\r\n"_s));

        // one undo takes the update back whole, and the deal the blocks know with it
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), saved);
        caretAt(*form, int(form->articleBlocks->blocks()[2].start + 3));
        form->fetchDeal->trigger();
        QCOMPARE(form->Edit17->Text(), u"KD5"_s);
        form->Memo2->redo();
        QCOMPARE(form->Memo2->Text(), updated);
    }

    void aBlockEditedByHandIsLeft()
    {
        writeColumn(*form);
        const QList<article::LiveBlock> blocks = form->articleBlocks->blocks();
        // the writer corrects a card in the third block by hand
        caretAt(*form, int(blocks[2].start + 8));
        QTest::keyClicks(form->Memo2, u"x"_s);
        const QString edited = form->Memo2->Text();
        caretAt(*form, int(blocks[0].start + 8));
        form->fetchDeal->trigger();
        form->Edit17->SetText(u"KD4"_s);
        form->updateDeal->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY2(
            boxes->boxes.first().text.contains(u"rettet i hånden"_s), qPrintable(boxes->boxes.first().text));
        const QString now = form->Memo2->Text();
        QCOMPARE(now.count(u"♠ KD4"_s), 1);
        // the edited block stands as the writer left it
        QVERIFY(now.endsWith(edited.sliced(edited.indexOf(u"Igen det første"_s))));
    }

    // Another deal put on the page is not the article's: "Opdatér" would write it over deal A's blocks.
    // Taken back, deal A is the article's again, and so is A turned.
    void anotherDealIsNotTheArticles()
    {
        writeColumn(*form);
        const QString written = form->Memo2->Text();
        form->newDeal->trigger();
        putDeal(*form, dealB, u"3"_s, u"S/ØV"_s);
        form->Edit17->SetText(u"E3"_s);
        QVERIFY(!form->updateDeal->isEnabled());
        form->newDeal->trigger();
        form->undoDeal->trigger();
        form->undoDeal->trigger();
        QCOMPARE(form->Edit17->Text(), u"KD5"_s);
        QVERIFY(!form->updateDeal->isEnabled());
        form->Drejmeduret1->trigger();
        QVERIFY(form->updateDeal->isEnabled());
        form->updateDeal->trigger();
        QVERIFY(form->Memo2->Text() != written);
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), written);
    }

    void theArticlesLanguageAndBack()
    {
        writeColumn(*form);
        form->Edit39->SetText(u"2h p p x p 3nt p p p"_s);
        form->Edit40->SetText(u"r3"_s);
        form->insertDiagramHere->trigger();
        const QString danish = form->Memo2->Text();
        const QString windowTitle = form->Spil1->title();

        form->findChild<QAction *>(u"articleLanguage_en"_s)->trigger();
        const QString english = form->Memo2->Text();
        QVERIFY(english != danish);
        QVERIFY(english.contains(u"Lead: ♦3"_s));
        QVERIFY(english.contains(u"E/None"_s));
        QVERIFY(english.contains(u"Første spil\r\n"_s));
        // the window stays Danish, and what is inserted now is English
        QCOMPARE(form->Spil1->title(), windowTitle);
        QCOMPARE(form->language(), deal::Language::Danish);
        QCOMPARE(form->articleLanguage(), deal::Language::English);
        form->insertDiagramHere->trigger();
        QVERIFY(form->Memo2->Text().count(u"Lead: ♦3"_s) == 2);
        form->Memo2->undo();

        form->findChild<QAction *>(u"articleLanguage_da"_s)->trigger();
        QCOMPARE(form->Memo2->Text(), danish);
        // and each step back
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), english);
        QCOMPARE(form->articleLanguage(), deal::Language::English);
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), danish);
        QCOMPARE(form->articleLanguage(), deal::Language::Danish);
        QVERIFY(boxes->boxes.isEmpty());
        // the blocks come back with the text as they were, their deals whole, and go forth again
        const auto boardsAndLanguages = [&] {
            QStringList each;
            for (const article::LiveBlock &block : form->articleBlocks->blocks()) {
                if (!block.gone)
                    each << block.source.deal.fields()[37] + u' ' + deal::LanguageCode(block.source.language);
            }
            return each;
        };
        QCOMPARE(boardsAndLanguages(), (QStringList { u"14 da"_s, u"3 da"_s, u"14 da"_s, u"14 da"_s }));
        form->Memo2->redo();
        QCOMPARE(boardsAndLanguages(), (QStringList { u"14 en"_s, u"3 en"_s, u"14 en"_s, u"14 en"_s }));
        form->Memo2->undo();

        // the article's language is kept for the next start, apart from the window's
        form->findChild<QAction *>(u"articleLanguage_fr"_s)->trigger();
        form->close();
        QCOMPARE(app::storedArticleLanguage(), deal::Language::French);
        QCOMPARE(app::storedLanguage(), deal::Language::Danish);
    }

    void theArticlesCommandsKeepTheBlocksAlive()
    {
        writeColumn(*form);
        typeProse(*form, u"Syd spillede SE og HK"_s);
        form->Button13->click(); // "Indsæt korttegn"
        const QList<article::LiveBlock> &blocks = form->articleBlocks->blocks();
        QCOMPARE(blocks.size(), 3);
        for (qsizetype i = 0; i < blocks.size(); ++i)
            QVERIFY(form->articleBlocks->intact(i));
        caretAt(*form, int(blocks[1].start + 5));
        form->fetchDeal->trigger();
        QCOMPARE(form->Edit17->Text(), u"E2"_s);
        // "Præformattér alt" takes the blocks' own markers away, so they are no longer ours; its undo
        // gives them back alive
        form->Button15->click();
        QVERIFY(!form->articleBlocks->intact(0));
        form->Memo2->undo();
        for (qsizetype i = 0; i < blocks.size(); ++i)
            QVERIFY(form->articleBlocks->intact(i));
        // a block deleted and the deletion taken back is alive again
        QTextCursor cursor(form->Memo2->document());
        cursor.setPosition(int(blocks[1].start));
        cursor.setPosition(int(blocks[1].end()), QTextCursor::KeepAnchor);
        form->Memo2->setTextCursor(cursor);
        QTest::keyClick(form->Memo2, Qt::Key_Delete);
        QVERIFY(form->articleBlocks->blocks()[1].gone);
        form->Memo2->undo();
        QVERIFY(form->articleBlocks->intact(1));
    }
};

VEDHOLT_GUI_TEST_MAIN(TestColumn)
#include "tst_column.moc"
