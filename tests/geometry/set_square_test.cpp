// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The set square on the drawing board, through the real window: switched on and off,
// dragged by its marker, turned with the spin edit, removed however the window closes.
// Mouse input goes to the window itself, so Qt decides which control gets it.

#include "core/set_square_logic.h"
#include "geometry/board.h"
#include "geometry/set_square.h"
#include "platform/focus_marks.h"
#include "support/heard.h"
#include "support/program.h"

#include <QPointer>
#include <QWindow>
#include <cmath>

namespace {
// A reflection task with A(150, 200), B(500, 200), C(300, 110) and the mirror line y = 300.
void axisReflection(const std::function<void(QWidget*)>& act) {
    ScriptedRandom script{50, 50, 100, 50, 200, 10, 0};
    withModal("MenuItem9", act);
}

QWindow* window() {
    return Form10->windowHandle();
}

void dragInWindow(QPoint from, std::initializer_list<QPoint> via, QPoint to,
                  Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window(), button, {}, from);
    for (QPoint p : via)
        QTest::mouseMove(window(), p);
    QTest::mouseRelease(window(), button, {}, to);
}

QImage reference(double dw) {
    Canvas c(setSquareSize, setSquareSize);
    drawSetSquare(c, dw);
    return c.image();
}

// Where the point (X, Y) of the picture lands turned by W degrees, computed step by step
// as the turn is written down, apart from the program's own code.
QPoint byTheFormula(int X, int Y, double W) {
    const int X0 = 300, Y0 = 300;
    const double r = std::sqrt(double((X - X0) * (X - X0) + (Y - Y0) * (Y - Y0)));
    double phi = 0;
    if (X != X0) {
        phi = std::atan(double(Y0 - Y) / double(X - X0));
        if (X < X0) phi += M_PI;
    } else {
        phi = Y < Y0 ? M_PI / 2 : 3 * M_PI / 2;
    }
    const double a = 2 * W * M_PI / 360;
    return QPoint(int(std::nearbyint(X0 + r * std::cos(a + phi))),
                  int(std::nearbyint(Y0 - r * std::sin(a + phi))));
}

// The set square at dw degrees, drawn in the order of its description with that turn.
QImage pictureByTheFormula(double dw) {
    Canvas c(setSquareSize, setSquareSize);
    auto line = [&c](int x1, int y1, int x2, int y2, double w) {
        const QPoint from = byTheFormula(x1, y1, w), to = byTheFormula(x2, y2, w);
        c.Line(from.x(), from.y(), to.x(), to.y());
    };
    line(20, 300, 580, 300, dw);
    for (int I = -7; I <= 7; ++I) {
        c.Font.setPointSize(12);
        if (I != 0) {
            const QPoint at = byTheFormula(30 * I + (I < 0 ? 300 : 303), 315, dw);
            c.TextOut(at.x() - 6, at.y() - 6, QString::number(I));
        }
        line(300 + 30 * I, 300, 300 + 30 * I, 310, dw);
        for (int J = 1; I != 7 && J <= 9; ++J)
            line(300 + 30 * I + 3 * J, 300, 300 + 30 * I + 3 * J, 305, dw);
    }
    line(20, 300, 300, 580, dw);
    line(300, 580, 580, 300, dw);
    for (int i = -1; i >= -17; --i)
        line(480, 300, 490, 300, 10 * i + dw);
    for (int i = -10; i >= -170; --i)
        line(480, 300, 485, 300, i + dw);
    line(300, 300, 300, 580, dw);
    for (int i = 8; i <= 50; ++i) {
        line(205, 300 + 3 * i, 215, 300 + 3 * i, dw);
        line(385, 300 + 3 * i, 395, 300 + 3 * i, dw);
    }
    for (int i = 2; i <= 10; ++i)
        line(220, 300 + 15 * i, 380, 300 + 15 * i, dw);
    return c.image();
}

QColor onScreen(QPoint windowPos) {
    return Form10->grab().toImage().pixelColor(windowPos);
}

