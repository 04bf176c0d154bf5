// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/warm_up.h"

#include "core/fonts.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
// Every letter the windows show and every digit and sign their tasks write.
const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ abcdefghijklmnopqrstuvwxyzäöüß "
                                          "0123456789 +-:=<>,.()²_/?!\"%&");

constexpr int settleMs = 50;

class WarmUp : public QObject {
  public:
    explicit WarmUp(QWidget* mainWindow) : QObject(mainWindow), m_main(mainWindow) {
        mainWindow->installEventFilter(this);
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &WarmUp::slice);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_main && event->type() == QEvent::Paint) {
            m_main->removeEventFilter(this);
            // A moment later, once the main window is on the screen and the events of its
            // showing are handled.
            QTimer::singleShot(settleMs, this, [this] { m_timer.start(); });
        }
        return false;
    }

  private:
    // A few milliseconds at most, then the event loop again.
    void slice() {
        QElapsedTimer clock;
        clock.start();
        do {
            if (m_next > int(Fonts::Picture18pt)) {
                m_timer.stop();
                deleteLater();
                return;
            }
            draw(Fonts(m_next++));
        } while (clock.elapsed() < 2);
    }

    // As a window draws them, into an image that keeps its glyphs in the caches a
    // window's paint uses; pictures draw without antialiasing.
    static void draw(Fonts which) {
        QFont font = designFont(which);
        if (which >= Fonts::Picture) font.setStyleStrategy(QFont::NoAntialias);
        QImage image(1024, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        p.setFont(font);
        // A group at a time, each narrower than the image.
        for (const QString& group : characters.split(QLatin1Char(' ')))
            p.drawText(0, QFontMetrics(font).ascent(), group);
    }

    QWidget* m_main;
    QTimer m_timer;
    int m_next = 0;
};
} // namespace

QObject* warmUpAfterFirstPaint(QWidget* mainWindow) {
    return new WarmUp(mainWindow);
}
