// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <array>

namespace {
constexpr std::array<int, 7> sizes = {16, 24, 32, 48, 64, 128, 256};

// The same image as the installed icon: PNG renderings of assets/zahlwirbel.svg. Each size
// is read when it is first asked for, not all at start-up: a desktop shows one or two.
class AppIconEngine : public QIconEngine {
  public:
    QIconEngine* clone() const override { return new AppIconEngine(*this); }
    QString key() const override { return QStringLiteral("zahlwirbel"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> all;
        for (int s : sizes)
            all << QSize(s, s);
        return all;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(std::min(side, fitting(side)), std::min(side, fitting(side)));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        const size_t i = index(fitting(side));
        if (m_loaded[i].isNull())
            m_loaded[i] = QPixmap(QStringLiteral(":/assets/icons/zahlwirbel-%1.png").arg(sizes[i]));
        QPixmap pm = m_loaded[i];
        if (pm.width() > side) pm = pm.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qApp) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

  private:
    // The smallest size that is at least as large, else the largest.
    static int fitting(int side) {
        for (int s : sizes)
            if (s >= side) return s;
        return sizes.back();
    }
    static size_t index(int size) {
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] == size) return i;
        return sizes.size() - 1;
    }

    std::array<QPixmap, sizes.size()> m_loaded;
};
} // namespace

QIcon appIcon() {
    return QIcon(new AppIconEngine);
}
