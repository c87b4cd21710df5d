// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tournament page: start list and movement guide after start-up, the round sheets that
// "Start turnering" lays out, and the board-number click on the first round's sheet. The page's tab
// is hidden, so the tests press the buttons and raise the grid's click signal themselves.

#include "app/windowtest.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/stringgrid.h"

#include <QGroupBox>

using namespace vedholt;
using namespace Qt::StringLiterals;
using ui::StringGrid;

namespace {

// The separator between a pair's two names. With both names empty a pairing reads "NS : 1 "
// followed by this, which is why the empty-start-list row builds its expected texts from it.
const QString DashOnly = u" - "_s;

// One row of a grid, columns first to last.
QStringList RowTexts(const StringGrid &grid, int row, int first, int last)
{
    // Collects the cells of one row from column first to column last, both included. It gives an
    // empty list when first is greater than last. Cells takes the column before the row.
    QStringList texts;
    for (int col = first; col <= last; ++col)
        texts << grid.Cells(col, row);
    return texts;
}

// The same walk down one column, from row first to row last, both included. For example,
// ColumnTexts(sheet, 0, 5, 14) gives the ten board-number cells of a sheet.
QStringList ColumnTexts(const StringGrid &grid, int col, int first, int last)
{
    QStringList texts;
    for (int row = first; row <= last; ++row)
        texts << grid.Cells(col, row);
    return texts;
}

// Gives the decimal texts of first to last, both included. Numbers(1, 6) gives "1" to "6", the
// pair numbers of the start list.
QStringList Numbers(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

// Every cell of every tournament grid, with its size, to see that nothing changed.
QStringList Snapshot(const TForm1 &form)
{
    // For each of the seven grids this adds a size line such as "13 x 15", then every row's texts.
    // Two snapshots therefore differ when any cell text changes, and also when a grid only gains
    // or loses empty rows or columns.
    QStringList cells;
    for (const StringGrid *grid :
        { form.ASG1, form.ASG2, form.ASG3, form.ASG4, form.ASG5, form.ASG6, form.ASG7 }) {
        cells << u"%1 x %2"_s.arg(grid->ColCount()).arg(grid->RowCount());
        for (int row = 0; row < grid->RowCount(); ++row)
            cells << RowTexts(*grid, row, 0, grid->ColCount() - 1);
    }
    return cells;
}

// The five round sheets in round order, so that index round - 1 gives that round's sheet, with
// ASG3 for round 1 up to ASG7 for round 5.
QList<StringGrid *> Sheets(const TForm1 &form)
{
    return { form.ASG3, form.ASG4, form.ASG5, form.ASG6, form.ASG7 };
}

// Writes the two names into start-list row pair, in columns 1 and 2, and leaves the pair number in
// column 0 alone. The sheets show the names only after the next click on Button6.
void TypePlayers(TForm1 &form, int pair, const QString &player1, const QString &player2)
{
    form.ASG1->SetCells(1, pair, player1);
    form.ASG1->SetCells(2, pair, player2);
}

} // namespace

// Each test builds its own MainWindow, so nothing typed or clicked carries over from one test to
// the next. Message boxes are recorded only where a test creates a BoxRecorder itself.
class TestTournamentPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the page before "Start turnering". The group box takes y 58 to 379 across the page's
    // width, and PageControl3 takes the rest; for example, a page 700 high leaves 700 - 58 - 321 =
    // 321 for the sheets.
    void pageLayout()
    {
        testing::MainWindow window;
        QVERIFY(window.ready);
        TForm1 &form = *window.form;
        QVERIFY(!form.PageControl1->isTabVisible(form.Turnering));
        QCOMPARE(form.GroupBox1->title(), u"GroupBox1"_s);
        QCOMPARE(form.GroupBox1->geometry(), QRect(0, 58, form.Turnering->width(), 321));
        QCOMPARE(form.Button6->text(), u"Start turnering"_s);
        QCOMPARE(form.Button7->text(), u"Beregn"_s);
        // the round sheets take the rest of the page below the group box
        QCOMPARE(form.PageControl3->geometry(),
            QRect(0, 58 + 321, form.Turnering->width(), form.Turnering->height() - 58 - 321));
        // At start-up the active sheet is the last round's, not the first.
        QCOMPARE(form.PageControl3->activePage(), form.TabSheet11);
        QCOMPARE(form.TabSheet7->caption(), u"Runde 1"_s);
        QCOMPARE(form.TabSheet11->caption(), u"Runde 5"_s);
        // Names are typed only into the start list; the movement guide is read-only.
        QVERIFY(form.ASG1->IsEditable());
        QVERIFY(!form.ASG2->IsEditable());
        // The first round's sheet already has its 13 × 15 shape and five fixed rows before any
        // start.
        QCOMPARE(form.ASG3->ColCount(), 13);
        QCOMPARE(form.ASG3->RowCount(), 15);
        QCOMPARE(form.ASG3->FixedRows(), 5);
    }

