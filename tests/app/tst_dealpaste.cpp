// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Indsæt fra clipboard" with a deal in one of the file forms on the clipboard: the fields it fills,
// or the message box and no field changed; either way the clipboard and the focus stay as they were.

#include "app/windowtest.h"
#include "support/guitest.h"
#include "text/linelist.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

using FieldTexts = QMap<int, QString>; // Edit<number> -> its text, 39 "Melding" and 40 "Udspil" too

// Board 14, East deals, nobody vulnerable: the same deal in each form.
const QString pbnGames
    = u"[Event \"Klubaften\"]\r\n[Date \"2026.11.21\"]\r\n[Board \"13\"]\r\n"
      u"[Deal \"N:AKQJT98765432... - - -\"]\r\n\r\n[Event \"Klubaften\"]\r\n"
      u"[Date \"2026.11.21\"]\r\n[Board \"14\"]\r\n[North \"Niels\"]\r\n[South \"Sofie\"]\r\n"
      u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\r\n"_s;
const QString linString = u"pn|Sofie,Vera,Niels,Ole|md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,"
                          u"SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|sv|o|ah|Board 14|"_s;
const QString viewerAddress = u"https://example.org/viewer?n=skq5ha843dt72ck96&e=s873hkqjt62dq9ca7"
                              u"&s=sa62h975dj864cjt2&w=sjt94hdak53cq8543&d=e&v=-&b=14"_s;

// The example deal as "export" writes it from its board, dealer text and holdings alone.
const QString exportedPbn
    = u"[Event \"?\"]\n[Date \"?\"]\n[Board \"14\"]\n[West \"?\"]\n[North \"?\"]\n"
      u"[East \"?\"]\n[South \"?\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
      u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"_s;
const QString exportedLin
    = u"md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|sv|o|"
      u"ah|Board 14|"_s;

// "Indsæt diagram" in an empty article after pasting the example deal into empty fields.
const QStringList exampleDiagram { u"<pre>"_s, u"14      ♠ KD5"_s, u"Ø/Ingen ♥ E843"_s, u"        ♦ T72"_s,
    u"        ♣ K96"_s, u"♠ BT94          ♠ 873"_s, u"♥ -             ♥ KDBT62"_s, u"♦ EK53          ♦ D9"_s,
    u"♣ D8543         ♣ E7"_s, u"        ♠ E62"_s, u"        ♥ 975"_s, u"        ♦ B864"_s,
    u"        ♣ BT2"_s, QString(), u"Ø       S       V       N"_s, QString(), QString(), u"Udspil: "_s,
    u"</pre>"_s };

// What a paste of the example deal in a form writes: the deal, and every field the form does not give
// emptied (date, event, names, auction, lead) unless `more` gives it.
FieldTexts exampleFields(const FieldTexts &more)
{
    FieldTexts fields { { 33, QString() }, { 34, QString() }, { 35, QString() }, { 36, QString() },
        { 39, QString() }, { 40, QString() }, { 37, u"14"_s }, { 38, u"Ø/Ingen"_s }, { 17, u"KD5"_s },
        { 18, u"E843"_s }, { 19, u"T72"_s }, { 20, u"K96"_s }, { 21, u"BT94"_s }, { 22, u"-"_s },
        { 23, u"EK53"_s }, { 24, u"D8543"_s }, { 25, u"873"_s }, { 26, u"KDBT62"_s }, { 27, u"D9"_s },
        { 28, u"E7"_s }, { 29, u"E62"_s }, { 30, u"975"_s }, { 31, u"B864"_s }, { 32, u"BT2"_s } };
    fields.insert(more);
    return fields;
}

ui::Edit *pageEdit(const TForm1 &form, int number)
{
    return number == 39 ? form.Edit39 : number == 40 ? form.Edit40 : form.dealEdit(number);
}

FieldTexts dealFieldTexts(const TForm1 &form)
{
    FieldTexts texts;
    for (int n = 17; n <= 40; ++n)
        texts.insert(n, pageEdit(form, n)->Text());
    return texts;
}

// Every deal field holding a text of its own, so that any field the paste writes shows: written
// into the fields, and returned.
FieldTexts earlierDeal(TForm1 &form, const QString &board)
{
    FieldTexts texts;
    for (int n = 17; n <= 36; ++n)
        texts.insert(n, u"tidligere "_s + QString::number(n));
    texts.insert(37, board);
    texts.insert(38, u"Giver/zone"_s);
    texts.insert(39, u"1♣ pas"_s);
    texts.insert(40, u"♥3"_s);
    for (auto it = texts.begin(); it != texts.end(); ++it)
        pageEdit(form, it.key())->SetText(it.value());
    return texts;
}

} // namespace

