// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stringgrid.h"

#include "ui/fonts.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

namespace {

// Pixel sizes, used as the default section sizes: rows are 22 pixels high and columns 64 pixels
// wide until SetColWidths changes one.
constexpr int RowHeight = 22;
constexpr int DefaultColWidth = 64;

// Draws the fixed cells as headers; a fixed cell never shows as selected or focused.
class FixedCellDelegate : public QStyledItemDelegate
{
public:
    // Parenting to the grid makes the grid own the delegate. The bold header font is built once
    // here rather than on every paint.
    explicit FixedCellDelegate(StringGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
        , m_font(pixelFont(u"Tahoma"_s, 11, true))
    { }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Whether a cell is fixed is worked out from the grid's current state on every paint, so
        // changing FixedRows only needs a repaint.
        if (!m_grid->IsFixedCell(index.column(), index.row()))
            return;
        option->font = m_font;
        option->fontMetrics = QFontMetrics(m_font);
        option->backgroundBrush = option->palette.button();
        option->palette.setBrush(QPalette::Text, option->palette.buttonText());
        // Clearing these state flags means the style never draws a selection or focus highlight on
        // a fixed cell.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }

private:
    StringGrid *m_grid;
    QFont m_font;
};

} // namespace

StringGrid::StringGrid(QWidget *parent)
    : QTableWidget(5, 5, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of 0 lets SetColWidths and the row height go below Qt's default
    // minimum, down to a hidden 0.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new FixedCellDelegate(this));
    // AnyKeyPressed starts editing as soon as the user types; the edit override below still
    // refuses fixed cells and a read-only grid.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (IsFixedCell(index.column(), index.row()))
            Q_EMIT fixedCellClicked(index.column(), index.row());
    });
}

bool StringGrid::Contains(int col, int row) const
{
    return col >= 0 && col < columnCount() && row >= 0 && row < rowCount();
}

QString StringGrid::Cells(int col, int row) const
{
    if (!Contains(col, row))
        return QString();
    // QTableWidget takes the row first, while this grid takes the column first. A null item is a
    // cell never written, which reads as "".
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString &text)
{
    // Q_ASSERT only fires in debug builds; the check on the next line keeps release builds from
    // writing outside the grid.
    Q_ASSERT(Contains(col, row));
    if (!Contains(col, row))
        return;
    if (QTableWidgetItem *cell = item(row, col))
        cell->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

void StringGrid::MergeCells(int col, int row, int cols, int rows)
{
    Q_ASSERT(Contains(col, row) && cols > 0 && rows > 0);
    if (!Contains(col, row) || cols < 1 || rows < 1)
        return;
    // The block is cut at the edge: with 5 columns, col 3 and cols 4 becomes cols 2.
    cols = qMin(cols, columnCount() - col);
    rows = qMin(rows, rowCount() - row);
    // A 1 x 1 request still goes through when the cell already spans more, because setSpan then
    // resets that cell to a single one.
    if (cols == 1 && rows == 1 && rowSpan(row, col) == 1 && columnSpan(row, col) == 1)
        return; // nothing to join, and Qt would warn about a 1 x 1 span
    setSpan(row, col, rows, cols);
}

void StringGrid::SetColCount(int count)
{
    setColumnCount(qMax(count, 0));
}

void StringGrid::SetRowCount(int count)
{
    setRowCount(qMax(count, 0));
}

void StringGrid::SetFixedRows(int count)
{
    // Negative counts clamp to 0. Only a repaint is needed here, since the delegate asks
    // IsFixedCell anew for each cell.
    m_fixedRows = qMax(count, 0);
    viewport()->update();
}

void StringGrid::SetColWidths(int col, int px)
{
    Q_ASSERT(col >= 0 && col < columnCount());
    if (col < 0 || col >= columnCount())
        return;
    horizontalHeader()->resizeSection(col, qMax(px, 0));
}

void StringGrid::SetHeight(int px)
{
    resize(width(), qMax(px, 0));
}

void StringGrid::AlignTop()
{
    if (!parentWidget())
        return;
    // The flag keeps the filter from being installed a second time, and it tells eventFilter to
    // act on the parent's resizes.
    if (!m_alignedTop) {
        parentWidget()->installEventFilter(this);
        m_alignedTop = true;
    }
    FitToParent();
}

void StringGrid::FitToParent()
{
    setGeometry(0, 0, parentWidget()->width(), height());
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The grid refits after each resize of its parent, and the event is still passed on rather
    // than consumed.
    if (m_alignedTop && watched == parentWidget() && event->type() == QEvent::Resize)
        FitToParent();
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::SetEditable(bool editable)
{
    m_editable = editable;
}

bool StringGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Every edit is refused while editing is off, and a fixed cell is refused always, whether the
    // edit starts from the user or from code.
    if (!m_editable || IsFixedCell(index.column(), index.row()))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(
    const QModelIndex &index, const QEvent *event) const
{
    // Returning NoUpdate leaves the current selection as it was when a fixed cell is clicked. An
    // invalid index falls through to the default behaviour.
    if (index.isValid() && IsFixedCell(index.column(), index.row()))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}

} // namespace vedholt::ui
