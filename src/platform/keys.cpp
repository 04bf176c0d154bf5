// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

std::optional<QPoint> arrowStep(const QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 1 : 10;
    switch (event->key()) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

namespace {
bool isField(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o) ||
           qobject_cast<const QTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

class KeyRules : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        // Alt+N for a button that is hidden, or not yet shown again after the last press,
        // reaches the field: it must not add an "n" to the answer. Ctrl+Alt is AltGr on
        // some systems and types characters of its own.
        return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && isField(watched) &&
               !key->text().isEmpty() && key->text().at(0).isLetter();
    }
};
} // namespace

void installKeyRules() {
    static QPointer<KeyRules> rules;
    if (rules) return;
    rules = new KeyRules(qApp);
    qApp->installEventFilter(rules);
}
