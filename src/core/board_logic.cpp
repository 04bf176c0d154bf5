// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board_logic.h"

#include "core/rtl.h"

#include <QLineF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
// Works out the drawing board's geometry and puts the given figure, the solution and the pupil's
// result into German. The three spoken functions for a figure switch on its task and share the
// private helpers, so a change to a helper alters both what is told as the solution and what is
// measured against it. The numbers in BoardFigure change meaning with the task: B to G are three
// triangle corners, or two points of the line g followed by a label position, while the cuboid
// uses A, B and C as width, depth and height. Pixel y grows downward.
QChar letter(const QString& caption, int i) {
    return i < caption.size() ? caption[i] : QChar();
}
int roundInt(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Pixels in tenths of 30 pixels, the set square's centimetres or the cuboid's squares:
// "13,9", "-0,3", "10".
QString tenths(int pixels) {
    // Three pixels make a tenth, so 418 pixels round to t = 139 and read "13,9". The sign is
    // written separately because -8 pixels give t = -3, whose whole part is 0 and would lose the
    // minus.
    const int t = roundInt(pixels / 3.0);
    const QString whole = QString::number(std::abs(t) / 10);
    const QString sign = t < 0 ? QStringLiteral("-") : QString();
    return sign + whole + (std::abs(t) % 10 ? QStringLiteral(",%1").arg(std::abs(t) % 10) : QString());
}
QString cm(double pixels) {
    // Rounds twice, first to a whole pixel and then to a tenth.
    return tenths(roundInt(pixels)) + QStringLiteral(" cm");
}

// Within this the pupil's point or line counts as lying on the model's: 0.3 cm.
constexpr double nearEnough = 9;

double distance(QPointF p, QPointF q) {
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}
// Distance of p from the endless line through a and b (distinct).
double fromLine(QPointF p, QPointF a, QPointF b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // The cross product divided by the length of ab gives the perpendicular distance; a and b must
    // differ, or the divisor is 0.
    return std::abs((p.x() - a.x()) * dy - (p.y() - a.y()) * dx) / std::hypot(dx, dy);
}
QPointF foot(QPointF p, QPointF a, QPointF b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // t is the position of the foot as a fraction of the way from a to b. It is not limited to
    // 0..1, so the foot may lie beyond either point: for a = (0, 0), b = (10, 0) and p = (20, 5),
    // t is 2 and the foot is (20, 0).
    const double t = ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / (dx * dx + dy * dy);
    return {a.x() + t * dx, a.y() + t * dy};
}

QPoint at(int x, int y) {
    return {x, y};
}
std::vector<QPoint> corners(const BoardFigure& f) {
    return {at(f.B, f.C), at(f.D, f.E), at(f.F, f.G)};
}
// Keeps the order of corners(), so image i belongs to cornerNames[i] in the spoken texts and in
// the comparison.
std::vector<QPoint> images(const BoardFigure& f, bool inAxis) {
    std::vector<QPoint> out;
    for (QPoint v : corners(f))
        out.push_back(inAxis ? axisSpiegeln(v, f.pu1, f.pu2) : pointSpiegeln(v));
    return out;
}
const char* const cornerNames[] = {"A", "B", "C"};

// Reads three points by index, so the list must hold at least that many.
QString triangle(const QString& what, const std::vector<QPoint>& points, const QString& prime) {
    QStringList parts;
    for (int i = 0; i < 3; ++i)
        parts << QString::fromLatin1(cornerNames[i]) + prime + QStringLiteral(" bei ") +
                     boardPlace(points[i]);
    return what + QStringLiteral(" mit den Ecken ") + parts.join(QStringLiteral("; "));
}
const QString primeSpoken = QStringLiteral(" Strich");

QString fromTo(QLine l) {
    return QStringLiteral("von ") + boardPlace(l.p1()) + QStringLiteral(" bis ") + boardPlace(l.p2());
}
QString lineG(const BoardFigure& f) {
    return QStringLiteral("Gerade g ") + fromTo(QLine(f.B, f.C, f.D, f.E));
}
// The given point of the line tasks: the middle of its label's "x", where the model
// lines start.
QPoint givenPoint(const BoardFigure& f) {
    return {f.F + 4, f.G + 4};
}

// The cuboid in squares from A: its corners front then back, each from lower left
// counter-clockwise, as the check draws them from one pixel beside A.
std::vector<QPoint> cuboidCorners(const BoardFigure& f) {
    const QPoint o = cuboidPointA + QPoint(1, -1);
    // Width and height take two squares per unit, the depth one square right and one up. The
    // single pixel of offset vanishes in tenths: for A = 1 the lower right front corner is 61
    // pixels from point A and reads "2".
    const int w = 60 * f.A, h = 60 * f.C, d = 30 * f.B;
    const QPoint front[] = {o, o + QPoint(w, 0), o + QPoint(w, -h), o + QPoint(0, -h)};
    std::vector<QPoint> all(std::begin(front), std::end(front));
    for (QPoint p : front)
        all.push_back(p + QPoint(d, -d));
    return all;
}
std::vector<QLine> cuboidEdges(const BoardFigure& f) {
    const std::vector<QPoint> c = cuboidCorners(f);
    std::vector<QLine> edges;
    // Each pass adds one front edge, the matching back edge and the slanting edge between them,
    // twelve in total; the modulo closes both outlines.
    for (int i = 0; i < 4; ++i) {
        edges.emplace_back(c[i], c[(i + 1) % 4]);
        edges.emplace_back(c[4 + i], c[4 + (i + 1) % 4]);
        edges.emplace_back(c[i], c[4 + i]);
    }
    return edges;
}
QString squares(QPoint p) {
    // The y difference is taken the other way round so that upward counts as positive.
    return tenths(p.x() - cuboidPointA.x()) + QStringLiteral(" und ") + tenths(cuboidPointA.y() - p.y());
}

// The pupil's points: the marks and both ends of every line.
std::vector<QPoint> pupilPoints(const PupilDrawing& drawn) {
    std::vector<QPoint> points = drawn.marks;
    for (const QLine& l : drawn.lines) {
        points.push_back(l.p1());
        points.push_back(l.p2());
    }
    return points;
}
double nearest(QPoint to, const std::vector<QPoint>& points) {
    // An empty list leaves INFINITY, which hit() could not put into words; spokenComparison
    // therefore returns early when there are no points.
    double best = INFINITY;
    for (QPoint p : points)
        best = std::min(best, distance(p, to));
    return best;
}
QString hit(const QString& name, double off) {
    // An offset of exactly 9 pixels still counts as hit.
    return off <= nearEnough ? name + QStringLiteral(" getroffen")
                             : name + QStringLiteral(" um ") + cm(off) + QStringLiteral(" verfehlt");
}
// Lines shorter than the tolerance say nothing about a direction: clicks, mostly.
std::vector<QLine> realLines(const PupilDrawing& drawn) {
    std::vector<QLine> lines;
    for (const QLine& l : drawn.lines)
        if (distance(l.p1(), l.p2()) > nearEnough) lines.push_back(l);
    return lines;
}
// How far the best of the pupil's lines lies from the endless model line: its farther end.
QString alongLine(const PupilDrawing& drawn, QPoint a, QPoint b) {
    double best = INFINITY;
    // A line is rated by its farther end, so one that merely crosses the model does not pass: ends
    // 2 and 40 pixels away count as 40. The smallest rating among the pupil's lines wins, and the
    // length drawn plays no part.
    for (const QLine& l : realLines(drawn))
        best = std::min(best, std::max(fromLine(l.p1(), a, b), fromLine(l.p2(), a, b)));
    // Also reached when lines exist but realLines dropped them all as too short.
    if (best == INFINITY) return QStringLiteral("Du hast keine Linie gezeichnet");
    if (best <= nearEnough) return QStringLiteral("Deine Linie liegt auf der Lösung");
    return QStringLiteral("Deine beste Linie liegt bis zu ") + cm(best) + QStringLiteral(" neben der Lösung");
}
} // namespace

