// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowtest.h"
#include "handimport/handanalysis.h"
#include "support/guitest.h"
#include "support/workedexamples.h"
#include "text/linelist.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QClipboard>
#include <QTabBar>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// The import editor's text at start: ten lines, several ending in a blank, the last one empty.
const QString ImportInstructions = u"Indsæt kortfordeling/hånd/NS/ØV\r\n"
                                   u"Ialt 4, 8, 12 eller 16 linier\r\n"
                                   u"Alle andre linier fjernes. Blanke linier dog \r\n"
                                   u"ligegyldige\r\n"
                                   u"Tekst forud for kortfordelingen fjernes, f.eks \r\n"
                                   u"hvis der \r\n"
                                   u"er angivet spilnummer, giver og zonestilling\r\n"
                                   u"på 1. og 2. linie i diagrammet\r\n"
                                   u"Tryk Konvertér\r\n"
                                   u"\r\n"_s;

// One deal, written in every layout the converter reads.

const QString NorthLines = vedholt::text::joinLines(vedholt::testing::workedExampleHands().north);
const QString WestLines = vedholt::text::joinLines(vedholt::testing::workedExampleHands().west);
const QString EastLines = vedholt::text::joinLines(vedholt::testing::workedExampleHands().east);
const QString SouthLines = vedholt::text::joinLines(vedholt::testing::workedExampleHands().south);

// West and East share a line, each part opening with the suit's sign.
const QString LineOrderInput = vedholt::text::joinLines(vedholt::testing::lineOrderWorkedExample());

// A diagram copied as text: the columns apart by tabs or two blanks, a seat name before North's
// spades, and no suit signs.
const QString DiagramInput = vedholt::text::joinLines(vedholt::testing::diagramWorkedExample());

// A hand record as copied from the table view: one card to a line under each suit sign, the hands
// South, West, North, East, each from clubs up, between headings and seat names.
const QString BboHeading = u"Spil 1\r\nGiver: Nord\r\nZone: Ingen\r\n"_s;
const QString BboSouth = u"Syd\r\n♣\r\nJ\r\n10\r\n7\r\n6\r\n5\r\n♦\r\nQ\r\n5\r\n4\r\n"
                         u"♥\r\nJ\r\n4\r\n3\r\n♠\r\nA\r\n6\r\n2\r\n"_s;
const QString BboWest = u"Vest\r\n♣\r\nK\r\n9\r\n♦\r\nA\r\n10\r\n3\r\n"
                        u"♥\r\nK\r\n6\r\n5\r\n2\r\n♠\r\n10\r\n9\r\n8\r\n4\r\n"_s;
const QString BboNorthWithoutSpades = u"Nord\r\n♣\r\nA\r\nQ\r\n4\r\n3\r\n♦\r\nJ\r\n7\r\n2\r\n"
                                      u"♥\r\nA\r\n10\r\n9\r\n8\r\n"_s;
const QString BboNorthSpades = u"♠\r\nK\r\nQ\r\n5\r\n"_s;
const QString BboEastWithoutSpades = u"Øst\r\n♣\r\nJ\r\n8\r\n6\r\n♦\r\nK\r\nQ\r\n9\r\n8\r\n6\r\n"
                                     u"♥\r\nQ\r\n7\r\n"_s;
const QString BboEastSpades = u"♠\r\nA\r\nJ\r\n7\r\n3\r\n"_s;
const QString BboInput = BboHeading + BboSouth + BboWest + BboNorthWithoutSpades + BboNorthSpades
    + BboEastWithoutSpades + BboEastSpades + u"Udspil: ♥4\r\n"_s;

// What "Konvertér" appends for the deal, line by line: an empty line, then the diagram.
const QStringList WorkedExampleDiagram = vedholt::testing::convertedWorkedExample();

