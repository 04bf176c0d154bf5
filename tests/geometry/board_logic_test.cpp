// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's arithmetic: task kinds from caption letters, reflections, directions turned
// into board points, and the angle-kind verdict.

#include "core/board_logic.h"

#include <QTest>
#include <cmath>

// Checks pure functions from core/board_logic.h with Qt Test, covering geometry and the German
// sentences built from it. The tests with many cases come in pairs: a slot ending in _data fills a
// table, and the slot of the same name runs once per row and reads the cells with QFETCH. Small
// builders in the anonymous namespace make BoardFigure samples, and the phrase constants beside
// them hold their expected wording, so sample coordinates and phrases must change together. Task
// kinds and figures travel through table columns, which is why both types are declared as
// metatypes before the class. Expected words follow a scale of 30 pixels to the centimetre, with y
// growing downwards.
Q_DECLARE_METATYPE(GeoTask)

namespace {
double degrees(int d) {
    // M_PI comes first so that the whole product is computed in double; d / 360 by itself would be
    // an integer division and give 0 for the angles below a full turn.
    return 2 * M_PI * d / 360;
}

// The triangle A(150, 200), B(500, 200), C(300, 110) with the horizontal mirror line
// y = 300 (w = 0).
BoardFigure triangleTask(GeoTask task) {
    // For w = 0 the ends are (900, 300) and (-100, 300), in that order. The order shows up in the
    // spoken text, which names the right end of the mirror line first.
    const auto [pu1, pu2] = mirrorLine(0);
    return {task, 0, 150, 200, 500, 200, 300, 110, pu1, pu2};
}
// Line g from (100, 200) to (650, 300), the point at (550, 100): its label's "x" at (554, 104).
BoardFigure lineTask(GeoTask task, int parallel) {
    // The field after the task selects the solution here: 0 asks for the perpendicular to g, 1 for
    // the parallel. The triangle and cuboid samples use that same position for other things, so
    // its meaning depends on the task.
    return {task, parallel, 100, 200, 650, 300, 550, 100, {}, {}};
}
// A horizontal line g at y = 300 and P at (504, 100): 200 pixels, 6.7 cm above it.
const BoardFigure distanceTask{GeoTask::Distance, 0, 0, 300, 600, 300, 500, 96, {}, {}};
// 5 cm wide, 4 cm deep, 3 cm high.
const BoardFigure cuboidTask{GeoTask::Cuboid, 5, 4, 3, 0, 0, 0, 0, {}, {}};

// Pixels divided by 30, rounded to a tenth, with a decimal comma and no ",0" on whole numbers:
// A(150, 200) gives 5 and 6.67, said as "5" and "6,7"; C's y of 110 gives 3.67, said as "3,7".
const QString triangleWords = QStringLiteral("Dreieck mit den Ecken A bei 5 cm von links, 6,7 cm von oben; "
                                             "B bei 16,7 cm von links, 6,7 cm von oben; C bei 10 cm von "
                                             "links, 3,7 cm von oben");
// Mirroring in y = 300 keeps x and turns y into 600 - y: A(150, 200) becomes (150, 400), which is
// 5 cm and 13,3 cm, and C(300, 110) becomes (300, 490), which is 10 cm and 16,3 cm.
const QString axisImagesWords = QStringLiteral(
    "Bilddreieck mit den Ecken A Strich bei 5 cm von links, 13,3 cm von oben; B Strich bei 16,7 cm von "
    "links, 13,3 cm von oben; C Strich bei 10 cm von links, 16,3 cm von oben");
// The half turn about Z(400, 300) maps (x, y) to (800 - x, 600 - y): A(150, 200) becomes (650,
// 400), so 21,7 cm and 13,3 cm, and B(500, 200) becomes (300, 400), so 10 cm and 13,3 cm.
const QString pointImagesWords = QStringLiteral(
    "Bilddreieck mit den Ecken A Strich bei 21,7 cm von links, 13,3 cm von oben; B Strich bei 10 cm von "
    "links, 13,3 cm von oben; C Strich bei 16,7 cm von links, 16,3 cm von oben");
// The line's ends at x = 900 and x = -100 lie off the board, so the words give the cut line from x
// = 831 to x = 0: 831 / 30 = 27,7.
const QString mirrorLineWords =
    QStringLiteral("von 27,7 cm von links, 10 cm von oben bis 0 cm von links, 10 cm von oben");
// These are the ends of g in lineTask: (100, 200) gives 3,3 and 6,7, and (650, 300) gives 21,7 and
// 10. Both lie on the board, so nothing is cut.
const QString lineGWords =
    QStringLiteral("Gerade g von 3,3 cm von links, 6,7 cm von oben bis 21,7 cm von links, 10 cm von oben");

// The twelve edges of the model cuboid above, as a pupil draws them from corner to corner.
QList<QLine> cuboidEdges() {
    // Front corners run round from the lower left. With 30 pixels to a square, the width of 300 is
    // 10 squares for 5 cm and the height of 180 is 6 squares for 3 cm.
    const QPoint front[] = {{27, 517}, {327, 517}, {327, 337}, {27, 337}};
    QList<QLine> edges;
    for (int i = 0; i < 4; ++i) {
        // Depth goes 4 squares right and 4 up, hence (120, -120) for 4 cm. The index modulo 4
        // closes the rectangle by joining the last corner to the first.
        const QPoint back = front[i] + QPoint(120, -120), nextBack = front[(i + 1) % 4] + QPoint(120, -120);
        // Each round appends a front edge, the matching back edge and the edge joining the two
        // corners. The order matters to the test of the missing edge, which drops index 1, the
        // lower back edge from round 0.
        edges << QLine(front[i], front[(i + 1) % 4]) << QLine(back, nextBack) << QLine(front[i], back);
    }
    return edges;
}
} // namespace