// The order of the tests matters: a second letter "c" decides before any first letter is looked
// at, and "S" needs its second letter to tell the two searches apart. Captions that are too short
// give null characters and end at None.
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

// AngleKinds and None belong neither to this group nor to the reflection tasks.
bool isLineButtonTask(GeoTask task) {
    return task == GeoTask::Cuboid || task == GeoTask::ParallelPerp || task == GeoTask::Distance;
}

QPoint axisSpiegeln(QPoint p, QPoint pu1, QPoint pu2) {
    const double dx = pu2.x() - pu1.x(), dy = pu2.y() - pu1.y();
    const double l2 = dx * dx + dy * dy;
    // t is the signed distance from the line, times its length.
    const double t = (p.x() - pu1.x()) * dy - (p.y() - pu1.y()) * dx;
    // Moves p across the line by twice its perpendicular offset. With the axis from (0, 0) to (10,
    // 0) and p = (3, 4), t is -40 and l2 is 100, so y becomes 4 - 8 = -4. Both axis points being
    // equal would make l2 zero.
    return {roundInt(p.x() - 2 * t * dy / l2), roundInt(p.y() + 2 * t * dx / l2)};
}

QPoint pointSpiegeln(QPoint p) {
    // This is twice the centre minus p, exact in whole numbers: (350, 280) goes to (450, 320).
    return {2 * (reflectionCentre.x() - p.x()) + p.x(), 2 * (reflectionCentre.y() - p.y()) + p.y()};
}

