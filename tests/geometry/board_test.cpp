// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing board through the real window: the menu sets caption and buttons and poses
// a scripted task, the pupil draws with the mouse, "&Prüfen" draws the model solution.
// The board's pixels say what was drawn.

#include "geometry/board.h"
#include "platform/focus_marks.h"
#include "support/heard.h"
#include "support/program.h"

#include <QFontMetrics>

namespace {
TColor px(int x, int y) {
    return Form10->Image1->canvas().Pixel(x, y);
}
QImage boardImage() {
    return Form10->Image1->canvas().image().copy();
}

// How many pixels of the straight run from (x, y) by (dx, dy), n steps, have the colour.
int countRun(int x, int y, int dx, int dy, int n, TColor colour) {
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += px(x + i * dx, y + i * dy) == colour;
    return count;
}

bool anyIn(const QRect& r, TColor colour) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (px(x, y) == colour) return true;
    return false;
}

void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Form10->Image1, button, {}, from);
    QTest::mouseRelease(Form10->Image1, button, {}, to);
}

// The box a mark "X" gets when it is drawn for the point p.
QRect markBox(QPoint p) {
    QFont f = Form10->Image1->canvas().Font;
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(f);
    return QRect(p.x() - 4, p.y() - 8, fm.horizontalAdvance(QStringLiteral("X")), fm.height());
}

// The board as shown, one pixel per logical pixel, also on a high-density screen.
QColor shownOnBoard(QPoint p) {
    QImage shown(Form10->Image1->size(), QImage::Format_RGB32);
    Form10->Image1->render(&shown);
    return shown.pixelColor(p);
}

// A reflection task with A(150, 200), B(500, 200), C(300, 110) and the horizontal mirror
// line y = 300 (w = 0).
const QList<int> flatTriangle = {50, 50, 100, 50, 200, 10, 0};
BoardFigure flatTriangleTask(GeoTask task) {
    const auto [pu1, pu2] = mirrorLine(0);
    return {task, 0, 150, 200, 500, 200, 300, 110, pu1, pu2};
}
// A perpendicular through A(550, 100), the x of its label at (554, 104), to g from
// (100, 200) to (650, 300).
const QList<int> perpendicularTask = {0, 100, 200, 50, 300, 50, 100};
const BoardFigure perpendicularFigure{GeoTask::ParallelPerp, 0, 100, 200, 650, 300, 550, 100, {}, {}};
// A cuboid 5 cm wide, 4 cm deep and 3 cm high.
const QList<int> cuboidTask = {2, 1, 2};
const BoardFigure cuboidFigure{GeoTask::Cuboid, 5, 4, 3, 0, 0, 0, 0, {}, {}};
} // namespace

Q_DECLARE_METATYPE(BoardFigure)

class BoardTest : public QObject {
    Q_OBJECT
  private slots:
    void windowAndControls() {
        Program program;
        QCOMPARE(Form10->objectName(), QStringLiteral("Form10"));
        QCOMPARE(Form10->Caption(), QStringLiteral("Form10"));
        QCOMPARE(Form10->size(), QSize(842, 687));
        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {
            {"Image1", {4, 8, 832, 555}},           {"Shape1", {147, 318, 20, 20}},
            {"Button1", {0, 627, 75, 46}},          {"Button6", {75, 627, 138, 46}},
            {"FloatSpinEdit1", {213, 636, 57, 27}}, {"Button3", {272, 628, 152, 46}},
            {"Button4", {424, 627, 152, 46}},       {"RadioButton1", {280, 640, 61, 22}},
            {"RadioButton2", {384, 640, 160, 22}},  {"RadioButton3", {555, 640, 138, 22}},
            {"Button2", {576, 627, 117, 46}},       {"Button5", {694, 576, 138, 46}},
            {"BitBtn1", {694, 627, 138, 46}},       {"Panel1", {595, 328, 232, 232}},
            {"Label2", {12, 598, 502, 14}},
        };
        for (const auto& c : controls)
            QCOMPARE(control<QWidget>(Form10, c.name)->geometry(), c.geometry);
        QCOMPARE(Form10->Label1->pos(), QPoint(11, 568));
        QCOMPARE(Form10->Label1->text(), QString());
        QCOMPARE(Form10->Label2->text(), QStringLiteral("Klicke mit der linken Maustaste auf den Punkt. Zum "
                                                        "Zeichnen von Linien Linientyp anklicken."));
        QCOMPARE(Form10->Button6->text(), QStringLiteral("&Geodreieck an"));
        QCOMPARE(Form10->BitBtn1->text(), QStringLiteral("Abbruch"));
        QCOMPARE(Form10->Button3->text(), QStringLiteral("&Linie (durchgez.)"));
        QCOMPARE(Form10->Button4->text(), QStringLiteral("Linie (&gestrichelt)"));
        QCOMPARE(Form10->Shape1->BrushColor(), 9737471);
        QVERIFY(Form10->Shape1->isHidden());
        QCOMPARE(Form10->FloatSpinEdit1->decimals(), 0);
        QCOMPARE(Form10->FloatSpinEdit1->minimum(), -360.0);
        QCOMPARE(Form10->FloatSpinEdit1->maximum(), 360.0);
        QCOMPARE(Form10->FloatSpinEdit1->value(), 0.0);
        QVERIFY(Form10->RadioButton1->isChecked());
        QVERIFY(Form10->RadioButton4->isChecked());
        const QStringList kinds = {"rechter Winkel", "gestreckter Winkel", "spitzer Winkel",
                                   "stumpfer Winkel", "überstumpfer Winkel"};
        for (int i = 0; i < 5; ++i) {
            auto* r = control<QRadioButton>(Form10, qPrintable(QStringLiteral("RadioButton%1").arg(i + 4)));
            QCOMPARE(r->text(), kinds[i]);
            QCOMPARE(r->parentWidget(), static_cast<QWidget*>(Form10->Panel1));
        }
        // Created with the design caption: the board is only cleared.
        for (QPoint p : {QPoint(0, 0), QPoint(400, 300), QPoint(831, 554)})
            QCOMPARE(px(p.x(), p.y()), clWhite);
    }

