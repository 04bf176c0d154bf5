// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The on-screen set square ("Geodreieck"): a transparent picture lying over the drawing
// board, turned about the zero of its scale.

#include "platform/image_control.h"

class TGeo : public TImage {
    Q_OBJECT
  public:
    explicit TGeo(QWidget* parent);

    QPoint mausclpos;   // where the mouse grabbed the control, for its own dragging
    bool imove = false; // the control is being dragged by its own mouse handling
    double dw = 0;      // angle in degrees, counter-clockwise on the screen

    // Redraws the whole picture at the current angle.
    void GeoBild();

  protected:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) override;
    void MouseMove(Qt::KeyboardModifiers shift, int X, int Y) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) override;

  private:
    void GeoClear();
};

// Puts a freshly created set square unturned at (25, 25), lets the mouse pass through it
// to whatever lies beneath, and draws it.
void GeoErzeugen(TGeo* Geo);