    // Start-up fills the start list's header row and its pair numbers 1 to 6 in column 0.
    void startListAndMovementGuideAfterStartUp()
    {
        testing::MainWindow window;
        QVERIFY(window.ready);
        const StringGrid &startList = *window.form->ASG1;
        QCOMPARE(startList.ColCount(), 3);
        QCOMPARE(startList.RowCount(), 7);
        QCOMPARE(
            RowTexts(startList, 0, 0, 2), (QStringList { u"Par nummer"_s, u"Spiller 1"_s, u"Spiller 2"_s }));
        QCOMPARE(ColumnTexts(startList, 0, 1, 6), Numbers(1, 6));
        // the names stay empty until typed
        QCOMPARE(RowTexts(startList, 1, 1, 2), (QStringList { QString(), QString() }));

        // The guide has two fixed header rows. In the top row each table's caption spans its NS
        // and ØV columns.
        const StringGrid &guide = *window.form->ASG2;
        QCOMPARE(guide.ColCount(), 7);
        QCOMPARE(guide.RowCount(), 7);
        QCOMPARE(guide.FixedRows(), 2);
        QCOMPARE(RowTexts(guide, 0, 0, 6),
            (QStringList {
                QString(), u"Bord 1"_s, QString(), u"Bord 2"_s, QString(), u"Bord 3"_s, QString() }));
        // Columns 1, 3 and 5 each begin a table, so each caption cell spans two columns and one
        // row.
        for (int col : { 1, 3, 5 }) {
            QCOMPARE(guide.columnSpan(0, col), 2);
            QCOMPARE(guide.rowSpan(0, col), 1);
        }
        QCOMPARE(RowTexts(guide, 1, 0, 6),
            (QStringList { u"Runde"_s, u"NS"_s, u"ØV"_s, u"NS"_s, u"ØV"_s, u"NS"_s, u"ØV"_s }));
        // round, then NS and ØV of tables 1, 2 and 3
        const QStringList movement[] = {
            { u"1"_s, u"1"_s, u"2"_s, u"6"_s, u"3"_s, u"4"_s, u"5"_s },
            { u"2"_s, u"1"_s, u"3"_s, u"2"_s, u"4"_s, u"5"_s, u"6"_s },
            { u"3"_s, u"1"_s, u"4"_s, u"3"_s, u"5"_s, u"6"_s, u"2"_s },
            { u"4"_s, u"1"_s, u"5"_s, u"4"_s, u"6"_s, u"2"_s, u"3"_s },
            { u"5"_s, u"1"_s, u"6"_s, u"5"_s, u"2"_s, u"3"_s, u"4"_s },
        };
        // Rows 2 to 6 hold rounds 1 to 5, so the row is round + 1. In every round pair 1 stays at
        // NS of table 1.
        for (int round = 1; round <= 5; ++round)
            QCOMPARE(RowTexts(guide, round + 1, 0, 6), movement[round - 1]);
    }

    // One click on Button6 gives all five sheets the same shape. round counts through Sheets, so
    // sheet n must carry the title "Runde n".
    void sheetLayoutAfterStart()
    {
        testing::MainWindow window;
        QVERIFY(window.ready);
        window.form->Button6->click();
        int round = 0;
        for (const StringGrid *sheet : Sheets(*window.form)) {
            ++round;
            QCOMPARE(sheet->ColCount(), 13);
            QCOMPARE(sheet->RowCount(), 15);
            QCOMPARE(sheet->FixedRows(), 5);
            QCOMPARE(sheet->height(), 400);
            QCOMPARE(sheet->geometry().topLeft(), QPoint(0, 0));
            QCOMPARE(sheet->width(), sheet->parentWidget()->width());
            // Columns 0 to 6 are 75 pixels wide and columns 7 to 12 are 150.
            for (int col = 0; col < 13; ++col)
                QCOMPARE(sheet->columnWidth(col), col <= 6 ? 75 : 150);
            QCOMPARE(sheet->Cells(0, 0), u"Runde %1"_s.arg(round));
            // The title cell spans all 13 columns.
            QCOMPARE(sheet->columnSpan(0, 0), 13);
            // In rows 1 to 3, which hold the table caption and the two pairing rows, each table's
            // cell spans its two columns.
            for (int row : { 1, 2, 3 }) {
                for (int col : { 1, 3, 5 })
                    QCOMPARE(sheet->columnSpan(row, col), 2);
            }
            QCOMPARE(RowTexts(*sheet, 1, 0, 6),
                (QStringList {
                    QString(), u"Bord 1"_s, QString(), u"Bord 2"_s, QString(), u"Bord 3"_s, QString() }));
            QCOMPARE(RowTexts(*sheet, 4, 1, 6),
                (QStringList { u"NS"_s, u"ØV"_s, u"NS"_s, u"ØV"_s, u"NS"_s, u"ØV"_s }));
            // what "Start turnering" leaves alone
            QCOMPARE(RowTexts(*sheet, 1, 7, 12), QStringList(6));
            QCOMPARE(RowTexts(*sheet, 14, 1, 12), QStringList(6 * 2));
        }
        // the whole title of the third round reads from its first cell
        QCOMPARE(window.form->ASG5->Cells(0, 0), u"Runde 3"_s);
    }

