// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From a deal on the clipboard to the article's HTML on the clipboard, driven through the window as
// a user drives it: mouse clicks on buttons and tabs, keys typed into fields and the article.

#include "app/windowtest.h"
#include "article/htmlfragment.h"
#include "support/guitest.h"
#include "text/linelist.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTabBar>
#include <QTextCursor>

#include <memory>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

using FieldTexts = QMap<int, QString>; // Edit<number> -> its text

// A deal diagram as copied from a web page: line 3 is empty and line 16 holds two blanks, West's
// hearts are a void (the suit sign alone) and South's spades are written in lower case.
const QString copiedDeal = u"14\r\nØst / -\r\n\r\n♠ KD5\r\n♥ E843\r\n♦ T72\r\n♣ K96\r\n♠ BT94\r\n♥\r\n"
                           u"♦ EK53\r\n♣ D8543\r\n♠ 873\r\n♥ KDBT62\r\n♦ D9\r\n♣ E7\r\n  \r\n♠ e62\r\n"
                           u"♥ 975\r\n♦ B864\r\n♣ BT2\r\n"_s;

// What "Indsæt fra clipboard" makes of copiedDeal: 18 kept lines, so the date stays as it was.
const FieldTexts copiedDealFields {
    { 37, u"14"_s },
    { 38, u"Ø/Ingen"_s },
    { 17, u"KD5"_s },
    { 18, u"E843"_s },
    { 19, u"T72"_s },
    { 20, u"K96"_s },
    { 21, u"BT94"_s },
    { 22, u"-"_s },
    { 23, u"EK53"_s },
    { 24, u"D8543"_s },
    { 25, u"873"_s },
    { 26, u"KDBT62"_s },
    { 27, u"D9"_s },
    { 28, u"E7"_s },
    { 29, u"E62"_s },
    { 30, u"975"_s },
    { 31, u"B864"_s },
    { 32, u"BT2"_s },
};

// What the user types into the event fields on the way.
const FieldTexts typedEventFields { { 33, u"22.08.2021"_s }, { 34, u"Klubaften"_s }, { 35, u"Par 3"_s },
    { 36, u"Par 6"_s } };

// The diagram block of copiedDealFields with typedEventFields. West's holdings are padded to 14
// columns (BT94 by 10 blanks, the void "-" by 13, EK53 by 10, D8543 by 9), the board number and the
// dealer text to 8; East deals, so the auction header starts with "Ø".
const QStringList dealBlock {
    u"<pre>"_s,
    u"22.08.2021 Klubaften"_s,
    u"NS:Par 3"_s,
    u"ØV:Par 6"_s,
    u"14      ♠ KD5"_s,
    u"Ø/Ingen ♥ E843"_s,
    u"        ♦ T72"_s,
    u"        ♣ K96"_s,
    u"♠ BT94          ♠ 873"_s,
    u"♥ -             ♥ KDBT62"_s,
    u"♦ EK53          ♦ D9"_s,
    u"♣ D8543         ♣ E7"_s,
    u"        ♠ E62"_s,
    u"        ♥ 975"_s,
    u"        ♦ B864"_s,
    u"        ♣ BT2"_s,
    u""_s,
    u"Ø       S       V       N"_s,
    u""_s,
    u""_s,
    u"Udspil: "_s,
    u"</pre>"_s,
};

// The red spans the export wraps around every heart and diamond sign, 38 characters each.
const QString redDiamond = u"<span style=\"color: #ff0000;\">♦</span>"_s;
const QString redHeart = u"<span style=\"color: #ff0000;\">♥</span>"_s;

// The article the user types before inserting the diagram; the last line gets no Enter.
const QStringList typedArticle { u"Her er dagens spil fra klubaften:"_s, u""_s,
    u"Øst spillede ud, & Syd vandt <b>4</b>."_s };

