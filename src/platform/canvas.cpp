#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <cstdint>

QColor toQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor fromQColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

Canvas::Canvas(int width, int height) : m_size(width, height) {}

QImage& Canvas::pixels() const {
    if (m_image.isNull()) {
        m_image = QImage(m_size, QImage::Format_RGB32);
        m_image.fill(toQColor(m_blank));
    }
    return m_image;
}

void Canvas::SetSize(int width, int height) {
    const QSize size(width, height);
    if (!m_image.isNull()) {
        QImage next(size, QImage::Format_RGB32);
        next.fill(Qt::white);
        QPainter p(&next);
        p.drawImage(0, 0, m_image);
        p.end();
        m_image = next;
    } else if (m_blank != clWhite && !QRect(QPoint(), m_size).contains(QRect(QPoint(), size))) {
        pixels(); // the new margin is white, the old part keeps its colour
        SetSize(width, height);
        return;
    }
    m_size = size;
}

void Canvas::setupPainter(QPainter& p, bool withBrush) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen(toQColor(PenColor));
    pen.setWidth(1);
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
    // Clearing the whole canvas to one colour leaves it without pixels until drawn on.
    const bool coversAll = x1 <= 0 && y1 <= 0 && x2 >= Width() && y2 >= Height();
    const bool outlineOutside = x1 < 0 && y1 < 0 && x2 > Width() && y2 > Height();
    if (m_image.isNull() && coversAll && BrushStyle == bsSolid &&
        (PenColor == BrushColor || outlineOutside)) {
        m_blank = BrushColor;
        return;
    }
    QPainter p(&pixels());
    setupPainter(p, true);
    if (BrushStyle == bsSolid) p.fillRect(x1, y1, x2 - x1, y2 - y1, toQColor(BrushColor));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void Canvas::MoveTo(int x, int y) {
    m_penPos = QPoint(x, y);
}

namespace {
// Pixels from one point towards another, the first included and the last left out, as
// the platform draws lines: a polygon's corners are each the start of an edge, and the
// same line drawn again covers exactly the same pixels. A dotted pen draws 3 on, 3 off.
void plotLine(QImage& image, QPoint from, QPoint to, QRgb colour, bool dotted) {
    // Straight into the rows of the canvas's 32-bit pixels.
    if (image.depth() != 32) return;
    uchar* const bits = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    const int64_t width = image.width(), height = image.height();
    const int64_t dx = std::abs(int64_t(to.x()) - from.x()), dy = -std::abs(int64_t(to.y()) - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    int64_t err = dx + dy;
    int64_t x = from.x(), y = from.y();
    for (int64_t i = 0; x != to.x() || y != to.y(); ++i) {
        if ((!dotted || i % 6 < 3) && x >= 0 && y >= 0 && x < width && y < height)
            reinterpret_cast<QRgb*>(bits + y * rowBytes)[x] = colour;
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
    plotLine(pixels(), from, to, toQColor(PenColor).rgb(), PenStyle == psDot);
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
    p.drawArc(box, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    QPainter p(&pixels());
    setupPainter(p, false);
    // Glyph edges in pure font colour too, so a text's pixels say what was drawn.
    QFont font = Font;
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    const QFontMetrics fm(font);
    const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
    if (BrushStyle == bsSolid) p.fillRect(box, toQColor(BrushColor));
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
    const QImage& image = pixels();
    if (!Transparent) return image;
    // One pass, as this runs on every turn of a transparent picture.
    const QImage source =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImage shown(source.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb key = toQColor(TransparentColor).rgb() & RGB_MASK;
    // Sizes and rows taken once: a plain loop over the pixels that the compiler can
    // vectorise, not a call into the image for every pixel.
    const int width = source.width(), height = source.height();
    const uchar* fromBits = source.constBits();
    uchar* toBits = shown.bits();
    const qsizetype fromStride = source.bytesPerLine(), toStride = shown.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(fromBits + y * fromStride);
        auto* to = reinterpret_cast<QRgb*>(toBits + y * toStride);
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = from[x] & RGB_MASK;
            to[x] = rgb == key ? 0 : rgb | 0xFF000000;
        }
    }
    return shown;
}

TColor Canvas::Pixel(int x, int y) const {
    if (!QRect(QPoint(), m_size).contains(x, y)) return -1;
    if (m_image.isNull()) return m_blank;
    return fromQColor(QColor(m_image.pixel(x, y)));
}