    // pairing is cell (1, 2) of a sheet and pairList is cell (7, 4). A null player1 means nothing
    // is typed. For example, A and B give "NS : 1 A - B" and "1 :  A - B"; the pair list has two
    // blanks after the colon.
    void namesOnTheFirstSheet_data()
    {
        QTest::addColumn<QString>("player1");
        QTest::addColumn<QString>("player2");
        QTest::addColumn<QString>("pairing");
        QTest::addColumn<QString>("pairList");
        QTest::newRow("names A and B") << u"A"_s << u"B"_s << u"NS : 1 A - B"_s << u"1 :  A - B"_s;
        QTest::newRow("empty start list")
            << QString() << QString() << u"NS : 1 "_s + DashOnly << u"1 :  "_s + DashOnly;
        // Names are neither trimmed nor filtered. Leading and doubled blanks, a tab and a
        // character outside the Basic Multilingual Plane come through unchanged.
        QTest::newRow("names kept as typed")
            << u" Åse  Ø "_s << u"x\t🂡"_s << u"NS : 1  Åse  Ø  - x\t🂡"_s << u"1 :   Åse  Ø  - x\t🂡"_s;
    }

    void namesOnTheFirstSheet()
    {
        QFETCH(QString, player1);
        QFETCH(QString, player2);
        QFETCH(QString, pairing);
        QFETCH(QString, pairList);
        testing::MainWindow window;
        QVERIFY(window.ready);
        TForm1 &form = *window.form;
        // Without names the start list keeps its start-up state, with empty name cells.
        if (!player1.isNull())
            TypePlayers(form, 1, player1, player2);
        form.Button6->click();
        QCOMPARE(form.ASG3->Cells(1, 2), pairing);
        QCOMPARE(form.ASG3->Cells(7, 4), pairList);
        // pair 1 sits North-South at table 1 in every round
        for (const StringGrid *sheet : Sheets(form)) {
            QCOMPARE(sheet->Cells(1, 2), pairing);
            QCOMPARE(sheet->Cells(7, 4), pairList);
        }
    }

    // Pair k is given the names Nk and Sk, so every shown text tells which pair sits where. The
    // order is NS then ØV of table 1, then tables 2 and 3, as in the guide. For example, guide row
    // "2, 1, 3, 2, 4, 5, 6" gives pairs 1, 3, 2, 4, 5 and 6 for round 2.
    void pairingsOfEveryRound_data()
    {
        QTest::addColumn<int>("round");
        QTest::addColumn<QStringList>("pairings");
        // NS and ØV of tables 1, 2 and 3; pair k is played by Nk and Sk
        QTest::newRow("round 1") << 1
                                 << QStringList { u"NS : 1 N1 - S1"_s, u"ØV : 2 N2 - S2"_s,
                                        u"NS : 6 N6 - S6"_s, u"ØV : 3 N3 - S3"_s, u"NS : 4 N4 - S4"_s,
                                        u"ØV : 5 N5 - S5"_s };
        QTest::newRow("round 2") << 2
                                 << QStringList { u"NS : 1 N1 - S1"_s, u"ØV : 3 N3 - S3"_s,
                                        u"NS : 2 N2 - S2"_s, u"ØV : 4 N4 - S4"_s, u"NS : 5 N5 - S5"_s,
                                        u"ØV : 6 N6 - S6"_s };
        QTest::newRow("round 3") << 3
                                 << QStringList { u"NS : 1 N1 - S1"_s, u"ØV : 4 N4 - S4"_s,
                                        u"NS : 3 N3 - S3"_s, u"ØV : 5 N5 - S5"_s, u"NS : 6 N6 - S6"_s,
                                        u"ØV : 2 N2 - S2"_s };
        QTest::newRow("round 4") << 4
                                 << QStringList { u"NS : 1 N1 - S1"_s, u"ØV : 5 N5 - S5"_s,
                                        u"NS : 4 N4 - S4"_s, u"ØV : 6 N6 - S6"_s, u"NS : 2 N2 - S2"_s,
                                        u"ØV : 3 N3 - S3"_s };
        QTest::newRow("round 5") << 5
                                 << QStringList { u"NS : 1 N1 - S1"_s, u"ØV : 6 N6 - S6"_s,
                                        u"NS : 5 N5 - S5"_s, u"ØV : 2 N2 - S2"_s, u"NS : 3 N3 - S3"_s,
                                        u"ØV : 4 N4 - S4"_s };
    }

