// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/image_control.h"

#include "platform/announcer.h"
#include "platform/focus_marks.h"
#include "platform/handler.h"
#include "platform/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// The screen's own ratio, fractional ones included: the picture is shown device pixel for
// device pixel, never shrunk or stretched.
qreal deviceRatio(const QWidget* widget) {
    return widget ? widget->devicePixelRatioF() : qGuiApp->devicePixelRatio();
}
} // namespace

QPoint logicalPixel(const QWidget* widget, QPointF position) {
    // The device pixel under the pointer belongs to the logical pixel it was drawn for: the
    // one whose first device pixel is the last at or before it.
    const qreal ratio = std::max(qreal(1), deviceRatio(widget));
    auto logical = [ratio](qreal at) {
        const qreal device = std::floor(at * ratio + 1e-6);
        return int(std::floor((device + 0.5) / ratio));
    };
    return QPoint(logical(position.x()), logical(position.y()));
}

QRect toDevicePixels(QPainter& painter, const QRect& logical) {
    const QTransform toDevice = painter.deviceTransform();
    const QPointF a = toDevice.map(QPointF(logical.topLeft()));
    const QPointF b = toDevice.map(QPointF(logical.x() + logical.width(), logical.y() + logical.height()));
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    return QRect(QPoint(qRound(a.x()), qRound(a.y())), QPoint(qRound(b.x()) - 1, qRound(b.y()) - 1));
}

TImage::TImage(QWidget* parent, const QString& name, int x, int y, int w, int h)
    : QWidget(parent), m_canvas(w, h, deviceRatio(parent)) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    setMouseTracking(true);
}

void TImage::paintEvent(QPaintEvent*) {
    // Moved to a screen of another density: keep the drawing, at the new ratio.
    m_canvas.SetRatio(deviceRatio(this));
    QPainter p(this);
    const QImage& image = m_canvas.image();
    if (!m_canvas.Transparent) {
        p.drawImage(0, 0, image);
    } else {
        if (m_shown.isNull() || m_shownKey != image.cacheKey() ||
            m_shownColour != m_canvas.TransparentColor) {
            m_canvas.shownImage(m_shown);
            m_shownKey = image.cacheKey();
            m_shownColour = m_canvas.TransparentColor;
        }
        p.drawImage(0, 0, m_shown);
    }
    if (!hasFocus() || !keyboardInUse(this)) return;
    // A picture that is a Tab stop only to be read out gets the frame of the tiles.
    if (!m_hasPen) return drawFocusFrame(p, this, false);
    // Over the picture, never into it: a crosshair with a gap that leaves the pen's own
    // pixel visible, and a ring while it is pressed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(focusColour(this), 1));
    const int x = m_pen.x(), y = m_pen.y();
    p.drawLine(x - 12, y, x - 3, y);
    p.drawLine(x + 3, y, x + 12, y);
    p.drawLine(x, y - 12, x, y - 3);
    p.drawLine(x, y + 3, x, y + 12);
    if (m_penDown) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x + 0.5, y + 0.5), 7, 7);
    }
}

void TImage::setKeyboardPen(const QString& help, std::function<QString(QPoint)> place) {
    m_hasPen = true;
    m_penHelp = help;
    m_penPlace = std::move(place);
    setFocusPolicy(Qt::StrongFocus);
    // Until the pupil first moves it, the pen waits at the centre.
    m_pen = QPoint(width() / 2, height() / 2);
    describePen();
}

void TImage::liftPen() {
    if (!m_penDown) return;
    m_penDown = false;
    m_pressedInside = false;
    describePen();
    update();
}

void TImage::tellOnNextFocus(const QString& words) {
    m_focusWords = words;
    if (m_hasPen) describePen();
}

void TImage::describePen() {
    QString where = m_penPlace(m_pen);
    if (m_penDown) where += QStringLiteral(", aufgesetzt");
    if (!m_focusWords.isEmpty()) where += QStringLiteral(". ") + m_focusWords;
    setAccessibleDescription(m_penHelp.isEmpty() ? where : where + QStringLiteral(". ") + m_penHelp);
}

