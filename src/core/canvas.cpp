// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

QColor toQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor fromQColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

Canvas::Canvas(int width, int height, qreal ratio)
    : m_width(width), m_height(height), m_ratio(std::max(ratio, qreal(1))) {}

namespace {
// Device pixels covering that many logical pixels: the last one may be cut by the
// screen's edge of the control, but is there to be shown.
int deviceSize(int logical, qreal ratio) {
    return int(std::ceil(logical * ratio - 1e-9));
}
} // namespace

int Canvas::LineWidth() const {
    return std::max(1, int(std::lround(m_ratio)));
}

QImage Canvas::whitePicture(int width, int height) const {
    QImage picture = QImage(deviceSize(width, m_ratio), deviceSize(height, m_ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(m_ratio);
    picture.fill(Qt::white);
    return picture;
}

QImage& Canvas::pixels() const {
    if (m_pixels.isNull()) m_pixels = whitePicture(m_width, m_height);
    return m_pixels;
}

void Canvas::SetSize(int width, int height) {
    if (!m_pixels.isNull()) {
        QImage next = whitePicture(width, height);
        QPainter p(&next);
        p.drawImage(0, 0, m_pixels);
        p.end();
        m_pixels = next;
    }
    m_width = width;
    m_height = height;
}

void Canvas::SetRatio(qreal ratio) {
    ratio = std::max(ratio, qreal(1));
    if (ratio == m_ratio) return;
    // Until the next drawing, what is there is shown scaled rather than lost.
    if (!m_pixels.isNull()) {
        m_pixels = m_pixels.scaled(deviceSize(m_width, ratio), deviceSize(m_height, ratio),
                                   Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_pixels.setDevicePixelRatio(ratio);
    }
    m_ratio = ratio;
}

void Canvas::setupPainter(QPainter& p, bool withBrush) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // As wide as the lines drawn pixel by pixel, in device pixels.
    QPen pen(toQColor(PenColor));
    pen.setCosmetic(true);
    pen.setWidth(LineWidth());
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (PenStyle == psDot) pen.setDashPattern({3, 3});
    p.setPen(pen);
    if (withBrush && BrushStyle == bsSolid)
        p.setBrush(toQColor(BrushColor));
    else
        p.setBrush(Qt::NoBrush);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // Wiping a blank canvas white leaves it blank: a picture takes memory once it has
    // something on it.
    if (m_pixels.isNull() && BrushStyle == bsSolid && BrushColor == clWhite && PenColor == clWhite &&
        x1 <= 0 && y1 <= 0 && x2 >= m_width && y2 >= m_height)
        return;
    if (BrushStyle == bsSolid) fill(x1, y1, x2, y2, BrushColor);
    outline(x1, y1, x2, y2);
}

void Canvas::MoveTo(int x, int y) {
    m_penPos = QPoint(x, y);
}

namespace {
// Pixels from one point towards another, the first included and the last left out, as
// the platform draws lines: a polygon's corners are each the start of an edge, and the
// same line drawn again covers exactly the same pixels. A dotted pen draws 3 on, 3 off.
std::vector<QPoint> linePixels(QPoint from, QPoint to) {
    std::vector<QPoint> pixels;
    const int64_t dx = std::abs(int64_t(to.x()) - from.x()), dy = -std::abs(int64_t(to.y()) - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    int64_t err = dx + dy;
    int x = from.x(), y = from.y();
    pixels.reserve(size_t(std::max(dx, -dy)));
    while (x != to.x() || y != to.y()) {
        pixels.emplace_back(x, y);
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return pixels;
}

// Device pixels written straight into the rows of the canvas's 32-bit image: a line is
// hundreds of them, and the image's own per-pixel call costs more than the write.
class DevicePixels {
  public:
    DevicePixels(QImage& image, QRgb colour)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()),
          m_height(image.height()), m_colour(colour) {}
    void set(int64_t x, int64_t y) const {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            reinterpret_cast<QRgb*>(m_bits + y * m_stride)[x] = m_colour;
    }
    void fill(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
        x1 = std::max<int64_t>(x1, 0), y1 = std::max<int64_t>(y1, 0);
        x2 = std::min(x2, m_width), y2 = std::min(y2, m_height);
        for (int64_t y = y1; y < y2; ++y)
            std::fill(reinterpret_cast<QRgb*>(m_bits + y * m_stride) + x1,
                      reinterpret_cast<QRgb*>(m_bits + y * m_stride) + std::max(x1, x2), m_colour);
    }

  private:
    uchar* m_bits;
    qsizetype m_stride;
    int64_t m_width, m_height;
    QRgb m_colour;
};

// At a ratio above 1 each logical pixel of the line becomes a block of device pixels, as
// long along the line as the logical pixel is and width thick across it, whose device
// columns (or rows, for a steep line) slide towards the next pixel's block, so a slanted
// line steps in device pixels instead of whole blocks. The top left device pixel of a
// block is set exactly when the logical pixel belongs to the line, as at ratio 1.
void plotLine(QImage& image, QPoint from, QPoint to, QRgb colour, bool dotted, const Canvas& canvas) {
    const qreal ratio = canvas.Ratio();
    const int width = canvas.LineWidth();
    if (image.depth() != 32) image = image.convertToFormat(QImage::Format_RGB32);
    const DevicePixels device(image, colour);
    const std::vector<QPoint> pixels = linePixels(from, to);
    const bool flat = std::abs(int64_t(to.x()) - from.x()) >= std::abs(int64_t(to.y()) - from.y());
    // The walk's direction along the longer axis: the neighbour on the positive side
    // comes next when walking forwards, and went before when walking backwards.
    const bool forwards = flat ? to.x() > from.x() : to.y() > from.y();
    const int n = int(pixels.size());
    for (int i = 0; i < n; ++i) {
        if (dotted && i % 6 >= 3) continue;
        const QPoint p = pixels[size_t(i)];
        if (ratio == 1) {
            device.set(p.x(), p.y());
            continue;
        }
        QPoint next = p;
        if (forwards)
            next = i + 1 < n ? pixels[size_t(i + 1)] : to;
        else if (i > 0)
            next = pixels[size_t(i - 1)];
        const int a = flat ? p.x() : p.y(), c = flat ? p.y() : p.x(), cNext = flat ? next.y() : next.x();
        const int64_t along0 = canvas.DeviceStart(a), length = canvas.DeviceStart(a + 1) - along0;
        const int64_t across0 = canvas.DeviceStart(c), step = canvas.DeviceStart(cNext) - across0;
        for (int64_t k = 0; k < length; ++k)
            for (int t = 0; t < width; ++t) {
                const int64_t along = along0 + k;
                const int64_t across = across0 + k * step / length + t;
                if (flat)
                    device.set(along, across);
                else
                    device.set(across, along);
            }
    }
}

// Beyond this a line is left to the painter, which clips it without walking every pixel.
constexpr int maxPlottedLength = 1 << 16;
} // namespace

void Canvas::LineTo(int x, int y) {
    const QPoint from = m_penPos;
    const QPoint to(x, y);
    m_penPos = to;
    if (from == to) return;
    if (std::abs(int64_t(to.x()) - from.x()) > maxPlottedLength ||
        std::abs(int64_t(to.y()) - from.y()) > maxPlottedLength) {
        QPainter p(&pixels());
        setupPainter(p, false);
        p.drawLine(from, to);
        return;
    }
    plotLine(pixels(), from, to, toQColor(PenColor).rgb(), PenStyle == psDot, *this);
}

// The outline of a rectangle as closed lines, so every corner lies on it at any ratio.
void Canvas::outline(int x1, int y1, int x2, int y2) {
    const QPoint penPos = m_penPos;
    const QPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
    if (corners[0] == corners[2]) {
        // A single pixel: each closed line leaves out its end, so draw the one pixel.
        MoveTo(x1, y1);
        LineTo(x1 + 1, y1);
    } else {
        for (int i = 0; i < 4; ++i)
            Line(corners[i].x(), corners[i].y(), corners[(i + 1) % 4].x(), corners[(i + 1) % 4].y());
    }
    m_penPos = penPos;
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Canvas::Polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    if (BrushStyle == bsSolid) {
        QPainter p(&pixels());
        setupPainter(p, true);
        p.setPen(Qt::NoPen);
        p.drawPolygon(points.data(), static_cast<int>(points.size()));
    }
    // The outline as closed lines, so every corner lies on it.
    const QPoint penPos = m_penPos;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint& next = points[(i + 1) % points.size()];
        Line(points[i].x(), points[i].y(), next.x(), next.y());
    }
    m_penPos = penPos;
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
    const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    const QPointF c = box.center();
    // Screen y grows downwards, so counter-clockwise on screen is the positive angle.
    const double a0 = std::atan2(c.y() - sy, sx - c.x()) * 180.0 / M_PI;
    const double a1 = std::atan2(c.y() - ey, ex - c.x()) * 180.0 / M_PI;
    double span = a1 - a0;
    while (span <= 0)
        span += 360.0;
    QPainter p(&pixels());
    setupPainter(p, false);
    // A pen of two or more device pixels is centred on the path: shifted by half a
    // logical pixel it covers the same blocks as the one-pixel pen at ratio 1.
    if (m_ratio > 1) p.translate(0.5, 0.5);
    p.drawArc(box, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    // Glyph edges in pure font colour too, so a text's pixels say what was drawn.
    QFont font = Font;
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
    if (BrushStyle == bsSolid) fill(box.left(), box.top(), box.right() + 1, box.bottom() + 1, BrushColor);
    QPainter p(&pixels());
    setupPainter(p, false);
    p.setFont(font);
    p.setPen(toQColor(FontColor));
    p.drawText(x, y + fm.ascent(), text);
    m_penPos = QPoint(x + box.width(), y);
}

int Canvas::TextWidth(const QString& text) const {
    return QFontMetrics(Font).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) const {
    return QFontMetrics(Font).boundingRect(text).height();
}

QImage Canvas::shownImage() const {
    QImage shown;
    shownImage(shown);
    return shown;
}

void Canvas::shownImage(QImage& into) const {
    if (!Transparent) {
        into = pixels();
        return;
    }
    const QImage& image = pixels();
    const QImage source =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (into.size() != source.size() || into.format() != QImage::Format_ARGB32_Premultiplied)
        into = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
    into.setDevicePixelRatio(source.devicePixelRatio());
    const QRgb key = toQColor(TransparentColor).rgb() & RGB_MASK;
    // One plain pass over the rows, as this runs on every turn of a transparent picture:
    // sizes and rows taken once, which the compiler vectorises.
    const int width = source.width(), height = source.height();
    const uchar* fromBits = source.constBits();
    uchar* toBits = into.bits();
    const qsizetype fromStride = source.bytesPerLine(), toStride = into.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(fromBits + y * fromStride);
        auto* to = reinterpret_cast<QRgb*>(toBits + y * toStride);
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = from[x] & RGB_MASK;
            to[x] = rgb == key ? 0 : rgb | 0xFF000000;
        }
    }
}

void Canvas::Reset() {
    QImage kept = std::move(m_pixels);
    *this = Canvas(m_width, m_height, m_ratio);
    m_pixels = std::move(kept);
    if (!m_pixels.isNull()) m_pixels.fill(Qt::white);
}

TColor Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
    if (m_pixels.isNull()) return clWhite;
    const int dx = std::min(DeviceStart(x), m_pixels.width() - 1),
              dy = std::min(DeviceStart(y), m_pixels.height() - 1);
    return fromQColor(QColor(m_pixels.pixel(dx, dy)));
}

void Canvas::fill(int x1, int y1, int x2, int y2, TColor colour) {
    QImage& image = pixels();
    if (image.depth() != 32) image = image.convertToFormat(QImage::Format_RGB32);
    DevicePixels(image, toQColor(colour).rgb())
        .fill(DeviceStart(x1), DeviceStart(y1), DeviceStart(x2), DeviceStart(y2));
}
