// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stringgrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace vedholt::ui;
using namespace Qt::StringLiterals;

namespace {

// Exercises StringGrid through its column-first Cells and SetCells accessors, its size and
// fixed-row setters, MergeCells, typing and the fixedCellClicked signal. Tests that click or type
// first call Show, so the cells have on-screen geometry. They then aim at a cell through
// CellCentre, which turns column-first arguments into the model's row-first index. OpenEditor
// tells whether typing opened an editor by looking for a visible QLineEdit child. main selects the
// offscreen platform unless one is already chosen, so the tests run without a display.
QPoint CellCentre(const StringGrid &grid, int col, int row)
{
    return grid.visualRect(grid.model()->index(row, col)).center();
}

// Clicks and key presses need the grid on screen with its cells laid out.
bool Show(QWidget &widget, int width, int height)
{
    widget.resize(width, height);
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

// The editor the grid opened for typing, if any.
QLineEdit *OpenEditor(const StringGrid &grid)
{
    // An editor that exists but is hidden counts as no open editor, so a test sees only an edit in
    // progress.
    QLineEdit *editor = grid.findChild<QLineEdit *>();
    return editor && editor->isVisible() ? editor : nullptr;
}

} // namespace

class TestStringGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsStartEmpty()
    {
        StringGrid grid;
        // A default grid is 5 by 5 with one fixed row and no text in any cell.
        QCOMPARE(grid.ColCount(), 5);
        QCOMPARE(grid.RowCount(), 5);
        QCOMPARE(grid.FixedRows(), 1);
        QCOMPARE(grid.Cells(0, 0), QString());
        QCOMPARE(grid.Cells(4, 4), QString());
    }

    void writeAndRead()
    {
        StringGrid grid;
        // The second write replaces the first, and non-ASCII text comes back unchanged.
        grid.SetCells(3, 1, u"Bord 2"_s);
        grid.SetCells(3, 1, u"ØV"_s);
        QCOMPARE(grid.Cells(3, 1), u"ØV"_s);
        // column first: (1, 3) is another cell
        QCOMPARE(grid.Cells(1, 3), QString());
    }

    void outsideTheGrid()
    {
        StringGrid grid;
        // Reads past either edge, or at a negative index, give an empty string instead of failing.
        QCOMPARE(grid.Cells(5, 0), QString());
        QCOMPARE(grid.Cells(0, 5), QString());
        QCOMPARE(grid.Cells(-1, 0), QString());
#ifdef QT_NO_DEBUG
        grid.SetCells(5, 0, u"x"_s);
        grid.SetCells(0, -1, u"x"_s);
        QCOMPARE(grid.ColCount(), 5);
        QCOMPARE(grid.RowCount(), 5);
#endif
    }