    void menuCommands_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<bool>>("shown"); // Button2, Button3, Button4, Button5, Panel1, RadioButton1..3
        QTest::addColumn<QString>("instruction");
        const QList<bool> cuboid = {true, true, true, false, false, false};
        const QList<bool> lines = {false, true, true, true, false, false};
        const QList<bool> distance = {false, true, true, false, false, false};
        const QList<bool> reflection = {false, false, false, true, false, true};
        const QList<bool> angle = {false, false, false, true, true, true};
        QTest::newRow("cuboid")
            << "RZeichnen"
            << "Räumliches Zeichnen" << QList<int>{3, 1, 4} << cuboid
            << "Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = 6 cm,Tiefe = 4 cm, "
               "Höhe = 5 cm";
        QTest::newRow("perpendicular") << "geraden"
                                       << "Geraden zeichnen" << QList<int>{0, 10, 20, 30, 40, 50, 60} << lines
                                       << "Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A";
        QTest::newRow("parallel") << "geraden"
                                  << "Geraden zeichnen" << QList<int>{1, 10, 20, 30, 40, 50, 60} << lines
                                  << "Zeichne eine zur Gerade g parallele Gerade durch den Punkt A";
        QTest::newRow("distance") << "MenuItem17"
                                  << "Abstand-Punkt Gerade" << QList<int>{1, 10, 20, 30, 40, 50, 60}
                                  << distance
                                  << "Messe den Abstand von P zur Gerade und zeichne die Messtrecke ein";
        QTest::newRow("axis") << "MenuItem9"
                              << "Achsenspiegelung" << flatTriangle << reflection
                              << "Spiegele das vorgegebene Dreieck an der Gerade";
        QTest::newRow("point") << "MenuItem10"
                               << "Punktspiegelung" << QList<int>{50, 50, 100, 50, 200, 10} << reflection
                               << "Spiegele das vorgegebene Dreieck am Punkt Z";
        QTest::newRow("find axis") << "MenuItem12"
                                   << "Spiegelgerade suchen" << flatTriangle << reflection
                                   << "Suche zu den Dreiecken die Spiegelgerade";
        QTest::newRow("find centre") << "MenuItem14"
                                     << "Suche den Spiegelpunkt" << flatTriangle << reflection
                                     << "Suche zu den Dreiecken den Spiegelpunkt";
        QTest::newRow("angles") << "MenuItem11"
                                << "Winkelarten" << QList<int>{0, 10, 50} << angle
                                << "Klicke die richtige Winkelart an";
    }
    void menuCommands() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QList<int>, draws);
        QFETCH(QList<bool>, shown);
        QFETCH(QString, instruction);
        Program program;
        ScriptedRandom script{};
        script.add(draws);
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(Form10));
            QCOMPARE(w->windowTitle(), caption);
            QCOMPARE(script.remaining(), 0);
            const QList<QWidget*> c = {Form10->Button2, Form10->Button3, Form10->Button4, Form10->Button5,
                                       Form10->Panel1};
            for (int i = 0; i < c.size(); ++i)
                QVERIFY2(c[i]->isVisible() == shown[i], qPrintable(c[i]->objectName()));
            for (QWidget* r : {Form10->RadioButton1, Form10->RadioButton2, Form10->RadioButton3})
                QCOMPARE(r->isVisible(), shown[5]);
            QCOMPARE(Form10->Label1->text(), instruction);
            if (caption == QStringLiteral("Winkelarten"))
                QCOMPARE(Form10->Label2->text(), QString());
            else
                QVERIFY(Form10->Label2->text().startsWith(QStringLiteral("Klicke mit der linken Maustaste")));
            // Always one of the two strips, never both.
            QVERIFY(Form10->Button3->isVisible() != Form10->RadioButton1->isVisible());
            QTest::mouseClick(Form10->BitBtn1, Qt::LeftButton);
            QVERIFY(!w->isVisible());
            QCOMPARE(Form10->result(), int(TBitBtn::mrAbort));
        });
    }

    void axisReflectionImageIsRed_data() {
        QTest::addColumn<int>("w");
        QTest::newRow("w = 0") << 0;
        QTest::newRow("w = 1 radian") << 1;
        QTest::newRow("w = 100 radians") << 100;
    }
    void axisReflectionImageIsRed() {
        QFETCH(int, w);
        Program program;
        ScriptedRandom script{50, 50, 100, 50, 200, 10, w};
        withModal("MenuItem9", [&](QWidget*) {
            const auto [pu1, pu2] = mirrorLine(w);
            QCOMPARE(Form10->pu[1], pu1);
            QCOMPARE(Form10->pu[2], pu2);
            const QPoint vertices[] = {{150, 200}, {500, 200}, {300, 110}};
            QList<QPoint> images;
            for (QPoint v : vertices) {
                const QPoint image = axisSpiegeln(v, pu1, pu2);
                if (Form10->Image1->rect().contains(image)) images << image;
            }
            QVERIFY(!images.isEmpty());
            for (QPoint i : images)
                QVERIFY(px(i.x(), i.y()) != clRed);
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            for (QPoint i : images)
                QCOMPARE(px(i.x(), i.y()), clRed);
        });
    }

    void axisReflectionOfAKnownTriangle() {
        Program program;
        ScriptedRandom script{};
        script.add(flatTriangle);
        withModal("MenuItem9", [&](QWidget*) {
            // The mirror line y = 300 crosses the whole board, black and solid.
            QCOMPARE(countRun(0, 300, 1, 0, 832, clBlack), 832);
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            // A'(150, 400), B'(500, 400), C'(300, 490); the edge A'B' is solid red.
            for (QPoint p : {QPoint(150, 400), QPoint(500, 400), QPoint(300, 490)})
                QCOMPARE(px(p.x(), p.y()), clRed);
            QCOMPARE(countRun(180, 400, 1, 0, 300, clRed), 300);
            // A to A' is a dotted red connecting line.
            const int red = countRun(150, 220, 0, 1, 70, clRed);
            QVERIFY(red > 10 && red < 60);
        });
    }

    void pointReflectionThroughZ() {
        Program program;
        // A(150, 300), B(500, 250), C(300, 110): A's connecting line runs along y = 300.
        ScriptedRandom script{50, 150, 100, 100, 200, 10};
        withModal("MenuItem10", [&](QWidget*) {
            QVERIFY(anyIn(QRect(397, 292, 8, 14), clBlack)); // "x Z"
            QVERIFY(!anyIn(QRect(0, 0, 832, 555), clRed));
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            for (QPoint p : {QPoint(650, 300), QPoint(300, 350), QPoint(500, 490)})
                QCOMPARE(px(p.x(), p.y()), clRed);
            const int red = countRun(170, 300, 1, 0, 200, clRed);
            QVERIFY(red > 30 && red < 170);
        });
    }

    void findTheCentre() {
        Program program;
        ScriptedRandom script{50, 150, 100, 100, 200, 10, 5};
        withModal("MenuItem14", [&](QWidget* w) {
            // The given image triangle is blue, without connecting lines and without Z.
            for (QPoint p : {QPoint(650, 300), QPoint(300, 350), QPoint(500, 490)})
                QCOMPARE(px(p.x(), p.y()), clBlue);
            QVERIFY(!anyIn(QRect(0, 0, 832, 555), clRed));
            QVERIFY(!anyIn(QRect(397, 292, 8, 14), clBlack));
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            QCOMPARE(w->windowTitle(), QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
            const int red = countRun(170, 300, 1, 0, 200, clRed);
            QVERIFY(red > 30 && red < 170);
            QCOMPARE(px(650, 300), clBlue);
            QVERIFY(anyIn(QRect(397, 292, 8, 14), clBlack));
            // The new caption still poses a find-the-centre task.
            script.add({0, 0, 0, 0, 0, 0, 7});
            QTest::mouseClick(Form10->Button1, Qt::LeftButton);
            QCOMPARE(script.remaining(), 0);
            QCOMPARE(Form10->Label1->text(), QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
            // A(100, 150) -> (700, 450), drawn blue; no red anywhere.
            QCOMPARE(px(700, 450), clBlue);
            QVERIFY(!anyIn(QRect(0, 0, 832, 555), clRed));
        });
    }

    void findTheAxis() {
        Program program;
        ScriptedRandom script{};
        script.add(flatTriangle);
        withModal("MenuItem12", [&](QWidget*) {
            // Image triangle and dotted connecting lines in blue, the mirror line not yet drawn.
            for (QPoint p : {QPoint(150, 400), QPoint(500, 400), QPoint(300, 490)})
                QCOMPARE(px(p.x(), p.y()), clBlue);
            const int blue = countRun(150, 220, 0, 1, 70, clBlue);
            QVERIFY(blue > 10 && blue < 60);
            QCOMPARE(px(10, 300), clWhite);
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            QCOMPARE(countRun(0, 300, 1, 0, 100, clRed), 100);
            QCOMPARE(px(820, 300), clRed);
        });
    }

    void dashedPupilLineLeavesNoDottedPen() {
        Program program;
        ScriptedRandom script{};
        script.add(flatTriangle);
        withModal("MenuItem9", [&](QWidget*) {
            QTest::mouseClick(Form10->RadioButton3, Qt::LeftButton);
            drag({50, 520}, {400, 520});
            const int green = countRun(50, 520, 1, 0, 350, clGreen);
            QVERIFY(green > 50 && green < 300);
            script.add(flatTriangle);
            QTest::mouseClick(Form10->Button1, Qt::LeftButton);
            QVERIFY(Form10->RadioButton1->isChecked());
            QCOMPARE(px(100, 520), clWhite);
            // The new triangle's edge AB and the mirror line are solid.
            QCOMPARE(countRun(180, 200, 1, 0, 315, clBlack), 315);
            QCOMPARE(countRun(0, 300, 1, 0, 832, clBlack), 832);
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            QCOMPARE(countRun(180, 400, 1, 0, 300, clRed), 300);
        });
    }

    void reflectionTaskMarksAndLines() {
        Program program;
        ScriptedRandom script{};
        script.add(flatTriangle);
        withModal("MenuItem9", [&](QWidget*) {
            // "&Punkt": a green mark at the press, in a white box over the mirror line; no line.
            drag({100, 300}, {300, 450});
            const QRect box = markBox({100, 300});
            QVERIFY(!anyIn(box, clBlack));
            QVERIFY(anyIn(box, clGreen));
            QCOMPARE(px(box.left() - 1, 300), clBlack);
            QCOMPARE(px(box.right() + 1, 300), clBlack);
            QCOMPARE(px(200, 375), clWhite);
            // Solid line with the right button as well.
            QTest::mouseClick(Form10->RadioButton2, Qt::LeftButton);
            QCOMPARE(Form10->Label2->text(),
                     QStringLiteral(
                         "Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt"));
            drag({50, 520}, {400, 520}, Qt::RightButton);
            QCOMPARE(countRun(50, 520, 1, 0, 350, clGreen), 350);
            QVERIFY(!anyIn(markBox({400, 520}), clBlack));
            QTest::mouseClick(Form10->RadioButton3, Qt::LeftButton);
            drag({50, 540}, {400, 540});
            const int green = countRun(50, 540, 1, 0, 350, clGreen);
            QVERIFY(green > 50 && green < 300);
            QTest::mouseClick(Form10->RadioButton1, Qt::LeftButton);
            QCOMPARE(Form10->Label2->text(), QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"));
            // Labels drawn by the solution stay black after the pupil's green marks.
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            QVERIFY(anyIn(QRect(147, 392, 8, 14), clBlack));
            QVERIFY(!anyIn(QRect(147, 392, 30, 14), clGreen));
        });
    }

    void lineButtonTasks_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("draws");
        // Line g along the top edge, point A at (500, 0).
        QTest::newRow("lines") << "geraden" << QList<int>{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("distance") << "MenuItem17" << QList<int>{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("cuboid") << "RZeichnen" << QList<int>{0, 0, 0};
    }
    void lineButtonTasks() {
        QFETCH(QString, menu);
        QFETCH(QList<int>, draws);
        Program program;
        ScriptedRandom script{};
        script.add(draws);
        withModal(menu.toLatin1().constData(), [&](QWidget*) {
            // The first drag after a new task is a solid line, marked "X" in black at its end.
            drag({100, 545}, {300, 545});
            QCOMPARE(countRun(100, 545, 1, 0, 190, clGreen), 190);
            QVERIFY(anyIn(markBox({300, 545}), clBlack));
            QVERIFY(!anyIn(markBox({300, 545}), clGreen));
            // The second draws nothing.
            QImage before = boardImage();
            drag({100, 500}, {300, 500});
            QCOMPARE(boardImage(), before);
            // A dashed line, then a solid one with the right button.
            QTest::mouseClick(Form10->Button4, Qt::LeftButton);
            drag({100, 503}, {300, 503});
            const int green = countRun(100, 503, 1, 0, 190, clGreen);
            QVERIFY(green > 30 && green < 170);
            QTest::mouseClick(Form10->Button3, Qt::LeftButton);
            drag({100, 253}, {300, 253}, Qt::RightButton);
            QCOMPARE(countRun(100, 253, 1, 0, 190, clGreen), 190);
            // A click without movement with an armed line: only the mark.
            QTest::mouseClick(Form10->Button3, Qt::LeftButton);
            drag({400, 400}, {400, 400});
            QVERIFY(anyIn(markBox({400, 400}), clBlack));
            QVERIFY(!anyIn(QRect(380, 380, 40, 40), clGreen));
            before = boardImage();
            drag({400, 200}, {400, 200});
            QCOMPARE(boardImage(), before);
        });
    }

    void angleTaskDrawsNoPupilMarks() {
        Program program;
        ScriptedRandom script{1, 0, 120};
        withModal("MenuItem11", [&](QWidget*) {
            // Legs from (300, 300) to (500, 300) and to (200, 127); the arc between them.
            QCOMPARE(countRun(300, 300, 1, 0, 200, clBlack), 200);
            QCOMPARE(Form10->pu[1], QPoint(500, 300));
            QCOMPARE(Form10->pu[2], QPoint(200, 127));
            QVERIFY(anyIn(QRect(320, 248, 10, 10), clBlack));  // upper right: inside the arc's 120 degrees
            QVERIFY(!anyIn(QRect(320, 340, 10, 10), clBlack)); // lower right: outside
            const QImage before = boardImage();
            drag({100, 100}, {200, 200});
            QTest::mouseClick(Form10->Button4, Qt::LeftButton);
            QTest::mouseClick(Form10->RadioButton2, Qt::LeftButton);
            drag({100, 400}, {200, 400});
            QTest::mouseClick(Form10->RadioButton3, Qt::LeftButton);
            drag({100, 450}, {200, 450});
            QCOMPARE(boardImage(), before);
            QCOMPARE(Form10->pa[1], QPoint(100, 450));
            QCOMPARE(Form10->pa[2], QPoint(200, 450));
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            QCOMPARE(boardImage(), before);
        });
    }

    void angleVerdict_data() {
        QTest::addColumn<QList<int>>("draws"); // variant, first direction, second direction (degrees)
        QTest::addColumn<int>("right");        // index of the one right answer, -1 for none
        QTest::newRow("variant 2") << QList<int>{2, 359, 17} << 0;
        QTest::newRow("variant 3") << QList<int>{3, 300, 0} << 1;
        QTest::newRow("90 from 270 back") << QList<int>{0, 300, 30} << 0;
        QTest::newRow("180 from 180 back") << QList<int>{4, 200, 20} << 1;
        QTest::newRow("acute") << QList<int>{1, 10, 50} << 2;
        QTest::newRow("obtuse") << QList<int>{0, 10, 130} << 3;
        QTest::newRow("reflex") << QList<int>{0, 10, 300} << 4;
        QTest::newRow("alpha 0") << QList<int>{1, 45, 45} << -1;
    }
    void angleVerdict() {
        QFETCH(QList<int>, draws);
        QFETCH(int, right);
        Program program;
        ScriptedRandom script{};
        script.add(draws);
        withModal("MenuItem11", [&](QWidget*) {
            QRadioButton* answers[] = {Form10->RadioButton4, Form10->RadioButton5, Form10->RadioButton6,
                                       Form10->RadioButton7, Form10->RadioButton8};
            for (int i = 0; i < 5; ++i) {
                // Any button judges, also on the answer already selected.
                for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
                    Form10->Label2->clear();
                    QTest::mousePress(answers[i], b, {}, QPoint(8, 10));
                    QCOMPARE(Form10->Label2->text(), i == right ? QStringLiteral("Das Ergebnis ist richtig")
                                                                : QStringLiteral("Das Ergebnis ist falsch"));
                    QTest::mouseRelease(answers[i], b, {}, QPoint(8, 10));
                }
            }
        });
    }

    // Space on a focused answer is the press that judges it; arrows between the answers
    // move the focus and the check and judge nothing.
    void angleVerdictBySpace() {
        Program program;
        ScriptedRandom script{1, 10, 50}; // acute
        withModal("MenuItem11", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->RadioButton4));
            QTest::keyClick(Form10->RadioButton4, Qt::Key_Space);
            QCOMPARE(Form10->Label2->text(), QStringLiteral("Das Ergebnis ist falsch"));
            Form10->Label2->clear();
            QTest::keyClick(Form10->RadioButton4, Qt::Key_Down);
            QTest::keyClick(Form10->RadioButton5, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->RadioButton6));
            QVERIFY(Form10->RadioButton6->isChecked());
            QCOMPARE(Form10->Label2->text(), QString());
            QTest::keyClick(Form10->RadioButton6, Qt::Key_Space);
            QCOMPARE(Form10->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QVERIFY(Form10->RadioButton6->isChecked());
        });
    }

    // The keyboard pen: Tab reaches the board, Space presses at the pen, arrows move it
    // with the button held, the next Space releases it. The board gets what the same drag
    // with the mouse gives it, and the pen itself is never drawn into it.
    void keyboardPenDrawsAsTheMouseDoes() {
        const QList<int> lineTask = {1, 20, 300, 50, 200, 80, 100};
        const QPoint centre(416, 277), end(536, 277);
        QImage byMouse;
        {
            Program program;
            ScriptedRandom script{};
            script.add(lineTask);
            withModal("geraden", [&](QWidget*) {
                drag(centre, end);
                byMouse = boardImage();
            });
        }
        Program program;
        ScriptedRandom script{};
        script.add(lineTask);
        withModal("geraden", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            // The window opens on "&Neu"; the board comes before it.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Button1));
            QTest::keyClick(Form10->Button1, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Image1));
            QCOMPARE(Form10->Image1->penPos(), centre);
            QVERIFY(Form10->Image1->accessibleDescription().startsWith(
                QStringLiteral("Stift bei 13,9 cm von links, 9,2 cm von oben. ")));
            QCOMPARE(shownOnBoard(centre + QPoint(5, 0)), focusColour(Form10->Image1));
            QCOMPARE(px(centre.x() + 5, centre.y()), clWhite);

            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            QCOMPARE(Form10->pa[1], centre);
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(Form10->Image1, Qt::Key_Right);
            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            QCOMPARE(Form10->pa[2], end);
            QCOMPARE(boardImage(), byMouse);
            QCOMPARE(countRun(centre.x(), centre.y(), 1, 0, 110, clGreen), 110);

            // Shift moves the pen by one pixel; it stays on the board.
            QTest::keyClick(Form10->Image1, Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(Form10->Image1->penPos(), end + QPoint(0, 1));
            QVERIFY(Form10->Image1->accessibleDescription().startsWith(
                QStringLiteral("Stift bei 17,9 cm von links, 9,3 cm von oben. ")));
            for (int i = 0; i < 40; ++i)
                QTest::keyClick(Form10->Image1, Qt::Key_Right);
            QCOMPARE(Form10->Image1->penPos(), QPoint(831, 278));
            QCOMPARE(boardImage(), byMouse);

            // Leaving the board hides the pen, and it comes back where it was.
            QTest::keyClick(Form10->Image1, Qt::Key_Tab);
            QVERIFY(!Form10->Image1->hasFocus());
            QCOMPARE(shownOnBoard(centre + QPoint(5, 0)), QColor(0, 128, 0));
            QCOMPARE(shownOnBoard(QPoint(826, 278)), QColor(Qt::white));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Form10->Image1->penPos(), QPoint(831, 278));
            QCOMPARE(shownOnBoard(QPoint(826, 278)), focusColour(Form10->Image1));
        });
    }

    // A pen held down when the focus leaves by Tab comes up there, as a mouse button would.
    void heldPenComesUpWhenTheFocusLeaves() {
        Program program;
        ScriptedRandom script{};
        script.add(flatTriangle);
        withModal("MenuItem9", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::mouseClick(Form10->RadioButton2, Qt::LeftButton);
            Form10->Image1->setFocus();
            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            QTest::keyClick(Form10->Image1, Qt::Key_Up);
            QTest::keyClick(Form10->Image1, Qt::Key_Tab);
            QCOMPARE(Form10->pa[1], QPoint(416, 277));
            QCOMPARE(Form10->pa[2], QPoint(416, 267));
            QVERIFY(!Form10->Image1->penDown());
            QCOMPARE(countRun(416, 268, 0, 1, 10, clGreen), 10);
        });
    }

    // "Neu" while the keyboard pen is down starts the new board with the pen up: the old
    // press draws nothing there, and the next Space presses.
    void newTaskLiftsTheKeyboardPen() {
        const QList<int> lineTask = {1, 20, 300, 50, 200, 80, 100};
        Program program;
        ScriptedRandom script{};
        script.add(lineTask);
        withModal("geraden", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::keyClick(Form10->Button1, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Image1));
            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(Form10->Image1, Qt::Key_Right);
            QVERIFY(Form10->Image1->penDown());
            script.add(lineTask);
            QTest::keyClick(Form10->Image1, Qt::Key_N, Qt::AltModifier);
            QTRY_COMPARE(script.remaining(), 0);
            QVERIFY(!Form10->Image1->penDown());
            QVERIFY(Form10->Image1->accessibleDescription().startsWith(
                QStringLiteral("Stift bei 14,9 cm von links, 9,2 cm von oben. ")));
            const QRect all(0, 0, 832, 555);
            QVERIFY(!anyIn(all, clGreen));
            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            QVERIFY(Form10->Image1->penDown());
            QCOMPARE(Form10->pa[1], QPoint(446, 277));
            QVERIFY(!anyIn(all, clGreen));
            // Space again sets a point there, as a click would.
            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            QCOMPARE(Form10->pa[2], QPoint(446, 277));
            QVERIFY(anyIn(markBox(QPoint(446, 277)), clBlack));
            QVERIFY(!anyIn(QRect(0, 0, 430, 555), clGreen));
        });
    }

    // The pen's crosshair shows only while the keyboard is used: a pupil with the mouse
    // alone never sees it, also with the set square on.
    void keyboardPenShowsOnlyWhileTheKeyboardIsUsed() {
        const QList<int> angleTask = {0, 10, 100};
        const auto shownBoard = [] {
            QImage shown(Form10->Image1->size(), QImage::Format_RGB32);
            Form10->Image1->render(&shown);
            return shown;
        };
        const auto marked = [](const QImage& shown) {
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixelColor(x, y) == focusColour(Form10->Image1)) return true;
            return false;
        };
        Program program;
        ScriptedRandom script{};
        script.add(angleTask);
        withModal("MenuItem11", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            const QImage before = shownBoard();
            QTest::mouseClick(Form10->Image1, Qt::LeftButton, {}, QPoint(100, 100));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Image1));
            QCOMPARE(shownBoard(), before);
            QTest::mousePress(Form10->Image1, Qt::LeftButton, {}, QPoint(200, 100));
            QTest::mouseMove(Form10->Image1, QPoint(300, 200));
            QTest::mouseRelease(Form10->Image1, Qt::LeftButton, {}, QPoint(300, 200));
            QCOMPARE(shownBoard(), before);
            // An arrow shows the pen, a press of the mouse hides it again.
            QTest::keyClick(Form10->Image1, Qt::Key_Left);
            QCOMPARE(shownOnBoard(QPoint(416 - 10 + 5, 277)), focusColour(Form10->Image1));
            QTest::mouseClick(Form10->Image1, Qt::LeftButton, {}, QPoint(100, 100));
            QCOMPARE(shownBoard(), before);
            // Space shows it too, and so does the focus coming by Tab.
            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            QVERIFY(marked(shownBoard()));
            QTest::keyClick(Form10->Image1, Qt::Key_Space);
            script.add(angleTask);
            QTest::mouseClick(Form10->Button1, Qt::LeftButton);
            const QImage next = shownBoard();
            QVERIFY(!marked(next));
            Form10->BitBtn1->setFocus();
            QTest::keyClick(Form10->BitBtn1, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Image1));
            QVERIFY(marked(shownBoard()));

            // The set square switched on and the board and marker clicked: no mark anywhere.
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QTest::mouseClick(Form10->Image1, Qt::LeftButton, {}, QPoint(100, 100));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Image1));
            QCOMPARE(shownBoard(), next);
            QTest::mouseClick(Form10->Shape1, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Shape1));
            QVERIFY(!marked(Form10->grab().toImage()));
            QTest::keyClick(Form10->Shape1, Qt::Key_Right);
            QVERIFY(marked(Form10->grab().toImage()));
        });
    }

    void cuboidGridAndModel() {
        Program program;
        ScriptedRandom script{0, 0, 0}; // 3 cm wide, 2 cm deep, 1 cm high
        withModal("RZeichnen", [&](QWidget*) {
            // Vertical grid lines x = 26, 56, ..., 806 from y = 20; horizontal y = 38, ..., 518 from x = 20.
            for (int x = 26; x <= 806; x += 30) {
                QCOMPARE(px(x, 100), clBlack);
                QCOMPARE(px(x, 20), clBlack);
                QCOMPARE(px(x, 19), clWhite);
                QCOMPARE(px(x + 15, 100), clWhite);
            }
            QCOMPARE(px(836 - 30, 100), clBlack);
            QCOMPARE(px(836, 100), -1);
            QCOMPARE(px(836 - 15, 100), clWhite);
            for (int y = 38; y <= 518; y += 30) {
                QCOMPARE(px(100, y), clBlack);
                if (y < 518) QCOMPARE(px(20, y), clBlack); // the lowest starts under the label "A"
                QCOMPARE(px(19, y), clWhite);
                QCOMPARE(px(811, y), clBlack);
                QCOMPARE(px(812, y), clWhite);
            }
            QCOMPARE(px(100, 548), clWhite);
            QCOMPARE(px(100, 8), clWhite);
            // Point A: "X" near its crossing (26, 518), "A" below left of it.
            QVERIFY(anyIn(QRect(21, 510, 9, 14), clBlack));
            // The pupil's drawing does not move the model.
            drag({27, 517}, {300, 300});
            QTest::mouseClick(Form10->Button2, Qt::LeftButton);
            QCOMPARE(px(27, 517), clRed);
            // Front face solid: (27, 517) - (207, 517) - (207, 457) - (27, 457).
            QCOMPARE(countRun(27, 517, 1, 0, 180, clRed), 180);
            QCOMPARE(countRun(27, 458, 0, 1, 60, clRed), 60);
            QCOMPARE(countRun(207, 458, 0, 1, 59, clRed), 59);
            QCOMPARE(countRun(28, 457, 1, 0, 179, clRed), 179);
            // Visible oblique edges solid, the hidden edges dotted.
            QCOMPARE(countRun(208, 516, 1, -1, 58, clRed), 58);
            QCOMPARE(countRun(208, 456, 1, -1, 58, clRed), 58);
            QCOMPARE(countRun(88, 397, 1, 0, 178, clRed), 178); // back top edge
            const struct {
                int red, length;
            } hidden[] = {
                {countRun(88, 457, 1, 0, 178, clRed), 178}, // back lower edge
                {countRun(87, 399, 0, 1, 57, clRed), 57},   // back left edge
                {countRun(28, 516, 1, -1, 58, clRed), 58},  // oblique edge into the back
            };
            for (const auto& e : hidden)
                QVERIFY2(e.red > 10 && e.red < e.length - 10, qPrintable(QString::number(e.red)));
        });
    }

    void largestCuboidStaysOnTheBoard() {
        Program program;
        ScriptedRandom script{5, 2, 4}; // 8 x 6 x 5 cm
        withModal("RZeichnen", [&](QWidget*) {
            QTest::mouseClick(Form10->Button2, Qt::LeftButton);
            QCOMPARE(px(27, 517), clRed);
            QCOMPARE(px(506, 217), clRed); // front upper right (507, 217)
            QCOMPARE(px(600, 124), clRed); // oblique edge to (687, 37)
            QCOMPARE(px(500, 37), clRed);  // back top edge
            QCOMPARE(px(687, 200), clRed); // back right edge
        });
    }

    void perpendicularAndParallel_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("perpendicular") << 0;
        QTest::newRow("parallel") << 1;
    }
    void perpendicularAndParallel() {
        QFETCH(int, kind);
        Program program;
        // g from (0, 100) to (600, 100); A at (500, 300).
        ScriptedRandom script{kind, 0, 100, 0, 100, 0, 300};
        withModal("geraden", [&](QWidget*) {
            QCOMPARE(countRun(0, 100, 1, 0, 600, clBlack), 600);
            QVERIFY(anyIn(QRect(500, 300, 8, 14), clBlack)); // "x A" at the point itself
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            if (kind == 0)
                QCOMPARE(countRun(504, 0, 0, 1, 555, clRed), 555); // through (504, 304)
            else
                QCOMPARE(countRun(0, 309, 1, 0, 832, clRed), 832); // through (506, 309)
            const QImage once = boardImage();
            QTest::mouseClick(Form10->Button5, Qt::LeftButton);
            QCOMPARE(boardImage(), once);
        });
    }
    // The given figure is said after "&Neu" with the instruction, given with the pen's
    // place as the board first gets the focus, and said again on the board's key A. The
    // opening says only what the window's labels show.
    void figureInWords() {
        Program program;
        Heard heard;
        ScriptedRandom script{};
        script.add(flatTriangle);
        const QString instruction = QStringLiteral("Spiegele das vorgegebene Dreieck an der Gerade");
        const QString given = spokenGiven(flatTriangleTask(GeoTask::AxisReflect));
        withModal("MenuItem9", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::qWait(50);
            QCOMPARE(heard.said, QStringList());
            QVERIFY(Form10->Image1->accessibleDescription().contains(given));

            script.add(flatTriangle);
            QTest::mouseClick(Form10->Button1, Qt::LeftButton);
            QCOMPARE(heard.said, QStringList{instruction + ". " + given +
                                             ". Klicke mit der linken Maustaste auf den Punkt. "
                                             "Zum Zeichnen von Linien Linientyp anklicken."});
            Form10->Image1->setFocus(Qt::TabFocusReason);
            QVERIFY(Form10->Image1->accessibleDescription().startsWith(
                QStringLiteral("Stift bei 13,9 cm von links, 9,2 cm von oben. ") + given + ". "));
            QVERIFY(Form10->Image1->accessibleDescription().endsWith(
                QStringLiteral("Die Taste A sagt die Aufgabe und die Figur noch einmal")));
            // Once heard, the figure is no longer in the way of the pen's place.
            QTest::keyClick(Form10->Image1, Qt::Key_Tab);
            Form10->Image1->setFocus(Qt::TabFocusReason);
            QVERIFY(!Form10->Image1->accessibleDescription().contains(given));
            QTest::keyClick(Form10->Image1, Qt::Key_A);
            QCOMPARE(heard.said.last(), instruction + ". " + given);
            QCOMPARE(px(416, 277), clWhite); // the key draws nothing
        });
    }

    // "&Prüfen" says the model it draws, and how near the pupil's drawing comes to it;
    // the key A then says the model with the task.
    void modelInWords_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<BoardFigure>("figure");
        QTest::addColumn<QList<QLine>>("drawn"); // a line, or a mark where it has no length
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("compared");
        QTest::newRow("axis reflection, two corners marked")
            << "MenuItem9" << flatTriangle << flatTriangleTask(GeoTask::AxisReflect)
            << QList<QLine>{{150, 400, 150, 400}, {500, 400, 500, 400}} << "Button5"
            << "Deine Punkte: A Strich getroffen, B Strich getroffen, C Strich um 5,8 cm verfehlt";
        QTest::newRow("find the centre, nothing marked")
            << "MenuItem14" << flatTriangle << flatTriangleTask(GeoTask::FindCentre) << QList<QLine>{}
            << "Button5"
            << "Du hast keine Punkte gesetzt";
        QTest::newRow("perpendicular along the model")
            << "geraden" << perpendicularTask << perpendicularFigure << QList<QLine>{{554, 104, 564, 49}}
            << "Button5"
            << "Deine Linie liegt auf der Lösung";
        QList<QLine> front = {
            {27, 517, 327, 517}, {327, 517, 327, 337}, {327, 337, 27, 337}, {27, 337, 27, 517}};
        QTest::newRow("cuboid, front face only")
            << "RZeichnen" << cuboidTask << cuboidFigure << front << "Button2"
            << "Deine Kanten: 4 von 12 getroffen. Es fehlen: 4 und 4 bis 14 "
               "und 4; 0 und 0 bis 4 und 4; 14 und 4 bis 14 und 10; 10 und 0 "
               "bis 14 und 4; 14 und 10 bis 4 und 10; 10 und 6 bis 14 und "
               "10; 4 und 10 bis 4 und 4; 0 und 6 bis 4 und 10";
    }
    void modelInWords() {
        QFETCH(QString, menu);
        QFETCH(QList<int>, draws);
        QFETCH(BoardFigure, figure);
        QFETCH(QList<QLine>, drawn);
        QFETCH(QString, check);
        QFETCH(QString, compared);
        Program program;
        Heard heard;
        ScriptedRandom script{};
        script.add(draws);
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(makeActive(w));
            for (const QLine& l : drawn) {
                if (Form10->Button3->isVisible()) QTest::mouseClick(Form10->Button3, Qt::LeftButton);
                drag(l.p1(), l.p2());
            }
            heard.said.clear();
            const QImage before = boardImage();
            QTest::mouseClick(control<QPushButton>(w, check.toLatin1().constData()), Qt::LeftButton);
            QVERIFY(boardImage() != before);
            const QString model = spokenModel(figure);
            QVERIFY(!model.isEmpty());
            QCOMPARE(heard.said, QStringList{model + ". " + compared});
            Form10->Image1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Form10->Image1, Qt::Key_A);
            QCOMPARE(heard.said.last(), Form10->Label1->text() + ". " + spokenGiven(figure) + ". " + model);
        });
    }

    // The distance task shows no check button: Alt+P says the measurement and how long the
    // pupil's line is, and draws nothing.
    void distanceSaidOnAltP() {
        Program program;
        Heard heard;
        // g from (0, 300) to (600, 300); P at (500, 96), the x of its label at (504, 100).
        ScriptedRandom script{0, 0, 300, 0, 300, 0, 96};
        const BoardFigure figure{GeoTask::Distance, 0, 0, 300, 600, 300, 500, 96, {}, {}};
        withModal("MenuItem17", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            drag({504, 100}, {504, 300});
            heard.said.clear();
            const QImage before = boardImage();
            QTest::keyClick(w, Qt::Key_P, Qt::AltModifier);
            QCOMPARE(heard.said, QStringList{spokenModel(figure) +
                                             ". Deine Messstrecke ist 6,7 cm lang und liegt auf der Lösung"});
            QCOMPARE(boardImage(), before);
        });
        // Where a check button is shown, Alt+P is that button's.
        script.add(perpendicularTask);
        withModal("geraden", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::keyClick(w, Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(px(554, 104), clRed);
        });
    }

    // In the cuboid task the pen counts squares from point A, the cuboid's own measure.
    void cuboidPenCountsSquares() {
        Program program;
        Heard heard;
        ScriptedRandom script{};
        script.add(cuboidTask);
        withModal("RZeichnen", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            Form10->Image1->setFocus(Qt::TabFocusReason);
            // From the centre (416, 277) to (26, 517), point A.
            for (int i = 0; i < 39; ++i)
                QTest::keyClick(Form10->Image1, Qt::Key_Left);
            for (int i = 0; i < 24; ++i)
                QTest::keyClick(Form10->Image1, Qt::Key_Down);
            QCOMPARE(Form10->Image1->penPos(), QPoint(26, 517));
            QTRY_COMPARE(heard.said.value(heard.said.size() - 1),
                         QStringLiteral("Stift bei 0 Kästchen rechts von A, 0 Kästchen über A"));
            for (int i = 0; i < 30; ++i)
                QTest::keyClick(Form10->Image1, Qt::Key_Right);
            QTRY_COMPARE(heard.said.value(heard.said.size() - 1),
                         QStringLiteral("Stift bei 10 Kästchen rechts von A, 0 Kästchen über A"));
        });
    }
};

QTEST_MAIN(BoardTest)
#include "board_test.moc"