// The HTML of typedArticle with dealBlock appended: "<br>" after each line outside the block, none
// inside it, "&" and the author's own tags passed on as they are.
const QStringList roadFragment {
    u"Her er dagens spil fra klubaften:<br>"_s,
    u"<br>"_s,
    u"Øst spillede ud, & Syd vandt <b>4</b>.<br>"_s,
    u"<pre>"_s,
    u"22.08.2021 Klubaften"_s,
    u"NS:Par 3"_s,
    u"ØV:Par 6"_s,
    u"14      ♠ KD5"_s,
    u"Ø/Ingen "_s + redHeart + u" E843"_s,
    u"        "_s + redDiamond + u" T72"_s,
    u"        ♣ K96"_s,
    u"♠ BT94          ♠ 873"_s,
    redHeart + u" -             "_s + redHeart + u" KDBT62"_s,
    redDiamond + u" EK53          "_s + redDiamond + u" D9"_s,
    u"♣ D8543         ♣ E7"_s,
    u"        ♠ E62"_s,
    u"        "_s + redHeart + u" 975"_s,
    u"        "_s + redDiamond + u" B864"_s,
    u"        ♣ BT2"_s,
    u""_s,
    u"Ø       S       V       N"_s,
    u""_s,
    u""_s,
    u"Udspil: "_s,
    u"</pre>"_s,
};

QString withCrLfAfterEach(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    return text;
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

FieldTexts dealFieldTexts(const TForm1 &form)
{
    FieldTexts texts;
    for (int n = 17; n <= 38; ++n)
        texts.insert(n, form.dealEdit(n)->Text());
    return texts;
}

// Every deal field holding a text of its own, so that any field an import writes shows.
FieldTexts earlierDeal()
{
    FieldTexts texts;
    for (int n = 17; n <= 38; ++n)
        texts.insert(n, u"tidligere "_s + QString::number(n));
    return texts;
}

void setDealFields(TForm1 &form, const FieldTexts &texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it)
        form.dealEdit(it.key())->SetText(it.value());
}

} // namespace