// Switches the set square on and gives its marker the focus by Tab, from the board.
void focusMarkerByTab() {
    QTest::mouseClick(Form10->Button6, Qt::LeftButton);
    Form10->Image1->setFocus();
    QTest::keyClick(Form10->Image1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Shape1));
}

const QString on = QStringLiteral("&Geodreieck an");
const QString off = QStringLiteral("&Geodreieck aus");
} // namespace

class SetSquareTest : public QObject {
    Q_OBJECT
  private slots:
    void switchingOnAndOff() {
        Program program;
        axisReflection([&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QCOMPARE(Form10->Button6->text(), off);
            QPointer<TGeo> first = Form10->Geo;
            QVERIFY(first);
            QCOMPARE(first->parentWidget(), Form10->client());
            QCOMPARE(first->geometry(), QRect(25, 25, 600, 600));
            QVERIFY(first->isVisible());
            QVERIFY(!first->isEnabled());
            QVERIFY(first->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(first->dw, 0.0);
            QVERIFY(Form10->Shape1->isVisible());
            QCOMPARE(Form10->Shape1->pos(), QPoint(315, 315));
            // Lies above the marker and the board.
            const QObjectList& children = Form10->client()->children();
            QVERIFY(children.indexOf(first) > children.indexOf(Form10->Shape1));
            QVERIFY(children.indexOf(first) > children.indexOf(Form10->Image1));

            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QCOMPARE(Form10->Button6->text(), on);
            QVERIFY(first.isNull()); // freed, not just hidden
            QCOMPARE(Form10->Geo, nullptr);
            QVERIFY(Form10->Shape1->isHidden());

            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QVERIFY(Form10->Geo);
            QCOMPARE(Form10->findChildren<TGeo*>().size(), 1);
            QCOMPARE(Form10->Geo->pos(), QPoint(25, 25));
        });
    }

    void pictureLiesOverTheBoard() {
        Program program;
        axisReflection([&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QCOMPARE(Form10->Geo->canvas().image(), reference(0));
            // The board's mirror line y = 300 shows through the white of the picture.
            QCOMPARE(Form10->Image1->canvas().Pixel(496, 300), clBlack);
            QCOMPARE(Form10->Geo->canvas().Pixel(475, 283), clWhite);
            QCOMPARE(onScreen(QPoint(500, 308)), QColor(Qt::black));
            // The long side is drawn over the white board.
            QCOMPARE(Form10->Image1->canvas().Pixel(196, 317), clWhite);
            QCOMPARE(onScreen(QPoint(200, 325)), QColor(Qt::black));
            QCOMPARE(onScreen(QPoint(200, 326)), QColor(Qt::white));
            // The marker shows between the lines at the centre.
            QCOMPARE(onScreen(QPoint(320, 330)), QColor(255, 148, 148));
        });
    }

    // The set square lies over the board, the labels and the marker, but under the
    // buttons, the spin edit, the radio buttons and the panel: where one of those is,
    // the window looks as without the set square.
    void setSquareLiesUnderTheControls_data() {
        QTest::addColumn<QPoint>("dragTo");
        QTest::newRow("across the buttons") << QPoint(325, 650);
        QTest::newRow("across the panel") << QPoint(625, 425);
    }
    void setSquareLiesUnderTheControls() {
        QFETCH(QPoint, dragTo);
        Program program;
        ScriptedRandom script{1, 0, 120};
        withModal("MenuItem11", [&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            // The long side runs across the marker.
            QCOMPARE(onScreen(QPoint(320, 325)), QColor(Qt::black));
            dragInWindow(QPoint(325, 325), {dragTo}, dragTo);
            QCOMPARE(Form10->Geo->pos(), dragTo - QPoint(300, 300));

            QRegion controls;
            for (QWidget* c : std::initializer_list<QWidget*>{
                     Form10->Button1, Form10->Button6, Form10->FloatSpinEdit1, Form10->Button3,
                     Form10->Button4, Form10->RadioButton1, Form10->RadioButton2, Form10->RadioButton3,
                     Form10->Button2, Form10->Button5, Form10->BitBtn1, Form10->Panel1})
                if (c->isVisible()) controls += c->geometry();
            QVERIFY(controls.contains(QPoint(660, 440))); // the panel
            const QImage with = Form10->grab().toImage();
            Form10->Geo->hide();
            const QImage without = Form10->grab().toImage();
            Form10->Geo->show();
            int coveredControlPixels = 0, setSquarePixels = 0, crossedControlPixels = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x) {
                    const bool inControl = controls.contains(QPoint(x, y));
                    const bool differs = with.pixel(x, y) != without.pixel(x, y);
                    coveredControlPixels += inControl && differs;
                    setSquarePixels += !inControl && differs;
                    // A line of the set square passes under the control here.
                    crossedControlPixels +=
                        inControl && Form10->Geo->geometry().contains(x, y) &&
                        Form10->Geo->canvas().Pixel(x - Form10->Geo->x(), y - Form10->Geo->y()) == clBlack;
                }
            QCOMPARE(coveredControlPixels, 0);
            QVERIFY(setSquarePixels > 500);
            QVERIFY(crossedControlPixels > 500);
        });
    }

