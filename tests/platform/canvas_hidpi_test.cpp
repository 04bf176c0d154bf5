// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing on a high-density screen (device pixel ratio 2): coordinates stay logical, a
// one-pixel line covers two device pixels, slanted lines and text are drawn at the
// finer resolution, and each logical pixel reads as it does at ratio 1.

#include "areas/area_grid.h"
#include "arithmetic/clever_sum.h"
#include "arithmetic/worksheet.h"
#include "core/area_grid_logic.h"
#include "core/canvas.h"
#include "core/fonts.h"
#include "geometry/board.h"
#include "platform/image_control.h"
#include "support/program.h"

#include <QApplication>
#include <functional>

namespace {
// Whether some block of ratio × ratio device pixels holds more than one colour: a
// drawing merely scaled up from logical pixels never has one.
bool hasMixedBlock(const QImage& image, int ratio) {
    for (int y = 0; y + ratio <= image.height(); y += ratio)
        for (int x = 0; x + ratio <= image.width(); x += ratio)
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx)
                    if (image.pixel(x + dx, y + dy) != image.pixel(x, y)) return true;
    return false;
}

using Drawing = std::function<void(Canvas&)>;
} // namespace

class CanvasHiDpiTest : public QObject {
    Q_OBJECT
  private slots:
    // Text needs the fonts the program brings where a system lacks them (Windows).
    void initTestCase() { useBundledFonts(); }

    void aOnePixelLineCoversTwoDevicePixels() {
        Canvas c(40, 40, 2);
        QCOMPARE(c.Width(), 40);
        QCOMPARE(c.image().size(), QSize(80, 80));
        c.PenColor = clRed;
        c.Line(5, 10, 30, 10);
        c.Line(20, 15, 20, 35);
        const QImage& img = c.image();
        for (int x = 10; x < 60; ++x) {
            QCOMPARE(QColor(img.pixel(x, 20)), QColor(Qt::red));
            QCOMPARE(QColor(img.pixel(x, 21)), QColor(Qt::red));
            QCOMPARE(QColor(img.pixel(x, 19)), QColor(Qt::white));
            QCOMPARE(QColor(img.pixel(x, 22)), QColor(Qt::white));
        }
        QCOMPARE(QColor(img.pixel(60, 20)), QColor(Qt::white)); // the end point stays out
        for (int y = 30; y < 70; ++y) {
            QCOMPARE(QColor(img.pixel(40, y)), QColor(Qt::red));
            QCOMPARE(QColor(img.pixel(41, y)), QColor(Qt::red));
            QCOMPARE(QColor(img.pixel(39, y)), QColor(Qt::white));
            QCOMPARE(QColor(img.pixel(42, y)), QColor(Qt::white));
        }
    }

