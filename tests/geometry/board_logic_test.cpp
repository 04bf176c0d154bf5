// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's arithmetic: task kinds from caption letters, reflections, directions turned
// into board points, and the angle-kind verdict.

#include "core/board_logic.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(GeoTask)

namespace {
double degrees(int d) {
    return 2 * M_PI * d / 360;
}
} // namespace

class BoardLogicTest : public QObject {
    Q_OBJECT
  private slots:
    void taskFromCaptionLetters_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<GeoTask>("task");
        QTest::newRow("axis") << "Achsenspiegelung" << GeoTask::AxisReflect;
        QTest::newRow("point") << "Punktspiegelung" << GeoTask::PointReflect;
        QTest::newRow("find axis") << "Spiegelgerade suchen" << GeoTask::FindAxis;
        QTest::newRow("find centre") << "Suche den Spiegelpunkt" << GeoTask::FindCentre;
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
        QTest::newRow("diagonal") << QPoint(3, 1) << QPoint(0, 0) << QPoint(10, 10) << QPoint(1, 3);
        QTest::newRow("point on the line stays")
            << QPoint(5, 5) << QPoint(0, 0) << QPoint(10, 10) << QPoint(5, 5);
        // (1, 0) in the line y = x/2 is (0.6, 0.8): both rounded up.
        QTest::newRow("rounded") << QPoint(1, 0) << QPoint(0, 0) << QPoint(2, 1) << QPoint(1, 1);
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
        QTest::newRow("right, variant 2") << degrees(359) << degrees(359) + M_PI / 2 << 90 << "right";
        QTest::newRow("straight, variant 3") << degrees(300) << degrees(300) + M_PI << 180 << "straight";
        QTest::newRow("right, 270 back") << degrees(300) << degrees(30) << 90 << "right";
        QTest::newRow("straight, 180 back") << degrees(200) << degrees(20) << 180 << "straight";
        QTest::newRow("right, 90 on") << degrees(10) << degrees(100) << 90 << "right";
        QTest::newRow("equal directions") << degrees(45) << degrees(45) << 0 << "";
        QTest::newRow("acute") << degrees(10) << degrees(50) << 40 << "acute";
        QTest::newRow("acute across 0") << degrees(300) << degrees(10) << 70 << "acute";
        QTest::newRow("1") << degrees(0) << degrees(1) << 1 << "acute";
        QTest::newRow("89") << degrees(0) << degrees(89) << 89 << "acute";
        QTest::newRow("91") << degrees(0) << degrees(91) << 91 << "obtuse";
        QTest::newRow("179") << degrees(100) << degrees(279) << 179 << "obtuse";
        QTest::newRow("181") << degrees(100) << degrees(281) << 181 << "reflex";
        QTest::newRow("reflex, 90 back") << degrees(100) << degrees(10) << 270 << "reflex";
        QTest::newRow("359") << degrees(0) << degrees(359) << 359 << "reflex";
    }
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

QTEST_APPLESS_MAIN(BoardLogicTest)
#include "board_logic_test.moc"