// The deal's holdings as the converter keeps them: North, East, South, West, each spades to clubs.
const handimport::Holdings WorkedExampleHoldings = {
    u"KD5"_s, u"ET98"_s, u"B72"_s, u"ED43"_s, // North
    u"EB73"_s, u"D7"_s, u"KD986"_s, u"B86"_s, // East
    u"E62"_s, u"B43"_s, u"D54"_s, u"BT765"_s, // South
    u"T984"_s, u"K652"_s, u"ET3"_s, u"K9"_s, // West
};

// Each line followed by a break, as the lines stand in an article that ended with a break before.
QString withBreaks(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    return text;
}

const QString WorkedExampleArticle = withBreaks(WorkedExampleDiagram);

const QString ArticleWithBreak = u"Syd spillede 4♠ og vandt.\r\n"_s;
const QString ArticleWithoutBreak = u"Syd spillede 4♠ og vandt."_s;

void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

} // namespace

// Stops the test function when a helper that drives the keyboard has already failed.
#define RETURN_IF_FAILED()                                                                                   \
    do {                                                                                                     \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

class TestImportPage : public testing::WindowTest
{
    Q_OBJECT

    QAction *inputItem(const QString &name) const
    {
        const std::pair<QString, QAction *> items[] = {
            { u"NV1"_s, form->NV1 },
            { u"N1"_s, form->N1 },
            { u"Diagram1"_s, form->Diagram1 },
            { u"FraBBO1"_s, form->FraBBO1 },
        };
        for (const auto &[itemName, item] : items) {
            if (itemName == name)
                return item;
        }
        return nullptr;
    }

    // The user clicks into North's spades, steps back onto the "Diagram" tab strip and on through the
    // unseen import controls with Shift+Tab until the target has the focus.
    void focusFromInnerTabStrip(QWidget *target)
    {
        QTest::mouseClick(form->Edit17, Qt::LeftButton);
        press(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->PageControl2->tabBar());
        const QList<QWidget *> backwards { form->Button5, form->Button4, form->Button3, form->Button1,
            form->Button2, form->Memo1 };
        for (QWidget *next : backwards) {
            press(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), next);
            if (next == target)
                return;
        }
        QFAIL("the target is not among the import controls");
    }

    void pressFromKeyboard(ui::Button *button)
    {
        focusFromInnerTabStrip(button);
        RETURN_IF_FAILED();
        press(button, Qt::Key_Space);
    }

    // Through the real clipboard, into the import editor, replacing whatever it held: Tab from the
    // outer tab strip where the focus is at start, else Shift+Tab back from the inner one; then
    // Ctrl+A and Ctrl+V, both of which pass the editor's key-press hook.
    void pasteIntoImportEditor(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        if (QApplication::focusWidget() == form->PageControl1->tabBar()) {
            press(form->PageControl1->tabBar(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->Memo1);
        } else {
            focusFromInnerTabStrip(form->Memo1);
            RETURN_IF_FAILED();
        }
        press(form->Memo1, Qt::Key_A, Qt::ControlModifier);
        press(form->Memo1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Memo1->Text(), text);
    }

    // A first conversion, so that the converter's table holds a deal.
    void convertWorkedExample()
    {
        form->Memo1->SetText(LineOrderInput);
        pressFromKeyboard(form->Button1);
        RETURN_IF_FAILED();
        QCOMPARE(form->Memo2->Text(), WorkedExampleArticle);
        QCOMPARE(form->easydeal(), WorkedExampleHoldings);
    }

private Q_SLOTS:
    void convertAppendsTheDiagram_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("expected");

        // NV1 is checked at start; an empty item leaves the marks as they are
        QTest::newRow("line order at start, empty article")
            << QString() << LineOrderInput << QString() << WorkedExampleArticle;
        QTest::newRow("line order, compass, after an article without a final break")
            << u"N1"_s << LineOrderInput << ArticleWithoutBreak
            << ArticleWithoutBreak + u"\r\n"_s + WorkedExampleArticle;
        QTest::newRow("16 lines in writing order")
            << u"NV1"_s << NorthLines + WestLines + u"\r\n"_s + EastLines + SouthLines << ArticleWithBreak
            << ArticleWithBreak + WorkedExampleArticle;
        QTest::newRow("16 lines in compass order")
            << u"N1"_s << NorthLines + EastLines + SouthLines + u"  \r\n"_s + WestLines << ArticleWithBreak
            << ArticleWithBreak + WorkedExampleArticle;
        QTest::newRow("Diagram, after an article ending in a break")
            << u"Diagram1"_s << DiagramInput << ArticleWithBreak << ArticleWithBreak + WorkedExampleArticle;
        QTest::newRow("Diagram, after an article without a final break")
            << u"Diagram1"_s << DiagramInput << ArticleWithoutBreak
            << ArticleWithoutBreak + u"\r\n"_s + WorkedExampleArticle;
        QTest::newRow("BBO, empty article") << u"FraBBO1"_s << BboInput << QString() << WorkedExampleArticle;
        QTest::newRow("BBO, after an article without a final break")
            << u"FraBBO1"_s << BboInput << ArticleWithoutBreak
            << ArticleWithoutBreak + u"\r\n"_s + WorkedExampleArticle;
    }

    void convertAppendsTheDiagram()
    {
        QFETCH(QString, item);
        QFETCH(QString, input);
        QFETCH(QString, article);
        QFETCH(QString, expected);
        if (!item.isEmpty())
            inputItem(item)->trigger();
        else
            QVERIFY(form->NV1->isChecked());
        form->Memo2->SetText(article);

        pasteIntoImportEditor(input);
        RETURN_IF_FAILED();
        pressFromKeyboard(form->Button1);
        RETURN_IF_FAILED();

        QCOMPARE(form->Memo2->Text(), expected);
        QCOMPARE(form->easydeal(), WorkedExampleHoldings);
        QCOMPARE(form->Memo1->Text(), input);
        QCOMPARE(QApplication::focusWidget(), form->Button1);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void twoPressesAppendTwoDiagrams()
    {
        pasteIntoImportEditor(LineOrderInput);
        RETURN_IF_FAILED();
        pressFromKeyboard(form->Button1);
        RETURN_IF_FAILED();
        // the focus stays on the button, so Space presses it again
        press(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(form->Memo2->Text(), WorkedExampleArticle + WorkedExampleArticle);
        QCOMPARE(form->easydeal(), WorkedExampleHoldings);
    }

    void unreadableInputShowsAMessageAndChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");

        const QString twelveLines = u"Et diagram skal indeholde præcis 12 linier med indhold"_s;
        const QString fourToSixteen = u"Indsæt 4, 8, 12 eller 16 linier med indhold"_s;
        QTest::newRow("Diagram, the instructions") << u"Diagram1"_s << ImportInstructions << twelveLines;
        QTest::newRow("Diagram, 16 lines")
            << u"Diagram1"_s << NorthLines + WestLines + EastLines + SouthLines << twelveLines;
        QTest::newRow("Diagram, 13 lines")
            << u"Diagram1"_s << DiagramInput + u"Øst spiller ud\r\n"_s << twelveLines;
        QTest::newRow("writing order, the instructions' 9 lines")
            << u"NV1"_s << ImportInstructions << fourToSixteen;
        QTest::newRow("compass order, 11 lines")
            << u"N1"_s << LineOrderInput.first(LineOrderInput.lastIndexOf(u"♣ J 10"_s)) << fourToSixteen;
        QTest::newRow("writing order, 3 lines")
            << u"NV1"_s << u"♠ K D 5\r\n\r\n♥ A 10 9 8\r\n♦ kn 7 2\r\n"_s << fourToSixteen;
        QTest::newRow("BBO, the instructions")
            << u"FraBBO1"_s << ImportInstructions << u"Fra BBO: fandt kun 0 af 16 farver"_s;
        QTest::newRow("BBO, 11 runs")
            << u"FraBBO1"_s << BboHeading + BboSouth + BboWest + BboNorthWithoutSpades
            << u"Fra BBO: fandt kun 11 af 16 farver"_s;
        // North's runs are all there; none of them may reach the table
        QTest::newRow("BBO, 15 runs")
            << u"FraBBO1"_s
            << BboHeading + BboSouth + BboWest + BboNorthWithoutSpades + BboNorthSpades + BboEastWithoutSpades
            << u"Fra BBO: fandt kun 15 af 16 farver"_s;
    }

    void unreadableInputShowsAMessageAndChangesNothing()
    {
        QFETCH(QString, item);
        QFETCH(QString, input);
        QFETCH(QString, message);
        convertWorkedExample();
        RETURN_IF_FAILED();
        inputItem(item)->trigger();
        form->Memo1->SetText(input);

        pressFromKeyboard(form->Button1);
        RETURN_IF_FAILED();

        QCOMPARE(boxes->boxes.size(), 1);
        const testing::RecordedBox &box = boxes->boxes.first();
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.title, u"Vedholt"_s);
        QCOMPARE(box.text, message);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(form->Memo1->Text(), input);
        QCOMPARE(form->Memo2->Text(), WorkedExampleArticle);
        QCOMPARE(form->easydeal(), WorkedExampleHoldings);
    }

    void oneHandOrAPartnership_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("appended");

        // every hand is shown as North's is: eight blanks in front of each suit
        const QStringList north = WorkedExampleDiagram.mid(0, 5);
        const QStringList south = WorkedExampleDiagram.mid(9, 4);
        QTest::newRow("one hand") << u"NV1"_s << NorthLines << north;
        QTest::newRow("a partnership, a blank line between the hands")
            << u"N1"_s << NorthLines + u"\r\n   \r\n"_s + SouthLines << north + south;
    }

    void oneHandOrAPartnership()
    {
        QFETCH(QString, item);
        QFETCH(QString, input);
        QFETCH(QStringList, appended);
        convertWorkedExample();
        RETURN_IF_FAILED();
        inputItem(item)->trigger();

        pasteIntoImportEditor(input);
        RETURN_IF_FAILED();
        pressFromKeyboard(form->Button1);
        RETURN_IF_FAILED();

        QCOMPARE(form->Memo2->Text(), WorkedExampleArticle + withBreaks(appended));
        // the lines go straight from the input to the article; the table keeps the last deal
        QCOMPARE(form->easydeal(), WorkedExampleHoldings);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void memo1ClearEmptiesAndFocusesTheImportEditor_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("the instructions still there") << QString();
        QTest::newRow("a pasted deal") << LineOrderInput;
    }

    void memo1ClearEmptiesAndFocusesTheImportEditor()
    {
        QFETCH(QString, input);
        QCOMPARE(form->Memo1->Text(), ImportInstructions);
        if (!input.isEmpty()) {
            pasteIntoImportEditor(input);
            RETURN_IF_FAILED();
        }
        form->Memo2->SetText(ArticleWithoutBreak);

        pressFromKeyboard(form->Button2);
        RETURN_IF_FAILED();

        QCOMPARE(form->Memo1->Text(), QString());
        QCOMPARE(QApplication::focusWidget(), form->Memo1);
        QCOMPARE(form->Memo2->Text(), ArticleWithoutBreak);
        // what the user types next goes into the import editor
        QTest::keyClicks(QApplication::focusWidget(), u"K9"_s);
        QCOMPARE(form->Memo1->Text(), u"K9"_s);
    }

    void analyseReplacesTheArticle_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hand lines, one output line each")
            << u"♠ A K 10 5\r\nNord: K 9 5\r\nNord:\r\nAK5\tQJ4\r\n\r\nakq\r\nVest\r\n"_s
            << u"♠EKT5\r\nD\\K95\r\n\r\nEK5\\DB4\r\n\r\nEKD\r\nE\\T\r\n"_s;
        QTest::newRow("an empty import editor empties the article") << QString() << QString();
    }

    void analyseReplacesTheArticle()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        form->Memo1->SetText(input);
        // no line is wider than the editor, so the display lines are the text's lines
        QCOMPARE(form->Memo1->Lines().Count(), static_cast<int>(text::splitLines(input).size()));
        form->Memo2->SetText(ArticleWithoutBreak);

        pressFromKeyboard(form->Button4);
        RETURN_IF_FAILED();

        QCOMPARE(form->Memo2->Text(), expected);
        QCOMPARE(form->Memo1->Text(), input);
        QCOMPARE(QApplication::focusWidget(), form->Button4);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void analyseReadsAWideLineAsSeveralDisplayLines()
    {
        const QString wide = u"♠ E K D 9 8 ♥ K 10 9 ♦ E D 5 4 ♣ 10 9 ♠ 7 6 5 ♥ E D B 4 ♦ K 9 8 ♣ E K 7 6 5 "
                             u"♠ B 4 3 2 ♥ 8 7 6 5 ♦ 10 3 2 ♣ D B 8 ♠ E 10 ♥ 3 2 ♦ B 7 6 ♣ 4 3 2"_s;
        form->Memo1->SetText(u"♠ A K 10 5\r\n"_s + wide + u"\r\nVest\r\n"_s);
        form->Memo2->SetText(ArticleWithBreak);

        // the editor (273 pixels) wraps the long line into pieces that together are the line
        QStringList pieces;
        for (int i = 1; i < form->Memo1->Lines().Count() - 1; ++i)
            pieces << form->Memo1->Lines()[i];
        QVERIFY2(pieces.size() >= 2, qPrintable(pieces.join(u'|')));
        QCOMPARE(pieces.join(QString()), wide);

        pressFromKeyboard(form->Button4);
        RETURN_IF_FAILED();

        // Read whole, the line would be far too long for a hand and give one empty line; each piece
        // is short enough to be read as cards.
        QStringList expected { u"♠EKT5"_s };
        for (const QString &piece : pieces) {
            expected << handimport::AnalyseHandLine(piece);
            QVERIFY2(!expected.back().isEmpty(), qPrintable(piece));
        }
        expected << u"E\\T"_s;
        QCOMPARE(form->Memo2->Text(), withBreaks(expected));
    }

    void findCandidateAppendsToTheArticle_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("expected");

        // Longer than 40 characters as read, short once blanks are gone: every character is judged.
        const QString padded = u"Vest:"_s + QString(36, u' ') + u"KD9"_s;
        const QString twoColumns = u"E 10 3"_s + QString(30, u' ') + u"K D 9 8 6"_s;
        QTest::newRow("candidates and card strings after an article without a final break")
            << u"♠ A K 10 5\r\nKD9\r\nK D 9\r\nAKQ\r\n\r\n"_s + padded + u"\r\n"_s + twoColumns
                + u"\r\nNord og Syd vandt alle de tretten stik\r\nEK\r\n"_s
            << u"Kandidater:"_s
            // As the article has no final break, each line up to the first empty one goes after a
            // break of its own; that empty line is written as two breaks, and from then on every line
            // ends with a break. The sentence has 31 characters once compacted and leaves no line.
            << u"Kandidater:\r\n<test>♠AK105\r\n<test>KD9\r\nK\\D\\9\r\n\r\n\r\n<test>"_s + padded
                + u"\r\nE\\3\\K\\D\\9\\8\\6\r\nEK\r\n"_s;
        QTest::newRow("an empty import editor keeps the article")
            << QString() << ArticleWithoutBreak << ArticleWithoutBreak;
    }

    void findCandidateAppendsToTheArticle()
    {
        QFETCH(QString, input);
        QFETCH(QString, article);
        QFETCH(QString, expected);
        form->Memo1->SetText(input);
        QCOMPARE(form->Memo1->Lines().Count(), static_cast<int>(text::splitLines(input).size()));
        form->Memo2->SetText(article);

        pressFromKeyboard(form->Button5);
        RETURN_IF_FAILED();

        QCOMPARE(form->Memo2->Text(), expected);
        QCOMPARE(form->Memo1->Text(), input);
        QCOMPARE(QApplication::focusWidget(), form->Button5);
        QVERIFY(boxes->boxes.isEmpty());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestImportPage)
#include "tst_importpage.moc"
