// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/string_grid.h"

#include "platform/announcer.h"
#include "platform/controls.h"
#include "platform/event_order.h"
#include "platform/image_control.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOption>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// A cell's name for a screen reader is made when one asks, from the headings and the
// cell's text as they are then: nothing to keep up to date while the grid changes. An
// empty cell has none, or a reader reading a whole row would say every empty place in it,
// nor has a cell its window leaves unnamed; the place of either is its description, which
// a reader says when the cell is reached alone.
class GridItem : public QTableWidgetItem {
  public:
    QVariant data(int role) const override {
        const auto* grid = qobject_cast<const TStringGrid*>(tableWidget());
        if (!grid || (role != Qt::AccessibleTextRole && role != Qt::AccessibleDescriptionRole))
            return QTableWidgetItem::data(role);
        const bool empty = text().trimmed().isEmpty();
        const QString name = empty ? QString() : grid->CellName(column(), row());
        // A written cell without a name of its own says nothing in a row read out: Qt would
        // put its text in place of an empty name, so it gets a blank one.
        if (role == Qt::AccessibleTextRole) return empty || !name.isEmpty() ? name : QStringLiteral(" ");
        // Only where the cell is the current one: Orca 48 reads descriptions too when it
        // reads a whole row.
        const bool current = grid->currentRow() == row() && grid->currentColumn() == column();
        return name.isEmpty() && current ? grid->CellPlace(column(), row()) : QString();
    }
    QTableWidgetItem* clone() const override { return new GridItem(*this); }
};

// The fixed rows painted as the grid paints them: by the grid's delegate, with the
// grid's elision and the grid's focus on its current cell, as the view above the cells
// never has the focus itself.
class MirroredCells : public QAbstractItemDelegate {
  public:
    MirroredCells(const QAbstractItemView* grid, QObject* parent)
        : QAbstractItemDelegate(parent), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        cell.textElideMode = m_grid->textElideMode();
        if ((m_grid->hasFocus() || m_grid->viewport()->hasFocus()) && index == m_grid->currentIndex())
            cell.state |= QStyle::State_HasFocus;
        m_grid->itemDelegateForIndex(index)->paint(painter, cell, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return m_grid->itemDelegateForIndex(index)->sizeHint(option, index);
    }

  private:
    const QAbstractItemView* m_grid;
};

// The grid's lines in the theme's colour, made stronger where it is too faint on the cells'
// own colour to be seen. Each line is a whole number of device pixels wide, so at a
// fractional scale all lines are equally wide, which Qt's own scaled one-pixel pen is not;
// each ends where the last line across it ends, so none runs past a corner.
void paintGridLines(QTableView* view, const QRegion& region) {
    QStyleOption option;
    option.initFrom(view);
    const QColor cells = view->palette().color(QPalette::Base), text = view->palette().color(QPalette::Text);
    const QColor colour = standingOut(
        QColor::fromRgba(QRgb(view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, view))),
        cells, text);
    const QHeaderView* rows = view->verticalHeader();
    const QHeaderView* cols = view->horizontalHeader();
    int right = 0, bottom = 0;
    for (int c = 0; c < cols->count(); ++c)
        if (!view->isColumnHidden(c))
            right = std::max(right, view->columnViewportPosition(c) + view->columnWidth(c));
    for (int r = 0; r < rows->count(); ++r)
        if (!view->isRowHidden(r))
            bottom = std::max(bottom, view->rowViewportPosition(r) + view->rowHeight(r));
    const qreal ratio = view->devicePixelRatioF();
    const qreal width = std::max(1.0, std::round(ratio)) / ratio;
    QPainter p(view->viewport());
    p.setClipRegion(region);
    for (int c = 0; c < cols->count(); ++c)
        if (!view->isColumnHidden(c))
            p.fillRect(QRectF(view->columnViewportPosition(c) + view->columnWidth(c) - 1, 0, width,
                              bottom - 1 + width),
                       colour);
    for (int r = 0; r < rows->count(); ++r)
        if (!view->isRowHidden(r))
            p.fillRect(
                QRectF(0, view->rowViewportPosition(r) + view->rowHeight(r) - 1, right - 1 + width, width),
                colour);
}

