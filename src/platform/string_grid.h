#pragma once
// A string grid: cells addressed (column, row), a number of fixed rows at the top drawn
// as headings and never editable, the other cells editable in place or read-only.
// Tab leaves the grid; the arrow keys move between cells. Each cell tells a screen
// reader where it lies: by its headings when the grid has a fixed row and column
// ("Addieren, Gesamt: 3"), else by number ("Zeile 5, Spalte 2: 7"); so does the cell's
// editor while the pupil types.

#include <QTableWidget>

class TStringGrid : public QTableWidget {
    Q_OBJECT
  public:
    TStringGrid(QWidget* parent, const QString& name, int x, int y, int w, int h, int cols, int rows);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetColCount(int cols);
    void SetRowCount(int rows);

    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols);

    // Whether the pupil may type into the cells that are not fixed.
    void SetEditable(bool editable);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    // The name a screen reader gets for the cell, and for its editor while it is open: the
    // cell's place, as the editor itself tells what is typed.
    QString CellName(int col, int row) const;
    QString CellPlace(int col, int row) const;

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

  private:
    bool headed() const { return m_fixedRows > 0 && m_fixedCols > 0; }
    bool isFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }
    void styleItem(QTableWidgetItem* it, int col, int row);
    void styleAll();
    QTableWidgetItem* itemAt(int col, int row);

    int m_fixedRows = 0;
    int m_fixedCols = 0;
    bool m_editable = false;
};
