#include "platform/string_grid.h"

#include <QHeaderView>

TStringGrid::TStringGrid(QWidget* parent, const QString& name, int x, int y, int w, int h, int cols, int rows)
    : QTableWidget(rows, cols, parent) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // What the pupil typed into a cell is part of its name too.
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* it) { nameCell(it->column(), it->row()); });
    styleAll();
}

QTableWidgetItem* TStringGrid::itemAt(int col, int row) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
        styleCell(col, row);
    }
    return it;
}

QString TStringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
    itemAt(col, row)->setText(text);
    // A heading names the cells of its row or column.
    if (headed() && (row == 0 || col == 0)) {
        for (int r = 0; r < rowCount(); ++r)
            nameCell(col, r);
        for (int c = 0; c < columnCount(); ++c)
            nameCell(c, row);
    }
}

QString TStringGrid::CellName(int col, int row) const {
    QString place = QStringLiteral("Zeile %1, Spalte %2").arg(row + 1).arg(col + 1);
    if (headed() && !isFixed(col, row)) {
        const QString rowHeading = Cells(0, row).trimmed(), colHeading = Cells(col, 0).trimmed();
        if (!rowHeading.isEmpty() && !colHeading.isEmpty())
            place = rowHeading + QStringLiteral(", ") + colHeading;
    }
    const QString text = Cells(col, row).trimmed();
    return text.isEmpty() ? place : place + QStringLiteral(": ") + text;
}

void TStringGrid::nameCell(int col, int row) {
    QTableWidgetItem* it = item(row, col);
    if (!it) return;
    const QString name = CellName(col, row);
    // Setting the name is itself a change of the item: only when it differs.
    if (it->data(Qt::AccessibleTextRole).toString() != name) it->setData(Qt::AccessibleTextRole, name);
}

void TStringGrid::SetColCount(int cols) {
    setColumnCount(cols);
    styleAll();
}

void TStringGrid::SetRowCount(int rows) {
    setRowCount(rows);
    styleAll();
}

void TStringGrid::SetFixedRows(int rows) {
    m_fixedRows = rows;
    styleAll();
}

void TStringGrid::SetFixedCols(int cols) {
    m_fixedCols = cols;
    styleAll();
}

void TStringGrid::SetEditable(bool editable) {
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    styleAll();
}

void TStringGrid::SetDefaultColWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, width);
}

void TStringGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
}

void TStringGrid::styleCell(int col, int row) {
    QTableWidgetItem* it = item(row, col);
    if (!it) return;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (isFixed(col, row)) {
        it->setBackground(palette().button());
        it->setForeground(palette().buttonText());
    } else {
        flags |= Qt::ItemIsSelectable;
        if (m_editable) flags |= Qt::ItemIsEditable;
        it->setBackground(QBrush());
        it->setForeground(QBrush());
    }
    // Every change of flags repaints the cell, and a whole grid is styled at a time.
    if (it->flags() != flags) it->setFlags(flags);
}

void TStringGrid::styleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // Every cell has an item: fixed ones carry the heading colour, all carry a name.
            if (!item(r, c)) setItem(r, c, new QTableWidgetItem);
            styleCell(c, r);
            nameCell(c, r);
        }
}
