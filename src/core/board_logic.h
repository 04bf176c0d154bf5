// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing board's arithmetic: which task a caption names, the reflections, the
// random directions turned into board points, and the angle-kind verdict.

#include <QLine>
#include <QPoint>
#include <QString>
#include <utility>
#include <vector>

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

// The board in pixels.
constexpr int boardWidth = 832;
constexpr int boardHeight = 555;
// Point A of the cuboid's squared paper: the grid's lower left crossing.
constexpr QPoint cuboidPointA{26, 518};

// A board point in the set square's centimetres (30 pixels each), to the millimetre, from
// the board's left and top edges: "4 cm von links, 3,2 cm von oben".
QString boardPlace(QPoint p);
// A point of the cuboid task in squares (30 pixels, one set-square centimetre each) from
// point A, to the tenth: "4 Kästchen rechts von A, 2,3 Kästchen über A". The task's own
// centimetres are two squares, so counting squares draws the cuboid at its true size.
QString squaresPlace(QPoint p);

// A board point in the words of the task: squares in the cuboid task, the set square's
// centimetres everywhere else.
QString placeIn(QPoint p, GeoTask task);
// The keyboard pen's place: "Stift bei 4 cm von links, 3,2 cm von oben".
QString penPlace(QPoint p);
QString penPlace(QPoint p, GeoTask task);
// The set square's centre, which its marker shows.
QString setSquarePlace(QPoint centre, GeoTask task);

// A task's numbers as the board holds them, for putting it into words.
struct BoardFigure {
    GeoTask task = GeoTask::None;
    int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
    QPoint pu1, pu2; // the mirror line's ends
};
// What the pupil drew on the board: marked points and lines (a mark is its press).
struct PupilDrawing {
    std::vector<QPoint> marks;
    std::vector<QLine> lines;
};

// The model lines through the given point as the check draws them, each from its start
// through the point to the other end: the perpendicular or the parallel to g.
QLine modelLine(const BoardFigure& f);
// The line from p to q cut to the board; empty where it misses the board.
QLine onBoard(QPoint p, QPoint q);

// The given figure in words, for a pupil who cannot see it: the corners, lines and points
// the task is about, where they lie on the board.
QString spokenGiven(const BoardFigure& f);
// What the check draws in red, in the same words; empty where it draws nothing but the
// distance task, whose measurement is said although nothing is drawn.
QString spokenModel(const BoardFigure& f);
// How near the pupil's drawing comes to the model: each corner or point hit within
// 0.3 cm or not, a line lying along the model's or how far off. Nothing is judged.
QString spokenComparison(const BoardFigure& f, const PupilDrawing& drawn);

QString parallelPerpInstruction(bool parallel);
QString cuboidInstruction(int width, int depth, int height);