void TImage::movePen(QPoint to, Qt::KeyboardModifiers shift) {
    to.setX(std::clamp(to.x(), 0, width() - 1));
    to.setY(std::clamp(to.y(), 0, height() - 1));
    if (to == m_pen) return;
    m_pen = to;
    // The pen is the pointer: its moves are the mouse's, with the button held while
    // it is pressed.
    moveTo(shift, m_pen);
    describePen();
    update();
    announceAfterPause(this, m_penPlace(m_pen));
}

void TImage::keyPressEvent(QKeyEvent* e) {
    if (!m_hasPen) return QWidget::keyPressEvent(e);
    if (const std::optional<QPoint> step = arrowStep(e)) {
        movePen(m_pen + *step, e->modifiers());
        return;
    }
    if (e->key() == Qt::Key_Space) {
        // Held down, Space repeats; only the first press counts.
        if (e->isAutoRepeat()) return;
        m_penDown = !m_penDown;
        if (m_penDown)
            press(Qt::LeftButton, e->modifiers(), m_pen);
        else
            release(Qt::LeftButton, e->modifiers(), m_pen);
        describePen();
        announce(this, {m_penDown ? QStringLiteral("aufgesetzt") : QStringLiteral("abgehoben")});
        return;
    }
    QWidget::keyPressEvent(e);
}

void TImage::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    // The pen stays where it was left: the first time at the centre.
    if (m_hasPen) describePen();
}

void TImage::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
    if (!m_hasPen) return;
    // Said once: from now on the key that asks for them says them again.
    if (!m_focusWords.isEmpty() && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason) {
        m_focusWords.clear();
        describePen();
    }
    // Leaving by Tab or a click elsewhere lets go of the pen there, as the mouse's
    // button always comes up; a window that only lost its activation keeps it held.
    const bool windowOnly = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    if (m_penDown && !windowOnly) {
        m_penDown = false;
        release(Qt::LeftButton, QGuiApplication::keyboardModifiers(), m_pen);
        describePen();
    }
}

void TImage::hideEvent(QHideEvent* e) {
    // A window closed while the pen is held never sends its release.
    m_penDown = false;
    if (m_hasPen) describePen();
    QWidget::hideEvent(e);
}

void TImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() > m_canvas.Width() || height() > m_canvas.Height())
        m_canvas.SetSize(std::max(width(), m_canvas.Width()), std::max(height(), m_canvas.Height()));
}

void TImage::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    emit mouseDown(button, shift, x, y);
}

void TImage::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    emit mouseMove(shift, x, y);
}

void TImage::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    emit mouseUp(button, shift, x, y);
}

void TImage::press(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
    m_pressedInside = true;
    guarded([&] { MouseDown(button, shift, pos.x(), pos.y()); });
    update();
}

void TImage::moveTo(Qt::KeyboardModifiers shift, QPoint pos) {
    guarded([&] { MouseMove(shift, pos.x(), pos.y()); });
}

void TImage::release(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
    const bool wasPressed = m_pressedInside;
    m_pressedInside = false;
    guarded([&] { MouseUp(button, shift, pos.x(), pos.y()); });
    if (wasPressed && button == Qt::LeftButton && rect().contains(pos)) guarded([&] { emit click(); });
    update();
}

void TImage::dragBy(Qt::KeyboardModifiers shift, QPoint grip, QPoint offset) {
    dragByKey(
        this, grip, offset, [&](QPoint at) { press(Qt::LeftButton, shift, at); },
        [&](QPoint at) { moveTo(shift, at); }, [&](QPoint at) { release(Qt::LeftButton, shift, at); });
}

void TImage::mousePressEvent(QMouseEvent* e) {
    // The mouse takes over from a pen held by the keyboard; its own release follows.
    if (m_penDown) {
        m_penDown = false;
        describePen();
    }
    press(e->button(), e->modifiers(), logicalPixel(this, e->position()));
}

void TImage::mouseMoveEvent(QMouseEvent* e) {
    moveTo(e->modifiers(), logicalPixel(this, e->position()));
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    release(e->button(), e->modifiers(), logicalPixel(this, e->position()));
}