    void markerDragCarriesTheSetSquare() {
        Program program;
        axisReflection([&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            const QImage board = Form10->Image1->canvas().image().copy();
            dragInWindow(QPoint(325, 325), {QPoint(345, 335), QPoint(365, 350)}, QPoint(365, 350));
            QCOMPARE(Form10->Shape1->pos(), QPoint(355, 340));
            QCOMPARE(Form10->Geo->pos(), QPoint(65, 50));
            QVERIFY(!Form10->smove);
            // The press went to the marker, not to the board.
            QCOMPARE(Form10->Image1->canvas().image(), board);

            // Only the left button drags.
            dragInWindow(QPoint(365, 350), {QPoint(400, 400)}, QPoint(400, 400), Qt::RightButton);
            QCOMPARE(Form10->Shape1->pos(), QPoint(355, 340));
            QCOMPARE(Form10->Geo->pos(), QPoint(65, 50));

            // Partly out of the window: the set square follows and is clipped.
            dragInWindow(QPoint(360, 345), {QPoint(20, 10)}, QPoint(20, 10));
            QCOMPARE(Form10->Shape1->pos(), QPoint(15, 5));
            QCOMPARE(Form10->Geo->pos(), QPoint(-275, -285));
        });
    }

    void drawingThroughTheSetSquare() {
        Program program;
        const QPoint mark(200, 325), lineFrom(150, 325), lineTo(450, 400);
        auto drawAlongTheEdge = [&] {
            QTest::mouseClick(window(), Qt::LeftButton, {}, mark);
            QTest::mouseClick(Form10->RadioButton2, Qt::LeftButton);
            dragInWindow(lineFrom, {QPoint(300, 360)}, lineTo);
        };
        QImage without;
        axisReflection([&](QWidget*) {
            drawAlongTheEdge();
            without = Form10->Image1->canvas().image().copy();
        });
        axisReflection([&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            for (QPoint p : {mark, lineFrom, lineTo})
                QVERIFY(Form10->Geo->geometry().contains(p));
            drawAlongTheEdge();
            QCOMPARE(Form10->Image1->canvas().image(), without);
            QCOMPARE(Form10->pa[2], lineTo - QPoint(4, 8));
            QVERIFY(!Form10->Geo->imove);
        });
        // The pupil's line is really there: it starts green on the board at the press.
        QCOMPARE(without.pixel(lineFrom - QPoint(4, 8)) & RGB_MASK, 0x008000u);
    }

