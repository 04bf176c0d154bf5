// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// At a fractional scale (1.5 here, as many laptops have) the boards are drawn at the
// screen's real ratio: every one-pixel line and every tick of the set square is the same
// whole number of device pixels wide, the worksheet's lines too, and a mouse position
// lands on the logical pixel drawn under it. The borders of a control are equally wide
// and close at its corners wherever it lies, which the runs at 1.25 and 1.75 check too.

#include "arithmetic/clever_sum.h"
#include "arithmetic/tile.h"
#include "arithmetic/worksheet.h"
#include "geometry/board.h"
#include "geometry/set_square.h"
#include "platform/image_control.h"
#include "support/program.h"

#include <QPushButton>
#include <QRadioButton>

namespace {
// The lengths of the runs of pixels of one colour along a row or a column of the picture.
QList<int> runs(const QImage& picture, QRgb colour, int fixed, bool alongRow, int from, int to) {
    QList<int> lengths;
    int run = 0;
    for (int i = from; i < to; ++i) {
        const QRgb pixel = (alongRow ? picture.pixel(i, fixed) : picture.pixel(fixed, i)) & RGB_MASK;
        if (pixel == (colour & RGB_MASK)) {
            ++run;
        } else if (run > 0) {
            lengths << run;
            run = 0;
        }
    }
    if (run > 0) lengths << run;
    return lengths;
}

int greenAcross(const QImage& picture, int fixed, bool column) {
    int count = 0;
    const int n = column ? picture.height() : picture.width();
    for (int i = 0; i < n; ++i)
        if ((column ? picture.pixel(fixed, i) : picture.pixel(i, fixed)) == QColor(Qt::darkGreen).rgb())
            ++count;
    return count;
}
// How a control's outer border shows in a picture of its window at the screen's ratio:
// empty when every side is `width` device pixels of `colour`, the border closes at its
// corners and what lies around it comes right up to it.
QString borderFault(const QImage& picture, const QWidget* control, QRgb colour, int width, QRgb around) {
    const qreal ratio = picture.devicePixelRatio();
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    const QRect near =
        QRectF(at.x() * ratio, at.y() * ratio, control->width() * ratio, control->height() * ratio)
            .toAlignedRect()
            .adjusted(-3, -3, 3, 3)
            .intersected(picture.rect());
    auto is = [&](int x, int y, QRgb c) { return (picture.pixel(x, y) & RGB_MASK) == (c & RGB_MASK); };
    QRect box;
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x)
            if (is(x, y, colour)) box |= QRect(x, y, 1, 1);
    if (box.isEmpty()) return QStringLiteral("no border");
    const QPoint mid = box.center();
    auto run = [&](QPoint from, QPoint step) {
        int n = 0;
        for (QPoint p = from; box.contains(p) && is(p.x(), p.y(), colour); p += step)
            ++n;
        return n;
    };
    const int sides[] = {run({box.left(), mid.y()}, {1, 0}), run({box.right(), mid.y()}, {-1, 0}),
                         run({mid.x(), box.top()}, {0, 1}), run({mid.x(), box.bottom()}, {0, -1})};
    QString fault;
    if (sides[0] != width || sides[1] != width || sides[2] != width || sides[3] != width)
        fault +=
            QStringLiteral(" sides %1 %2 %3 %4 px").arg(sides[0]).arg(sides[1]).arg(sides[2]).arg(sides[3]);
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (!is(corner.x(), corner.y(), colour)) fault += QStringLiteral(" open corner");
    const QPoint outside[] = {{box.left() - 1, mid.y()},
                              {box.right() + 1, mid.y()},
                              {mid.x(), box.top() - 1},
                              {mid.x(), box.bottom() + 1}};
    for (const QPoint p : outside)
        if (picture.rect().contains(p) && !is(p.x(), p.y(), around))
            fault += QStringLiteral(" strip of %1").arg(QColor(picture.pixel(p)).name());
    return fault;
}
} // namespace

