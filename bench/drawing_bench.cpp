// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The raw limit for the set square's picture: the same lines and texts drawn straight
// with QPainter on an image of the same size, and the same through the program's Canvas.
#include "benchmarks.h"
#include "table.h"

#include "core/canvas.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace {
constexpr int pictureSize = 600;
const QPointF centre(300, 300);

struct Picture {
    std::vector<QLineF> lines; // unturned, in the picture's pixels
    std::vector<std::pair<QPointF, QString>> texts;
};

// The set square's lines and scale numbers, counted as its picture has them: the long
// side, 15 centimetre and 126 millimetre marks, two legs, 17 + 161 protractor marks, the
// centre line, 86 short marks and 9 parallels (418 lines) and 14 numbers.
Picture setSquarePicture() {
    Picture p;
    auto line = [&p](double x1, double y1, double x2, double y2) { p.lines.emplace_back(x1, y1, x2, y2); };
    auto radial = [&p](double degrees, double r1, double r2) {
        const double a = degrees * M_PI / 180;
        // Counter-clockwise on the screen, where y grows downwards.
        p.lines.emplace_back(300 + r1 * std::cos(a), 300 - r1 * std::sin(a), 300 + r2 * std::cos(a),
                             300 - r2 * std::sin(a));
    };
    line(20, 300, 580, 300);
    for (int I = -7; I <= 7; ++I) {
        if (I != 0) p.texts.emplace_back(QPointF(30 * I + (I < 0 ? 300 : 303), 315), QString::number(I));
        line(300 + 30 * I, 300, 300 + 30 * I, 310);
        if (I != 7)
            for (int J = 1; J <= 9; ++J)
                line(300 + 30 * I + 3 * J, 300, 300 + 30 * I + 3 * J, 305);
    }
    line(20, 300, 300, 580);
    line(300, 580, 580, 300);
    for (int i = -1; i >= -17; --i)
        radial(10 * i, 180, 190);
    for (int i = -10; i >= -170; --i)
        radial(i, 180, 185);
    line(300, 300, 300, 580);
    for (int i = 8; i <= 50; ++i) {
        line(205, 300 + 3 * i, 215, 300 + 3 * i);
        line(385, 300 + 3 * i, 395, 300 + 3 * i);
    }
    for (int i = 2; i <= 10; ++i)
        line(220, 300 + 15 * i, 380, 300 + 15 * i);
    return p;
}

QTransform turn(double degrees) {
    // QTransform turns clockwise on the screen for positive angles.
    return QTransform()
        .translate(centre.x(), centre.y())
        .rotate(-degrees)
        .translate(-centre.x(), -centre.y());
}

QFont scaleFont() {
    QFont f;
    f.setPointSize(12);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void rawBench(benchmark::State& state) {
    const Picture p = setSquarePicture();
    QImage image(pictureSize, pictureSize, QImage::Format_ARGB32_Premultiplied);
    const QFont font = scaleFont();
    double angle = 0;
    auto next = [&] { angle = angle >= 359 ? -359 : angle + 1; };
    timeSteps(state, next, [&] {
        const QTransform t = turn(angle);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setFont(font);
        for (const QLineF& l : p.lines)
            painter.drawLine(t.map(l).toLine());
        for (const auto& [at, text] : p.texts) {
            const QPoint q = t.map(at).toPoint() - QPoint(6, 6);
            painter.drawText(q.x(), q.y() + painter.fontMetrics().ascent(), text);
        }
    });
    benchmark::DoNotOptimize(image.constBits());
}

// What the set square's redraw costs through the Canvas, before its own arithmetic.
void canvasBench(benchmark::State& state) {
    const Picture p = setSquarePicture();
    Canvas c(pictureSize, pictureSize);
    c.Font = scaleFont();
    double angle = 0;
    auto next = [&] { angle = angle >= 359 ? -359 : angle + 1; };
    timeSteps(state, next, [&] {
        const QTransform t = turn(angle);
        c.PenColor = clWhite;
        c.BrushColor = clWhite;
        c.BrushStyle = bsSolid;
        c.Rectangle(0, 0, pictureSize, pictureSize);
        c.PenColor = clBlack;
        c.FontColor = clBlack;
        for (const QLineF& l : p.lines) {
            const QLine q = t.map(l).toLine();
            c.Line(q.x1(), q.y1(), q.x2(), q.y2());
        }
        for (const auto& [at, text] : p.texts) {
            const QPoint q = t.map(at).toPoint() - QPoint(6, 6);
            c.TextOut(q.x(), q.y(), text);
        }
    });
    benchmark::DoNotOptimize(c.image().constBits());
}
} // namespace

void registerDrawingBenchmarks() {
    addRow("Set square", "raw QPainter: the same 418 lines and 14 texts, 600 x 600", Target::Raw, rawBench);
    addRow("Set square", "Canvas: the same lines and texts", Target::None, canvasBench);
}