std::pair<QPoint, QPoint> mirrorLine(double w) {
    // Rounding once and using the same c and s for both ends keeps (400, 300) exactly in the
    // middle. The ends can leave the board: w = 0 gives x = 900 and x = -100, which is why the
    // spoken texts cut the line with onBoard.
    const int c = roundInt(500 * std::cos(w)), s = roundInt(500 * std::sin(w));
    return {{c + 400, 300 - s}, {400 - c, s + 300}};
}

QPoint legEnd(double w, int r) {
    // The sine is subtracted because y grows downward, so w = pi / 2 and r = 100 end at (300,
    // 200), above the vertex.
    return {roundInt(r * std::cos(w)) + 300, 300 - roundInt(r * std::sin(w))};
}

int angleDegrees(double w, double w1) {
    // A negative difference means the second leg lies past the zero direction; directions of 300
    // and 30 degrees give -270, then 90. One turn is added at most, so the difference must not go
    // below -360.
    int alpha = roundInt((w1 - w) * 180 / M_PI);
    if (alpha < 0) alpha += 360;
    return alpha;
}

QString angleTaskSpoken(int alpha) {
    return QStringLiteral("Ein Winkel von %1 Grad").arg(alpha);
}

QString boardPlace(QPoint p) {
    // 3 pixels to the millimetre, as on the set square's scale.
    return QStringLiteral("%1 cm von links, %2 cm von oben").arg(tenths(p.x()), tenths(p.y()));
}

QString squaresPlace(QPoint p) {
    const int right = p.x() - cuboidPointA.x(), up = cuboidPointA.y() - p.y();
    // The side is told by the word, so the lengths are passed without sign; an offset of 0 reads
    // as "rechts" or "über".
    return QStringLiteral("%1 Kästchen %2 von A, %3 Kästchen %4 A")
        .arg(tenths(std::abs(right)), right < 0 ? QStringLiteral("links") : QStringLiteral("rechts"),
             tenths(std::abs(up)), up < 0 ? QStringLiteral("unter") : QStringLiteral("über"));
}

QString penPlace(QPoint p) {
    return QStringLiteral("Stift bei ") + boardPlace(p);
}

// The two wordings differ in origin as well as unit: squares count right and up from point A,
// centimetres count right and down from the top left corner.
QString placeIn(QPoint p, GeoTask task) {
    return task == GeoTask::Cuboid ? squaresPlace(p) : boardPlace(p);
}

QString penPlace(QPoint p, GeoTask task) {
    return QStringLiteral("Stift bei ") + placeIn(p, task);
}

QString setSquarePlace(QPoint centre, GeoTask task) {
    return QStringLiteral("Geodreieck mit der Mitte bei ") + placeIn(centre, task);
}

QLine modelLine(const BoardFigure& f) {
    // The perpendicular starts at the middle of the label's "x", the parallel a little
    // below and right of it.
    const bool parallel = f.A == 1;
    const QPoint start = parallel ? QPoint(f.F + 6, f.G + 9) : QPoint(f.F + 4, f.G + 4);
    // Swapping the components of g and negating one turns it by a right angle: g from (100, 200)
    // to (300, 250) has direction (200, 50), and (50, -200) has a dot product of 0 with it.
    const QPoint along = parallel ? QPoint(f.D - f.B, f.E - f.C) : QPoint(f.E - f.C, f.B - f.D);
    // Reaches one length of g to either side of the start, so the ends may lie outside the board.
    return {start - along, start + along};
}

