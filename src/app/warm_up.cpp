// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/warm_up.h"

#include "platform/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <deque>
#include <map>
#include <set>

namespace {
// What tasks write into a window once it is open: numbers and signs.
const QString taskCharacters = QStringLiteral("0123456789 +-:=<>,.()");

// The texts each font will draw; fonts that differ in nothing Qt loads an engine for are one.
struct FontTexts {
    QFont font;
    std::set<QString> texts;
};
using TextsByFont = std::map<QString, FontTexts>;

constexpr int settleMs = 50;

QStringList textsOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return {l->text()};
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return {QString(b->text()).remove(QLatin1Char('&'))};
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return {e->text(), e->placeholderText()};
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText().split(QLatin1Char('\n'));
    if (auto* t = qobject_cast<const QTableWidget*>(w)) {
        QStringList texts;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* item = t->item(r, c)) texts << item->text();
        return texts;
    }
    return {};
}

void addTexts(QWidget* window, TextsByFont& all) {
    std::map<QFont, std::set<QString>> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* w : widgets) {
        std::set<QString>& set = texts[fontWhenShown(w)];
        for (const QString& t : textsOf(w))
            if (!t.trimmed().isEmpty()) set.insert(t);
    }
    for (auto& [font, set] : texts) {
        FontTexts& entry = all[font.key()];
        entry.font = font;
        entry.texts.merge(set);
        entry.texts.insert(taskCharacters);
    }
}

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
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != m_main) m_windows.emplace_back(w);
            // Pictures write in the default font without antialiasing: the board's labels at
            // its own size, the set square's scale at 12 points, the number tiles at 18.
            for (const int points : {0, 12, 18}) {
                QFont canvas;
                if (points) canvas.setPointSize(points);
                canvas.setStyleStrategy(QFont::NoAntialias);
                m_texts[canvas.key()] = {canvas, {taskCharacters}};
            }
            // A moment later, once the main window is on the screen and the events of its
            // showing are handled.
            QTimer::singleShot(settleMs, this, [this] { m_timer.start(); });
        }
        return false;
    }

  private:
    // A few milliseconds at most, then the event loop again: first the texts of one
    // window after the other, then one font after the other.
    void slice() {
        QElapsedTimer clock;
        clock.start();
        do {
            if (!m_windows.empty()) {
                const QPointer<QWidget> window = m_windows.front();
                m_windows.pop_front();
                if (window) addTexts(window, m_texts);
            } else if (!m_texts.empty()) {
                auto first = m_texts.begin();
                draw(first->second.font, first->second.texts);
                m_texts.erase(first);
            } else {
                finish();
                return;
            }
        } while (clock.elapsed() < 2);
    }

    // As the window will draw them: each text whole, at whole pixels, into an image that
    // keeps its glyphs in the caches a window's paint uses; a long text in slices of the
    // image's width.
    void draw(const QFont& font, const std::set<QString>& texts) {
        if (m_image.isNull()) m_image = QImage(1024, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&m_image);
        p.setFont(font);
        const QFontMetrics metrics(font);
        for (const QString& text : texts) {
            const int width = metrics.horizontalAdvance(text);
            for (int x = 0; x < width; x += m_image.width())
                p.drawText(-x, metrics.ascent(), text);
        }
    }

    void finish() {
        m_timer.stop();
        m_image = QImage();
        deleteLater();
    }

    QWidget* m_main;
    QTimer m_timer;
    std::deque<QPointer<QWidget>> m_windows;
    TextsByFont m_texts;
    QImage m_image;
};
} // namespace

QObject* warmUpAfterFirstPaint(QWidget* mainWindow) {
    return new WarmUp(mainWindow);
}
