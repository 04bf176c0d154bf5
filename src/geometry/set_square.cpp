// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/set_square.h"

#include "core/set_square_logic.h"

TGeo::TGeo(QWidget* parent) : TImage(parent, QStringLiteral("Geo"), 0, 0, setSquareSize, setSquareSize) {
    setAccessibleName(QStringLiteral("Geodreieck"));
}

void TGeo::GeoClear() {
    // Each redraw starts on a fresh picture, drawn in the memory of the last one: taking
    // new memory on every turn costs more than the whole drawing.
    Canvas& c = canvas();
    if (c.Width() == width() && c.Height() == height())
        c.Reset();
    else
        c = Canvas(width(), height(), c.Ratio());
    // Both ways the picture is white already: no second wipe of it.
    c.Transparent = true;
    c.TransparentColor = clWhite;
    c.BrushColor = clWhite;
    c.BrushStyle = bsSolid;
    c.PenColor = clBlack;
}

void TGeo::GeoBild() {
    GeoClear();
    drawSetSquare(canvas(), dw);
    refresh();
}

void TGeo::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    if (button == Qt::LeftButton) {
        imove = true;
        mausclpos = QPoint(X, Y);
    }
    TImage::MouseDown(button, shift, X, Y);
}

void TGeo::MouseMove(Qt::KeyboardModifiers shift, int X, int Y) {
    if (imove) {
        move(x() + X - mausclpos.x(), y() + Y - mausclpos.y());
        TImage::MouseMove(shift, X, Y);
    }
}

void TGeo::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    imove = false;
    TImage::MouseUp(button, shift, X, Y);
}

void GeoErzeugen(TGeo* Geo) {
    Geo->dw = 0;
    Geo->move(25, 25);
    Geo->resize(setSquareSize, setSquareSize);
    Geo->show();
    // Disabled and see-through for the mouse: presses, moves and releases over it reach
    // the marker or the board beneath, so the pupil draws along its edges.
    Geo->setEnabled(false);
    Geo->setAttribute(Qt::WA_TransparentForMouseEvents);
    Geo->canvas().Transparent = true;
    Geo->GeoBild();
}