    // For each table, row 2 holds the NS pairing and row 3 the ØV pairing, so shown is collected
    // table by table in the data's order.
    void pairingsOfEveryRound()
    {
        QFETCH(int, round);
        QFETCH(QStringList, pairings);
        testing::MainWindow window;
        QVERIFY(window.ready);
        TForm1 &form = *window.form;
        for (int pair = 1; pair <= 6; ++pair)
            TypePlayers(form, pair, u"N%1"_s.arg(pair), u"S%1"_s.arg(pair));
        form.Button6->click();
        const StringGrid &sheet = *Sheets(form)[round - 1];
        QStringList shown;
        for (int col : { 1, 3, 5 })
            shown << sheet.Cells(col, 2) << sheet.Cells(col, 3);
        QCOMPARE(shown, pairings);
        // The pair list in columns 7 to 12 of row 4 is the same on every sheet: pairs 1 to 6 in
        // order.
        QCOMPARE(RowTexts(sheet, 4, 7, 12),
            (QStringList { u"1 :  N1 - S1"_s, u"2 :  N2 - S2"_s, u"3 :  N3 - S3"_s, u"4 :  N4 - S4"_s,
                u"5 :  N5 - S5"_s, u"6 :  N6 - S6"_s }));
    }

    // Each round has ten boards, so round 2 starts at 11 and round 3 at 21.
    void boardNumbers_data()
    {
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("firstBoard");
        QTest::newRow("round 1") << 1 << 1;
        QTest::newRow("round 2") << 2 << 11;
        QTest::newRow("round 3") << 3 << 21;
        // rounds 4 and 5 replay the boards of rounds 1 and 2
        QTest::newRow("round 4") << 4 << 1;
        QTest::newRow("round 5") << 5 << 11;
    }

    void boardNumbers()
    {
        QFETCH(int, round);
        QFETCH(int, firstBoard);
        testing::MainWindow window;
        QVERIFY(window.ready);
        window.form->Button6->click();
        const StringGrid &sheet = *Sheets(*window.form)[round - 1];
        // Board numbers fill column 0 from row 5 to row 14. Rows 1 to 4 of that column stay empty.
        QCOMPARE(ColumnTexts(sheet, 0, 5, 14), Numbers(firstBoard, firstBoard + 9));
        QCOMPARE(ColumnTexts(sheet, 0, 1, 4), QStringList(4));
    }

    // A second start rewrites the headers and board numbers but keeps what was typed into the
    // board rows and the pair-list columns.
    void secondStartKeepsWhatWasTyped()
    {
        testing::MainWindow window;
        QVERIFY(window.ready);
        TForm1 &form = *window.form;
        TypePlayers(form, 1, u"A"_s, u"B"_s);
        form.Button6->click();
        // x is the column and y the row. For example, (1, 5) is in the first board row and (12,
        // 14) is the last cell of the last row.
        const QList<QPoint> typedCells { { 1, 5 }, { 6, 9 }, { 7, 5 }, { 12, 14 } };
        for (StringGrid *sheet : Sheets(form)) {
            for (const QPoint &cell : typedCells)
                sheet->SetCells(cell.x(), cell.y(), u"typed %1,%2"_s.arg(cell.x()).arg(cell.y()));
        }
        // the headers are written again from the start list as it now reads
        TypePlayers(form, 1, u"C"_s, u"D"_s);
        // A board number is overwritten here to show that the second start writes column 0 again;
        // (0, 5) must read "1" afterwards.
        form.ASG3->SetCells(0, 5, u"99"_s);
        form.Button6->click();

        for (const StringGrid *sheet : Sheets(form)) {
            for (const QPoint &cell : typedCells)
                QCOMPARE(sheet->Cells(cell.x(), cell.y()), u"typed %1,%2"_s.arg(cell.x()).arg(cell.y()));
            QCOMPARE(sheet->Cells(1, 2), u"NS : 1 C - D"_s);
            QCOMPARE(sheet->Cells(7, 4), u"1 :  C - D"_s);
            QCOMPARE(sheet->RowCount(), 15);
            QCOMPARE(sheet->columnSpan(0, 0), 13);
        }
        QCOMPARE(form.ASG3->Cells(0, 5), u"1"_s);
    }

