#include "platform/string_grid.h"

#include "platform/accessibility.h"

#include <QHeaderView>

namespace {
// A cell's name for a screen reader is made when one asks, from the headings and the
// cell's text as they are then: nothing to keep up to date while the grid changes.
class GridItem : public QTableWidgetItem {
  public:
    QVariant data(int role) const override {
        if (role == Qt::AccessibleTextRole)
            if (const auto* grid = qobject_cast<const TStringGrid*>(tableWidget()))
                return grid->CellName(column(), row());
        return QTableWidgetItem::data(role);
    }
    QTableWidgetItem* clone() const override { return new GridItem(*this); }
};
} // namespace

TStringGrid::TStringGrid(QWidget* parent, const QString& name, int x, int y, int w, int h, int cols, int rows)
    : QTableWidget(parent) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    // Headers hidden before there are cells: a shown one measures every heading's text.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setRowCount(rows);
    setColumnCount(cols);
    // Cells the pupil's editor creates get their name the same way.
    setItemPrototype(new GridItem);
    styleAll();
}

QTableWidgetItem* TStringGrid::itemAt(int col, int row) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        // Styled before it joins the grid, where each change is signalled.
        it = new GridItem;
        styleItem(it, col, row);
        setItem(row, col, it);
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
}

QString TStringGrid::CellPlace(int col, int row) const {
    if (headed() && !isFixed(col, row)) {
        const QString rowHeading = Cells(0, row).trimmed(), colHeading = Cells(col, 0).trimmed();
        if (!rowHeading.isEmpty() && !colHeading.isEmpty())
            return rowHeading + QStringLiteral(", ") + colHeading;
    }
    return QStringLiteral("Zeile %1, Spalte %2").arg(row + 1).arg(col + 1);
}

QString TStringGrid::CellName(int col, int row) const {
    const QString place = CellPlace(col, row);
    const QString text = Cells(col, row).trimmed();
    return text.isEmpty() ? place : place + QStringLiteral(": ") + text;
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool editing = QTableWidget::edit(index, trigger, event);
    QWidget* editor = editing ? indexWidget(index) : nullptr;
    if (!editor) return editing;
    // Named before the screen reader asks, which it does only after this event. Orca reads
    // an editor that opens as the pupil moves by its line alone ("leer"), so the place is
    // told as well.
    const QString place = CellPlace(index.column(), index.row());
    editor->setAccessibleName(place);
    const QString text = Cells(index.column(), index.row()).trimmed();
    announce(this, {text.isEmpty() ? place + QStringLiteral(", leer") : place + QStringLiteral(": ") + text});
    return editing;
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

void TStringGrid::styleItem(QTableWidgetItem* it, int col, int row) {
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
    // Every change of a cell in the grid repaints it, and a whole grid is styled at a time.
    if (it->flags() != flags) it->setFlags(flags);
}

void TStringGrid::styleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // Every cell has an item: fixed ones carry the heading colour, all carry a name.
            if (QTableWidgetItem* it = item(r, c))
                styleItem(it, c, r);
            else
                itemAt(c, r);
        }
}
