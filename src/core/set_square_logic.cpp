// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/set_square_logic.h"

#include "core/rtl.h"

#include <cmath>

namespace {
// The polar angle of (X, Y) about the centre, with y upwards as on paper.
double polarAngle(int X, int Y) {
    if (X != X0) {
        const double phi = std::atan(double(Y0 - Y) / double(X - X0));
        return X < X0 ? phi + M_PI : phi;
    }
    return Y < Y0 ? M_PI / 2 : 3 * M_PI / 2;
}

double radius(int X, int Y) {
    const int64_t dx = X - X0, dy = Y - Y0;
    return std::sqrt(double(dx * dx + dy * dy));
}

} // namespace

QPoint turnedPoint(int X, int Y, double W) {
    const double r = radius(X, Y), a = 2 * W * M_PI / 360 + polarAngle(X, Y);
    return QPoint(int(RoundHalfEven(X0 + r * std::cos(a))), int(RoundHalfEven(Y0 - r * std::sin(a))));
}

int DX(int X, int Y, double W) {
    return turnedPoint(X, Y, W).x();
}

int DY(int X, int Y, double W) {
    return turnedPoint(X, Y, W).y();
}

void drawSetSquare(Canvas& c, double dw) {
    // A whole turn either way looks unturned. Only these two are taken off: the rounding
    // noise of 2π would tip points lying halfway between two pixels, and taking whole
    // turns off any other angle would tip other points of the formula.
    if (dw == 360 || dw == -360) dw = 0;
    c.PenColor = clBlack;
    c.FontColor = clBlack;
    auto line = [&c](int x1, int y1, int x2, int y2, double w) {
        const QPoint from = turnedPoint(x1, y1, w), to = turnedPoint(x2, y2, w);
        c.Line(from.x(), from.y(), to.x(), to.y());
    };

    line(20, 300, 580, 300, dw); // long side
    for (int I = -7; I <= 7; ++I) {
        c.Font = designFont(Fonts::Picture12pt);
        if (I != 0) {
            // Only the number's place turns; the number itself stays upright.
            const int s = I < 0 ? 300 : 303;
            const QPoint at = turnedPoint(30 * I + s, 315, dw);
            c.TextOut(at.x() - 6, at.y() - 6, QString::number(I));
        }
        line(300 + 30 * I, 300, 300 + 30 * I, 310, dw); // centimetres
        if (I != 7)
            for (int J = 1; J <= 9; ++J) // millimetres
                line(300 + 30 * I + 3 * J, 300, 300 + 30 * I + 3 * J, 305, dw);
    }
    line(20, 300, 300, 580, dw); // legs
    line(300, 580, 580, 300, dw);
    // Protractor marks inside the triangle: every ten degrees longer, every degree short.
    for (int i = -1; i >= -17; --i)
        line(480, 300, 490, 300, 10 * i + dw);
    for (int i = -10; i >= -170; --i)
        line(480, 300, 485, 300, i + dw);
    line(300, 300, 300, 580, dw); // centre line
    for (int i = 8; i <= 50; ++i) {
        line(205, 300 + 3 * i, 215, 300 + 3 * i, dw);
        line(385, 300 + 3 * i, 395, 300 + 3 * i, dw);
    }
    for (int i = 2; i <= 10; ++i) // parallels to the long side, half a centimetre apart
        line(220, 300 + 15 * i, 380, 300 + 15 * i, dw);
}