class TestDealPaste : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openWindow();
        QGuiApplication::clipboard()->clear();
    }

    void paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("typedBoard");
        QTest::addColumn<FieldTexts>("written");
        QTest::addColumn<QString>("message");

        QTest::newRow("LIN string") << linString << u"Spil nummer"_s
                                    << exampleFields({ { 35, u"Niels - Sofie"_s }, { 36, u"Ole - Vera"_s } })
                                    << QString();
        QTest::newRow("hand viewer address") << viewerAddress << u"3"_s << exampleFields({}) << QString();
        QTest::newRow("a card twice: the message, no field changed")
            << u"[Deal \"N:AKQ... A... - -\"]"_s << u"Spil nummer"_s << FieldTexts()
            << u"Spillet på clipboardet kan ikke bruges: ♠E står to gange"_s;
        // md| in ordinary text: the lines are read as a copied deal, as before; the auction and the
        // lead of the earlier deal go, the fields after its last line stay.
        QTest::newRow("md| in a copied deal is read line by line")
            << u"7\r\nSyd md|Alle\r\n♠ EKD\r\n"_s << u"Spil nummer"_s
            << FieldTexts { { 37, u"7"_s }, { 38, u"S/Alle"_s }, { 17, u"EKD"_s }, { 39, QString() },
                   { 40, QString() } }
            << QString();
        QTest::newRow("an e-mail: the message, no field changed")
            << u"Hej Ole,\r\n\r\nJeg sender spillet fra i går.\r\nMed venlig hilsen\r\nNiels\r\n"_s
            << u"Spil nummer"_s << FieldTexts()
            << u"Teksten på clipboardet er ikke et spil: Nord ♠ 'D VENLIG HILSEN'"_s;
        QTest::newRow("a LIN string after a PBN game's names: the names go")
            << exportedLin << u"Spil nummer"_s << exampleFields({}) << QString();
    }

    void paste()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, typedBoard);
        QFETCH(FieldTexts, written);
        QFETCH(QString, message);

        const FieldTexts before = earlierDeal(*form, typedBoard);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::mouseClick(form->Button8, Qt::LeftButton);

        FieldTexts expected = before;
        expected.insert(written);
        QCOMPARE(dealFieldTexts(*form), expected);
        if (message.isEmpty()) {
            QVERIFY(boxes->boxes.isEmpty());
        } else {
            QCOMPARE(boxes->boxes.size(), 1);
            const testing::RecordedBox &box = boxes->boxes.front();
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QCOMPARE(box.text, message);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QCOMPARE(QApplication::focusWidget(), form->Button8);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    // A text of several games opens the list of them, the board typed in "Spil nummer" chosen first
    // when the text has it; the game taken fills the fields as a paste of it alone would.
    void pasteOfSeveralGames_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("typedBoard");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("preselected");
        QTest::addColumn<QString>("label");
        QTest::addColumn<FieldTexts>("written");

        const QString choose = u"Vælg et spil:"_s;
        // The game names North-South only: East-West's names of the earlier deal go.
        const FieldTexts board14
            = exampleFields({ { 33, u"21.11.2026"_s }, { 34, u"Klubaften"_s }, { 35, u"Niels - Sofie"_s } });
        QTest::newRow("PBN: the typed board chosen first, Return takes it")
            << pbnGames << u"14"_s << int(testing::DialogRecorder::Preselected) << 1 << choose << board14;
        // Its other hands are unknown: their fields are emptied, no card of the earlier deal stays.
        FieldTexts firstGame { { 37, u"13"_s }, { 38, u"N/Alle"_s }, { 17, u"EKDBT98765432"_s },
            { 18, u"-"_s }, { 19, u"-"_s }, { 20, u"-"_s }, { 33, u"21.11.2026"_s }, { 34, u"Klubaften"_s } };
        for (int n = 21; n <= 32; ++n)
            firstGame.insert(n, QString());
        // It names no player and has no auction either: the earlier deal's go too.
        firstGame.insert(35, QString());
        firstGame.insert(36, QString());
        firstGame.insert(39, QString());
        firstGame.insert(40, QString());
        QTest::newRow("PBN: the prompt in Spil nummer, the first game chosen first")
            << pbnGames << u"Spil nummer"_s << int(testing::DialogRecorder::Preselected) << 0 << choose
            << firstGame;
        QTest::newRow("PBN: a board no game has, said above the list; the second taken")
            << pbnGames << u"9"_s << 1 << 0 << u"Spil 9 findes ikke på clipboardet. Vælg et spil:"_s
            << board14;
        QTest::newRow("PBN: the list cancelled, no field changed")
            << pbnGames << u"14"_s << int(testing::DialogRecorder::Cancel) << 1 << choose << FieldTexts();
        const QString deal = u"md|4SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|"
                             u"sv|o|"_s;
        QTest::newRow("LIN record of two boards: the typed board chosen first")
            << u"qx|o1|"_s + deal + u"qx|o2|"_s + deal << u"2"_s << int(testing::DialogRecorder::Preselected)
            << 1 << choose << exampleFields({ { 37, u"2"_s }, { 35, QString() }, { 36, QString() } });
    }

    void pasteOfSeveralGames()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, typedBoard);
        QFETCH(int, chosen);
        QFETCH(int, preselected);
        QFETCH(QString, label);
        QFETCH(FieldTexts, written);

        const FieldTexts before = earlierDeal(*form, typedBoard);
        testing::DialogRecorder dialogs;
        dialogs.game = chosen;
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::mouseClick(form->Button8, Qt::LeftButton);

        QCOMPARE(dialogs.dialogs, 1);
        QCOMPARE(dialogs.listed.size(), 2);
        QCOMPARE(dialogs.preselected, preselected);
        QCOMPARE(dialogs.label, label);
        FieldTexts expected = before;
        expected.insert(written);
        QCOMPARE(dealFieldTexts(*form), expected);
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    void eachFormGivesTheSameDiagram_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("PBN game") << exportedPbn;
        QTest::newRow("LIN string") << exportedLin;
        QTest::newRow("hand viewer address") << viewerAddress;
    }

    // A deal written out in each form, pasted into empty fields and inserted into an empty article.
    void eachFormGivesTheSameDiagram()
    {
        QFETCH(QString, clipboard);
        for (int n = 17; n <= 38; ++n)
            form->dealEdit(n)->SetText(QString());
        QGuiApplication::clipboard()->setText(clipboard);
        form->Button8->click();
        form->Button11->click(); // "Indsæt diagram"
        QCOMPARE(text::splitLines(form->Memo2->Text()), exampleDiagram);
        QVERIFY(boxes->boxes.isEmpty());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestDealPaste)
#include "tst_dealpaste.moc"
