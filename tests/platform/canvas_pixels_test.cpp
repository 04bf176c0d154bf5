// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact pixels of lines, polygon outlines and texts: every direction starts on its first
// point and leaves out its last, corners lie on the outline, and texts have no blended edges.

#include "core/canvas.h"

#include <QGuiApplication>
#include <QSet>
#include <QTest>

// Draws on small canvases and reads the result back with Pixel, comparing exact colours. Each test
// builds its own Canvas, so no drawing state passes from one to the next, and colours left unset
// rely on a new canvas being white with a black pen. Qt Test runs the direction test once for each
// row of the slot with the same name plus _data.
class CanvasPixelsTest : public QObject {
    Q_OBJECT
  private slots:
    void linesStartOnTheirFirstPointInEveryDirection_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << QPoint(5, 20) << QPoint(35, 20);
        QTest::newRow("left") << QPoint(35, 20) << QPoint(5, 20);
        QTest::newRow("down") << QPoint(20, 5) << QPoint(20, 35);
        QTest::newRow("up") << QPoint(20, 35) << QPoint(20, 5);
        QTest::newRow("down right") << QPoint(5, 5) << QPoint(35, 35);
        QTest::newRow("up right") << QPoint(5, 35) << QPoint(35, 5);
        QTest::newRow("up left") << QPoint(35, 35) << QPoint(5, 5);
        QTest::newRow("shallow") << QPoint(35, 30) << QPoint(2, 17);
    }
    void linesStartOnTheirFirstPointInEveryDirection() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Canvas c(40, 40);
        c.PenColor = clRed;
        c.Line(from.x(), from.y(), to.x(), to.y());
        QCOMPARE(c.Pixel(from.x(), from.y()), clRed);
        QCOMPARE(c.Pixel(to.x(), to.y()), clWhite);
        // One pixel per step along the longer axis: the end point is the only one missing.
        int red = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                red += c.Pixel(x, y) == clRed;
        // The count covers the whole canvas, so a stray or doubled-up pixel fails too. For
        // "shallow" the steps are 33 across and 13 up, so 33 red pixels are expected.
        QCOMPARE(red, std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    }

    void dottedLineStartsWithADot() {
        Canvas c(40, 10);
        c.PenStyle = psDot;
        // Drawn leftwards, so the pattern has to count from x = 30: three steps on lies a gap, six
        // steps on the next dot.
        c.Line(30, 5, 0, 5);
        QCOMPARE(c.Pixel(30, 5), clBlack);
        QCOMPARE(c.Pixel(27, 5), clWhite);
        QCOMPARE(c.Pixel(24, 5), clBlack);
    }

    void farLinesAreClipped() {
        Canvas c(50, 10);
        c.Line(-1000000, 5, 1000000, 5);
        for (int x = 0; x < 50; ++x)
            QCOMPARE(c.Pixel(x, 5), clBlack);
        // A new colour and row keep the first line from satisfying this check.
        c.PenColor = clRed;
        c.Line(-300, 2, 300, 2);
        for (int x = 0; x < 50; ++x)
            QCOMPARE(c.Pixel(x, 2), clRed);
    }

    void polygonCornersLieOnItsOutline() {
        Canvas c(60, 60);
        c.PenColor = clBlue;
        c.BrushStyle = bsClear;
        // The unfilled polygon has to come first, as the later fill covers the same inside point.
        // (29, 28) lies next to the centroid (29, 29), well away from the outline.
        c.Polygon({{10, 10}, {50, 22}, {27, 55}});
        for (QPoint p : {QPoint(10, 10), QPoint(50, 22), QPoint(27, 55)})
            QCOMPARE(c.Pixel(p.x(), p.y()), clBlue);
        QCOMPARE(c.Pixel(29, 28), clWhite); // clear brush: the inside stays
        c.BrushStyle = bsSolid;
        c.BrushColor = clGreen;
        c.Polygon({{10, 10}, {50, 22}, {27, 55}});
        QCOMPARE(c.Pixel(29, 28), clGreen);
        // The pen is still blue, and the fill must not cover the outline.
        QCOMPARE(c.Pixel(27, 55), clBlue);
    }

    void textHasOnlyFontAndBoxColours() {
        Canvas c(120, 30);
        c.BrushColor = clWhite;
        c.FontColor = clGreen;
        c.TextOut(4, 4, QStringLiteral("x A` X"));
        QSet<TColor> colours;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x)
                colours << c.Pixel(x, y);
        // Equality works both ways: a blended edge would add a third colour, and text that drew
        // nothing would leave only white.
        QCOMPARE(colours, QSet<TColor>({clWhite, clGreen}));
    }
};

QTEST_MAIN(CanvasPixelsTest)
#include "canvas_pixels_test.moc"
