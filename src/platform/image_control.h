// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An image control: shows a canvas and reports mouse presses, moves and releases with
// button and position in its own pixels. Base of the tiles and the set square.
// A board can carry a keyboard pen as well: a crosshair that arrows move and Space
// presses and releases, through the same handling as the mouse.
// The canvas has the screen's device pixel ratio, so what is drawn on it is sharp on a
// high-density screen while every coordinate stays in logical pixels.

#include "core/canvas.h"

#include <QWidget>
#include <functional>

// The logical pixel of the control that a mouse position lies on, exactly as the canvas
// draws it at the control's ratio.
QPoint logicalPixel(const QWidget* widget, QPointF position);

// The device pixels that a logical rectangle of the painter's widget covers on screen, as
// Qt rounds a control's place at a fractional scale; from then on the painter draws in
// device pixels. A border drawn along them is as wide on every side wherever the control
// lies.
QRect toDevicePixels(class QPainter& painter, const QRect& logical);

class TImage : public QWidget {
    Q_OBJECT
  public:
    TImage(QWidget* parent, const QString& name, int x, int y, int w, int h);

    Canvas& canvas() { return m_canvas; }
    const Canvas& canvas() const { return m_canvas; }
    // Repaint after drawing on the canvas.
    void refresh() { update(); }

    // Gives the control a keyboard pen, shown while it has the focus. place puts the pen's
    // position into words; help follows them in the accessible description. A screen
    // reader hears the place when the pen stops, and "aufgesetzt" / "abgehoben" on Space.
    void setKeyboardPen(const QString& help, std::function<QString(QPoint)> place);
    QPoint penPos() const { return m_pen; }
    bool penDown() const { return m_penDown; }
    // Lifts a held pen without its release: nothing is drawn, and the next Space presses.
    void liftPen();
    // Words about the picture that the description gives with the pen's place until the
    // focus next leaves the board: a reader says them as the focus first comes.
    void tellOnNextFocus(const QString& words);

  signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void click();

  protected:
    // The platform's own handling: report the event. Subclasses override and call these.
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // A press, move or release as the mouse gives it, also when a key stands in for it.
    void press(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void moveTo(Qt::KeyboardModifiers shift, QPoint pos);
    void release(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    // What a drag by offset does: press at grip, move by offset, release where the grip
    // has been carried to.
    void dragBy(Qt::KeyboardModifiers shift, QPoint grip, QPoint offset);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void movePen(QPoint to, Qt::KeyboardModifiers shift);
    void describePen();
    Canvas m_canvas;
    bool m_pressedInside = false;
    bool m_hasPen = false;
    bool m_penDown = false;
    QPoint m_pen;
    QString m_penHelp;
    QString m_focusWords;
    std::function<QString(QPoint)> m_penPlace;
    // A transparent picture is masked once per change, not on every paint.
    QImage m_shown;
    qint64 m_shownKey = 0;
    TColor m_shownColour = -1;
};
