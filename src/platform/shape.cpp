#include "platform/shape.h"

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
