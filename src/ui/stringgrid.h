// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidget>

namespace vedholt::ui {

// A grid of texts addressed column first, both counted from 0. The top FixedRows() rows and column 0
// are fixed cells: ordinary cells drawn as headers (bold, button face) that never show as selected
// and cannot be edited; clicking one raises fixedCellClicked. Qt's own row and column headers are hidden.
// Every cell reads as "" until written; cells outside the grid's size are never written.
class StringGrid : public QTableWidget
{
    Q_OBJECT

public:
    // A 5 x 5 grid with one fixed row, editable.
    explicit StringGrid(QWidget *parent = nullptr);

    // The text of a cell; "" for a cell never written or outside the grid.
    QString Cells(int col, int row) const;
    // Writes one cell. A cell outside the grid is a caller's mistake: asserted, and ignored.
    void SetCells(int col, int row, const QString &text);

    // Joins the block of cols x rows cells starting at (col, row) into one cell that shows the text of
    // (col, row). The block is cut at the grid's edge. Merging again from the same first cell replaces
    // the earlier block; blocks with different first cells must not overlap.
    void MergeCells(int col, int row, int cols, int rows);

    // Cells that stay inside the new size keep their texts; cells cut off are gone.
    int ColCount() const { return columnCount(); }
    void SetColCount(int count);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int count);

    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int count);
    bool IsFixedCell(int col, int row) const { return col == 0 || row < m_fixedRows; }

    void SetColWidths(int col, int px);
    void SetHeight(int px);
    // Places the grid at the top of its parent across the parent's full width, keeping its height,
    // and keeps it there when the parent is resized.
    void AlignTop();

    bool IsEditable() const { return m_editable; }
    // Whether the user may type into the cells that are not fixed.
    void SetEditable(bool editable);

    using QTableWidget::edit;

Q_SIGNALS:
    // The user clicked a cell of a fixed row or of column 0 (the first cell of a merged block).
    void fixedCellClicked(int col, int row);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Contains(int col, int row) const;
    void FitToParent();

    int m_fixedRows = 1;
    bool m_editable = true;
    bool m_alignedTop = false;
};

} // namespace vedholt::ui