    // cellText is written before the snapshot, so it counts as the state the click must keep. Only
    // column 0 of the board rows, rows 5 to 14, brings a box. The title row, the sides row and
    // every other column bring none.
    void clickOnFixedCell_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("cellText"); // written into (col, row) first unless null
        QTest::addColumn<QString>("shown"); // the box's text; null for no box
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("first board") << true << 0 << 5 << QString() << u"1"_s << false;
        QTest::newRow("last board") << true << 0 << 14 << QString() << u"10"_s << false;
        QTest::newRow("title row") << true << 0 << 0 << QString() << QString() << false;
        QTest::newRow("sides row") << true << 0 << 4 << QString() << QString() << false;
        QTest::newRow("header of another column") << true << 3 << 1 << QString() << QString() << false;
        QTest::newRow("board row of another column") << true << 7 << 9 << QString() << QString() << false;
        // Leading blanks and zeros are dropped when the text is read as a number, so "  007" shows
        // "7".
        QTest::newRow("leading blanks and zeros") << true << 0 << 6 << u"  007"_s << u"7"_s << false;
        // the conversion failure goes to the error box, which ends it with a full stop
        QTest::newRow("before Start turnering")
            << false << 0 << 5 << QString() << u"'' is not a valid integer value."_s << true;
        QTest::newRow("not a number")
            << true << 0 << 8 << u"8a"_s << u"'8a' is not a valid integer value."_s << true;
    }

    void clickOnFixedCell()
    {
        QFETCH(bool, started);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, cellText);
        QFETCH(QString, shown);
        QFETCH(bool, errorBox);
        testing::MainWindow window;
        QVERIFY(window.ready);
        TForm1 &form = *window.form;
        if (started)
            form.Button6->click();
        if (!cellText.isNull())
            form.ASG3->SetCells(col, row, cellText);
        // The snapshot is taken after the setup, so only the click's effect is compared.
        const QStringList before = Snapshot(form);

        // The recorder is created after the setup, so it holds only the boxes that the emitted
        // click brings.
        testing::BoxRecorder boxes;
        // as the grid raises it when a fixed cell is clicked; the page is never on screen to click
        Q_EMIT form.ASG3->fixedCellClicked(col, row);

        if (shown.isNull()) {
            QVERIFY(boxes.boxes.isEmpty());
        } else {
            QCOMPARE(boxes.boxes.size(), 1);
            const testing::RecordedBox &box = boxes.boxes.first();
            QCOMPARE(box.icon, errorBox ? QMessageBox::Critical : QMessageBox::NoIcon);
            QCOMPARE(box.title, u"Vedholt"_s);
            QCOMPARE(box.text, shown);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // Whether a box shows or not, the click never changes a grid.
        QCOMPARE(Snapshot(form), before);
    }

    // The same board cell that brings a box on ASG3 brings none on the other four sheets.
    void otherSheetsHaveNoClickHandler()
    {
        testing::MainWindow window;
        QVERIFY(window.ready);
        window.form->Button6->click();
        testing::BoxRecorder boxes;
        for (StringGrid *sheet :
            { window.form->ASG4, window.form->ASG5, window.form->ASG6, window.form->ASG7 })
            Q_EMIT sheet->fixedCellClicked(0, 5);
        QVERIFY(boxes.boxes.isEmpty());
    }

    // Beregn is tried both before and after "Start turnering".
    void beregnChangesNothing_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("at start") << false;
        QTest::newRow("after Start turnering") << true;
    }

    void beregnChangesNothing()
    {
        QFETCH(bool, started);
        testing::MainWindow window;
        QVERIFY(window.ready);
        TForm1 &form = *window.form;
        // Names in pair 2 give the start list content that a change by Beregn would show in the
        // snapshot.
        TypePlayers(form, 2, u"E"_s, u"F"_s);
        if (started)
            form.Button6->click();
        const QStringList before = Snapshot(form);
        testing::BoxRecorder boxes;
        form.Button7->click();
        QCOMPARE(Snapshot(form), before);
        QVERIFY(boxes.boxes.isEmpty());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestTournamentPage)
#include "tst_tournamentpage.moc"
