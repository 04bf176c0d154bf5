// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Posing the board's tasks and drawing their model solutions.
#include "geometry/board.h"

#include "core/rtl.h"
#include "platform/announcer.h"

#include <cmath>

namespace {
// Same order as the vertex arrays below. The points' letters are not the fields' letters: point A
// lies at fields (B, C), point B at (D, E) and point C at (F, G).
const QString primed[] = {QStringLiteral("A`"), QStringLiteral("B`"), QStringLiteral("C`")};
int roundInt(double v) {
    return static_cast<int>(RoundHalfEven(v));
}
} // namespace

// Every number of a task is drawn and stored before anything reads it: the model solutions, the
// verdict and the spoken words all use these fields again later. A step that draws new numbers
// after the figure is painted would make the model miss the figure.
void TForm10::Leeren() {
    clearBoard();
    Canvas& c = board();
    const GeoTask t = task();
    if (t == GeoTask::AngleKinds) {
        A = Random(5);
        w = 2 * M_PI * Random(360) / 360;
        pu[1] = legEnd(w, 200);
        w1 = 2 * M_PI * Random(360) / 360;
        // Picks 2 and 3 force a right and a straight angle, which two independent directions would
        // seldom form; the other picks keep the free second leg, whatever kind results. The sum is
        // not wrapped: w at 300 degrees with pick 3 gives w1 at 480, the same direction as 120.
        if (A == 2) w1 = w + M_PI / 2;
        if (A == 3) w1 = w + M_PI;
        pu[2] = legEnd(w1, 200);
        c.PenColor = clBlack;
        c.Line(300, 300, pu[1].x(), pu[1].y());
        c.Line(300, 300, pu[2].x(), pu[2].y());
        // The arc marks the angle asked about: from the first leg counter-clockwise.
        const QPoint from = legEnd(w, 50), to = legEnd(w1, 50);
        // The box is centred on the vertex (300, 300) with radius 50, the same length as the two
        // leg points that bound the arc.
        c.Arc(250, 250, 350, 350, from.x(), from.y(), to.x(), to.y());
        Label1->setText(QStringLiteral("Klicke die richtige Winkelart an"));
        Label2->clear();
    }
    if (t == GeoTask::ParallelPerp || t == GeoTask::Distance) {
        A = Random(2);
        B = Random(200);
        C = Random(500);
        D = Random(100) + 600;
        E = Random(500);
        c.PenColor = clBlack;
        // B stays below 200 and D starts at 600, so the line always runs left to right and is
        // never vertical.
        c.Line(B, C, D, E);
        F = Random(100) + 500;
        G = Random(500);
        // This point's label stands at the point itself, not centred on it.
        c.TextOut(F, G, QStringLiteral("x A"));
        if (t == GeoTask::ParallelPerp)
            Label1->setText(parallelPerpInstruction(A == 1));
        else
            Label1->setText(
                QStringLiteral("Messe den Abstand von P zur Gerade und zeichne die Messtrecke ein"));
    }
    if (isReflectionTask(t)) {
        // The ranges keep point A left of point B (x below 300 against 400 and more) and point C
        // above both (y below 150 against 150 and more).
        B = Random(200) + 100;
        C = Random(200) + 150;
        D = Random(200) + 400;
        E = Random(200) + 150;
        F = Random(500) + 100;
        G = Random(50) + 100;
        c.Polygon({QPoint(B, C), QPoint(D, E), QPoint(F, G)});
        label(QPoint(B, C), QStringLiteral("A"));
        label(QPoint(D, E), QStringLiteral("B"));
        label(QPoint(F, G), QStringLiteral("C"));
    }
    if (t == GeoTask::AxisReflect || t == GeoTask::FindAxis || t == GeoTask::FindCentre) {
        // Whole radians: the directions lie irregularly around the circle.
        w = Random(360);
        // Must come before ASpiegeln below, which reflects in the line held in pu[1] and pu[2].
        std::tie(pu[1], pu[2]) = mirrorLine(w);
        if (t == GeoTask::AxisReflect) {
            c.Line(pu[1].x(), pu[1].y(), pu[2].x(), pu[2].y());
            Label1->setText(QStringLiteral("Spiegele das vorgegebene Dreieck an der Gerade"));
        }
        if (t == GeoTask::FindCentre) {
            // Without the connecting lines, since they would cross at the very centre the pupil is
            // to find.
            PSpiegeln(false);
            Label1->setText(QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
        }
        if (t == GeoTask::FindAxis) {
            ASpiegeln();
            Label1->setText(QStringLiteral("Suche zu den Dreiecken die Spiegelgerade"));
        }
    }
    if (t == GeoTask::PointReflect) {
        c.TextOut(397, 292, QStringLiteral("x Z"));
        Label1->setText(QStringLiteral("Spiegele das vorgegebene Dreieck am Punkt Z"));
    }
    if (t == GeoTask::Cuboid) {
        A = Random(6) + 3;
        // Only 2, 4 or 6: the model draws depth at 30 pixels a unit, so even depths shift the back
        // face by whole 60 pixel units.
        B = (Random(3) + 1) * 2;
        C = Random(5) + 1;
        Label1->setText(cuboidInstruction(A, B, C));
        const int halfWidth = roundInt(Image1->width() / 2.0), halfHeight = roundInt(Image1->height() / 2.0);
        Raster(halfWidth, halfHeight, halfWidth, halfHeight);
    }
    Image1->refresh();
    // The empty sequence takes Alt+P away again when the same window poses another task.
    distanceCheck->setKey(t == GeoTask::Distance ? QKeySequence(Qt::ALT | Qt::Key_P) : QKeySequence());
    // The angle's size is said with every task, so that its kind can be named without
    // seeing it. The figures of the constructions are long: said after "&Neu", and on
    // opening only by the board when it first gets the focus, not over the window's own.
    const QString given = givenWords();
    Image1->tellOnNextFocus(given);
    announce(this,
             {Label1->text(), t == GeoTask::AngleKinds || isVisible() ? given : QString(), Label2->text()});
}

// Serves twice: in red as the model for reflecting in a line, in blue as part of the given figure
// when the axis is sought.
void TForm10::ASpiegeln() {
    Canvas& c = board();
    c.PenColor = task() == GeoTask::AxisReflect ? clRed : clBlue;
    c.PenStyle = psDot;
    const QPoint vertices[] = {{B, C}, {D, E}, {F, G}};
    std::vector<QPoint> images;
    for (int i = 0; i < 3; ++i) {
        const QPoint image = axisSpiegeln(vertices[i], pu[1], pu[2]);
        c.Line(vertices[i].x(), vertices[i].y(), image.x(), image.y());
        label(image, primed[i]);
        images.push_back(image);
    }
    // An unfilled polygon leaves the given triangle and the connecting lines visible where the
    // image overlaps them.
    c.BrushStyle = bsClear;
    c.PenStyle = psSolid;
    c.Polygon(images);
    c.PenColor = clBlack;
}

// Takes no centre from the fields: pointSpiegeln gets only the vertex. The image is red as a model
// and blue where both triangles are given, even when the model redraws it with its lines.
void TForm10::PSpiegeln(bool connectingLines) {
    Canvas& c = board();
    c.PenColor = clRed;
    c.PenStyle = psDot;
    const QPoint vertices[] = {{B, C}, {D, E}, {F, G}};
    std::vector<QPoint> images;
    for (int i = 0; i < 3; ++i) {
        const QPoint image = pointSpiegeln(vertices[i]);
        if (connectingLines) c.Line(vertices[i].x(), vertices[i].y(), image.x(), image.y());
        label(image, primed[i]);
        images.push_back(image);
    }
    c.BrushStyle = bsClear;
    c.PenStyle = psSolid;
    c.PenColor = task() == GeoTask::PointReflect ? clRed : clBlue;
    c.Polygon(images);
    c.PenColor = clBlack;
}

// Both model lines start near the middle of the "x" of the point's label and reach as
// far as line g to either side.
void TForm10::Senkrechte() {
    Canvas& c = board();
    c.PenColor = clRed;
    // Line g runs along (D - B, E - C); swapping the parts and negating one turns it by 90
    // degrees. With g from (100, 200) to (600, 300), the direction (500, 100) becomes (100, -500).
    // The uint16_t fields are promoted to int, so differences may go negative without wrapping.
    c.Line(F + 4, G + 4, F + E - C + 4, G - D + B + 4);
    c.Line(F + 4, G + 4, F - E + C + 4, G + D - B + 4);
    c.PenColor = clBlack;
}

void TForm10::Parallele() {
    const int K = 6;
    Canvas& c = board();
    c.PenColor = clRed;
    c.Line(F + K, G + K + 3, F + D - B + K, G + E - C + K + 3);
    c.Line(F + K, G + K + 3, F - D + B + K, G - E + C + K + 3);
    c.PenColor = clBlack;
}

// The distance task shows no model solution.
void TForm10::Abmessen() {}

void TForm10::Button5Click() {
    Canvas& c = board();
    switch (task()) {
    case GeoTask::ParallelPerp:
        // The same A that chose the instruction in Leeren: 1 asks for the parallel, 0 for the
        // perpendicular.
        if (A == 0)
            Senkrechte();
        else
            Parallele();
        break;
    case GeoTask::Distance:
        Abmessen();
        break;
    case GeoTask::AxisReflect:
        ASpiegeln();
        break;
    case GeoTask::PointReflect:
        PSpiegeln(true);
        break;
    case GeoTask::FindCentre:
        PSpiegeln(true);
        c.FontColor = clBlack;
        c.TextOut(397, 292, QStringLiteral("x Z"));
        // Still read as find the centre: only its first two letters count.
        SetCaption(QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
        break;
    case GeoTask::FindAxis:
        c.PenColor = clRed;
        c.Line(pu[1].x(), pu[1].y(), pu[2].x(), pu[2].y());
        c.PenColor = clBlack;
        break;
    case GeoTask::AngleKinds:
    case GeoTask::Cuboid:
    case GeoTask::None:
        break;
    }
    Image1->refresh();
    sayModel();
}

void TForm10::Button2Click() {
    Canvas& c = board();
    c.PenColor = clRed;
    const int MX = roundInt(Image1->width() / 2.0) + 1;
    const int MY = roundInt(Image1->height() / 2.0) - 1;
    // One pixel right of and above point A's crossing.
    const int x0 = MX - 390, y0 = MY + 240;
    // A and C count 60 pixels a unit; depth goes d pixels both right and up. A = 4, B = 2, C = 3
    // gives a front face of 240 by 180 and a back face shifted by 60.
    const int PX = x0 + 60 * A, PY = y0 - 60 * C, d = 30 * B;
    c.MoveTo(x0, y0);
    c.LineTo(PX, y0);
    c.LineTo(PX, PY);
    c.LineTo(x0, PY);
    c.LineTo(x0, y0);
    // The three edges meeting at the hidden back lower left corner are dotted.
    c.PenStyle = psDot;
    c.MoveTo(x0 + d, y0 - d);
    c.LineTo(PX + d, y0 - d);
    c.PenStyle = psSolid;
    c.LineTo(PX + d, PY - d);
    c.LineTo(x0 + d, PY - d);
    c.PenStyle = psDot;
    c.LineTo(x0 + d, y0 - d);
    c.Line(x0, y0, x0 + d, y0 - d);
    c.PenStyle = psSolid;
    c.Line(PX, y0, PX + d, y0 - d);
    c.Line(PX, PY, PX + d, PY - d);
    c.Line(x0, PY, x0 + d, PY - d);
    Image1->refresh();
    sayModel();
}

void TForm10::sayModel() {
    // Kept in the member so that the model can be said again later.
    modelWords = spokenModel(figure());
    announce(this, {modelWords, spokenComparison(figure(), drawn)});
}

void TForm10::judgeAngle(AngleKind answer) {
    // Judged by the stored directions, not by A, because most picks leave the kind of angle open.
    Label2->setText(angleAnswerRight(answer, angleDegrees(w, w1))
                        ? QStringLiteral("Das Ergebnis ist richtig")
                        : QStringLiteral("Das Ergebnis ist falsch"));
    announce(this, {Label2->text()});
}

void TForm10::RadioButton4MouseDown() {
    judgeAngle(AngleKind::Right);
}
void TForm10::RadioButton5MouseDown() {
    judgeAngle(AngleKind::Straight);
}
void TForm10::RadioButton6MouseDown() {
    judgeAngle(AngleKind::Acute);
}
void TForm10::RadioButton7MouseDown() {
    judgeAngle(AngleKind::Obtuse);
}
void TForm10::RadioButton8MouseDown() {
    judgeAngle(AngleKind::Reflex);
}
