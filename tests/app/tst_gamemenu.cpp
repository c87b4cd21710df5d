// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Spil" menu and the auction and lead fields, driven as a user drives them: the deal turned by
// its shortcuts, copied out in each form, read from a file (the file dialog and the choice of a
// game answered by a recorder, never shown), pasted with its auction, and put in the article.

#include "app/DoubleDummyPanel.h"
#include "app/windowtest.h"
#include "deal/diagramblock.h"
#include "formats/dealforms.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTemporaryDir>

#include <sys/stat.h>
using namespace vedholt;
using testing::DialogRecorder;
using namespace Qt::StringLiterals;

namespace {

using FieldTexts = QMap<int, QString>; // Edit<number> -> its text; 39 "Melding", 40 "Udspil"

const QString game14
    = u"[Event \"Klubaften\"]\n[Board \"14\"]\n[North \"Niels\"]\n[South \"Sofie\"]\n"
      u"[East \"Ole\"]\n[West \"Vera\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
      u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
      u"[Contract \"3NT\"]\n[Auction \"E\"]\n2H Pass Pass X\nPass 3NT AP\n[Play \"W\"]\nSJ S2 S3 S4\n"_s;
const QString game2 = u"[Board \"2\"]\n[Deal \"N:AKQJT98765432... - - -\"]\n"_s;
const QString game3
    = u"[Board \"3\"]\n[Dealer \"S\"]\n[Contract \"7S\"]\n[Deal \"N:- AKQJT98765432... - -\"]\n"_s;

// The file of the bytes, for "Indsæt spil fra fil…" to read.
FieldTexts fieldTexts(const TForm1 &form)
{
    FieldTexts texts;
    for (int n = 17; n <= 38; ++n)
        texts.insert(n, form.dealEdit(n)->Text());
    texts.insert(39, form.Edit39->Text());
    texts.insert(40, form.Edit40->Text());
    return texts;
}

// The fields as the pure functions take them.
deal::DealFields fieldsOf(const TForm1 &form)
{
    deal::DealFields fields;
    for (int n = 17; n <= 38; ++n)
        fields[n] = form.dealEdit(n)->Text();
    fields.auction = form.Edit39->Text();
    fields.lead = form.Edit40->Text();
    return fields;
}

} // namespace

class TestGameMenu : public testing::WindowTest
{
    Q_OBJECT

private:
    void pasteGame(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(form->Button8, Qt::LeftButton);
    }

private Q_SLOTS:
    void menuItems()
    {
        QCOMPARE(form->Spil1->objectName(), u"Spil1"_s);
        QCOMPARE(form->Spil1->title(), u"&Spil"_s);
        QList<QAction *> items = form->Spil1->actions();
        // a line apart under the deal's own three
        QVERIFY(items.at(3)->isSeparator());
        items.removeAt(3);
        // and under what the commands insert, the two that go between the article and the page
        QVERIFY(items.at(18)->isSeparator());
        items.removeAt(18);
        const QList<QAction *> expected { form->newDeal, form->undoDeal, form->redoDeal, form->Drejmeduret1,
            form->Drejmoduret1, form->KopirsomPBN1, form->KopirsomLIN1, form->Kopirlinktilhndviser1,
            form->copyPicture, form->savePicture, form->Indstspilfrafil1, form->insertDiagramHere,
            form->Indstdobbeltdummy1, form->insertLeadAnalysis, form->insertPlay, form->insertEndPosition,
            form->insertEndPositionBest, form->insertResults, form->fetchDeal, form->updateDeal };
        QCOMPARE(items, expected);
        const QStringList captions { u"&Nyt spil"_s, u"&Fortryd spil"_s, u"&Gentag spil"_s,
            u"&Drej med uret"_s, u"Drej &mod uret"_s, u"Kopiér som &PBN"_s, u"Kopiér som &LIN"_s,
            u"Kopiér lin&k til håndviser"_s, u"Kopiér di&agram som billede"_s, u"G&em diagram som billede…"_s,
            u"&Indsæt spil fra fil…"_s, u"Indsæt diagram &her"_s, u"Indsæt do&bbelt dummy"_s,
            u"Indsæt &udspilsanalyse"_s, u"Indsæt &spilforløb"_s, u"Indsæt slutp&osition"_s,
            u"Indsæt slutposition med bedste kor&t"_s, u"Indsæt &resultater"_s,
            u"&Hent spillet fra artiklen"_s, u"O&pdatér spillet i artiklen"_s };
        for (qsizetype i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->text(), captions[i]);
        QCOMPARE(form->Drejmeduret1->shortcut(), QKeySequence(u"Ctrl+R"_s));
        QCOMPARE(form->Drejmoduret1->shortcut(), QKeySequence(u"Ctrl+Shift+R"_s));
        QCOMPARE(form->copyPicture->shortcut(), QKeySequence(u"Ctrl+Shift+C"_s));
        QCOMPARE(form->newDeal->shortcut(), QKeySequence(u"Ctrl+Shift+N"_s));
        QCOMPARE(form->undoDeal->shortcut(), QKeySequence(u"Ctrl+Alt+Z"_s));
        QCOMPARE(form->redoDeal->shortcuts(),
            (QList<QKeySequence> { QKeySequence(u"Ctrl+Alt+Shift+Z"_s), QKeySequence(u"Ctrl+Alt+Y"_s) }));
        // Ctrl+N stays free for a new article
        for (QAction *action : form->findChildren<QAction *>())
            QVERIFY2(!action->shortcuts().contains(QKeySequence(u"Ctrl+N"_s)), qPrintable(action->text()));
        // nothing to take back or do again at start
        QVERIFY(!form->undoDeal->isEnabled());
        QVERIFY(!form->redoDeal->isEnabled());
    }

