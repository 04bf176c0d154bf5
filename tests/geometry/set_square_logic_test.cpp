// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning points of the set square's picture, and the picture itself at a few angles.

#include "core/set_square_logic.h"

#include <QTest>

namespace {
QImage picture(double dw) {
    Canvas c(setSquareSize, setSquareSize);
    drawSetSquare(c, dw);
    return c.image();
}

// The smallest rectangle holding every black pixel.
QRect blackBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}
} // namespace

class SetSquareLogicTest : public QObject {
    Q_OBJECT
  private slots:
    void turnedPoints_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("w");
        QTest::addColumn<QPoint>("turned");
        QTest::newRow("right end, unturned") << 580 << 300 << 0.0 << QPoint(580, 300);
        QTest::newRow("corner, unturned") << 300 << 580 << 0.0 << QPoint(300, 580);
        QTest::newRow("right end, 90 up") << 580 << 300 << 90.0 << QPoint(300, 20);
        QTest::newRow("corner, 90 to the right") << 300 << 580 << 90.0 << QPoint(580, 300);
        QTest::newRow("corner, -90 to the left") << 300 << 580 << -90.0 << QPoint(20, 300);
        QTest::newRow("top, 180") << 300 << 20 << 180.0 << QPoint(300, 580);
        QTest::newRow("centre stays") << 300 << 300 << 45.0 << QPoint(300, 300);
        QTest::newRow("left end, 45") << 20 << 300 << 45.0 << QPoint(102, 498);
        QTest::newRow("inside, 45") << 100 << 450 << 45.0 << QPoint(265, 547);
        QTest::newRow("full turn") << 400 << 200 << 360.0 << QPoint(400, 200);
        QTest::newRow("full turn back") << 400 << 200 << -360.0 << QPoint(400, 200);
        QTest::newRow("left end, full turn") << 20 << 300 << 360.0 << QPoint(20, 300);
        QTest::newRow("protractor mark") << 480 << 300 << -10.0 << QPoint(477, 331);
        // x lands exactly halfway: to the even neighbour.
        QTest::newRow("300.5 to 300") << 301 << 300 << 60.0 << QPoint(300, 299);
        QTest::newRow("301.5 to 302") << 303 << 300 << 60.0 << QPoint(302, 297);
        QTest::newRow("302.5 to 302") << 305 << 300 << 60.0 << QPoint(302, 296);
        QTest::newRow("300.5 clockwise") << 301 << 300 << -60.0 << QPoint(300, 301);
        // One-degree marks of the unturned picture ending halfway: y 392.5 and x 207.5.
        QTest::newRow("-30 degree mark, 392.5 to 392") << 485 << 300 << -30.0 << QPoint(460, 392);
        QTest::newRow("-120 degree mark, 207.5 to 208") << 485 << 300 << -120.0 << QPoint(208, 460);
        QTest::newRow("-150 degree mark") << 485 << 300 << -150.0 << QPoint(140, 392);
    }
    void turnedPoints() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(double, w);
        QFETCH(QPoint, turned);
        QCOMPARE(QPoint(DX(x, y, w), DY(x, y, w)), turned);
        QCOMPARE(turnedPoint(x, y, w), turned);
    }

    void unturnedPictureHangsBelowTheLongSide() {
        const QImage p = picture(0);
        // Long side from (20, 300), right-angle corner at (300, 580) below the centre.
        QCOMPARE(blackBounds(p), QRect(QPoint(20, 300), QPoint(579, 580)));
        QCOMPARE(p.pixel(300, 580) & RGB_MASK, 0u);
        QCOMPARE(p.pixel(300, 579) & RGB_MASK, 0u); // centre line
        QCOMPARE(p.pixel(330, 309) & RGB_MASK, 0u); // centimetre mark 1
        QCOMPARE(p.pixel(333, 304) & RGB_MASK, 0u); // millimetre mark
        QCOMPARE(p.pixel(333, 305) & RGB_MASK, 0xFFFFFFu);
        QCOMPARE(p.pixel(300, 330) & RGB_MASK, 0u); // first parallel crosses the centre line
        QCOMPARE(p.pixel(219, 330) & RGB_MASK, 0xFFFFFFu);
        QCOMPARE(p.pixel(220, 330) & RGB_MASK, 0u);
    }

    void quarterTurnPutsTheCornerRightOfTheCentre() {
        const QImage p = picture(90);
        // The long side stands upright through the centre, the corner at (580, 300).
        QCOMPARE(blackBounds(p), QRect(QPoint(300, 21), QPoint(580, 580)));
        QCOMPARE(p.pixel(580, 300) & RGB_MASK, 0u);
        QCOMPARE(p.pixel(330, 300) & RGB_MASK, 0u); // first parallel
        for (int x = 0; x < 300; ++x)
            QCOMPARE(p.pixel(x, 420) & RGB_MASK, 0xFFFFFFu);
    }

    void fullTurnsLookUnturned_data() {
        QTest::addColumn<double>("w");
        QTest::newRow("360") << 360.0;
        QTest::newRow("-360") << -360.0;
    }
    void fullTurnsLookUnturned() {
        QFETCH(double, w);
        QCOMPARE(picture(w), picture(0));
    }

    void numbersStayUpright() {
        // The "1" of the scale at 0 and at 90 degrees: the same glyph at a turned place.
        // The box's first row and column are left out, where a centimetre mark may cross.
        const QImage flat = picture(0), upright = picture(90);
        const QPoint at0(DX(333, 315, 0) - 6, DY(333, 315, 0) - 6);
        const QPoint at90(DX(333, 315, 90) - 6, DY(333, 315, 90) - 6);
        QCOMPARE(at90, QPoint(309, 261));
        const QSize box(8, 14);
        const QImage a = flat.copy(QRect(at0 + QPoint(1, 1), box));
        const QImage b = upright.copy(QRect(at90 + QPoint(1, 1), box));
        QVERIFY(blackBounds(a).isValid());
        QCOMPARE(a, b);
    }

    void turnedPictureDiffers() {
        QVERIFY(picture(44) != picture(45));
        QVERIFY(picture(1) != picture(0));
    }
};

QTEST_MAIN(SetSquareLogicTest)
#include "set_square_logic_test.moc"
