// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drawing surface over a QImage that keeps its drawing state between operations:
// each operation uses the pen, brush and font as the previous ones left them.
// Every coordinate is a logical pixel; on a high-density screen the image holds ratio ×
// ratio device pixels for each of them, fractional ratios included, so lines and text are
// drawn sharp rather than scaled up. Logical pixel x begins at device pixel
// DeviceStart(x), the first whose centre lies at or beyond x × ratio.

#include "core/fonts.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cmath>
#include <vector>

// Colour numbers in blue-green-red order: 255 is red, 16711680 blue, 32768 green.
using TColor = int;
constexpr TColor clBlack = 0;
constexpr TColor clWhite = 16777215;
constexpr TColor clGreen = 32768;
constexpr TColor clRed = 255;
constexpr TColor clBlue = 16711680;

QColor toQColor(TColor colour);
TColor fromQColor(const QColor& colour);

enum TPenStyle { psSolid, psDot };
enum TBrushStyle { bsSolid, bsClear };

class Canvas {
  public:
    Canvas(int width, int height, qreal ratio = 1);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetSize(int width, int height); // keeps what fits, the rest white
    // Device pixels per logical pixel. A change keeps the drawing, scaled.
    qreal Ratio() const { return m_ratio; }
    void SetRatio(qreal ratio);
    int DeviceStart(int x) const { return int(std::ceil(x * m_ratio - 0.5)); }
    // How many device pixels wide a one-pixel line is: the same for every line, also at a
    // fractional ratio, where logical pixels are alternately narrower and wider.
    int LineWidth() const;

    TColor PenColor = clBlack;
    TPenStyle PenStyle = psSolid;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = bsSolid;
    TColor FontColor = clBlack;
    QFont Font = designFont(Fonts::Picture);
    // A transparent picture lets what lies beneath show through wherever it has the
    // transparent colour; drawing on it is unaffected.
    bool Transparent = false;
    TColor TransparentColor = clWhite;

    // Outline with the pen, filled with the brush; right and bottom edges exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // Line from the pen position; the end point itself is not drawn.
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Polygon(const std::vector<QPoint>& points);
    // Arc of the ellipse in the box, counter-clockwise on screen from the ray through
    // (sx, sy) to the ray through (ex, ey).
    void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey);
    // With a solid brush the text gets a box in the brush colour.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    QPoint PenPos() const { return m_penPos; }
    // The colour of a logical pixel: its top left device pixel, which every line through
    // it covers at any ratio; -1 outside the canvas.
    TColor Pixel(int x, int y) const;

    const QImage& image() const { return pixels(); }
    // The picture as it is shown: the transparent colour fully transparent when the
    // picture is transparent, otherwise the image itself.
    QImage shownImage() const;
    // The same into an image that is kept between calls: its memory is used again.
    void shownImage(QImage& into) const;
    // Starts afresh as a new canvas of the same size: every pixel white, the drawing
    // state as a new canvas has it. The pixels' memory is kept, so a picture redrawn on
    // every turn takes no fresh memory each time.
    void Reset();
    QImage& image() { return pixels(); }

  private:
    void setupPainter(class QPainter& p, bool withBrush) const;
    void outline(int x1, int y1, int x2, int y2);
    // Fills the device pixels of the logical rectangle, in whole device pixels.
    void fill(int x1, int y1, int x2, int y2, TColor colour);
    // A canvas that is all white has no pixels yet: most pictures made at start-up stay
    // blank until their window opens.
    QImage& pixels() const;
    // A white picture of that many logical pixels, at the canvas's ratio.
    QImage whitePicture(int width, int height) const;
    mutable QImage m_pixels;
    int m_width = 0;
    int m_height = 0;
    QPoint m_penPos;
    qreal m_ratio = 1;
};
