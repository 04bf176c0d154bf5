// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas keeps its drawing state between operations; pixels say what was drawn.

#include "core/canvas.h"
#include "platform/image_control.h"
#include "support/program.h"

#include <QSignalSpy>

class CanvasTest : public QObject {
    Q_OBJECT
  private slots:
    void colourNumbersAreBlueGreenRed() {
        QCOMPARE(toQColor(clRed), QColor(255, 0, 0));
        QCOMPARE(toQColor(clBlue), QColor(0, 0, 255));
        QCOMPARE(toQColor(clGreen), QColor(0, 128, 0));
        QCOMPARE(toQColor(9737471), QColor(255, 148, 148));
        QCOMPARE(fromQColor(QColor(255, 148, 148)), 9737471);
    }

    void rectangleOutlineAndFill() {
        Canvas c(40, 40);
        c.PenColor = clBlack;
        c.BrushColor = clGreen;
        c.Rectangle(5, 5, 15, 12);
        QCOMPARE(c.Pixel(5, 5), clBlack);
        QCOMPARE(c.Pixel(14, 11), clBlack); // last pixel inside the box
        QCOMPARE(c.Pixel(15, 11), clWhite); // right edge exclusive
        QCOMPARE(c.Pixel(14, 12), clWhite); // bottom edge exclusive
        QCOMPARE(c.Pixel(10, 8), clGreen);
        c.BrushStyle = bsClear;
        c.Rectangle(20, 20, 30, 30);
        QCOMPARE(c.Pixel(20, 25), clBlack);
        QCOMPARE(c.Pixel(25, 25), clWhite);
    }

    // A canvas cleared whole to one colour holds no pixels until drawn on; what it shows
    // and what is drawn on it afterwards is the same as with pixels.
    void wholeCanvasClearedToOneColour() {
        Canvas c(30, 20);
        QCOMPARE(c.Pixel(29, 19), clWhite);
        c.PenColor = clGreen;
        c.BrushColor = clGreen;
        c.Rectangle(0, 0, 30, 20);
        QCOMPARE(c.Pixel(0, 0), clGreen);
        QCOMPARE(c.Pixel(29, 19), clGreen);
        QCOMPARE(c.Pixel(30, 19), -1);
        QCOMPARE(c.image().pixelColor(15, 10), QColor(0, 128, 0));
        c.PenColor = clRed;
        c.Line(0, 5, 10, 5);
        QCOMPARE(c.Pixel(3, 5), clRed);
        QCOMPARE(c.Pixel(3, 6), clGreen);
        // A black outline around a white fill is no single colour.
        Canvas framed(30, 20);
        framed.Rectangle(0, 0, 30, 20);
        QCOMPARE(framed.Pixel(0, 10), clBlack);
        QCOMPARE(framed.Pixel(29, 19), clBlack);
        QCOMPARE(framed.Pixel(15, 10), clWhite);
        // An outline beyond every edge leaves only the fill.
        Canvas beyond(30, 20);
        beyond.BrushColor = clBlue;
        beyond.Rectangle(-1, -1, 31, 21);
        QCOMPARE(beyond.Pixel(0, 0), clBlue);
        QCOMPARE(beyond.Pixel(29, 19), clBlue);
        // Growing keeps the colour where the canvas was and adds white.
        c = Canvas(10, 10);
        c.PenColor = clBlue;
        c.BrushColor = clBlue;
        c.Rectangle(0, 0, 10, 10);
        c.SetSize(20, 10);
        QCOMPARE(c.Pixel(9, 9), clBlue);
        QCOMPARE(c.Pixel(10, 9), clWhite);
        QCOMPARE(c.Width(), 20);
    }

