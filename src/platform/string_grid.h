// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A string grid: cells addressed (column, row), a number of fixed rows at the top drawn
// as headings and never editable, the other cells editable in place or read-only. The
// fixed rows stay in view while the others scroll vertically; they scroll sideways with
// their columns. Tab leaves the grid, also from an open cell editor, which keeps its
// text; the arrow keys move between cells. In an editable grid, as in a spreadsheet,
// typing opens the current cell with what is typed, and there the arrow keys keep the
// text and move on; F2 or a double click opens it for changing its text, where Left and
// Right move within it; Delete and Backspace empty the current cell. The current cell
// stays below the fixed rows and is the marked one. Each cell tells a screen reader where it
// lies: by its headings when the grid has a fixed row and column ("Addieren, Gesamt:
// 3"), by the roles its window gives its rows and columns, else by number ("Zeile 5,
// Spalte 2: 7"); so does the cell's editor while the pupil types.

#include <QTableWidget>
#include <functional>

class QTableView;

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

    // What a screen reader is told of the cell (an empty one gives it as its description,
    // not its name), and the name of its editor while it is open: the cell's place, as the
    // editor itself tells what is typed.
    QString CellName(int col, int row) const;
    QString CellPlace(int col, int row) const;
    // A grid whose rows and columns have roles names its cells by them instead.
    using CellWords = std::function<QString(int col, int row)>;
    void SetCellWords(CellWords name, CellWords place);

    // The text of an open cell editor goes into its cell now, and the editor closes.
    void CommitEdit();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    bool headed() const { return m_fixedRows > 0 && m_fixedCols > 0; }
    bool isFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }
    void styleItem(QTableWidgetItem* it, int col, int row);
    void styleAll();
    QTableWidgetItem* itemAt(int col, int row);
    int fixedHeight() const;
    bool belowFixedRows(int row) const {
        return !m_editable || row >= m_fixedRows || m_fixedRows >= rowCount();
    }
    void syncFixedView();
    void placeFixedView();
    void alignBelowFixedRows();

    // The fixed rows drawn once more over the top of the scrolling cells.
    QTableView* m_fixedView = nullptr;
    QWidget* m_frameAbove = nullptr;

    bool m_closingEditor = false;   // the focus comes back from the cell editor
    bool m_openingByTyping = false; // the focus goes to an editor opened by a typed key
    bool m_editorUntold = false;    // and a screen reader was not told of it
    bool m_movingOn = false;        // an arrow closes the editor and moves on
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QPersistentModelIndex m_toldCell; // the cell said as the grid got the focus
    bool m_focusOnGrid = false;       // a screen reader's focus is the grid, not a cell of it
#endif
    CellWords m_name, m_place;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    bool m_editable = false;
    // The open editor was opened by typing into the cell, not by F2 or a double click.
    bool m_editedByTyping = false;
};

// Every open cell editor of the window's grids hands its text to its cell: a button
// acts on what the pupil sees, however it is pressed.
void commitCellEditors(QWidget* window);
