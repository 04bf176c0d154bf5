// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/focus_marks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

// Draws a focus frame in the palette's highlight colour and keeps track, per window, of whether
// the keyboard or the pointer was used last. That state is Qt's own window attribute, so no second
// flag has to be kept in step with it. An event filter on the application switches it on for arrow
// keys and Space and off for presses and touches, and repaints the focused control when it
// changes.
QColor focusColour(const QWidget* control) {
    return control->palette().color(QPalette::Highlight);
}

void drawFocusFrame(QPainter& painter, const QWidget* control, bool round) {
    const QRect inside = control->rect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusColour(control), 1));
    // Two 1-px rings just inside the control's own outline; a 1-px rectangle covers one
    // pixel more than its size.
    for (int i = 1; i <= 2; ++i) {
        // For a control 100 pixels wide, the first ring gets x = 1 and width 97 and so covers
        // pixels 1 to 98; the second covers 2 to 97.
        const QRect r = inside.adjusted(i, i, -i - 1, -i - 1);
        if (round)
            painter.drawEllipse(r);
        else
            painter.drawRect(r);
    }
    painter.restore();
}

bool keyboardInUse(const QWidget* control) {
    return control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {
void setKeyboardInUse(QObject* watched, bool inUse) {
    auto* w = qobject_cast<QWidget*>(watched);
    // An application-wide filter also sees objects that are not widgets; these are skipped. An
    // unchanged state returns early too, so repeated keys cause no repaint.
    if (!w || w->window()->testAttribute(Qt::WA_KeyboardFocusChange) == inUse) return;
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange, inUse);
    // Only the control with the focus shows a mark.
    if (QWidget* focus = w->window()->focusWidget()) focus->update();
}

class KeyboardUse : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Space:
                setKeyboardInUse(watched, true);
                break;
            // Other keys, such as letters typed into a field, leave the state as it is.
            default:
                break;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            setKeyboardInUse(watched, false);
            break;
        default:
            break;
        }
        // The filter only watches: returning true would keep the event from its receiver.
        return false;
    }
};
} // namespace

void trackKeyboardUse() {
    static QPointer<KeyboardUse> tracker;
    if (tracker) return;
    tracker = new KeyboardUse(qApp);
    qApp->installEventFilter(tracker);
}
