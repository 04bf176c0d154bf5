// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Figures on squared paper: where the grid lines and the figure's squares lie in the
// drawing area, which squares or corners a new figure has, and its area in squares.

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

// One grid square is 30 pixels, standing for 0.5 cm x 0.5 cm: four squares make 1 cm².
constexpr int GridPitch = 30;

// Centre of a drawing area of this extent: half of it, a half going to the even neighbour.
int gridCentre(int extent);

// The figure kind is the caption's last letter: "n" staircase, "1" trapezoid.
enum class FigureKind { None, Staircase, Trapezoid };
FigureKind figureKindFromCaption(const QString& caption);

// The square in column u, row v: top-left corner (30 u - 10, 30 v + 6), 30 x 30 pixels,
// so its corners lie on the grid lines of the 699 x 491 drawing area.
QRect gridSquare(int u, int v);

struct Staircase {
    std::vector<QPoint> squares; // (column, row), the start square first
    int area = 0;                // in grid squares
};

// Draws a staircase in the fixed order: start column, start row, rows less one, then the
// length of each row.
Staircase drawStaircase();

struct Trapezoid {
    int a = 0, b = 0, c = 0, d = 0;
    std::vector<QPoint> corners; // pixels: top left, top right, bottom right, bottom left
    int area = 0;                // in grid squares
};

// The trapezoid of these parameters: top side d squares, bottom side d - 2, height b.
Trapezoid trapezoid(int a, int b, int c, int d);
// Draws a, b, c, d in this order. The top side is at least 2 squares long: with 1 the
// bottom side would be -1 square, the corners would cross and the area would be 0.
Trapezoid drawTrapezoid();

// The figure in words, for a pupil who cannot see it: the lengths in cm that the seeing
// pupil counts squares for. A staircase is told as its rectangles from top to bottom
// (rows of the same start and length make one), a trapezoid by its parallel sides and
// its height, the triangle it becomes at d = 2 by its base and height.
QString spokenFigure(const Staircase& st);
QString spokenFigure(const Trapezoid& tz);