    void resize_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        // Growing to 13 by 15 keeps both written cells; shrinking to 3 by 3 keeps (1, 1) but cuts
        // off (4, 4).
        QTest::newRow("grow keeps every cell") << 13 << 15;
        QTest::newRow("shrink keeps the cells inside") << 3 << 3;
    }

    void resize()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        StringGrid grid;
        grid.SetCells(1, 1, u"inner"_s);
        grid.SetCells(4, 4, u"corner"_s);
        grid.SetColCount(cols);
        grid.SetRowCount(rows);
        QCOMPARE(grid.ColCount(), cols);
        QCOMPARE(grid.RowCount(), rows);
        QCOMPARE(grid.Cells(1, 1), u"inner"_s);
        // A cell cut off is gone for good, even after growing back.
        grid.SetColCount(5);
        grid.SetRowCount(5);
        // For 3 by 3, cell (4, 4) was dropped, so it reads empty after growing back to 5; for 13
        // by 15 it still holds "corner".
        QCOMPARE(grid.Cells(4, 4), cols > 4 && rows > 4 ? u"corner"_s : QString());
    }

    void mergedCellShowsFirstCell()
    {
        StringGrid grid;
        grid.SetColCount(7);
        // The grid is shown before merging so that indexAt can hit laid-out cells.
        QVERIFY(Show(grid, 600, 200));
        grid.SetCells(1, 0, u"Bord 1"_s);
        grid.SetCells(2, 0, u"hidden"_s);
        grid.MergeCells(1, 0, 2, 1);
        // Merging the same block a second time must leave a span of 2, not widen it.
        grid.MergeCells(1, 0, 2, 1); // laying a sheet out again merges the same block again
        // columnSpan takes the row first, so (0, 1) is row 0, column 1, where the merge starts.
        QCOMPARE(grid.columnSpan(0, 1), 2);
        // The second column of the block belongs to the merged cell, which holds the first cell's text.
        const QModelIndex shown = grid.indexAt(CellCentre(grid, 2, 0));
        QCOMPARE(shown.column(), 1);
        QCOMPARE(shown.data().toString(), u"Bord 1"_s);
    }

    void mergeIsCutAtTheEdge()
    {
        StringGrid grid;
        // On a 5-column grid, a 13-wide merge from column 0 is clipped to columns 0 to 4, a span
        // of 5.
        grid.MergeCells(0, 0, 13, 1);
        QCOMPARE(grid.columnSpan(0, 0), 5);
        grid.MergeCells(3, 3, 1, 1); // a single cell: nothing to join
        QCOMPARE(grid.columnSpan(3, 3), 1);
    }

    void typing_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("opens");
        // With two fixed rows and fixed column 0, typing opens an editor only at column 1 or more
        // and row 2 or more, and only if the grid is editable; row 1 is the second fixed row.
        QTest::newRow("normal cell of an editable grid") << true << 1 << 2 << true;
        QTest::newRow("fixed row") << true << 2 << 1 << false;
        QTest::newRow("fixed column") << true << 0 << 3 << false;
        QTest::newRow("normal cell of a read-only grid") << false << 1 << 2 << false;
    }

    void typing()
    {
        QFETCH(bool, editable);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, opens);
        StringGrid grid;
        grid.SetFixedRows(2);
        grid.SetEditable(editable);
        QVERIFY(Show(grid, 400, 200));
        // setCurrentCell takes the row first, unlike Cells.
        grid.setCurrentCell(row, col);
        QTest::keyClick(&grid, Qt::Key_X);
        QLineEdit *editor = OpenEditor(grid);
        QCOMPARE(editor != nullptr, opens);
        if (editor)
            QTest::keyClick(editor, Qt::Key_Return); // commits on the next turn of the event loop
        // QTRY_COMPARE keeps the event loop running until the commit lands; where no editor
        // opened, the cell must stay empty.
        QTRY_COMPARE(grid.Cells(col, row), opens ? u"x"_s : QString());
    }

    void doubleClickOnFixedCellOpensNoEditor()
    {
        StringGrid grid;
        QVERIFY(Show(grid, 400, 200));
        // Row 0 is the default fixed row, so a double click on its column 2 must not start
        // editing.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 2, 0));
        QVERIFY(!OpenEditor(grid));
    }

    void clicks_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("raised");
        // With rows 0 to 4 fixed and column 0 fixed, a cell counts as fixed if it lies in column 0
        // or in rows 0 to 4: (3, 4) is fixed, while (3, 5) and (1, 5) are not.
        QTest::newRow("fixed column below the fixed rows") << 0 << 5 << true;
        QTest::newRow("last fixed row") << 3 << 4 << true;
        QTest::newRow("corner") << 0 << 0 << true;
        QTest::newRow("normal cell") << 1 << 5 << false;
        QTest::newRow("first row below the fixed rows") << 3 << 5 << false;
    }

    void clicks()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, raised);
        StringGrid grid;
        grid.SetColCount(7);
        grid.SetRowCount(8);
        grid.SetFixedRows(5);
        QVERIFY(Show(grid, 600, 300));
        // The spy counts only emissions after it is connected, so only the click is seen.
        QSignalSpy spy(&grid, &StringGrid::fixedCellClicked);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
        if (raised) {
            QCOMPARE(spy.count(), 1);
            // The signal's arguments come column first, then row.
            QCOMPARE(spy.at(0).at(0).toInt(), col);
            QCOMPARE(spy.at(0).at(1).toInt(), row);
        } else {
            QCOMPARE(spy.count(), 0);
        }
    }

    void clickOnMergedFixedCellNamesItsFirstCell()
    {
        StringGrid grid;
        grid.SetColCount(13);
        QVERIFY(Show(grid, 1000, 200));
        // The whole fixed row 0 becomes one merged cell across all 13 columns.
        grid.MergeCells(0, 0, 13, 1);
        QSignalSpy spy(&grid, &StringGrid::fixedCellClicked);
        // A click at column 6, inside the merge, must report the merged cell's first cell (0, 0)
        // rather than the column that was hit.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 6, 0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QCOMPARE(spy.at(0).at(1).toInt(), 0);
    }

    void geometry()
    {
        QWidget page;
        page.resize(800, 600);
        // The grid is a child of page, whose size AlignTop and SetHeight act on.
        auto *grid = new StringGrid(&page);
        grid->setGeometry(24, 83, 400, 162);
        grid->SetColCount(13);
        grid->SetColWidths(0, 75);
        grid->SetColWidths(7, 150);
        // SetHeight and AlignTop override the earlier setGeometry: the grid moves to the top left,
        // takes the page's full width of 800 and gets a height of 400.
        grid->SetHeight(400);
        grid->AlignTop();
        QCOMPARE(grid->columnWidth(0), 75);
        QCOMPARE(grid->columnWidth(7), 150);
        QCOMPARE(grid->rowHeight(0), 22);
        QCOMPARE(grid->geometry(), QRect(0, 0, 800, 400));
        // a shown parent that grows takes the grid along
        QVERIFY(Show(page, 1000, 700));
        // Only the width follows the page to 1000; the height stays 400.
        QCOMPARE(grid->geometry(), QRect(0, 0, 1000, 400));
    }
};

int main(int argc, char **argv)
{
    // A platform the caller chose is kept; otherwise offscreen is used, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestStringGrid test;
    // qExec runs each private slot as a test function and calls a slot's _data companion first to
    // supply its rows.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stringgrid.moc"
