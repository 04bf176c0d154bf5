#include "platform/keys.h"

#include <QKeyEvent>
#include <QPainter>

QColor focusColour(const QWidget* control) {
    return control->palette().color(QPalette::Highlight);
}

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

void drawFocusFrame(QPainter& painter, const QWidget* control, bool round) {
    const QRect inside = control->rect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusColour(control), 1));
    // Two 1-px rings just inside the control's own outline; a 1-px rectangle covers one
    // pixel more than its size.
    for (int i = 1; i <= 2; ++i) {
        const QRect r = inside.adjusted(i, i, -i - 1, -i - 1);
        if (round)
            painter.drawEllipse(r);
        else
            painter.drawRect(r);
    }
    painter.restore();
}
