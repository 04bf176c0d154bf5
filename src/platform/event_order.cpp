// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/event_order.h"

#include "platform/announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {
// An edit that gets the focus by Tab selects its text, and Qt reports that caret before the
// focus itself. Orca takes a field whose caret moves for the focus, silently, and then
// ignores the focus: the pupil would hear nothing. Until the focus is reported, the
// arriving field's caret and selection are not passed on; the focus event says them.
QPointer<QObject>& focusArriving() {
    static QPointer<QObject> arriving;
    return arriving;
}

QAccessible::UpdateHandler& nextHandler() {
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

// A grid whose cell editor closes gets the focus back, and Qt reports the table, which a
// screen reader reads out whole, summary and description, after every digit. The focus
// only comes home: the cell that took the digit is said instead.
bool comesBackFromItsEditor(QAccessibleEvent* event) {
    // The grid whose cell editor had the focus; the editor itself is gone by now.
    static QPointer<QAbstractItemView> edited;
    auto* view = qobject_cast<QAbstractItemView*>(event->object());
    const bool back = view && event->child() < 0 && view == edited;
    auto* focused = qobject_cast<QWidget*>(event->object());
    QWidget* around = focused && focused->parentWidget() ? focused->parentWidget()->parentWidget() : nullptr;
    edited = qobject_cast<QAbstractItemView*>(around);
    if (edited && focused->parentWidget() != edited->viewport()) edited = nullptr;
    return back;
}

void passOn(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    QPointer<QObject>& arriving = focusArriving();
    if (arriving && event->object() == arriving) {
        if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) return;
        if (type == QAccessible::Focus) arriving = nullptr;
    }
    if (type == QAccessible::Focus && comesBackFromItsEditor(event)) {
        auto* view = static_cast<QAbstractItemView*>(event->object());
        if (QAccessibleInterface* table = event->accessibleInterface())
            if (QAccessibleTableInterface* cells = table->tableInterface())
                if (QAccessibleInterface* cell =
                        cells->cellAt(view->currentIndex().row(), view->currentIndex().column()))
                    announce(view, {cell->text(QAccessible::Name)});
        return;
    }
    if (QAccessible::UpdateHandler next = nextHandler()) {
        next(event);
        return;
    }
    // The bridge is what Qt calls when no handler is installed. Qt updates a table's cache
    // of cells before it calls a handler, and does so again here: harmless for the cells,
    // which follow their model index; only the grids' hidden header cells, empty and
    // silent, would move twice when columns come or go.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

class FocusFirst : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            focusArriving() = watched;
            // Qt reports the focus right after this event, if at all.
            QTimer::singleShot(0, qApp, [] { focusArriving() = nullptr; });
        }
        return false;
    }
};
} // namespace

void focusBeforeCaret(QWidget* edit) {
    static QPointer<FocusFirst> filter;
    if (!filter) filter = new FocusFirst(qApp);
    edit->installEventFilter(filter);
}

void installEventOrder() {
    nextHandler() = QAccessible::installUpdateHandler(passOn);
}