    void turningWithTheSpinEdit() {
        Program program;
        axisReflection([&](QWidget*) {
            // With the set square off the angle changes nothing.
            Form10->FloatSpinEdit1->setValue(45);
            QCOMPARE(Form10->Geo, nullptr);
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QCOMPARE(Form10->FloatSpinEdit1->value(), 45.0);
            QCOMPARE(Form10->Geo->dw, 0.0);
            QCOMPARE(Form10->Geo->canvas().image(), reference(0));

            Form10->FloatSpinEdit1->setFocus();
            QTest::keyClick(Form10->FloatSpinEdit1, Qt::Key_Down);
            QCOMPARE(Form10->Geo->dw, 44.0);
            QCOMPARE(Form10->Geo->canvas().image(), reference(44));
            QCOMPARE(onScreen(QPoint(25 + DX(20, 300, 44), 25 + DY(20, 300, 44))), QColor(Qt::black));

            Form10->FloatSpinEdit1->setValue(-360);
            QCOMPARE(Form10->Geo->canvas().image(), reference(0));
        });
    }

    // Arrows on the focused marker drag it with the set square by 10 px, Shift by 1 px.
    void markerByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("right") << int(Qt::Key_Right) << false << QPoint(10, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << false << QPoint(0, -10);
        QTest::newRow("shift left") << int(Qt::Key_Left) << true << QPoint(-1, 0);
        QTest::newRow("shift down") << int(Qt::Key_Down) << true << QPoint(0, 1);
    }
    void markerByKeyboard() {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QPoint, by);
        Program program;
        axisReflection([&](QWidget* w) {
            QVERIFY(makeActive(w));
            const QImage board = Form10->Image1->canvas().image().copy();
            focusMarkerByTab();
            QCOMPARE(onScreen(QPoint(315 + 10, 315 + 1)), focusColour(Form10->Shape1));
            for (int i = 1; i <= 3; ++i) {
                QTest::keyClick(Form10->Shape1, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
                QCOMPARE(Form10->Shape1->pos(), QPoint(315, 315) + i * by);
                QCOMPARE(Form10->Geo->pos(), QPoint(25, 25) + i * by);
            }
            QVERIFY(!Form10->smove);
            QCOMPARE(Form10->Image1->canvas().image(), board);
            QCOMPARE(Form10->Geo->canvas().image(), reference(0));
        });
    }

