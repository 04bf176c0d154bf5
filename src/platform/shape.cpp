#include "platform/shape.h"

#include "platform/keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget* parent, const QString& name, int x, int y, int w, int h, TColor brush)
    : QWidget(parent), m_brush(brush) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(toQColor(m_brush));
    p.drawEllipse(0, 0, width() - 1, height() - 1);
    if (hasFocus()) drawFocusFrame(p, rect(), true);
}

void TShape::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit mouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void TShape::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit mouseMove(e->modifiers(), pos.x(), pos.y());
}

void TShape::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit mouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
}

void TShape::keyPressEvent(QKeyEvent* e) {
    if (const std::optional<QPoint> step = arrowStep(e)) {
        // A drag by the step, grabbed at the centre: the pointer ends at the centre
        // again once the shape has followed it.
        const QPoint grip(width() / 2, height() / 2);
        emit mouseDown(Qt::LeftButton, e->modifiers(), grip.x(), grip.y());
        const QPoint before = pos();
        emit mouseMove(e->modifiers(), grip.x() + step->x(), grip.y() + step->y());
        const QPoint end = grip + *step - (pos() - before);
        emit mouseUp(Qt::LeftButton, e->modifiers(), end.x(), end.y());
        return;
    }
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus) {
        emit stepped(e->key() == Qt::Key_Plus ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(e);
}

void TShape::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void TShape::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}
