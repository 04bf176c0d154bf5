#include "platform/image_control.h"

#include "platform/handler.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <cmath>

namespace {
// Whole device pixels per logical pixel: a fractional ratio draws at the next whole one,
// and the painter scales that down a little, never up.
int deviceRatio(const QWidget* widget) {
    const qreal ratio = widget ? widget->devicePixelRatioF() : qGuiApp->devicePixelRatio();
    return std::max(1, int(std::ceil(ratio - 0.01)));
}
} // namespace

TImage::TImage(QWidget* parent, const QString& name, int x, int y, int w, int h)
    : QWidget(parent), m_canvas(w, h, deviceRatio(parent)) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    setMouseTracking(true);
}

void TImage::drawPending() const {
    // A drawing asks for the canvas itself: the later ones wait for it to finish.
    if (m_drawingPending) return;
    const QScopedValueRollback<bool> drawing(m_drawingPending, true);
    while (!m_pending.empty()) {
        const std::function<void()> draw = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        draw();
    }
}

void TImage::paintEvent(QPaintEvent*) {
    // Moved to a screen of another density: keep the drawing, at the new ratio.
    m_canvas.SetRatio(deviceRatio(this));
    drawPending();
    QPainter p(this);
    const QImage& image = m_canvas.image();
    if (!m_canvas.Transparent) {
        p.drawImage(0, 0, image);
        return;
    }
    if (m_shown.isNull() || m_shownKey != image.cacheKey() || m_shownColour != m_canvas.TransparentColor) {
        m_canvas.shownImage(m_shown);
        m_shownKey = image.cacheKey();
        m_shownColour = m_canvas.TransparentColor;
    }
    p.drawImage(0, 0, m_shown);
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

void TImage::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    m_pressedInside = true;
    guarded([&] { MouseDown(e->button(), e->modifiers(), pos.x(), pos.y()); });
    update();
}

void TImage::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    guarded([&] { MouseMove(e->modifiers(), pos.x(), pos.y()); });
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const bool wasPressed = m_pressedInside;
    m_pressedInside = false;
    guarded([&] { MouseUp(e->button(), e->modifiers(), pos.x(), pos.y()); });
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(pos)) guarded([&] { emit click(); });
    update();
}