// At a fractional scale the grid's own frame falls on device pixels that the cells, the
// fixed rows and the scroll bars, each rounded to its own place, paint over. The style's
// frame is drawn once more above them all, along the device pixels the grid covers and as
// wide as its lines, which leaves nothing of the one below to be seen.
class FrameAbove : public QWidget {
  public:
    explicit FrameAbove(QFrame* grid) : QWidget(grid), m_grid(grid) {
        setObjectName(QStringLiteral("qt_frame_above"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const qreal ratio = p.deviceTransform().m11();
        const int frame = m_grid->frameWidth();
        if (ratio == std::round(ratio) || frame == 0) return;
        p.save();
        const QRect cells = toDevicePixels(p, rect().adjusted(frame, frame, -frame, -frame));
        p.restore();
        const QRect covered = toDevicePixels(p, rect());
        const int width = std::lround(ratio);
        // Where the cells start a device pixel after the frame ends, that pixel shows their
        // colour, not the frame below.
        for (const QRect& r : QRegion(covered.adjusted(width, width, -width, -width)) - cells)
            p.fillRect(r, m_grid->palette().color(QPalette::Base));
        QStyleOptionFrame option;
        option.initFrom(m_grid);
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.frameShape = m_grid->frameShape();
        if (m_grid->frameShadow() == QFrame::Sunken) option.state |= QStyle::State_Sunken;
        for (int k = 0; k < width; ++k) {
            option.rect = covered.adjusted(k, k, -k, -k);
            m_grid->style()->drawPrimitive(QStyle::PE_Frame, &option, &p, m_grid);
        }
    }

  private:
    const QFrame* m_grid;
};

// Qt has no fixed rows: a second view of the same cells lies over the top of the grid
// and shows only them. It never takes the focus (a click on it focuses the grid below,
// keys go to the grid), edits nothing, and hands the wheel to the grid. Its selection is
// its own and stays empty: sharing the grid's, it reported each new current cell as well
// (Qt 6.4), after the grid, from a row it hides, and Orca 43 followed it and said nothing.
class FixedRowsView : public QTableView {
  public:
    explicit FixedRowsView(QAbstractItemView* grid) : QTableView(grid), m_grid(grid) {
        setObjectName(QStringLiteral("FixedRows"));
        setAccessibleName(QStringLiteral("Feste Zeilen"));
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setEditTriggers(NoEditTriggers);
        setAutoScroll(false);
        setTabKeyNavigation(false);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setItemDelegate(new MirroredCells(grid, this));
        setModel(grid->model());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        paintGridLines(this, event->region());
    }
    // A press on the task focuses the grid and leaves its current cell where it is.
    void mousePressEvent(QMouseEvent* event) override {
        m_grid->setFocus(Qt::MouseFocusReason);
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override {
        QCoreApplication::sendEvent(m_grid->viewport(), event);
        event->accept();
    }

  private:
    QAbstractItemView* m_grid;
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
    // The lines are drawn by the grid itself; the cells still leave room for them.
    setGridStyle(Qt::NoPen);
    setRowCount(rows);
    setColumnCount(cols);
    // Cells the pupil's editor creates get their name the same way.
    setItemPrototype(new GridItem);
    styleAll();

    m_fixedView = new FixedRowsView(this);
    m_frameAbove = new FrameAbove(this);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_fixedView->horizontalScrollBar(),
            &QScrollBar::setValue);
    // Its own range follows the columns a moment later than the grid's.
    connect(m_fixedView->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { m_fixedView->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_fixedView,
            [this](int col, int, int width) { m_fixedView->setColumnWidth(col, width); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
        if (row < m_fixedRows) m_fixedView->setRowHeight(row, height);
        placeFixedView();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { syncFixedView(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { syncFixedView(); });
    syncFixedView();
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

void TStringGrid::SetCellWords(CellWords name, CellWords place) {
    m_name = std::move(name);
    m_place = std::move(place);
}

QString TStringGrid::CellPlace(int col, int row) const {
    if (m_place) return m_place(col, row);
    if (headed() && !isFixed(col, row)) {
        const QString rowHeading = Cells(0, row).trimmed(), colHeading = Cells(col, 0).trimmed();
        if (!rowHeading.isEmpty() && !colHeading.isEmpty())
            return rowHeading + QStringLiteral(", ") + colHeading;
    }
    return QStringLiteral("Zeile %1, Spalte %2").arg(row + 1).arg(col + 1);
}

QString TStringGrid::CellName(int col, int row) const {
    if (m_name) return m_name(col, row);
    const QString place = CellPlace(col, row);
    const QString text = Cells(col, row).trimmed();
    return text.isEmpty() ? place : place + QStringLiteral(": ") + text;
}

void TStringGrid::CommitEdit() {
    if (state() != EditingState) return;
    // An editor is only ever open on the current cell: moving away closes it.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void commitCellEditors(QWidget* window) {
    if (!window) return;
    for (TStringGrid* grid : window->findChildren<TStringGrid*>())
        grid->CommitEdit();
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab in a cell editor asks for the next cell; a grid that Tab leaves goes on to the
    // next control instead, with the typed text in its cell.
    const bool leave = !tabKeyNavigation() && (hint == QAbstractItemDelegate::EditNextItem ||
                                               hint == QAbstractItemDelegate::EditPreviousItem);
    {
        const QScopedValueRollback<bool> closing(m_closingEditor, true);
        QTableWidget::closeEditor(editor, leave ? QAbstractItemDelegate::NoHint : hint);
    }
    if (leave) focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

void TStringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* bar = verticalScrollBar();
    if (index.row() < m_fixedRows) {
        // A fixed row is always in view: only its column is brought in.
        const int keep = bar->value();
        QTableWidget::scrollTo(index, hint);
        bar->setValue(keep);
        return;
    }
    QTableWidget::scrollTo(index, hint);
    // Nor may a cell hide under the fixed rows.
    while (bar->value() > bar->minimum() && visualRect(index).top() < fixedHeight())
        bar->setValue(bar->value() - 1);
}

void TStringGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    if (!m_fixedView) return;
    m_frameAbove->setGeometry(rect());
    m_frameAbove->raise();
    placeFixedView();
    alignBelowFixedRows();
}

void TStringGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    alignBelowFixedRows();
}

void TStringGrid::paintEvent(QPaintEvent* event) {
    // The cells under the fixed rows' view are hidden by it, which draws them itself: drawn
    // here as well, they would cost a repaint as much again as all the other cells.
    if (m_fixedView->isHidden()) {
        QTableWidget::paintEvent(event);
        paintGridLines(this, event->region());
        return;
    }
    const QRegion uncovered = event->region() - m_fixedView->geometry().translated(-viewport()->pos());
    if (uncovered.isEmpty()) return;
    QPaintEvent below(uncovered);
    QTableWidget::paintEvent(&below);
    paintGridLines(this, uncovered);
}

void TStringGrid::alignBelowFixedRows() {
    // At the end of its range Qt lays the last row flush with the bottom, which would
    // leave a sliver of a hidden row under the fixed ones: the rows start right under
    // them instead, and the last row still fits.
    const QScrollBar* bar = verticalScrollBar();
    if (m_fixedRows == 0 || verticalScrollMode() != ScrollPerItem || bar->maximum() == 0 ||
        bar->value() != bar->maximum())
        return;
    const int aligned = verticalHeader()->sectionPosition(verticalHeader()->logicalIndex(bar->value()));
    if (verticalHeader()->offset() == aligned) return;
    verticalHeader()->setOffset(aligned);
    viewport()->update();
    updateEditorGeometries();
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    // Back from its own cell editor, Qt reports the table, which a screen reader reads out
    // after every digit: Orca 43 its summary and description, Orca 48 (Qt 6.8) the whole row
    // with the old text of the square just written. That square is said instead.
    // An arrow that leaves it says nothing here: the digit was heard as it was typed, and
    // the reader says the square the arrow goes to.
    if (m_closingEditor && currentIndex().isValid())
        sayInsteadOfFocus(this, m_movingOn ? QString() : CellName(currentColumn(), currentRow()));
    QTableWidget::focusInEvent(event);
    m_fixedView->viewport()->update();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Back from an editor whose focus was never told, the reader is still on its square.
    m_focusOnGrid = !(m_closingEditor && m_editorUntold);
    // Qt 6.4 tells a screen reader of the current cell only when it changes: a grid that
    // gets the focus from another control says the cell it lands on, after the grid itself.
    // A click moves to its own cell, which Qt reports itself.
    if (m_closingEditor || event->reason() == Qt::MouseFocusReason || !currentIndex().isValid() ||
        state() == EditingState || QPersistentModelIndex(currentIndex()) == m_toldCell)
        return;
    m_toldCell = currentIndex();
    announce(this, {CellName(currentColumn(), currentRow())});
#endif
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    // The editor that typing opens holds the key just typed, which a screen reader has
    // echoed already and would read again with the editor; the square says it once it closes.
    QWidget* editor = QApplication::focusWidget();
    m_editorUntold = m_openingByTyping && editor && viewport()->isAncestorOf(editor);
    if (m_editorUntold) sayInsteadOfFocus(editor, QString());
    QTableWidget::focusOutEvent(event);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A window that only loses its activation gets the focus back on the same cell.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_toldCell = QPersistentModelIndex();
#endif
    m_fixedView->viewport()->update();
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    // The fixed rows' view marks the current cell too, where it lies in a fixed row.
    if (current.row() < m_fixedRows || previous.row() < m_fixedRows) m_fixedView->viewport()->update();
    // Where typing goes is what is marked: a cell made current without a selection (by a
    // new task, a change of size, the focus coming in) takes the mark with it.
    if (m_editable && current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Orca 43 reads the whole row where, as it sees it, the row changes: also on the first
    // move after the focus came to the grid itself. Which square is now current follows it,
    // unless it is empty: the reader says its place, its description, itself.
    const bool rowRead = m_focusOnGrid || current.row() != previous.row();
    m_focusOnGrid = false;
    if (hasFocus() && current.isValid() && previous.isValid() && rowRead &&
        !Cells(current.column(), current.row()).trimmed().isEmpty())
        announce(this, {CellName(current.column(), current.row())});
#endif
}

int TStringGrid::fixedHeight() const {
    int height = 0;
    for (int r = 0; r < std::min(m_fixedRows, rowCount()); ++r)
        if (!isRowHidden(r)) height += rowHeight(r);
    return height;
}

void TStringGrid::syncFixedView() {
    QTableView* v = m_fixedView;
    v->setShowGrid(showGrid());
    v->setGridStyle(gridStyle());
    v->setWordWrap(wordWrap());
    for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
        const QHeaderView* own = h->orientation() == Qt::Horizontal ? horizontalHeader() : verticalHeader();
        h->setMinimumSectionSize(own->minimumSectionSize());
        h->setDefaultSectionSize(own->defaultSectionSize());
    }
    for (int c = 0; c < columnCount(); ++c)
        v->setColumnWidth(c, columnWidth(c));
    for (int r = 0; r < rowCount(); ++r) {
        v->setRowHidden(r, r >= m_fixedRows);
        if (r < m_fixedRows) v->setRowHeight(r, rowHeight(r));
    }
    v->setVisible(m_fixedRows > 0);
    placeFixedView();
}

void TStringGrid::placeFixedView() {
    const QRect cells = viewport()->geometry();
    m_fixedView->setGeometry(cells.x(), cells.y(), cells.width(), std::min(fixedHeight(), cells.height()));
    m_fixedView->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    // The task in the fixed rows is read, never worked in.
    if (to.isValid() && !belowFixedRows(to.row())) return model()->index(m_fixedRows, to.column());
    return to;
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || state() != EditingState ||
        watched != indexWidget(currentIndex()))
        return QTableWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // F2 while typing, as in a spreadsheet: from now on the arrows move within the text.
    if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
        m_editedByTyping = false;
        return true;
    }
    const bool across = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
    const bool upOrDown = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        !(upOrDown || (across && m_editedByTyping)))
        return QTableWidget::eventFilter(watched, event);
    // One digit per square: the arrow keeps what was typed and goes to the next square.
    {
        const QScopedValueRollback<bool> movingOn(m_movingOn, true);
        CommitEdit();
    }
    keyPressEvent(key);
    return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // As in a spreadsheet, Delete and Backspace empty the current cell without opening it.
    const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (erase && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState &&
        (currentIndex().flags() & Qt::ItemIsEditable)) {
        SetCells(currentColumn(), currentRow(), QString());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool wasEditing = state() == EditingState;
    const QScopedValueRollback<bool> typing(m_openingByTyping, !wasEditing && trigger == AnyKeyPressed);
    const bool editing = QTableWidget::edit(index, trigger, event);
    QWidget* editor = editing ? indexWidget(index) : nullptr;
    if (!editor) return editing;
    if (!wasEditing) {
        m_editedByTyping = trigger == AnyKeyPressed;
        editor->installEventFilter(this);
    }
    // Named before the screen reader asks, which it does as the editor gets the focus.
    editor->setAccessibleName(CellPlace(index.column(), index.row()));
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
    syncFixedView();
    if (currentIndex().isValid() && !belowFixedRows(currentRow()))
        selectionModel()->setCurrentIndex(model()->index(m_fixedRows, currentColumn()),
                                          QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::SetFixedCols(int cols) {
    m_fixedCols = cols;
    styleAll();
}

void TStringGrid::SetEditable(bool editable) {
    m_editable = editable;
    // Moving onto a cell opens nothing, or the next arrow would only move within it. A
    // click on the current cell would open it only after the double-click time, swallowing
    // the digits typed meanwhile; typing opens it at once instead.
    setEditTriggers(editable ? DoubleClicked | EditKeyPressed | AnyKeyPressed : NoEditTriggers);
    styleAll();
}

void TStringGrid::SetDefaultColWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, width);
    syncFixedView();
}

void TStringGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
    syncFixedView();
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
    // The headings are cells of the fixed rows and columns, and each cell's name says
    // them; Qt's own headers, hidden, would still give a screen reader their numbers
    // ("3 Spaltenkopf" from Orca 43 and 48) beside it.
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int r = 0; r < rowCount(); ++r)
        if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // Every cell has an item: fixed ones carry the heading colour, all carry a name.
            if (QTableWidgetItem* it = item(r, c))
                styleItem(it, c, r);
            else
                itemAt(c, r);
        }
}
