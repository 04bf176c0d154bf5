// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/event_order.h"

#include "platform/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// The focus on its way to a control, and what the program's handler does until Qt
// reports it: hold back the arriving field's caret and selection (Qt 6.4), or say a text
// instead.
struct Arrival {
    QPointer<QObject> field;
    QPointer<QWidget> replaced;
    QString said;
    QAccessible::UpdateHandler previous = nullptr;
    bool handling = false;
};

Arrival& arrival() {
    static Arrival a;
    return a;
}

// Gives Qt's way back to whatever stood there before.
void arrived() {
    Arrival& a = arrival();
    a.field = nullptr;
    a.replaced = nullptr;
    if (!a.handling) return;
    a.handling = false;
    QAccessible::installUpdateHandler(a.previous);
}

void whileArriving(QAccessibleEvent* event) {
    Arrival& a = arrival();
    const QAccessible::Event type = event->type();
    if (a.field && event->object() == a.field &&
        (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged))
        return;
    const QAccessible::UpdateHandler previous = a.previous;
    if (a.replaced && event->object() == a.replaced && type == QAccessible::Focus && event->child() < 0) {
        announce(a.replaced, {a.said});
        arrived();
        return;
    }
    // Any other event ends the wait and goes on as Qt would have sent it. Qt updates a
    // table's cache of cells before it calls a handler, and would do so again if a model
    // change came through here; none comes while a focus arrives.
    arrived();
    if (previous)
        previous(event);
    else
        QAccessible::updateAccessibility(event);
}

void expectFocus() {
    Arrival& a = arrival();
    if (!a.handling) {
        a.previous = QAccessible::installUpdateHandler(whileArriving);
        a.handling = true;
    }
    // Qt reports the focus right after the focus-in event, if at all.
    QTimer::singleShot(0, qApp, [] { arrived(); });
}
} // namespace

void sayInsteadOfFocus(QWidget* widget, const QString& said) {
    expectFocus();
    Arrival& a = arrival();
    a.replaced = widget;
    a.said = said;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {
class FocusFirst : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            expectFocus();
            arrival().field = watched;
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
#endif