    // "Nyt spil" (Ctrl+Shift+N) empties every field of the deal, shows every hand again and leaves the
    // article alone.
    void newDealEmptiesTheDeal()
    {
        pasteGame(game14);
        form->showNorth->setChecked(false);
        form->showSouth->setChecked(false);
        form->Edit33->SetText(u"21.11.2026"_s);
        form->Memo2->SetText(u"Aftenens klumme"_s);
        QVERIFY(form->DoubleDummy1->status() != u"Der er ingen kort i spillet"_s);
        form->Edit17->setFocus();
        QTest::keyClick(form->Edit17, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        for (const QString &text : fieldTexts(*form))
            QCOMPARE(text, QString());
        // the two fields without a label still say what they are for
        QCOMPARE(form->Edit37->placeholderText(), u"Spil nummer"_s);
        QCOMPARE(form->Edit38->placeholderText(), u"Giver/zone"_s);
        QCOMPARE(form->DoubleDummy1->status(), u"Der er ingen kort i spillet"_s);
        QVERIFY(form->shownHands().showsAll());
        QCOMPARE(form->Memo2->Text(), u"Aftenens klumme"_s);
        QCOMPARE(QApplication::focusWidget(), form->Edit17);
        QVERIFY(form->undoDeal->isEnabled());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A deal without a board number ("Nyt spil" empties it, a pasted deal string has none) gives
    // "Giver/zone" nothing to work out when the writer passes through it: it stays as it is, and no box.
    void giverZoneWithoutABoardNumber_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typedDealer");
        QTest::newRow("Nyt spil") << u"new"_s << QString();
        QTest::newRow("Nyt spil, then a dealer typed") << u"new"_s << u"S/NS"_s;
        QTest::newRow("a pasted deal string") << u"paste"_s << QString();
        QTest::newRow("a pasted deal string, then a dealer typed") << u"paste"_s << u"V/Alle"_s;
    }
    void giverZoneWithoutABoardNumber()
    {
        QFETCH(QString, how);
        QFETCH(QString, typedDealer);
        pasteGame(game14);
        if (how == u"new"_s) {
            form->Edit17->setFocus();
            QTest::keyClick(form->Edit17, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            pasteGame(u"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543"_s);
            QCOMPARE(form->Edit17->Text(), u"KD5"_s);
        }
        QCOMPARE(form->Edit37->Text(), QString());
        QCOMPARE(form->Edit38->Text(), QString());
        if (!typedDealer.isEmpty()) {
            form->Edit38->setFocus();
            QTest::keyClicks(form->Edit38, typedDealer);
        }
        // from "Spil nummer" into "Giver/zone" by Tab, and once more
        for (int pass = 0; pass < 2; ++pass) {
            form->Edit37->setFocus();
            QTest::keyClick(form->Edit37, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->Edit38);
            QCOMPARE(form->Edit38->Text(), typedDealer);
        }
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Each change that replaces the deal at once is taken back whole by "Fortryd spil" (Ctrl+Alt+Z) and
    // done again by "Gentag spil", the double-dummy table following; the article's undo is not touched.
    void takeBackAndRedoADeal_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a game pasted over a typed deal") << u"paste"_s;
        QTest::newRow("a game read from a file") << u"file"_s;
        QTest::newRow("the deal turned, Ctrl+R") << u"turn"_s;
        QTest::newRow("Nyt spil") << u"new"_s;
    }

    void takeBackAndRedoADeal()
    {
        QFETCH(QString, change);
        // a deal typed by hand, its table on the way
        const std::pair<int, QString> typed[]
            = { { 37, u"3"_s }, { 38, u"S/ØV"_s }, { 17, u"KD5"_s }, { 18, u"E843"_s }, { 19, u"T72"_s },
                  { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"-"_s }, { 23, u"EK53"_s }, { 24, u"D8543"_s },
                  { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s }, { 28, u"E7"_s }, { 29, u"E62"_s },
                  { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s }, { 35, u"Hansen - Jensen"_s } };
        for (const auto &[edit, text] : typed) {
            QTest::mouseClick(form->dealEdit(edit), Qt::LeftButton);
            QTest::keyClick(form->dealEdit(edit), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(form->dealEdit(edit), text);
        }
        QTest::keyClicks(form->Edit39, u"1k pas"_s);
        QTest::mouseClick(form->showWest, Qt::LeftButton); // West's hand left out of the diagram
        QVERIFY(!form->showWest->isChecked());
        const FieldTexts typedDeal = fieldTexts(*form);
        QVERIFY(!form->undoDeal->isEnabled());

        QTemporaryDir dir;
        DialogRecorder dialogs;
        if (change == u"paste") {
            pasteGame(game14);
        } else if (change == u"file") {
            dialogs.file = dir.filePath(u"spil.pbn"_s);
            QVERIFY(testing::writeBytes(dialogs.file, game2.toUtf8()));
            form->Indstspilfrafil1->trigger();
        } else if (change == u"turn") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        }
        const FieldTexts changed = fieldTexts(*form);
        QVERIFY(changed != typedDeal);
        const bool fresh = change == u"new"; // a fresh deal shows every hand again
        QCOMPARE(form->showWest->isChecked(), fresh);
        QVERIFY(form->undoDeal->isEnabled());
        QVERIFY(!form->redoDeal->isEnabled());

        form->Edit34->setFocus();
        QTest::keyClick(form->Edit34, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(fieldTexts(*form), typedDeal);
        QVERIFY(!form->showWest->isChecked());
        // the table is that of the typed deal again: being calculated, or shown
        const QString status = form->DoubleDummy1->status();
        QVERIFY2(status.isEmpty() || status.startsWith(u"Beregner"_s), qPrintable(status));
        QVERIFY(!form->undoDeal->isEnabled());
        QVERIFY(form->redoDeal->isEnabled());
        QTest::keyClick(form->Edit34, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(fieldTexts(*form), changed);
        QCOMPARE(form->showWest->isChecked(), fresh);
        QTest::keyClick(form->Edit34, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(form->Edit34, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(fieldTexts(*form), changed);
        QVERIFY(!form->Memo2->document()->isUndoAvailable());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Typing is no step of its own: what was typed after a change comes back with "Gentag spil", and
    // a paste that fails changes nothing and is no step either.
    void typingBetweenIsKept()
    {
        form->Edit37->SetText(u"7"_s);
        pasteGame(game14);
        QTest::mouseClick(form->Edit34, Qt::LeftButton);
        QTest::keyClicks(form->Edit34, u" i Køge"_s);
        const FieldTexts edited = fieldTexts(*form);
        pasteGame(u"[Deal \"N:AKQ... A... - -\"]"_s); // a card twice
        QCOMPARE(boxes->boxes.size(), 1);
        boxes->boxes.clear();
        form->undoDeal->trigger();
        QCOMPARE(form->Edit37->Text(), u"7"_s);
        QVERIFY(!form->undoDeal->isEnabled());
        form->redoDeal->trigger();
        QCOMPARE(fieldTexts(*form), edited);
        QCOMPARE(form->Edit34->Text(), u"Klubaften i Køge"_s);
    }

    void newFieldsSitUnderTheHands()
    {
        for (QWidget *widget : { static_cast<QWidget *>(form->Label44), static_cast<QWidget *>(form->Edit39),
                 static_cast<QWidget *>(form->Label45), static_cast<QWidget *>(form->Edit40) }) {
            QCOMPARE(widget->parentWidget(), form->Panel1);
            QVERIFY(widget->geometry().top() >= 380);
            QVERIFY(widget->geometry().bottom() < 440);
            QVERIFY(widget->isVisible());
        }
        QCOMPARE(form->Label44->text(), u"Melding"_s);
        QCOMPARE(form->Label45->text(), u"Udspil"_s);
        QVERIFY(form->Edit39->Text().isEmpty());
        QVERIFY(form->Edit40->Text().isEmpty());
        // Above the double-dummy table, and reached by Tab from "ØV" in turn; the table takes no focus.
        QVERIFY(form->Edit40->geometry().bottom() < form->DoubleDummy1->geometry().top());
        QTest::mouseClick(form->Edit36, Qt::LeftButton);
        for (QWidget *next : { static_cast<QWidget *>(form->Edit39), static_cast<QWidget *>(form->Edit40) }) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(!form->DoubleDummy1->isAncestorOf(QApplication::focusWidget()));
    }

    void pasteFillsAuctionAndLead()
    {
        pasteGame(game14);
        QCOMPARE(form->Edit39->Text(), u"2♥ pas pas D pas 3UT pas pas pas"_s);
        QCOMPARE(form->Edit40->Text(), u"♠B"_s);
        // A game without them empties them: no call of the earlier deal stays beside the new one.
        pasteGame(game2);
        QCOMPARE(form->Edit39->Text(), QString());
        QCOMPARE(form->Edit40->Text(), QString());
        // So does a deal copied as text.
        pasteGame(game14);
        pasteGame(u"7\r\nSyd / Alle\r\n♠ EKD\r\n"_s);
        QCOMPARE(form->Edit37->Text(), u"7"_s);
        QCOMPARE(form->Edit39->Text(), QString());
        QCOMPARE(form->Edit40->Text(), QString());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void turnsByShortcut_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("clockwise, Ctrl+R") << int(Qt::ControlModifier);
        QTest::newRow("anticlockwise, Ctrl+Shift+R") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }

    void turnsByShortcut()
    {
        QFETCH(int, modifiers);
        pasteGame(game14);
        form->Edit17->setFocus();
        const FieldTexts start = fieldTexts(*form);
        for (int turn = 1; turn <= 4; ++turn) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::KeyboardModifiers(modifiers));
            const FieldTexts now = fieldTexts(*form);
            QCOMPARE(now == start, turn == 4);
            if (turn == 1) {
                const bool clockwise = !(modifiers & Qt::ShiftModifier);
                // North's spades went East or West; the dealer East went South or North
                QCOMPARE(form->dealEdit(clockwise ? 25 : 21)->Text(), start[17]);
                QCOMPARE(form->Edit38->Text(), clockwise ? u"S/Ingen"_s : u"N/Ingen"_s);
                QCOMPARE(form->Edit35->Text(), clockwise ? u"Vera - Ole"_s : u"Ole - Vera"_s);
                QCOMPARE(form->Edit39->Text(), start[39]);
            }
        }
        QCOMPARE(QApplication::focusWidget(), form->Edit17);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void diagramCarriesAuctionAndLead()
    {
        pasteGame(game14);
        form->Drejmeduret1->trigger();
        form->Drejmeduret1->trigger();
        QTest::mouseClick(form->Button11, Qt::LeftButton);
        const QStringList lines = form->Memo2->Text().split(u"\r\n"_s);
        const qsizetype header = lines.indexOf(u"V       N       Ø       S"_s);
        QVERIFY(header > 0);
        QCOMPARE(lines.mid(header + 1, 6),
            (QStringList { u"2♥      pas     pas     D"_s, u"pas     3UT     pas     pas"_s, u"pas"_s,
                QString(), u"Udspil: ♠B"_s, u"</pre>"_s }));
    }

    // "Indsæt diagram her" (Ctrl+D): the block of "Indsæt diagram" at the article's caret, on lines of
    // its own, as one step of the article's undo, the caret after it.
    void insertDiagramHere_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("fromField"); // Ctrl+D typed in "Nord spar" rather than in the article
        QTest::addColumn<QString>("before"); // the article's text before the block, and after it
        QTest::addColumn<QString>("after");
        QTest::newRow("between two paragraphs, on the empty line")
            << u"Første.\r\n\r\nAnden."_s << 9 << false << u"Første.\r\n"_s << u"\r\nAnden."_s;
        QTest::newRow("inside a line: cut there")
            << u"Syd spiller 4♠ hjem."_s << 15 << false << u"Syd spiller 4♠ \r\n"_s << u"hjem."_s;
        QTest::newRow("from a deal field: at the article's caret, its page not showing")
            << u"Første.\r\n\r\nAnden."_s << 9 << true << u"Første.\r\n"_s << u"\r\nAnden."_s;
        QTest::newRow("at the end of an article without a final break")
            << u"Første."_s << 7 << false << u"Første.\r\n"_s << QString();
    }

    void insertDiagramHere()
    {
        QFETCH(QString, article);
        QFETCH(int, caret);
        QFETCH(bool, fromField);
        QFETCH(QString, before);
        QFETCH(QString, after);
        pasteGame(game14);
        QCOMPARE(form->insertDiagramHere->shortcut(), QKeySequence(u"Ctrl+D"_s));
        QString block;
        const text::LineList diagram = deal::BuildDiagramBlock(fieldsOf(*form));
        for (const QString &line : diagram.lines())
            block += line + u"\r\n"_s;
        QVERIFY(block.startsWith(u"<pre>\r\n"_s));
        QVERIFY(block.endsWith(u"Udspil: ♠B\r\n</pre>\r\n"_s));

        form->Memo2->SetText(article);
        form->Memo2->SetSelection({ caret, caret });
        if (fromField) {
            QTest::mouseClick(form->Edit17, Qt::LeftButton);
        } else {
            testing::clickTab(form->PageControl2, u"Tekst"_s);
            QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton);
            form->Memo2->SetSelection({ caret, caret });
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);

        QCOMPARE(form->Memo2->Text(), before + block + after);
        QCOMPARE(form->Memo2->SelStart(), before.size() + block.size());
        QCOMPARE(QApplication::focusWidget(), fromField ? static_cast<QWidget *>(form->Edit17) : form->Memo2);
        QCOMPARE(form->Edit17->Text(), u"KD5"_s); // the key typed there went to the command
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), article);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void copies_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("Kopiér som PBN") << int(formats::DealForm::Pbn);
        QTest::newRow("Kopiér som LIN") << int(formats::DealForm::Lin);
        QTest::newRow("Kopiér link til håndviser") << int(formats::DealForm::HandViewer);
    }

    void copies()
    {
        QFETCH(int, form);
        pasteGame(game14);
        QAction *item[]
            = { this->form->KopirsomPBN1, this->form->KopirsomLIN1, this->form->Kopirlinktilhndviser1 };
        QGuiApplication::clipboard()->setText(u"før"_s);
        item[form]->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied,
            formats::ExportDeal(
                fieldsOf(*this->form), formats::DealForm(form), QStringLiteral(VEDHOLT_HAND_VIEWER_URL))
                .text);
        if (form == int(formats::DealForm::HandViewer))
            QVERIFY(copied.startsWith(u"https://www.bridgebase.com/tools/handviewer.html?"_s));
        QVERIFY(copied.contains(form == int(formats::DealForm::Pbn) ? u"[Auction \"E\"]"_s : u"3"_s));

        // a card twice: the message, and the clipboard keeps its text
        this->form->Edit29->SetText(u"EKD"_s);
        item[form]->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().text, u"Spillet kan ikke skrives ud: ♠K står to gange"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // A file of several games always shows them to choose from, the board typed in "Spil nummer" chosen
    // first when the file has it, since the number may be left from the deal before.
    void gameFromFile_data()
    {
        QTest::addColumn<QString>("typedBoard");
        QTest::addColumn<int>("chosen"); // the game taken from the list
        QTest::addColumn<int>("preselected"); // the game the list opens with
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("board"); // Edit37 afterwards
        const QString choose = u"Vælg et spil:"_s;
        QTest::newRow("the typed board is in the file: chosen first, Return takes it")
            << u"14"_s << int(DialogRecorder::Preselected) << 0 << choose << u"14"_s;
        QTest::newRow("the typed board chosen first, another one taken")
            << u"3"_s << 1 << 2 << choose << u"2"_s;
        QTest::newRow("a board not in the file: the second taken")
            << u"9"_s << 1 << 0 << u"Spil 9 findes ikke i filen. Vælg et spil:"_s << u"2"_s;
        QTest::newRow("the prompt: the third taken") << u"Spil nummer"_s << 2 << 0 << choose << u"3"_s;
        QTest::newRow("the choice cancelled: nothing changes")
            << u"9"_s << int(DialogRecorder::Cancel) << 0 << u"Spil 9 findes ikke i filen. Vælg et spil:"_s
            << u"9"_s;
    }

    void gameFromFile()
    {
        QFETCH(QString, typedBoard);
        QFETCH(int, chosen);
        QFETCH(int, preselected);
        QFETCH(QString, label);
        QFETCH(QString, board);
        QTemporaryDir dir;
        DialogRecorder dialogs;
        dialogs.file = dir.filePath(u"resultater.pbn"_s);
        QVERIFY(testing::writeBytes(dialogs.file, (game14 + u"\n"_s + game2 + u"\n"_s + game3).toUtf8()));
        dialogs.game = chosen;
        form->Edit37->SetText(typedBoard);
        form->Indstspilfrafil1->trigger();
        QCOMPARE(dialogs.dialogs, 2);
        QCOMPARE(dialogs.listed.size(), 3);
        // the board, dealer and zone, contract, North's and South's hands, every hand's points, the players
        QCOMPARE(dialogs.listed.front(),
            u"Spil 14  Ø/Ingen  3UT  N ♠KD5 ♥E843 ♦T72 ♣K96     S ♠E62 ♥975 ♦B864 ♣BT2  hp N 12 Ø 12 S  6 V 10  NS Niels - Sofie  ØV Ole - Vera"_s);
        QVERIFY(dialogs.fixedPitch);
        QCOMPARE(dialogs.preselected, preselected);
        QCOMPARE(dialogs.label, label);
        QCOMPARE(form->Edit37->Text(), board);
        QVERIFY(boxes->boxes.isEmpty());
        if (board == u"14")
            QCOMPARE(form->Edit39->Text(), u"2♥ pas pas D pas 3UT pas pas pas"_s);
    }

    // A play record of several boards is a file of games too: its boards are listed to choose from.
    void recordFromFile_data()
    {
        QTest::addColumn<QString>("typedBoard");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("auction"); // Edit39 afterwards, of the board taken
        QTest::newRow("a board not in the record: the second taken") << u"9"_s << 1 << u"2♥ pas"_s;
        QTest::newRow("the typed board is in the record: chosen first")
            << u"1"_s << int(DialogRecorder::Preselected) << u"1♠"_s;
    }

    void recordFromFile()
    {
        QFETCH(QString, typedBoard);
        QFETCH(int, chosen);
        QFETCH(QString, auction);
        const QString deal
            = u"md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|"_s;
        QTemporaryDir dir;
        DialogRecorder dialogs;
        dialogs.file = dir.filePath(u"kamp.lin"_s);
        QVERIFY(testing::writeBytes(dialogs.file,
            (u"qx|o1|"_s + deal + u"sv|o|mb|1S|pc|SA|qx|o2|"_s + deal + u"sv|n|mb|2H|mb|p|pc|HA|"_s)
                .toUtf8()));
        dialogs.game = chosen;
        form->Edit37->SetText(typedBoard);
        form->Indstspilfrafil1->trigger();
        QCOMPARE(dialogs.listed.size(), 2);
        // the room, and no contract: neither auction has ended
        QVERIFY(dialogs.listed.front().startsWith(
            u"Spil 1  Ø/Ingen  Åbent rum  N ♠KD5 ♥E843 ♦T72 ♣K96  S ♠E62"_s));
        QCOMPARE(form->Edit39->Text(), auction);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A file's bytes read as "Åbn" reads an article: UTF-8 without its BOM, else Windows-1252.
    void fileEncoding_data()
    {
        QTest::addColumn<QByteArray>("event"); // the Event tag's value, as the file's bytes
        QTest::addColumn<QByteArray>("before"); // the bytes before the first tag
        QTest::addColumn<QString>("read");
        QTest::newRow("UTF-8") << QByteArray("K\xc3\xb8ge \xe2\x80\x93 \xe2\x82\xac 5") << QByteArray()
                               << u"Køge – € 5"_s;
        QTest::newRow("UTF-8 with a BOM: the BOM goes")
            << QByteArray("K\xc3\xb8ge") << QByteArray("\xef\xbb\xbf") << u"Køge"_s;
        QTest::newRow("Windows-1252") << QByteArray("K\xf8ge") << QByteArray() << u"Køge"_s;
        QTest::newRow("Windows-1252 dash and euro, no control characters")
            << QByteArray("K\xf8ge \x96 \x80 5") << QByteArray() << u"Køge – € 5"_s;
    }

    void fileEncoding()
    {
        QFETCH(QByteArray, event);
        QFETCH(QByteArray, before);
        QFETCH(QString, read);
        QTemporaryDir dir;
        DialogRecorder dialogs;
        dialogs.file = dir.filePath(u"spil.pbn"_s);
        QVERIFY(testing::writeBytes(dialogs.file, before + "[Event \"" + event + "\"]\r\n" + game2.toUtf8()));
        form->Edit37->SetText(u"2"_s);
        form->Indstspilfrafil1->trigger();
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(form->Edit34->Text(), read);
        QCOMPARE(form->Edit17->Text(), u"EKDBT98765432"_s);
    }

    void fileThatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("content"); // no file at all when null
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file") << QByteArray() << u"Filen kan ikke læses: filen findes ikke."_s;
        QTest::newRow("larger than 20 MB")
            << QByteArray(20 * 1024 * 1024 + 1, 'x') << u"Filen kan ikke læses: den er større end 20 MB."_s;
        QTest::newRow("not text: NUL bytes") << QByteArray("[Event \"K\0ge\"]",
            14) << u"Filen kan ikke læses: filen er ikke en tekstfil (den indeholder NUL-tegn)."_s;
        // a pipe would hold the reader until something writes to it
        QTest::newRow("a named pipe")
            << QByteArray("<pipe>") << u"Filen kan ikke læses: navnet er ikke en almindelig fil."_s;
        QTest::newRow("a game with a card twice") << QByteArray("[Deal \"N:AKQ... A... - -\"]")
                                                  << u"Spillet i filen kan ikke bruges: ♠E står to gange"_s;
        QTest::newRow("a letter, no deal") << QByteArray(
            "Hej Ole,\r\n\r\nJeg sender spillet fra i g\xc3\xa5r.\r\nMed venlig hilsen\r\nNiels\r\n")
                                           << u"Teksten i filen er ikke et spil: Nord ♠ 'D VENLIG HILSEN'"_s;
    }

    void fileThatCannotBeRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"spil.pbn"_s);
        if (content == "<pipe>") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const FieldTexts before = fieldTexts(*form);
        DialogRecorder dialogs;
        dialogs.file = path;
        form->Indstspilfrafil1->trigger();
        QCOMPARE(fieldTexts(*form), before);
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY2(boxes->boxes.front().text.startsWith(message), qPrintable(boxes->boxes.front().text));
    }

    void fileDialogCancelled()
    {
        const FieldTexts before = fieldTexts(*form);
        DialogRecorder dialogs;
        form->Indstspilfrafil1->trigger();
        QCOMPARE(dialogs.dialogs, 1);
        QCOMPARE(fieldTexts(*form), before);
        QVERIFY(boxes->boxes.isEmpty());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestGameMenu)
#include "tst_gamemenu.moc"