    // "+" and "-" on the marker turn the set square by one degree through the spin edit.
    void turningByKeyboard() {
        Program program;
        axisReflection([&](QWidget* w) {
            QVERIFY(makeActive(w));
            focusMarkerByTab();
            QTest::keyClick(Form10->Shape1, Qt::Key_Plus);
            QCOMPARE(Form10->FloatSpinEdit1->value(), 1.0);
            QCOMPARE(Form10->Geo->dw, 1.0);
            QCOMPARE(Form10->Geo->canvas().image(), reference(1));
            QTest::keyClick(Form10->Shape1, Qt::Key_Minus);
            QTest::keyClick(Form10->Shape1, Qt::Key_Minus);
            QCOMPARE(Form10->FloatSpinEdit1->value(), -1.0);
            QCOMPARE(Form10->Geo->canvas().image(), reference(-1));
            // The spin edit's limits hold.
            Form10->FloatSpinEdit1->setValue(360);
            QTest::keyClick(Form10->Shape1, Qt::Key_Plus);
            QCOMPARE(Form10->FloatSpinEdit1->value(), 360.0);
            Form10->FloatSpinEdit1->setValue(-360);
            QTest::keyClick(Form10->Shape1, Qt::Key_Minus);
            QCOMPARE(Form10->FloatSpinEdit1->value(), -360.0);
            QCOMPARE(Form10->Geo->dw, -360.0);
            QCOMPARE(Form10->Shape1->pos(), QPoint(315, 315));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Shape1));
        });
    }

    // A set square switched on again lies unturned while the field keeps its angle: "+"
    // and "-" turn from the angle shown, and the field follows.
    void turningByKeyboardFromTheAngleShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("angle");
        QTest::newRow("58, plus") << QStringLiteral("58") << int(Qt::Key_Plus) << 1;
        QTest::newRow("58, minus") << QStringLiteral("58") << int(Qt::Key_Minus) << -1;
        QTest::newRow("field already at the new angle") << QStringLiteral("1") << int(Qt::Key_Plus) << 1;
    }
    void turningByKeyboardFromTheAngleShown() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, angle);
        Program program;
        axisReflection([&](QWidget* w) {
            QVERIFY(makeActive(w));
            QDoubleSpinBox* field = Form10->FloatSpinEdit1;
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, typed);
            QCOMPARE(Form10->Geo->dw, typed.toDouble());
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            QCOMPARE(Form10->Geo->dw, 0.0);
            QCOMPARE(field->cleanText(), typed);
            Form10->Image1->setFocus();
            QTest::keyClick(Form10->Image1, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Shape1));
            QTest::keyClick(Form10->Shape1, Qt::Key(key));
            QCOMPARE(Form10->Geo->dw, double(angle));
            QCOMPARE(Form10->Geo->canvas().image(), reference(angle));
            QCOMPARE(field->cleanText(), QString::number(angle));
        });
    }

    // Every pixel where the turn's formula puts it, rounded half to even; only a whole
    // turn either way is taken off, and looks unturned.
    void pictureFollowsTheFormula_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("drawnAs");
        for (int angle : {0, 1, 30, 45, 90, -120, -190, 200, 359, -359})
            QTest::addRow("%d", angle) << angle << angle;
        QTest::newRow("360") << 360 << 0;
        QTest::newRow("-360") << -360 << 0;
    }
    void pictureFollowsTheFormula() {
        QFETCH(int, angle);
        QFETCH(int, drawnAs);
        Program program;
        axisReflection([&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            Form10->FloatSpinEdit1->setValue(angle);
            QCOMPARE(Form10->Geo->dw, double(angle));
            const QImage shown = Form10->Geo->canvas().image();
            const QImage expected = pictureByTheFormula(drawnAs);
            int differing = 0;
            for (int y = 0; y < setSquareSize; ++y)
                for (int x = 0; x < setSquareSize; ++x)
                    differing += shown.pixel(x, y) != expected.pixel(x, y);
            QCOMPARE(differing, 0);
        });
    }

    void closingRemovesTheSetSquare_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abbruch") << "Abbruch";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }
    void closingRemovesTheSetSquare() {
        QFETCH(QString, how);
        Program program;
        QPointer<TGeo> geo;
        axisReflection([&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            geo = Form10->Geo;
            if (how == "Abbruch") QTest::mouseClick(Form10->BitBtn1, Qt::LeftButton);
            if (how == "Esc") QTest::keyClick(Form10, Qt::Key_Escape);
            if (how == "close box") Form10->close();
            QVERIFY(!Form10->isVisible());
        });
        QVERIFY(geo.isNull());
        ScriptedRandom script{1, 20, 300, 50, 200, 80, 100};
        withModal("geraden", [&](QWidget*) {
            QCOMPARE(Form10->Button6->text(), on);
            QCOMPARE(Form10->Geo, nullptr);
            QVERIFY(Form10->findChildren<TGeo*>().isEmpty());
            QVERIFY(Form10->Shape1->isHidden());
        });
    }
    // Once the keys pause, the marker says where the set square's centre lies, in the
    // pen's words; its description says it too.
    void markerSaysWhereTheCentreIs() {
        Program program;
        Heard heard;
        axisReflection([&](QWidget* w) {
            QVERIFY(makeActive(w));
            focusMarkerByTab();
            // Centre (325, 325) in the window, (321, 317) on the board.
            QVERIFY(Form10->Shape1->accessibleDescription().startsWith(
                QStringLiteral("Geodreieck mit der Mitte bei 10,7 cm von links, 10,6 cm von oben. ")));
            heard.said.clear();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(Form10->Shape1, Qt::Key_Right);
            QTest::keyClick(Form10->Shape1, Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(heard.said, QStringList());
            const QString place =
                QStringLiteral("Geodreieck mit der Mitte bei 11,7 cm von links, 10,6 cm von oben");
            QTRY_COMPARE(heard.said, QStringList{place});
            QVERIFY(Form10->Shape1->accessibleDescription().startsWith(place + ". "));
        });
    }
};

QTEST_MAIN(SetSquareTest)
#include "set_square_test.moc"