    // A canvas nothing has been drawn on yet still answers as a white picture of its
    // size, also after a change of size or density or a white wipe.
    void blankCanvasAnswersAsWhite() {
        Canvas c(30, 20);
        c.SetRatio(2);
        c.SetSize(40, 25);
        c.PenColor = clWhite;
        c.Rectangle(0, 0, 40, 25);
        QCOMPARE(c.Width(), 40);
        QCOMPARE(c.Pixel(39, 24), clWhite);
        QCOMPARE(c.Pixel(40, 24), -1);
        QCOMPARE(c.image().size(), QSize(80, 50));
        QCOMPARE(c.image().devicePixelRatio(), 2.0);
        QCOMPARE(c.image().pixelColor(79, 49), QColor(Qt::white));
        c.Line(0, 3, 5, 3);
        QCOMPARE(c.Pixel(2, 3), clWhite); // the pen is still white
        c.PenColor = clBlack;
        c.Line(0, 3, 5, 3);
        QCOMPARE(c.Pixel(2, 3), clBlack);
        QCOMPARE(c.image().pixelColor(5, 7), QColor(Qt::black));
    }

    void lineKeepsPenAndSkipsEndPoint() {
        Canvas c(50, 50);
        c.PenColor = clRed;
        c.MoveTo(10, 10);
        c.LineTo(30, 10);
        QCOMPARE(c.Pixel(10, 10), clRed);
        QCOMPARE(c.Pixel(29, 10), clRed);
        QCOMPARE(c.Pixel(30, 10), clWhite);
        QCOMPARE(c.PenPos(), QPoint(30, 10));
        // The next operation still uses the red pen.
        c.LineTo(30, 30);
        QCOMPARE(c.Pixel(30, 20), clRed);
    }

    void dottedPenLeavesGaps() {
        Canvas c(60, 10);
        c.PenStyle = psDot;
        c.Line(0, 5, 60, 5);
        int black = 0, white = 0;
        for (int x = 0; x < 59; ++x)
            (c.Pixel(x, 5) == clBlack ? black : white)++;
        QVERIFY(black > 10);
        QVERIFY(white > 10);
        c.PenStyle = psSolid;
        c.Line(0, 7, 60, 7);
        for (int x = 0; x < 59; ++x)
            QCOMPARE(c.Pixel(x, 7), clBlack);
    }

    void polygonFilledWithBrush() {
        Canvas c(40, 40);
        c.PenColor = clGreen;
        c.BrushColor = clGreen;
        c.Polygon({{5, 5}, {35, 5}, {35, 35}, {5, 35}});
        QCOMPARE(c.Pixel(20, 20), clGreen);
        QCOMPARE(c.Pixel(2, 2), clWhite);
    }

    void textBoxFollowsBrush() {
        Canvas c(100, 40);
        c.BrushColor = clBlue;
        c.FontColor = clRed;
        c.TextOut(2, 2, QStringLiteral("x A"));
        // With a solid brush the text sits on a box in the brush colour.
        QCOMPARE(c.Pixel(2, 2), clBlue);
        bool red = false;
        for (int x = 2; x < 30; ++x)
            for (int y = 2; y < 20; ++y)
                red |= c.Pixel(x, y) == clRed;
        QVERIFY(red);
        c.BrushStyle = bsClear;
        c.TextOut(50, 2, QStringLiteral("x"));
        QCOMPARE(c.Pixel(50, 2), clWhite);
    }

    void arcRunsCounterClockwise() {
        Canvas c(120, 120);
        // From the ray to the right (0 degrees) counter-clockwise to the ray upwards.
        c.Arc(10, 10, 110, 110, 110, 60, 60, 0);
        auto nearby = [&](int x, int y) {
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (c.Pixel(x + dx, y + dy) == clBlack) return true;
            return false;
        };
        QVERIFY(nearby(95, 25));  // upper right quarter drawn
        QVERIFY(!nearby(95, 95)); // lower right quarter not
        QVERIFY(!nearby(25, 25)); // upper left quarter not
    }