class TestDealRoad : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openWindow();
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        ui::Clipboard::simulateOpenFailure(std::nullopt);
        closeWindow();
    }

    void fromClipboardDealToPublishedHtml()
    {
        QGuiApplication::clipboard()->setText(copiedDeal);
        QTest::mouseClick(form->Button8, Qt::LeftButton);
        FieldTexts expected = copiedDealFields;
        for (int n = 33; n <= 36; ++n)
            expected.insert(n, QString());
        QCOMPARE(dealFieldTexts(*form), expected);

        // Emptied so that what Tab brings comes from board 14 and not from the import.
        form->Edit38->SetText(QString());
        QTest::mouseClick(form->Edit37, Qt::LeftButton);
        QTest::keyClick(form->Edit37, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Edit38);
        QCOMPARE(form->Edit38->Text(), u"Ø/Ingen"_s);

        for (auto it = typedEventFields.begin(); it != typedEventFields.end(); ++it) {
            ui::Edit *field = form->dealEdit(it.key());
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClicks(field, it.value());
        }
        expected.insert(typedEventFields);
        QCOMPARE(dealFieldTexts(*form), expected);

        testing::clickTab(form->PageControl2, u"Tekst"_s);
        QCOMPARE(form->PageControl2->activePage(), form->TabSheet3);
        QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton);
        for (qsizetype i = 0; i < typedArticle.size(); ++i) {
            QTest::keyClicks(form->Memo2, typedArticle[i]);
            if (i + 1 < typedArticle.size())
                QTest::keyClick(form->Memo2, Qt::Key_Return);
        }
        const QString article = typedArticle.join(u"\r\n"_s);
        QCOMPARE(form->Memo2->Text(), article);

        // The article's last line had no break: the block starts on a line of its own below it.
        QTest::mouseClick(form->Button11, Qt::LeftButton);
        const QString withDiagram = form->Memo2->Text();
        QCOMPARE(withDiagram, article + u"\r\n"_s + withCrLfAfterEach(dealBlock));
        QVERIFY(withDiagram.endsWith(u"\r\n</pre>\r\n"_s));
        QCOMPARE(dealFieldTexts(*form), expected);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        // What a button appends is one step of the editor's undo: taken back whole, and done again.
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), article);
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->Memo2->Text(), withDiagram);

        const int selStart = form->Memo2->SelStart();
        const int selLength = form->Memo2->SelLength();
        QTest::mouseClick(form->Button12, Qt::LeftButton);
        const QString fragment = withCrLfAfterEach(roadFragment);
        QCOMPARE(clipboardText(), fragment);
        QCOMPARE(clipboardText(), article::BuildHtmlFragment(withDiagram));
        QCOMPARE(form->Memo4->Text(), fragment);
        QCOMPARE(form->Memo2->Text(), withDiagram);
        QCOMPARE(form->Memo2->SelStart(), selStart);
        QCOMPARE(form->Memo2->SelLength(), selLength);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void importIntoTheDealFields_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<FieldTexts>("written"); // the fields the import changes, with their texts

        QTest::newRow("copied diagram fills 18 fields and keeps date, event and names")
            << copiedDeal << copiedDealFields;

        FieldTexts nineteen = copiedDealFields;
        nineteen.insert(33, u"22.08.2021"_s);
        QTest::newRow("19th kept line is the date, the 20th is ignored")
            << copiedDeal + u"♣ 22.08.2021\r\nBegivenhed\r\n"_s << nineteen;

        QTest::newRow("three kept lines leave the rest of the earlier deal")
            << u"7\r\n\r\nsyd alle\r\n♠ EKD\r\n"_s
            << FieldTexts { { 37, u"7"_s }, { 38, u"S/Alle"_s }, { 17, u"EKD"_s } };

        // Board 5 would give "N/NS" if setting the field ran the dealer/vulnerability derivation.
        QTest::newRow("imported dealer text is not derived from the board")
            << u"5\r\nsyd ØV\r\n"_s << FieldTexts { { 37, u"5"_s }, { 38, u"S/ØV"_s } };
        // A derivation would fail to read this board number and show an error box.
        QTest::newRow("board that is no number gives no error box")
            << u"spil 5\r\nnord\r\n"_s << FieldTexts { { 37, u"SPIL 5"_s }, { 38, u"N/"_s } };

        // The clipboard's text ends at its first NUL, as the system hands it over.
        QTest::newRow("nothing after a NUL is read")
            << u"14\r\nnord -\u0000\r\n♠ KD5\r\n"_s << FieldTexts { { 37, u"14"_s }, { 38, u"N/Ingen"_s } };
        QTest::newRow("empty clipboard changes nothing") << QString() << FieldTexts {};
        QTest::newRow("blank lines only change nothing") << u" \r\n\t\r\n\r\n"_s << FieldTexts {};
    }

    void importIntoTheDealFields()
    {
        QFETCH(QString, clipboard);
        QFETCH(FieldTexts, written);

        setDealFields(*form, earlierDeal());
        if (!clipboard.isEmpty())
            QGuiApplication::clipboard()->setText(clipboard);
        QTest::mouseClick(form->Button8, Qt::LeftButton);

        FieldTexts expected = earlierDeal();
        expected.insert(written);
        QCOMPARE(dealFieldTexts(*form), expected);
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(QApplication::focusWidget(), form->Button8);
        QCOMPARE(clipboardText(), clipboard);
    }

    void clipboardThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("boxText");

        QTest::newRow("reason ending in a letter gets a full stop")
            << u"Adgang nægtet"_s << u"Cannot open clipboard: Adgang nægtet."_s;
        QTest::newRow("reason ending in a full stop keeps its one")
            << u"Access is denied."_s << u"Cannot open clipboard: Access is denied."_s;
        // ")" comes before "." in code order, so nothing is added
        QTest::newRow("reason ending in a parenthesis gets none")
            << u"fejl (5)"_s << u"Cannot open clipboard: fejl (5)"_s;
    }

    void clipboardThatCannotBeOpened()
    {
        QFETCH(QString, reason);
        QFETCH(QString, boxText);

        setDealFields(*form, earlierDeal());
        QGuiApplication::clipboard()->setText(copiedDeal);
        ui::Clipboard::simulateOpenFailure(reason);
        QTest::mouseClick(form->Button8, Qt::LeftButton);

        QCOMPARE(boxes->boxes.size(), 1);
        const testing::RecordedBox &box = boxes->boxes.front();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, u"Vedholt"_s);
        QCOMPARE(box.text, boxText);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(dealFieldTexts(*form), earlierDeal());
        QCOMPARE(clipboardText(), copiedDeal);
    }

    void exportToClipboard_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("fragment");

        QTest::newRow("article with a diagram excerpt")
            << u"Her er dagens spil:\r\n\r\n<pre>\r\n        ♠ KD5\r\nØ/Ingen ♥ E843\r\n</pre>\r\n"
               u"Syd spillede 4♥ efter ♦-udspil.\r\n"_s
            << withCrLfAfterEach({ u"Her er dagens spil:<br>"_s, u"<br>"_s, u"<pre>"_s, u"        ♠ KD5"_s,
                   u"Ø/Ingen "_s + redHeart + u" E843"_s, u"</pre>"_s,
                   u"Syd spillede 4"_s + redHeart + u" efter "_s + redDiamond + u"-udspil.<br>"_s });
        QTest::newRow("last line without a break still ends in CR LF")
            << u"Kun én linie"_s << u"Kun én linie<br>\r\n"_s;
        // An empty fragment selects nothing, so nothing is copied: the clipboard keeps its text.
        QTest::newRow("empty article leaves the clipboard alone") << QString() << QString();
    }

    void exportToClipboard()
    {
        QFETCH(QString, article);
        QFETCH(QString, fragment);

        const QString sentinel = u"tidligere indhold"_s;
        QGuiApplication::clipboard()->setText(sentinel);
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(article);
        QTextCursor caret = form->Memo2->textCursor();
        caret.setPosition(qMin(2, static_cast<int>(article.size())));
        caret.setPosition(qMin(5, static_cast<int>(article.size())), QTextCursor::KeepAnchor);
        form->Memo2->setTextCursor(caret);
        const int selStart = form->Memo2->SelStart();
        const int selLength = form->Memo2->SelLength();

        QTest::mouseClick(form->Button12, Qt::LeftButton);
        QCOMPARE(form->Memo4->Text(), fragment);
        QCOMPARE(clipboardText(), fragment.isEmpty() ? sentinel : fragment);
        // beside the text, the same fragment as HTML for editors that paste it formatted
        const QMimeData *pasted = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(pasted->hasHtml(), !fragment.isEmpty());
        if (!fragment.isEmpty())
            QCOMPARE(pasted->html(), fragment);
        QCOMPARE(form->Memo2->Text(), article);
        QCOMPARE(form->Memo2->SelStart(), selStart);
        QCOMPARE(form->Memo2->SelLength(), selLength);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void diagramAfterALongArticle()
    {
        QStringList lines;
        for (int i = 1; i <= 20000; ++i)
            lines << u"Linie "_s + QString::number(i) + u" af en lang artikel om spil 14"_s;
        const QString article = lines.join(u"\r\n"_s); // no break after the last line

        setDealFields(*form, copiedDealFields);
        setDealFields(*form, typedEventFields);
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(article);
        // A selection far from the end is neither replaced nor where the block goes.
        QTextCursor selection = form->Memo2->textCursor();
        selection.setPosition(100);
        selection.setPosition(200, QTextCursor::KeepAnchor);
        form->Memo2->setTextCursor(selection);
        QTest::mouseClick(form->Button11, Qt::LeftButton);

        const QString after = form->Memo2->Text();
        QCOMPARE(after.left(article.size()), article);
        QCOMPARE(after.mid(article.size()), u"\r\n"_s + withCrLfAfterEach(dealBlock));
        QCOMPARE(text::splitLines(after).size(), lines.size() + 22);
        QCOMPARE(form->Memo2->SelStart(), after.size());
        QCOMPARE(form->Memo2->SelLength(), 0);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestDealRoad)
#include "tst_dealroad.moc"
