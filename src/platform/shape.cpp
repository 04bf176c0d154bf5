// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/shape.h"

#include "platform/focus_marks.h"
#include "platform/image_control.h"
#include "platform/keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Paints a circle and turns mouse and arrow keys into the same three signals, so a receiver needs
// no separate path for the keyboard. Positions are counted from the shape's own corner. The
// handlers here never move the shape or change its colour; that is left to whoever receives the
// signals.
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
    // The outline's pen adds a pixel to the right and below: at a width of 20, the ellipse of 19
    // fills columns 0 to 19.
    p.drawEllipse(0, 0, width() - 1, height() - 1);
    if (hasFocus() && keyboardInUse(this)) drawFocusFrame(p, this, true);
}

void TShape::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = logicalPixel(this, e->position());
    emit mouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void TShape::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = logicalPixel(this, e->position());
    emit mouseMove(e->modifiers(), pos.x(), pos.y());
}

void TShape::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = logicalPixel(this, e->position());
    emit mouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
}

void TShape::keyPressEvent(QKeyEvent* e) {
    if (const std::optional<QPoint> step = arrowStep(e)) {
        const Qt::KeyboardModifiers shift = e->modifiers();
        // The drag is given the middle as its starting point, (10, 10) in a shape of 20 by 20, and
        // reports as the left button.
        dragByKey(
            this, QPoint(width() / 2, height() / 2), *step,
            [&](QPoint at) { emit mouseDown(Qt::LeftButton, shift, at.x(), at.y()); },
            [&](QPoint at) { emit mouseMove(shift, at.x(), at.y()); },
            [&](QPoint at) { emit mouseUp(Qt::LeftButton, shift, at.x(), at.y()); });
        return;
    }
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus) {
        emit stepped(e->key() == Qt::Key_Plus ? 1 : -1);
        return;
    }
    // Keys not used here go to the base class, which leaves them for the parent widget.
    QWidget::keyPressEvent(e);
}

void TShape::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // The focus frame is part of the painting, so a change of focus needs a repaint.
    update();
}

void TShape::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}
