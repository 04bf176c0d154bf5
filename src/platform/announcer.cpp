// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/announcer.h"

#include "core/spoken_logic.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt 6.4 has no announcement call, and a screen reader ignores its name and description
// changes (the bridge sends them without the new text). What Orca does speak, wherever
// the focus is, is a notification of a status line being shown: nothing but its name,
// without role or window, when the line belongs to the application itself. So the
// program has such a line, outside every window, which nothing draws.
class StatusLine : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
};

class Notice : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    QString text;
};

class StatusLineInterface : public QAccessibleObject {
  public:
    using QAccessibleObject::QAccessibleObject;
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(notice()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == notice() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

  private:
    Notice* notice() const { return object()->findChild<Notice*>(); }
};

class NoticeInterface : public QAccessibleObject {
  public:
    using QAccessibleObject::QAccessibleObject;
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Notice*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

Notice* notice() {
    static QPointer<Notice> n;
    if (!n) n = new Notice(new StatusLine(qApp));
    return n;
}
#endif

struct Pending {
    QPointer<QWidget> window;
    QStringList texts;
    bool onOpening = false; // posed while the window was hidden
};

// A screen reader says the labels of a dialog as it opens ("Aufgabe: ..."): what one of
// them shows is not said again.
QStringList notShownBy(const QWidget* window, QStringList texts) {
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible()) texts.removeAll(withDecimalComma(l->text().simplified()));
    return texts;
}

std::vector<Pending>& pending() {
    static std::vector<Pending> p;
    return p;
}

// A window that is opened with a task says it after the reader has said the window and
// its focused field: the activation sets the focus, and the task follows in the next turn.
class SayWhenActivated : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { sendAnnouncements(); });
        }
        return false;
    }
};

SayWhenActivated* sayWhenActivated() {
    static QPointer<SayWhenActivated> filter;
    if (!filter) filter = new SayWhenActivated(qApp);
    return filter;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void say(QWidget* window, const QString& text) {
    QAccessibleAnnouncementEvent said(window, text);
    QAccessible::updateAccessibility(&said);
}
#else
AnnouncementSink& sink() {
    static AnnouncementSink s;
    return s;
}

void say(QWidget*, const QString& text) {
    Notice* n = notice();
    n->text = text;
    QAccessibleEvent shown(n, QAccessible::ObjectShow);
    if (sink())
        sink()(&shown);
    else
        QAccessible::updateAccessibility(&shown);
}
#endif

// Sentences one after the other, each closed by a full stop unless it has its own mark.
QString joinSentences(const QStringList& texts) {
    QString joined;
    for (const QString& t : texts) {
        if (!joined.isEmpty()) joined += QStringLiteral(" ");
        joined += t;
        if (&t != &texts.last() && !QStringLiteral(".!?:").contains(t.back())) joined += QLatin1Char('.');
    }
    return joined;
}
} // namespace

void announce(QWidget* window, const QStringList& texts) {
    QStringList said;
    for (const QString& t : texts)
        if (!t.trimmed().isEmpty()) said << withDecimalComma(t.trimmed());
    if (said.isEmpty()) return;
    window = window->window();
    auto& all = pending();
    const bool hidden = !window->isVisible();
    // What a hidden window posed before is no longer shown when it opens.
    if (hidden) std::erase_if(all, [window](const Pending& p) { return p.window == window; });
    if (hidden || !window->isActiveWindow())
        // Said after the reader has said the window, once it is active, or at the end of
        // the handler that posed it.
        window->installEventFilter(sayWhenActivated());
    else
        // Sent by the handler boundary; this is for a call from outside any handler.
        QTimer::singleShot(0, qApp, [] { sendAnnouncements(); });
    all.push_back({window, said, hidden});
}

void announceAfterPause(QWidget* window, const QString& text) {
    static QPointer<QTimer> timer;
    static QPointer<QWidget> source;
    static QString latest;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, qApp, [] {
            if (!source || !source->isVisible()) return;
            announce(source, {latest});
            sendAnnouncements();
        });
    }
    source = window;
    latest = text;
    timer->start(keyPauseMs);
}

void sendAnnouncements() {
    auto& all = pending();
    std::erase_if(all, [](const Pending& p) { return p.window.isNull(); });
    QStringList texts;
    QWidget* from = nullptr;
    std::erase_if(all, [&texts, &from](const Pending& p) {
        if (!p.window->isVisible()) return false;
        texts << (p.onOpening ? notShownBy(p.window, p.texts) : p.texts);
        if (!from) from = p.window;
        return true;
    });
    // One announcement: a second one at once would cut the first short.
    if (!texts.isEmpty()) say(from, joinSentences(texts));
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void setAnnouncementSink(AnnouncementSink s) {
    sink() = std::move(s);
}

QAccessibleInterface* statusLineInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("StatusLine")) return new StatusLineInterface(object);
    if (className == QLatin1String("Notice")) return new NoticeInterface(object);
    return nullptr;
}
#endif

#include "announcer.moc"
