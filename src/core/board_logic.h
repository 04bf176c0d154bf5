// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing board's arithmetic: which task a caption names, the reflections, the
// random directions turned into board points, and the angle-kind verdict.

#include <QPoint>
#include <QString>
#include <utility>

enum class GeoTask {
    None,         // design caption: the board is only cleared
    AxisReflect,  // "Achsenspiegelung"
    PointReflect, // "Punktspiegelung"
    FindAxis,     // "Spiegelgerade suchen"
    FindCentre,   // "Suche den Spiegelpunkt"
    AngleKinds,   // "Winkelarten"
    ParallelPerp, // "Geraden zeichnen"
    Distance,     // "Abstand-Punkt Gerade"
    Cuboid,       // "Räumliches Zeichnen"
};

// The board knows its task only from single letters of its caption, so the caption the
// find-the-centre check writes still names the same task.
GeoTask taskFromCaption(const QString& caption);

bool isReflectionTask(GeoTask task);
bool isLineButtonTask(GeoTask task);

// Centre of the point reflection.
constexpr QPoint reflectionCentre{400, 300};

// Image of p in the line through pu1 and pu2 (distinct points).
QPoint axisSpiegeln(QPoint p, QPoint pu1, QPoint pu2);
// Image of p in the centre (400, 300).
QPoint pointSpiegeln(QPoint p);

// End points of the mirror line through (400, 300) in direction w (radians), 500 pixels
// to either side.
std::pair<QPoint, QPoint> mirrorLine(double w);
// End of a leg of length r from the angle's vertex (300, 300) in direction w (radians).
QPoint legEnd(double w, int r);

// The angle from the first leg counter-clockwise to the second, in whole degrees 0..359.
int angleDegrees(double w, double w1);

enum class AngleKind { Right, Straight, Acute, Obtuse, Reflex };
// Whether the answer names the kind of the angle alpha; alpha 0 fits none.
bool angleAnswerRight(AngleKind answer, int alpha);

// The angle task as a pupil who cannot see the drawing hears it: its size, whole degrees.
QString angleTaskSpoken(int alpha);

// The keyboard pen's place in the set square's centimetres (30 pixels each), to the
// millimetre, from the board's left and top edges.
QString penPlace(QPoint p);

QString parallelPerpInstruction(bool parallel);
QString cuboidInstruction(int width, int depth, int height);
