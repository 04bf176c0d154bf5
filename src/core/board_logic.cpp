// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board_logic.h"

#include "core/rtl.h"

#include <cmath>

namespace {
QChar letter(const QString& caption, int i) {
    return i < caption.size() ? caption[i] : QChar();
}
int roundInt(double v) {
    return static_cast<int>(RoundHalfEven(v));
}
} // namespace

GeoTask taskFromCaption(const QString& caption) {
    const QChar first = letter(caption, 0), second = letter(caption, 1);
    if (second == u'c') return GeoTask::AxisReflect;
    if (first == u'P') return GeoTask::PointReflect;
    if (first == u'S') return second == u'u' ? GeoTask::FindCentre : GeoTask::FindAxis;
    if (first == u'W') return GeoTask::AngleKinds;
    if (first == u'G') return GeoTask::ParallelPerp;
    if (second == u'b') return GeoTask::Distance;
    if (first == u'R') return GeoTask::Cuboid;
    return GeoTask::None;
}

bool isReflectionTask(GeoTask task) {
    return task == GeoTask::AxisReflect || task == GeoTask::PointReflect || task == GeoTask::FindAxis ||
           task == GeoTask::FindCentre;
}

bool isLineButtonTask(GeoTask task) {
    return task == GeoTask::Cuboid || task == GeoTask::ParallelPerp || task == GeoTask::Distance;
}

QPoint axisSpiegeln(QPoint p, QPoint pu1, QPoint pu2) {
    const double dx = pu2.x() - pu1.x(), dy = pu2.y() - pu1.y();
    const double l2 = dx * dx + dy * dy;
    // t is the signed distance from the line, times its length.
    const double t = (p.x() - pu1.x()) * dy - (p.y() - pu1.y()) * dx;
    return {roundInt(p.x() - 2 * t * dy / l2), roundInt(p.y() + 2 * t * dx / l2)};
}

QPoint pointSpiegeln(QPoint p) {
    return {2 * (reflectionCentre.x() - p.x()) + p.x(), 2 * (reflectionCentre.y() - p.y()) + p.y()};
}

std::pair<QPoint, QPoint> mirrorLine(double w) {
    const int c = roundInt(500 * std::cos(w)), s = roundInt(500 * std::sin(w));
    return {{c + 400, 300 - s}, {400 - c, s + 300}};
}

QPoint legEnd(double w, int r) {
    return {roundInt(r * std::cos(w)) + 300, 300 - roundInt(r * std::sin(w))};
}

int angleDegrees(double w, double w1) {
    int alpha = roundInt((w1 - w) * 180 / M_PI);
    if (alpha < 0) alpha += 360;
    return alpha;
}

QString angleTaskSpoken(int alpha) {
    return QStringLiteral("Ein Winkel von %1 Grad").arg(alpha);
}

QString penPlace(QPoint p) {
    // 3 pixels to the millimetre, as on the set square's scale.
    auto cm = [](int pixels) {
        const int mm = roundInt(pixels / 3.0);
        return QString::number(mm / 10) + (mm % 10 ? QStringLiteral(",%1").arg(mm % 10) : QString());
    };
    return QStringLiteral("Stift bei %1 cm von links, %2 cm von oben").arg(cm(p.x()), cm(p.y()));
}

bool angleAnswerRight(AngleKind answer, int alpha) {
    switch (answer) {
    case AngleKind::Right:
        return alpha == 90;
    case AngleKind::Straight:
        return alpha == 180;
    case AngleKind::Acute:
        return alpha > 0 && alpha < 90;
    case AngleKind::Obtuse:
        return alpha > 90 && alpha < 180;
    case AngleKind::Reflex:
        return alpha > 180;
    }
    return false;
}

QString parallelPerpInstruction(bool parallel) {
    return QStringLiteral("Zeichne eine zur Gerade g ") +
           (parallel ? QStringLiteral("parallele ") : QStringLiteral("senkrechte ")) +
           QStringLiteral("Gerade durch den Punkt A");
}

QString cuboidInstruction(int width, int depth, int height) {
    return QStringLiteral("Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = %1 cm,Tiefe = %2 cm, "
                          "Höhe = %3 cm")
        .arg(width)
        .arg(depth)
        .arg(height);
}
