// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/outline_style.h"

#include "platform/controls.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <cmath>
#include <memory>

namespace {
// Fusion draws these outlines in the window colour darkened by a fixed factor: 2:1 on its
// own light grey, and black on a black window. The style is handed a window colour whose
// darkened shade is the outline wanted: the theme's own shade, moved towards the text
// colour until it stands out at 3:1.
class OutlineStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The radio button's circle is darkened more than the frames are.
        const int factor = element == PE_IndicatorRadioButton ? 150 : 140;
        if (element == PE_FrameLineEdit)
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                QStyleOptionFrame tuned(*frame);
                outlined(tuned.palette, factor);
                return QProxyStyle::drawPrimitive(element, &tuned, painter, widget);
            }
        if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton tuned(*button);
                outlined(tuned.palette, factor);
                return QProxyStyle::drawPrimitive(element, &tuned, painter, widget);
            }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_SpinBox)
            if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
                QStyleOptionSpinBox tuned(*spin);
                outlined(tuned.palette, 140);
                return QProxyStyle::drawComplexControl(control, &tuned, painter, widget);
            }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

  private:
    static void outlined(QPalette& palette, int factor) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor window = palette.color(group, QPalette::Window);
            const QColor outline =
                standingOut(window.darker(factor), window, palette.color(group, QPalette::WindowText));
            // Rounded up, so that darkening it again gives the outline exactly.
            const int value = std::min(255, int(std::ceil(outline.value() * factor / 100.0)));
            palette.setColor(group, QPalette::Window,
                             QColor::fromHsv(outline.hsvHue(), outline.hsvSaturation(), value));
        }
    }
};
} // namespace

void installOutlineStyle() {
    if (dynamic_cast<OutlineStyle*>(QApplication::style())) return;
    QApplication::setStyle(new OutlineStyle(QApplication::style()->name()));
}