class FractionalScaleTest : public QObject {
    Q_OBJECT
  private slots:
    // The pupil's lines on the board: straight, slanted, steep, each as wide along its
    // whole length.
    // Each tile in its starting place, and moved by a pixel at a time.
    void everyBorderOfATileIsEquallyWide() {
        Program program;
        withModal("MenuItem6", [&](QWidget* w) {
            const int width = Form6->ZAHLA[0]->canvas().LineWidth();
            const QRgb around = w->palette().color(QPalette::Window).rgb();
            for (int shift = 0; shift < 4; ++shift) {
                for (TZahl* tile : Form6->ZAHLA)
                    tile->move(tile->pos() + QPoint(shift ? 1 : 0, shift ? 1 : 0));
                const QImage picture = w->grab().toImage();
                for (TZahl* tile : Form6->ZAHLA)
                    if (const QString fault = borderFault(picture, tile, qRgb(0, 0, 0), width, around);
                        !fault.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1 at %2, %3:%4")
                                             .arg(tile->objectName())
                                             .arg(tile->x())
                                             .arg(tile->y())
                                             .arg(fault)));
            }
        });
    }

    // The outer frame of the worksheet and of the evaluation table, where each lies in its
    // window and moved by a pixel at a time: as wide on every side as the grid's lines.
    void aGridsFrameIsEquallyWideOnEverySide_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("grid");
        QTest::newRow("Mehrfaches Subtrahieren") << "MenuItem16"
                                                 << "StringGrid1";
        QTest::newRow("Dividieren") << "MenuItem3"
                                    << "StringGrid1";
        QTest::newRow("Gesamtauswertung") << "Gesamtauswertung"
                                          << "ausw";
    }
    void aGridsFrameIsEquallyWideOnEverySide() {
        QFETCH(QString, menuItem);
        QFETCH(QString, grid);
        Program program;
        withModal(menuItem.toLatin1().constData(), [&](QWidget* w) {
            auto* table = control<TStringGrid>(w, grid.toLatin1().constData());
            // The frame's colour, as the style draws it at scale 1.
            QImage plain(table->size(), QImage::Format_RGB32);
            table->render(&plain);
            const QRgb frame = plain.pixel(0, table->height() / 2);
            QVERIFY(frame != table->palette().color(QPalette::Base).rgb());
            const int width = std::max(1, int(std::lround(qApp->devicePixelRatio())));
            const QRgb around = table->parentWidget()->palette().color(QPalette::Window).rgb();
            for (int shift = 0; shift < 4; ++shift) {
                table->move(table->pos() + QPoint(shift ? 1 : 0, shift ? 1 : 0));
                if (const QString fault = borderFault(w->grab().toImage(), table, frame, width, around);
                    !fault.isEmpty())
                    QFAIL(qPrintable(
                        QStringLiteral("at %1, %2:%3").arg(table->x()).arg(table->y()).arg(fault)));
            }
        });
    }

    // The lines of the evaluation table end where they meet the last line across them,
    // neither short of it nor past it, where the table lies in its window.
    void theTablesLinesCloseAtTheirCorners() {
        Program program;
        withModal("Gesamtauswertung", [&](QWidget* w) {
            auto* table = control<TStringGrid>(w, "ausw");
            const QImage window = w->grab().toImage();
            const qreal ratio = window.devicePixelRatio();
            const QPoint at = table->viewport()->mapTo(w, QPoint(0, 0));
            const QImage sheet =
                window.copy(QRectF(at.x() * ratio, at.y() * ratio, table->viewport()->width() * ratio,
                                   table->viewport()->height() * ratio)
                                .toAlignedRect());
            const QRgb paper = table->palette().color(QPalette::Base).rgb() & RGB_MASK;
            // The lines' colour, where a line crosses a column in the middle of the table.
            QRgb lineColour = paper;
            for (int y = sheet.height() / 3; lineColour == paper && y < sheet.height(); ++y)
                lineColour = sheet.pixel(sheet.width() * 3 / 4, y) & RGB_MASK;
            auto line = [&](int x, int y) { return (sheet.pixel(x, y) & RGB_MASK) == lineColour; };
            // The last vertical line's right edge and the last horizontal line's bottom edge.
            int right = sheet.width() - 1, bottom = sheet.height() - 1;
            while (right > 0 && !line(right, sheet.height() * 3 / 4))
                --right;
            while (bottom > 0 && !line(sheet.width() * 3 / 4, bottom))
                --bottom;
            QVERIFY(right > 0 && bottom > 0);
            int across = 0, down = 0;
            for (int y = sheet.height() / 3; y < bottom; ++y)
                if (line(right - 4, y) && !line(right - 4, y - 1)) {
                    ++across;
                    QVERIFY2(line(right, y),
                             qPrintable(QStringLiteral("row %1 short of the last line").arg(y)));
                    QVERIFY2(right + 1 >= sheet.width() || !line(right + 1, y),
                             qPrintable(QStringLiteral("row %1 past the last line").arg(y)));
                }
            for (int x = sheet.width() / 3; x < right; ++x)
                if (line(x, bottom - 4) && !line(x - 1, bottom - 4)) {
                    ++down;
                    QVERIFY2(line(x, bottom),
                             qPrintable(QStringLiteral("column %1 short of the last line").arg(x)));
                    QVERIFY2(bottom + 1 >= sheet.height() || !line(x, bottom + 1),
                             qPrintable(QStringLiteral("column %1 past the last line").arg(x)));
                }
            QVERIFY(across >= 2);
            QVERIFY(down >= 2);
        });
    }

    void aDrawnLineIsEquallyWideAlongItsLength() {
        Program program;
        withModal("MenuItem9", [&](QWidget*) {
            TImage* board = Form10->Image1;
            QCOMPARE(board->canvas().Ratio(), 1.5);
            QCOMPARE(board->canvas().LineWidth(), 2);
            Form10->RadioButton2->setChecked(true);
            auto draw = [&](QPoint from, QPoint to) {
                QTest::mousePress(board, Qt::LeftButton, {}, from);
                QTest::mouseRelease(board, Qt::LeftButton, {}, to);
            };
            const Canvas& c = board->canvas();
            draw({40, 10}, {400, 10});
            const QImage flat = c.image().copy();
            for (int x = 40; x < 400; ++x)
                for (int k = c.DeviceStart(x); k < c.DeviceStart(x + 1); ++k)
                    QCOMPARE(greenAcross(flat.copy(0, 0, flat.width(), c.DeviceStart(20)), k, true), 2);
            draw({8, 30}, {8, 500});
            const QImage steep = c.image().copy();
            for (int y = 30; y < 500; ++y)
                for (int k = c.DeviceStart(y); k < c.DeviceStart(y + 1); ++k)
                    QCOMPARE(greenAcross(steep.copy(0, 0, c.DeviceStart(20), steep.height()), k, false), 2);
            Form10->Leeren();
            Form10->RadioButton2->setChecked(true);
            draw({30, 30}, {330, 130});
            const QImage slanted = c.image();
            for (int x = c.DeviceStart(30); x < c.DeviceStart(330); ++x)
                QCOMPARE(greenAcross(slanted.copy(0, 0, slanted.width(), c.DeviceStart(200)), x, true), 2);
        });
    }

    void everyTickOfTheSetSquareIsEquallyWide() {
        Program program;
        withModal("MenuItem9", [&](QWidget*) {
            QTest::mouseClick(Form10->Button6, Qt::LeftButton);
            TGeo* geo = Form10->findChild<TGeo*>();
            QVERIFY(geo);
            const Canvas& c = geo->canvas();
            QCOMPARE(c.Ratio(), 1.5);
            // Across the millimetre and centimetre ticks, below the long side, between the legs.
            const QList<int> ticks = runs(c.image(), QColor(Qt::black).rgb(), c.DeviceStart(302), true,
                                          c.DeviceStart(80), c.DeviceStart(520));
            QCOMPARE(ticks.size(), 14 * 10 + 1);
            for (int width : ticks)
                QCOMPARE(width, 2);
        });
    }

    void theWorksheetsLinesAreEquallyWide() {
        Program program;
        withModal("MenuItem3", [&](QWidget*) {
            TStringGrid* grid = Form13->StringGrid1;
            const QImage sheet = grid->viewport()->grab().toImage();
            QCOMPARE(sheet.devicePixelRatio(), 1.5);
            // The empty squares below the fixed row: whatever is not paper is a line.
            const QRgb paper = grid->palette().color(QPalette::Base).rgb();
            auto lineWidths = [&](int fixed, bool alongRow) {
                QList<int> widths;
                int run = 0;
                for (int i = 0; i < (alongRow ? sheet.width() : sheet.height()); ++i) {
                    if ((alongRow ? sheet.pixel(i, fixed) : sheet.pixel(fixed, i)) != paper) {
                        ++run;
                    } else if (run > 0) {
                        widths << run;
                        run = 0;
                    }
                }
                return widths;
            };
            const QList<int> vertical = lineWidths(int((grid->rowViewportPosition(3) + 5) * 1.5), true);
            QVERIFY(vertical.size() >= 10);
            for (int width : vertical)
                QCOMPARE(width, 2);
            const int top = int(grid->rowViewportPosition(grid->FixedRows()) * 1.5);
            const QList<int> horizontal =
                lineWidths(int((grid->columnViewportPosition(3) + 5) * 1.5), false).mid(top > 0 ? 1 : 0);
            QVERIFY(horizontal.size() >= 8);
            for (int width : horizontal)
                QCOMPARE(width, 2);
        });
    }

    // A device pixel under the pointer belongs to the logical pixel it was drawn for.
    void mousePositionsLandOnTheDrawnPixel() {
        Program program;
        const TImage* board = Form10->Image1;
        const Canvas& c = board->canvas();
        for (int device = 0; device < 60; ++device) {
            int expected = 0;
            while (c.DeviceStart(expected + 1) <= device)
                ++expected;
            const QPointF at(device / 1.5, (device + 0.5) / 1.5);
            QCOMPARE(logicalPixel(board, at), QPoint(expected, expected));
        }
    }
};

QTEST_MAIN(FractionalScaleTest)
#include "fractional_scale_test.moc"