    void imageControlShowsCanvasAndReportsMouse() {
        TImage image(nullptr, QStringLiteral("Image1"), 0, 0, 80, 60);
        image.show();
        image.canvas().PenColor = clRed;
        image.canvas().Line(0, 0, 80, 0);
        image.refresh();
        QCOMPARE(image.grab().toImage().pixelColor(5, 0), QColor(255, 0, 0));

        QSignalSpy down(&image, &TImage::mouseDown);
        QSignalSpy up(&image, &TImage::mouseUp);
        QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseRelease(&image, Qt::RightButton, {}, QPoint(30, 40));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(2).toInt(), 10);
        QCOMPARE(down.at(0).at(3).toInt(), 20);
        QCOMPARE(up.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(up.at(0).at(2).toInt(), 30);
    }

    void transparentColourLetsTheBackgroundThrough() {
        Canvas c(20, 10);
        c.Line(0, 5, 20, 5);
        QCOMPARE(c.shownImage(), c.image()); // opaque unless asked
        c.Transparent = true;
        QImage shown = c.shownImage();
        QCOMPARE(shown.pixelColor(3, 2).alpha(), 0);
        QCOMPARE(shown.pixelColor(3, 5), QColor(Qt::black));
        QCOMPARE(c.Pixel(3, 2), clWhite); // drawing still sees white
        c.TransparentColor = clBlack;
        shown = c.shownImage();
        QCOMPARE(shown.pixelColor(3, 5).alpha(), 0);
        QCOMPARE(shown.pixelColor(3, 2), QColor(Qt::white));
    }

    // The masked picture kept between turns reads the same as a fresh one after every drawing.
    void keptMaskedPictureFollowsTheDrawing() {
        Canvas c(20, 10);
        c.Transparent = true;
        c.Line(0, 5, 20, 5);
        QImage kept;
        c.shownImage(kept);
        QCOMPARE(kept, c.shownImage());
        c.PenColor = clRed;
        c.Line(0, 2, 20, 2);
        c.shownImage(kept);
        QCOMPARE(kept, c.shownImage());
        QCOMPARE(kept.pixelColor(3, 2), QColor(Qt::red));
        QCOMPARE(kept.pixelColor(3, 3).alpha(), 0);
    }

    // A reset canvas is a new one of the same size.
    void resetStartsAfresh() {
        Canvas c(30, 20, 2);
        c.PenColor = clRed;
        c.BrushColor = clGreen;
        c.BrushStyle = bsClear;
        c.PenStyle = psDot;
        c.FontColor = clBlue;
        c.Transparent = true;
        c.Rectangle(2, 2, 20, 15);
        c.MoveTo(7, 9);
        c.Reset();
        QCOMPARE(c.Width(), 30);
        QCOMPARE(c.Height(), 20);
        QCOMPARE(c.Ratio(), 2.0);
        const Canvas fresh(30, 20, 2);
        QCOMPARE(c.image(), fresh.image());
        QCOMPARE(c.PenColor, fresh.PenColor);
        QCOMPARE(c.BrushColor, fresh.BrushColor);
        QCOMPARE(c.BrushStyle, fresh.BrushStyle);
        QCOMPARE(c.PenStyle, fresh.PenStyle);
        QCOMPARE(c.FontColor, fresh.FontColor);
        QCOMPARE(c.Transparent, fresh.Transparent);
        QCOMPARE(c.PenPos(), fresh.PenPos());
    }

    void transparentImageControlOverItsParent() {
        QWidget parent;
        parent.resize(60, 40);
        parent.setAutoFillBackground(true);
        QPalette red = parent.palette();
        red.setColor(QPalette::Window, Qt::red);
        parent.setPalette(red);
        TImage image(&parent, QStringLiteral("Image1"), 10, 10, 40, 20);
        image.canvas().Transparent = true;
        image.canvas().Line(0, 5, 40, 5);
        parent.show();
        QImage shot = parent.grab().toImage();
        QCOMPARE(shot.pixelColor(20, 15), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(20, 12), QColor(Qt::red));
        // A later drawing shows after refresh, not the picture masked before.
        image.canvas().PenColor = clBlue;
        image.canvas().Line(0, 2, 40, 2);
        image.refresh();
        shot = parent.grab().toImage();
        QCOMPARE(shot.pixelColor(20, 12), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(20, 13), QColor(Qt::red));
    }
};

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