// The macro has to stand outside the anonymous namespace, at global scope, and before the first
// addColumn or QFETCH that uses BoardFigure.
Q_DECLARE_METATYPE(BoardFigure)

class BoardLogicTest : public QObject {
    Q_OBJECT
  private slots:
    // Captions are written as plain string literals; Qt Test stores such a cell as a QString,
    // which is the type the column and the QFETCH name. A mismatch between the two types would
    // stop the test.
    void taskFromCaptionLetters_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<GeoTask>("task");
        QTest::newRow("axis") << "Achsenspiegelung" << GeoTask::AxisReflect;
        QTest::newRow("point") << "Punktspiegelung" << GeoTask::PointReflect;
        QTest::newRow("find axis") << "Spiegelgerade suchen" << GeoTask::FindAxis;
        QTest::newRow("find centre") << "Suche den Spiegelpunkt" << GeoTask::FindCentre;
        // The task has to be recognised from this longer wording as well as from the shorter one
        // in the row before, so a comparison with a single fixed caption would not do.
        QTest::newRow("find centre, after its check")
            << "Suche zu den Dreiecken den Spiegelpunkt" << GeoTask::FindCentre;
        QTest::newRow("angles") << "Winkelarten" << GeoTask::AngleKinds;
        QTest::newRow("lines") << "Geraden zeichnen" << GeoTask::ParallelPerp;
        QTest::newRow("distance") << "Abstand-Punkt Gerade" << GeoTask::Distance;
        QTest::newRow("cuboid") << "Räumliches Zeichnen" << GeoTask::Cuboid;
        QTest::newRow("design caption") << "Form10" << GeoTask::None;
        QTest::newRow("empty") << "" << GeoTask::None;
    }
    void taskFromCaptionLetters() {
        QFETCH(QString, caption);
        QFETCH(GeoTask, task);
        QCOMPARE(taskFromCaption(caption), task);
    }

    // The two predicates must not overlap: a task listed here is a reflection task, a line-button
    // task or neither. A new GeoTask value needs a place in one of these three lists, since
    // nothing here fails when it is left out.
    void taskGroups() {
        for (GeoTask t :
             {GeoTask::AxisReflect, GeoTask::PointReflect, GeoTask::FindAxis, GeoTask::FindCentre}) {
            QVERIFY(isReflectionTask(t));
            QVERIFY(!isLineButtonTask(t));
        }
        for (GeoTask t : {GeoTask::Cuboid, GeoTask::ParallelPerp, GeoTask::Distance}) {
            QVERIFY(isLineButtonTask(t));
            QVERIFY(!isReflectionTask(t));
        }
        for (GeoTask t : {GeoTask::AngleKinds, GeoTask::None}) {
            QVERIFY(!isLineButtonTask(t));
            QVERIFY(!isReflectionTask(t));
        }
    }

    void axisReflection_data() {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QPoint>("pu1");
        QTest::addColumn<QPoint>("pu2");
        QTest::addColumn<QPoint>("image");
        QTest::newRow("horizontal line")
            << QPoint(150, 200) << QPoint(900, 300) << QPoint(-100, 300) << QPoint(150, 400);
        QTest::newRow("vertical line")
            << QPoint(100, 50) << QPoint(400, -200) << QPoint(400, 800) << QPoint(700, 50);
        // Mirroring in y = x swaps the coordinates, so (3, 1) becomes (1, 3). This slanted line
        // exercises both coordinates at once, which the horizontal and vertical rows can't do.
        QTest::newRow("diagonal") << QPoint(3, 1) << QPoint(0, 0) << QPoint(10, 10) << QPoint(1, 3);
        QTest::newRow("point on the line stays")
            << QPoint(5, 5) << QPoint(0, 0) << QPoint(10, 10) << QPoint(5, 5);
        // (1, 0) in the line y = x/2 is (0.6, 0.8): both rounded up.
        QTest::newRow("rounded") << QPoint(1, 0) << QPoint(0, 0) << QPoint(2, 1) << QPoint(1, 1);
        // Same line and point as in the first row with the ends exchanged: the image depends on
        // the line alone, not on its direction.
        QTest::newRow("line ends swapped")
            << QPoint(150, 200) << QPoint(-100, 300) << QPoint(900, 300) << QPoint(150, 400);
    }
    void axisReflection() {
        QFETCH(QPoint, p);
        QFETCH(QPoint, pu1);
        QFETCH(QPoint, pu2);
        QFETCH(QPoint, image);
        QCOMPARE(axisSpiegeln(p, pu1, pu2), image);
    }

    // The image is (800 - x, 600 - y), as Z lies at (400, 300): (599, 100) gives (201, 500), and Z
    // itself stays where it is.
    void pointReflectionThroughZ() {
        QCOMPARE(pointSpiegeln(QPoint(150, 200)), QPoint(650, 400));
        QCOMPARE(pointSpiegeln(QPoint(400, 300)), QPoint(400, 300));
        QCOMPARE(pointSpiegeln(QPoint(599, 100)), QPoint(201, 500));
    }

    void mirrorLineInWholeRadians() {
        // w = 0 lies along the x axis; w = 1 is one radian, not one degree.
        QCOMPARE(mirrorLine(0), std::make_pair(QPoint(900, 300), QPoint(-100, 300)));
        // 500 cos 1 = 270.15, 500 sin 1 = 420.74
        QCOMPARE(mirrorLine(1), std::make_pair(QPoint(670, -121), QPoint(130, 721)));
    }

    // The legs start at (300, 300), not at Z, and a growing angle turns them anticlockwise on
    // screen: 90° with length 200 ends at (300, 100), above the vertex.
    void legEnds() {
        QCOMPARE(legEnd(0, 200), QPoint(500, 300));
        QCOMPARE(legEnd(degrees(90), 200), QPoint(300, 100));
        QCOMPARE(legEnd(degrees(180), 50), QPoint(250, 300));
        // 200 cos 30° = 173.2, 200 sin 30° = 100
        QCOMPARE(legEnd(degrees(30), 200), QPoint(473, 200));
    }

    void angleVerdict_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("w1");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("rightAnswer"); // the one kind judged right, or empty
        // The second direction goes past a full turn here, 359° + 90° = 449°, and the difference
        // must still come out as 90.
        QTest::newRow("right, variant 2") << degrees(359) << degrees(359) + M_PI / 2 << 90 << "right";
        QTest::newRow("straight, variant 3") << degrees(300) << degrees(300) + M_PI << 180 << "straight";
        // The angle is measured from w on to w1 and brought into 0 to 359: 30 - 300 = -270, plus
        // 360 gives 90. Without that wrap the right angle would not be recognised.
        QTest::newRow("right, 270 back") << degrees(300) << degrees(30) << 90 << "right";
        QTest::newRow("straight, 180 back") << degrees(200) << degrees(20) << 180 << "straight";
        QTest::newRow("right, 90 on") << degrees(10) << degrees(100) << 90 << "right";
        // Two equal directions give 0°, which counts as none of the five kinds, not even acute.
        QTest::newRow("equal directions") << degrees(45) << degrees(45) << 0 << "";
        QTest::newRow("acute") << degrees(10) << degrees(50) << 40 << "acute";
        QTest::newRow("acute across 0") << degrees(300) << degrees(10) << 70 << "acute";
        QTest::newRow("1") << degrees(0) << degrees(1) << 1 << "acute";
        QTest::newRow("89") << degrees(0) << degrees(89) << 89 << "acute";
        QTest::newRow("91") << degrees(0) << degrees(91) << 91 << "obtuse";
        QTest::newRow("179") << degrees(100) << degrees(279) << 179 << "obtuse";
        QTest::newRow("181") << degrees(100) << degrees(281) << 181 << "reflex";
        // Swapping the directions changes the verdict: from 100° on to 10° is 270°, a reflex
        // angle, although the legs also enclose 90° on the other side.
        QTest::newRow("reflex, 90 back") << degrees(100) << degrees(10) << 270 << "reflex";
        QTest::newRow("359") << degrees(0) << degrees(359) << 359 << "reflex";
    }
    // First checks the angle in whole degrees, then offers all five kinds for it. Just the kind
    // named in the row may be accepted, so a verdict that lets two kinds pass at a boundary such
    // as 90 or 180 fails too.
    void angleVerdict() {
        QFETCH(double, w);
        QFETCH(double, w1);
        QFETCH(int, alpha);
        QFETCH(QString, rightAnswer);
        QCOMPARE(angleDegrees(w, w1), alpha);
        const std::pair<AngleKind, QString> kinds[] = {{AngleKind::Right, "right"},
                                                       {AngleKind::Straight, "straight"},
                                                       {AngleKind::Acute, "acute"},
                                                       {AngleKind::Obtuse, "obtuse"},
                                                       {AngleKind::Reflex, "reflex"}};
        for (const auto& [kind, name] : kinds)
            QCOMPARE(angleAnswerRight(kind, alpha), name == rightAnswer);
    }

    // Board places in the set square's centimetres, cuboid places in squares from A, both
    // to the tenth.
    void places() {
        QCOMPARE(boardPlace(QPoint(417, 276)), QStringLiteral("13,9 cm von links, 9,2 cm von oben"));
        QCOMPARE(boardPlace(QPoint(0, 0)), QStringLiteral("0 cm von links, 0 cm von oben"));
        // Positions off the board keep a minus sign: -9 / 30 is -0,3. Places counted from A change
        // the word instead, to "links von" and "unter".
        QCOMPARE(boardPlace(QPoint(-9, 30)), QStringLiteral("-0,3 cm von links, 1 cm von oben"));
        QCOMPARE(squaresPlace(cuboidPointA), QStringLiteral("0 Kästchen rechts von A, 0 Kästchen über A"));
        // A square is 30 pixels wide: this point is 300 pixels right of A and 180 above it, so 10
        // and 6 squares.
        QCOMPARE(squaresPlace(QPoint(326, 338)),
                 QStringLiteral("10 Kästchen rechts von A, 6 Kästchen über A"));
        QCOMPARE(squaresPlace(QPoint(16, 528)),
                 QStringLiteral("0,3 Kästchen links von A, 0,3 Kästchen unter A"));
        QCOMPARE(penPlace(QPoint(417, 276), GeoTask::AxisReflect),
                 QStringLiteral("Stift bei 13,9 cm von links, 9,2 cm von oben"));
        // The task picks the unit: for the cuboid the pen is placed in squares from A, for the
        // axis reflection in centimetres from the board's left and top edges. The set square's
        // place switches in the same way.
        QCOMPARE(penPlace(QPoint(326, 338), GeoTask::Cuboid),
                 QStringLiteral("Stift bei 10 Kästchen rechts von A, 6 Kästchen über A"));
        QCOMPARE(setSquarePlace(QPoint(321, 317), GeoTask::ParallelPerp),
                 QStringLiteral("Geodreieck mit der Mitte bei 10,7 cm von links, 10,6 cm von oben"));
        QCOMPARE(setSquarePlace(QPoint(56, 488), GeoTask::Cuboid),
                 QStringLiteral("Geodreieck mit der Mitte bei 1 Kästchen rechts von A, 1 Kästchen über A"));
    }

    // Lines that reach beyond the board are said from edge to edge.
    void linesCutToTheBoard_data() {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<QLine>("onTheBoard");
        // x is cut to 0 to 831, and the direction of the line is kept, so the cut line still
        // starts at its right end.
        QTest::newRow("mirror line, w = 0") << QLine(900, 300, -100, 300) << QLine(831, 300, 0, 300);
        QTest::newRow("inside") << QLine(10, 10, 100, 200) << QLine(10, 10, 100, 200);
        // The lower edge is reached first: y stops at 554, and on this diagonal x stops with it
        // although the board goes on to 831.
        QTest::newRow("diagonal through") << QLine(-100, -100, 1000, 1000) << QLine(0, 0, 554, 554);
        // A line that misses the board gives a default QLine, so callers can tell it from a
        // visible piece.
        QTest::newRow("beside the board") << QLine(-10, -10, -5, -100) << QLine();
    }
    void linesCutToTheBoard() {
        QFETCH(QLine, line);
        QFETCH(QLine, onTheBoard);
        QCOMPARE(onBoard(line.p1(), line.p2()), onTheBoard);
    }

    void modelLinesThroughThePoint() {
        // The perpendicular from the middle of the label's "x", as long as g to either side.
        QCOMPARE(modelLine(lineTask(GeoTask::ParallelPerp, 0)), QLine(454, 654, 654, -446));
        // The parallel a little lower.
        QCOMPARE(modelLine(lineTask(GeoTask::ParallelPerp, 1)), QLine(6, 9, 1106, 209));
    }

    void figuresInWords_data() {
        QTest::addColumn<BoardFigure>("figure");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("model");
        QTest::newRow("axis reflection")
            << triangleTask(GeoTask::AxisReflect) << triangleWords + ". Spiegelachse " + mirrorLineWords
            << "Lösung: " + axisImagesWords;
        QTest::newRow("point reflection") << triangleTask(GeoTask::PointReflect)
                                          << triangleWords + ". Punkt Z bei 13,3 cm von links, 10 cm von oben"
                                          << "Lösung: " + pointImagesWords;
        // The search tasks reverse the roles: the image triangle is now given, called blue, and
        // the mirror line becomes the solution. Both texts are still derived from the same
        // triangle and line.
        QTest::newRow("find the axis")
            << triangleTask(GeoTask::FindAxis) << triangleWords + ". Blaues " + axisImagesWords
            << "Lösung: Spiegelgerade " + mirrorLineWords;
        QTest::newRow("find the centre")
            << triangleTask(GeoTask::FindCentre) << triangleWords + ". Blaues " + pointImagesWords
            << "Lösung: Spiegelpunkt Z bei 13,3 cm von links, 10 cm von oben";
        // The model from (454, 654) to (654, -446) is cut to the board before it is put into
        // words: it meets y = 554 at x = 472 and y = 0 at x = 573, hence 15,7 and 19,1 cm.
        QTest::newRow("perpendicular")
            << lineTask(GeoTask::ParallelPerp, 0)
            << lineGWords + ". Punkt A bei 18,5 cm von links, 3,5 cm von oben"
            << "Lösung: Senkrechte zu g durch A von 15,7 cm von links, 18,5 cm von oben bis 19,1 cm von "
               "links, 0 cm von oben";
        QTest::newRow("parallel")
            << lineTask(GeoTask::ParallelPerp, 1)
            << lineGWords + ". Punkt A bei 18,5 cm von links, 3,5 cm von oben"
            << "Lösung: Parallele zu g durch A von 0,2 cm von links, 0,3 cm von oben bis "
               "27,7 cm von links, 5,3 cm von oben";
        QTest::newRow("distance") << distanceTask
                                  << "Gerade g von 0 cm von links, 10 cm von oben bis 20 cm von links, 10 cm "
                                     "von oben. Punkt P, mit A "
                                     "beschriftet, bei 16,8 cm von links, 3,3 cm von oben"
                                  << "Lösung: Der Abstand von P zur Gerade g ist 6,7 cm, gemessen von P bis "
                                     "zum Lotfußpunkt bei 16,8 "
                                     "cm von links, 10 cm von oben";
        // Width and height count two squares per centimetre, depth one square right and one up: 5,
        // 4 and 3 cm give 10, 4 and 6 squares. The back corners are the front ones plus (4, 4), so
        // 10 and 6 becomes 14 and 10.
        QTest::newRow("cuboid") << cuboidTask
                                << "Karopapier. Punkt A ist seine linke untere Ecke, bei 0,9 cm von links, "
                                   "17,3 cm von oben. Gezählt "
                                   "wird in Kästchen von A aus: 1 cm der Aufgabe sind 2 Kästchen nach rechts "
                                   "oder oben, die Tiefe "
                                   "geht je cm 1 Kästchen nach rechts und 1 nach oben. Breite 10 Kästchen, "
                                   "Tiefe 4 Kästchen schräg, "
                                   "Höhe 6 Kästchen"
                                << "Lösung, Ecken in Kästchen von A aus nach rechts und nach oben: vorne 0 "
                                   "und 0, 10 und 0, 10 und 6, "
                                   "0 und 6; hinten 4 und 4, 14 und 4, 14 und 10, 4 und 10. Gestrichelt sind "
                                   "die drei Kanten an der "
                                   "Ecke hinten unten links";
        QTest::newRow("angle kinds: told by the angle's size alone")
            << BoardFigure{GeoTask::AngleKinds, 0, 0, 0, 0, 0, 0, 0, {}, {}} << QString() << QString();
    }
    void figuresInWords() {
        QFETCH(BoardFigure, figure);
        QFETCH(QString, given);
        QFETCH(QString, model);
        QCOMPARE(spokenGiven(figure), given);
        QCOMPARE(spokenModel(figure), model);
    }

    // How near the pupil's drawing comes to the model: within 0.3 cm it is on it.
    void drawingComparedWithTheModel_data() {
        QTest::addColumn<BoardFigure>("figure");
        QTest::addColumn<QList<QPoint>>("marks");
        QTest::addColumn<QList<QLine>>("lines");
        QTest::addColumn<QString>("said");
        const BoardFigure axis = triangleTask(GeoTask::AxisReflect);
        QTest::newRow("nothing drawn")
            << axis << QList<QPoint>{} << QList<QLine>{} << "Du hast keine Punkte gesetzt";
        // B's mark is 5 pixels off, about 0.17 cm, and counts as hit; C's is 40 pixels below (300,
        // 490), and 40 / 30 is said as 1,3 cm.
        QTest::newRow("two corners hit, one missed by 40 px")
            << axis << QList<QPoint>{{150, 400}, {505, 400}, {300, 530}} << QList<QLine>{}
            << "Deine Punkte: A Strich getroffen, B Strich getroffen, C Strich um 1,3 cm verfehlt";
        // No marks are set here, so the ends of the drawn lines have to count as points for the
        // corners to be hit.
        QTest::newRow("the image drawn with lines")
            << axis << QList<QPoint>{} << QList<QLine>{{150, 400, 500, 400}, {500, 400, 300, 490}}
            << "Deine Punkte: A Strich getroffen, B Strich getroffen, C Strich getroffen";
        // The limit of 0.3 cm is 9 pixels, and it is applied before rounding: 10 pixels are 0.33
        // cm, a miss, even though the sentence then says 0,3 cm.
        QTest::newRow("point reflection: a corner 10 px off is missed")
            << triangleTask(GeoTask::PointReflect) << QList<QPoint>{{650, 400}, {300, 400}, {500, 500}}
            << QList<QLine>{}
            << "Deine Punkte: A Strich getroffen, B Strich getroffen, C Strich um 0,3 cm verfehlt";
        // The nearest mark decides: (405, 300) is 5 pixels from Z, and the stray one at (100, 100)
        // does no harm.
        QTest::newRow("centre") << triangleTask(GeoTask::FindCentre) << QList<QPoint>{{100, 100}, {405, 300}}
                                << QList<QLine>{} << "Dein Punkt: Z getroffen";
        QTest::newRow("axis along the model")
            << triangleTask(GeoTask::FindAxis) << QList<QPoint>{} << QList<QLine>{{0, 305, 831, 296}}
            << "Deine Linie liegt auf der Lösung";
        // A line is judged by its farther end and the best line is reported: the first has ends 20
        // and 30 pixels from y = 300, so 1 cm; the second is 200 pixels off at both ends.
        QTest::newRow("axis 1 cm off") << triangleTask(GeoTask::FindAxis) << QList<QPoint>{}
                                       << QList<QLine>{{0, 320, 800, 330}, {0, 100, 800, 500}}
                                       << "Deine beste Linie liegt bis zu 1 cm neben der Lösung";
        // A short piece is enough: (10, -55) has the direction of the model line and starts on it,
        // so its length of about 56 pixels doesn't matter.
        QTest::newRow("perpendicular drawn")
            << lineTask(GeoTask::ParallelPerp, 0) << QList<QPoint>{} << QList<QLine>{{554, 104, 564, 49}}
            << "Deine Linie liegt auf der Lösung";
        QTest::newRow("a click is no line")
            << lineTask(GeoTask::ParallelPerp, 0) << QList<QPoint>{} << QList<QLine>{{554, 104, 554, 104}}
            << "Du hast keine Linie gezeichnet";
        // Drawn from the foot up to P, while the solution is worded from P to the foot; the
        // drawing direction must not count.
        QTest::newRow("distance measured")
            << distanceTask << QList<QPoint>{} << QList<QLine>{{504, 300, 504, 100}}
            << "Deine Messstrecke ist 6,7 cm lang und liegt auf der Lösung";
        // The length is √(20² + 180²) = 181 pixels, about 6 cm. The ends are 6 pixels from P(504,
        // 100) and about 33 from the foot (504, 300); the larger gives 1,1 cm.
        QTest::newRow("distance measured askew")
            << distanceTask << QList<QPoint>{} << QList<QLine>{{510, 100, 530, 280}}
            << "Deine Messstrecke ist 6 cm lang, ihre Enden liegen bis zu 1,1 cm neben P und dem Lotfußpunkt";
        QTest::newRow("cuboid whole")
            << cuboidTask << QList<QPoint>{} << cuboidEdges() << "Deine Kanten: 12 von 12 getroffen";
        // Leaves out index 1 of cuboidEdges, the lower back edge. Its ends, in squares from A, are
        // the 4 and 4 to 14 and 4 that the sentence must name.
        QTest::newRow("cuboid without its hidden back edge")
            << cuboidTask << QList<QPoint>{} << cuboidEdges().mid(0, 1) + cuboidEdges().mid(2)
            << "Deine Kanten: 11 von 12 getroffen. Es fehlen: 4 und 4 bis 14 und 4";
    }
    void drawingComparedWithTheModel() {
        QFETCH(BoardFigure, figure);
        QFETCH(QList<QPoint>, marks);
        QFETCH(QList<QLine>, lines);
        QFETCH(QString, said);
        // The lists are copied into the PupilDrawing as iterator ranges, marks first and lines
        // second, because table columns hold QList.
        const PupilDrawing drawn{{marks.begin(), marks.end()}, {lines.begin(), lines.end()}};
        QCOMPARE(spokenComparison(figure, drawn), said);
    }

    // The flag true asks for the parallel, matching the 1 in a BoardFigure. The cuboid's arguments
    // are width, depth and height, in the same order as the figure's fields.
    void instructions() {
        QCOMPARE(parallelPerpInstruction(true),
                 QStringLiteral("Zeichne eine zur Gerade g parallele Gerade durch den Punkt A"));
        QCOMPARE(parallelPerpInstruction(false),
                 QStringLiteral("Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A"));
        QCOMPARE(
            cuboidInstruction(8, 6, 5),
            QStringLiteral(
                "Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = 8 cm,Tiefe = 6 cm, Höhe = 5 cm"));
    }
};

// Supplies a main without an application object, so functions tested here must not depend on one.
// The moc output is included after it because a class with Q_OBJECT defined in a .cpp file needs
// its generated code in the same translation unit.
QTEST_APPLESS_MAIN(BoardLogicTest)
#include "board_logic_test.moc"
