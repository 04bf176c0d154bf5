// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/scroll_bars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <unordered_map>

namespace {
// What the painter's image holds under the rectangle, in device pixels; nothing when it
// paints on anything but an image.
QImage beneath(QPainter* painter, const QRect& rect) {
    // Asked of the engine, because for a widget being repainted the painter's own device is the
    // widget, while the engine's is the image that receives the pixels.
    QPaintDevice* device = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return {};
    const QImage& target = *static_cast<const QImage*>(device);
    // Scaled for a high-density screen, the style's gradient comes out a grey level apart in
    // places when drawn into a picture: there the bar is drawn as it comes.
    if (painter->deviceTransform().type() > QTransform::TxTranslate) return {};
    // Only a shift is left here, so the size stays: a bar at (0, 0) in a widget placed at (300,
    // 40) is read from (300, 40).
    const QRect onDevice = painter->deviceTransform().mapRect(rect);
    // A copy reaching past the image would be padded with blank pixels and kept as if they were
    // the background.
    if (!target.rect().contains(onDevice)) return {};
    return target.copy(onDevice);
}

// Whatever the style draws a bar from has to be compared here, or a stale picture is shown.
// Palettes are compared by cache key: an equal palette built separately counts as changed, which
// costs one redraw and nothing else.
bool sameBar(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
    return a.rect == b.rect && a.state == b.state && a.direction == b.direction &&
           a.palette.cacheKey() == b.palette.cacheKey() && a.subControls == b.subControls &&
           a.activeSubControls == b.activeSubControls && a.orientation == b.orientation &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.sliderPosition == b.sliderPosition &&
           a.sliderValue == b.sliderValue && a.singleStep == b.singleStep && a.pageStep == b.pageStep &&
           a.upsideDown == b.upsideDown && a.tickPosition == b.tickPosition &&
           a.tickInterval == b.tickInterval && a.notchTarget == b.notchTarget &&
           a.dialWrapping == b.dialWrapping;
}

class KeptScrollBars : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        QImage under = control == CC_ScrollBar && bar && widget ? beneath(painter, option->rect) : QImage();
        // A null image stands for every case that is not kept: another control, no widget, or a
        // target that cannot be read.
        if (under.isNull()) return QProxyStyle::drawComplexControl(control, option, painter, widget);

        const auto [kept, first] = m_kept.try_emplace(widget);
        // Connected once per bar. Without the removal, a new widget at the same address would find
        // the old one's entry.
        if (first) connect(widget, &QObject::destroyed, this, [this, widget] { m_kept.erase(widget); });
        Kept& k = kept->second;
        // A new entry has no picture and so counts as changed. The pixel comparison, the
        // costliest, comes last.
        const bool same = !k.drawn.isNull() && sameBar(k.bar, *bar) && k.hints == painter->renderHints() &&
                          k.under == under;
        if (!same) {
            // Drawn as the bar's own painter would draw it, over what lies beneath it.
            k.bar = *bar;
            k.hints = painter->renderHints();
            k.under = under;
            // Both images share their pixels until the painter below opens this one, which then
            // gets its own copy; the background stays unpainted for the next comparison.
            k.drawn = std::move(under);
            QPainter p(&k.drawn);
            p.setRenderHints(painter->renderHints());
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            p.setFont(painter->font());
            // The picture begins at (0, 0), so a bar at (300, 40) is shifted back by that much.
            p.translate(-option->rect.topLeft());
            QProxyStyle::drawComplexControl(control, option, &p, widget);
        }
        painter->drawImage(option->rect.topLeft(), k.drawn);
    }

  private:
    struct Kept {
        QStyleOptionSlider bar;
        QPainter::RenderHints hints;
        QImage under;
        QImage drawn;
    };
    // Mutable because the style's drawing functions are const.
    mutable std::unordered_map<const QWidget*, Kept> m_kept;
};
} // namespace

void keepScrollBarPictures(QAbstractScrollArea* area) {
    // Turns null when the application deletes the style, so no dangling pointer is handed out.
    static QPointer<KeptScrollBars> style;
    if (!style) {
        style = new KeptScrollBars;
        // A widget does not take ownership of the style it is given, and this one is shared by the
        // bars of every area passed in.
        style->setParent(qApp);
    }
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
}