    // Every logical pixel reads the same at ratio 2 as at ratio 1, so a pixel check of
    // a figure holds on any screen.
    void logicalPixelsReadAsAtRatioOne_data() {
        QTest::addColumn<Drawing>("draw");
        auto line = [](QPoint a, QPoint b, TPenStyle style) {
            return Drawing([=](Canvas& c) {
                c.PenColor = clGreen;
                c.PenStyle = style;
                c.Line(a.x(), a.y(), b.x(), b.y());
            });
        };
        QTest::newRow("shallow right") << line({3, 5}, {57, 31}, psSolid);
        QTest::newRow("shallow left") << line({57, 31}, {3, 12}, psSolid);
        QTest::newRow("steep down") << line({10, 2}, {27, 58}, psSolid);
        QTest::newRow("steep up") << line({40, 58}, {29, 1}, psSolid);
        QTest::newRow("diagonal") << line({2, 2}, {50, 50}, psSolid);
        QTest::newRow("dotted") << line({1, 40}, {58, 21}, psDot);
        QTest::newRow("rectangle") << Drawing([](Canvas& c) {
            c.PenColor = clBlue;
            c.BrushColor = clRed;
            c.Rectangle(7, 9, 41, 30);
            c.Rectangle(50, 50, 51, 51);
        });
        QTest::newRow("polygon outline") << Drawing([](Canvas& c) {
            c.PenColor = clBlack;
            c.BrushStyle = bsClear;
            c.Polygon({{5, 50}, {30, 4}, {55, 47}});
        });
    }
    void logicalPixelsReadAsAtRatioOne() {
        QFETCH(Drawing, draw);
        Canvas one(60, 60, 1), two(60, 60, 2);
        draw(one);
        draw(two);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (one.Pixel(x, y) != two.Pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3 at ratio 1, %4 at ratio 2")
                                         .arg(x)
                                         .arg(y)
                                         .arg(one.Pixel(x, y))
                                         .arg(two.Pixel(x, y))));
    }

    void slantedLinesAndTextAreSharp() {
        Canvas line(60, 60, 2);
        line.Line(3, 5, 57, 31);
        QVERIFY(hasMixedBlock(line.image(), 2));
        Canvas text(60, 30, 2);
        text.TextOut(2, 2, QStringLiteral("x A"));
        QVERIFY(hasMixedBlock(text.image(), 2));
        QCOMPARE(text.TextWidth(QStringLiteral("x A")), Canvas(60, 30, 1).TextWidth(QStringLiteral("x A")));
    }

    void aChangeOfRatioKeepsTheDrawing() {
        Canvas c(20, 20, 1);
        c.PenColor = clRed;
        c.Line(2, 7, 15, 7);
        c.SetRatio(2);
        QCOMPARE(c.image().size(), QSize(40, 40));
        QCOMPARE(c.Pixel(2, 7), clRed);
        QCOMPARE(c.Pixel(15, 7), clWhite);
        c.Line(4, 2, 4, 12);
        QCOMPARE(c.Pixel(4, 11), clRed);
    }

    // The image controls of the windows take the screen's ratio and are shown device
    // pixel for device pixel, so nothing is scaled up.
    void everyImageControlDrawsAtTheScreensRatio() {
        Program program;
        QList<TImage*> images = {Form7->Image1, Form10->Image1, Form13->Image1};
        for (TZahl* tile : Form6->ZAHLA)
            images << tile;
        for (TImage* image : images) {
            QCOMPARE(image->canvas().Ratio(), 2.0);
            QCOMPARE(image->canvas().Width(), image->width());
            QCOMPARE(image->canvas().image().size(), image->size() * 2);
            const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), image->canvas().image().size());
            QCOMPARE(shown, image->canvas().image().convertToFormat(QImage::Format_RGB32));
        }
        // The tile's number is drawn at the finer resolution.
        QVERIFY(hasMixedBlock(Form6->ZAHLA[0]->canvas().image(), 2));
    }

    // The area grid at ratio 2: its vertical axis lies at the logical centre, two device
    // pixels wide.
    void theAreaGridLiesAtItsLogicalCoordinates() {
        Program program;
        withModal("Flaechen", [](QWidget*) {
            const Canvas& c = Form7->Image1->canvas();
            const int mx = gridCentre(Form7->Image1->width()), my = gridCentre(Form7->Image1->height());
            for (int y = my - 100; y < my + 100; ++y) {
                QCOMPARE(c.Pixel(mx, y), clBlack);
                QCOMPARE(QColor(c.image().pixel(2 * mx + 1, 2 * y + 1)), QColor(Qt::black));
                if ((y - my) % GridPitch == 0) continue; // a horizontal grid line crosses
                QCOMPARE(c.Pixel(mx + 1, y), clWhite);
                QCOMPARE(QColor(c.image().pixel(2 * mx + 2, 2 * y)), QColor(Qt::white));
                QCOMPARE(QColor(c.image().pixel(2 * mx - 1, 2 * y)), QColor(Qt::white));
            }
        });
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    CanvasHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "canvas_hidpi_test.moc"