QLine onBoard(QPoint p, QPoint q) {
    // Liang and Barsky: the part of p + t (q - p), 0 <= t <= 1, inside the board.
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    double t0 = 0, t1 = 1;
    // Each pair states one edge as t * towards <= room, where room is how far p lies inside that
    // edge and is negative when p is outside.
    const double edges[][2] = {{-dx, double(p.x())},
                               {dx, double(boardWidth - 1 - p.x())},
                               {-dy, double(p.y())},
                               {dy, double(boardHeight - 1 - p.y())}};
    for (const auto& [towards, room] : edges) {
        // The line runs parallel to this edge, so no t can change its side: it is either wholly
        // outside or not limited here. Skipping it also avoids dividing by zero.
        if (towards == 0) {
            if (room < 0) return {};
            continue;
        }
        const double t = room / towards;
        // Moving inward raises the start, moving outward lowers the end. From (-100, 300) to (900,
        // 300) the left edge gives t0 = 0.1 and the right edge t1 = 0.931, so the cut runs from x
        // = 0 to x = 831.
        if (towards < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // The line would have to leave before it enters, so it misses the board.
    if (t0 > t1) return {};
    return {roundInt(p.x() + t0 * dx), roundInt(p.y() + t0 * dy), roundInt(p.x() + t1 * dx),
            roundInt(p.y() + t1 * dy)};
}

QString spokenGiven(const BoardFigure& f) {
    // Only the four reflection cases use this text; in the other tasks the same fields don't hold
    // corners.
    const QString given = triangle(QStringLiteral("Dreieck"), corners(f), QString());
    switch (f.task) {
    case GeoTask::AxisReflect:
        return given + QStringLiteral(". Spiegelachse ") + fromTo(onBoard(f.pu1, f.pu2));
    case GeoTask::PointReflect:
        return given + QStringLiteral(". Punkt Z bei ") + boardPlace(reflectionCentre);
    // The search tasks give the image triangle and ask for the axis or centre, so spokenModel
    // names the axis or centre there, and the image triangle in the two reflection tasks.
    case GeoTask::FindAxis:
    case GeoTask::FindCentre:
        return given + QStringLiteral(". ") +
               triangle(QStringLiteral("Blaues Bilddreieck"), images(f, f.task == GeoTask::FindAxis),
                        primeSpoken);
    case GeoTask::ParallelPerp:
        return lineG(f) + QStringLiteral(". Punkt A bei ") + boardPlace(givenPoint(f));
    case GeoTask::Distance:
        return lineG(f) + QStringLiteral(". Punkt P, mit A beschriftet, bei ") + boardPlace(givenPoint(f));
    case GeoTask::Cuboid:
        // The factors 2, 1 and 2 match the 60, 30 and 60 pixels per unit in cuboidCorners and have
        // to stay in step with them.
        return QStringLiteral("Karopapier. Punkt A ist seine linke untere Ecke, bei ") +
               boardPlace(cuboidPointA) +
               QStringLiteral(
                   ". Gezählt wird in Kästchen von A aus: 1 cm der Aufgabe sind 2 Kästchen nach "
                   "rechts oder oben, die Tiefe geht je cm 1 Kästchen nach rechts und 1 nach oben. "
                   "Breite %1 Kästchen, Tiefe %2 Kästchen schräg, Höhe %3 Kästchen")
                   .arg(2 * f.A)
                   .arg(f.B)
                   .arg(2 * f.C);
    case GeoTask::AngleKinds:
    case GeoTask::None:
        break;
    }
    return {};
}

QString spokenModel(const BoardFigure& f) {
    switch (f.task) {
    case GeoTask::AxisReflect:
    case GeoTask::PointReflect:
        return triangle(QStringLiteral("Lösung: Bilddreieck"), images(f, f.task == GeoTask::AxisReflect),
                        primeSpoken);
    case GeoTask::FindAxis:
        return QStringLiteral("Lösung: Spiegelgerade ") + fromTo(onBoard(f.pu1, f.pu2));
    case GeoTask::FindCentre:
        return QStringLiteral("Lösung: Spiegelpunkt Z bei ") + boardPlace(reflectionCentre);
    case GeoTask::ParallelPerp: {
        const QLine l = modelLine(f);
        return QStringLiteral("Lösung: ") +
               (f.A == 1 ? QStringLiteral("Parallele") : QStringLiteral("Senkrechte")) +
               QStringLiteral(" zu g durch A ") + fromTo(onBoard(l.p1(), l.p2()));
    }
    case GeoTask::Distance: {
        const QPoint p = givenPoint(f);
        // The foot stays unrounded for the distance and is rounded to a pixel only for its spoken
        // place.
        const QPointF base = foot(p, at(f.B, f.C), at(f.D, f.E));
        return QStringLiteral("Lösung: Der Abstand von P zur Gerade g ist ") + cm(distance(p, base)) +
               QStringLiteral(", gemessen von P bis zum Lotfußpunkt bei ") + boardPlace(base.toPoint());
    }
    case GeoTask::Cuboid: {
        const std::vector<QPoint> c = cuboidCorners(f);
        QStringList front, back;
        for (int i = 0; i < 4; ++i) {
            front << squares(c[i]);
            back << squares(c[4 + i]);
        }
        // The back lower left corner is c[4], where cuboidCorners starts its back face.
        return QStringLiteral("Lösung, Ecken in Kästchen von A aus nach rechts und nach oben: vorne ") +
               front.join(QStringLiteral(", ")) + QStringLiteral("; hinten ") +
               back.join(QStringLiteral(", ")) +
               QStringLiteral(". Gestrichelt sind die drei Kanten an der Ecke hinten unten links");
    }
    case GeoTask::AngleKinds:
    case GeoTask::None:
        break;
    }
    return {};
}

QString spokenComparison(const BoardFigure& f, const PupilDrawing& drawn) {
    switch (f.task) {
    case GeoTask::AxisReflect:
    case GeoTask::PointReflect: {
        const std::vector<QPoint> points = pupilPoints(drawn);
        if (points.empty()) return QStringLiteral("Du hast keine Punkte gesetzt");
        const std::vector<QPoint> model = images(f, f.task == GeoTask::AxisReflect);
        QStringList said;
        // Each corner looks for its own nearest point, so the order of drawing doesn't matter and
        // one point may serve several corners.
        for (int i = 0; i < 3; ++i)
            said << hit(QString::fromLatin1(cornerNames[i]) + primeSpoken, nearest(model[i], points));
        return QStringLiteral("Deine Punkte: ") + said.join(QStringLiteral(", "));
    }
    case GeoTask::FindCentre: {
        const std::vector<QPoint> points = pupilPoints(drawn);
        if (points.empty()) return QStringLiteral("Du hast keine Punkte gesetzt");
        return QStringLiteral("Dein Punkt: ") + hit(QStringLiteral("Z"), nearest(reflectionCentre, points));
    }
    case GeoTask::FindAxis:
        return alongLine(drawn, f.pu1, f.pu2);
    case GeoTask::ParallelPerp: {
        const QLine l = modelLine(f);
        return alongLine(drawn, l.p1(), l.p2());
    }
    case GeoTask::Distance: {
        const QPoint p = givenPoint(f);
        const QPointF base = foot(p, at(f.B, f.C), at(f.D, f.E));
        double best = INFINITY;
        QLine closest;
        for (const QLine& l : realLines(drawn)) {
            // The pupil may have drawn from P to the foot or the other way, so both pairings are
            // tried. Each is rated by its worse end, and the better pairing counts.
            const double off = std::min(std::max(distance(l.p1(), p), distance(l.p2(), base)),
                                        std::max(distance(l.p2(), p), distance(l.p1(), base)));
            // The strict comparison keeps the first of equally good lines, whose length is then
            // reported.
            if (off < best) {
                best = off;
                closest = l;
            }
        }
        if (best == INFINITY) return QStringLiteral("Du hast keine Messstrecke gezeichnet");
        const QString length = QStringLiteral("Deine Messstrecke ist ") +
                               cm(distance(closest.p1(), closest.p2())) + QStringLiteral(" lang");
        if (best <= nearEnough) return length + QStringLiteral(" und liegt auf der Lösung");
        return length + QStringLiteral(", ihre Enden liegen bis zu ") + cm(best) +
               QStringLiteral(" neben P und dem Lotfußpunkt");
    }
    case GeoTask::Cuboid: {
        QStringList missing;
        const std::vector<QLine> edges = cuboidEdges(f);
        for (const QLine& e : edges) {
            // Both ends must match the edge's ends, in either direction, so an edge drawn in two
            // pieces stays missing, while repeated or extra lines change nothing.
            const bool drawnAlong = std::any_of(drawn.lines.begin(), drawn.lines.end(), [&e](const QLine& l) {
                return std::max(distance(l.p1(), e.p1()), distance(l.p2(), e.p2())) <= nearEnough ||
                       std::max(distance(l.p1(), e.p2()), distance(l.p2(), e.p1())) <= nearEnough;
            });
            if (!drawnAlong) missing << squares(e.p1()) + QStringLiteral(" bis ") + squares(e.p2());
        }
        const QString count =
            QStringLiteral("Deine Kanten: %1 von 12 getroffen").arg(int(edges.size()) - int(missing.size()));
        if (missing.isEmpty()) return count;
        return count + QStringLiteral(". Es fehlen: ") + missing.join(QStringLiteral("; "));
    }
    case GeoTask::AngleKinds:
    case GeoTask::None:
        break;
    }
    return {};
}

// The limits 90 and 180 belong to their own kinds alone, so 90 is neither acute nor obtuse.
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
    // Each arg call fills the lowest placeholder left, so the calls must keep the order width,
    // depth, height.
    return QStringLiteral("Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = %1 cm,Tiefe = %2 cm, "
                          "Höhe = %3 cm")
        .arg(width)
        .arg(depth)
        .arg(height);
}
