// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The set square's picture: a right isosceles triangle with a centimetre scale along its
// long side, a protractor and parallels, turned about the scale's zero.

#include "core/canvas.h"

// Centre of rotation in the picture's own pixels: the zero of the scale.
constexpr int X0 = 300;
constexpr int Y0 = 300;
// The picture is square, this many pixels each way.
constexpr int setSquareSize = 600;

// Where the point (X, Y) of the picture lands when the picture is turned by W degrees
// (counter-clockwise on the screen) about (X0, Y0), rounded half to even.
int DX(int X, int Y, double W);
int DY(int X, int Y, double W);
// Both at once, for the picture's hundreds of points: one radius and angle each.
QPoint turnedPoint(int X, int Y, double W);

// Paints the set square turned by dw degrees on a white canvas of the picture's size;
// 360 and -360 paint it unturned. The scale's numbers move with the turn but stay upright.
void drawSetSquare(Canvas& c, double dw);
