#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace {
// The labels of the program's windows: one with an accessible name says what it is and
// what it shows, where Qt's own interface would hide the number or verdict behind that
// name. Qt asks for the interface as soon as a label gets its first text, before the
// window names it, so the name is looked up each time it is read.
class NamedLabel : public QAccessibleWidget {
  public:
    explicit NamedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return accessibleLabelName(static_cast<const QLabel*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* labelInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel")) return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    return label && label->window()->inherits("TForm") ? new NamedLabel(label) : nullptr;
}

struct LiveLabel {
    QPointer<QLabel> label;
    QString announced;
};

std::vector<LiveLabel>& liveLabels() {
    static std::vector<LiveLabel> labels;
    return labels;
}

AnnouncementSink& sink() {
    static AnnouncementSink s;
    return s;
}

void send(QAccessibleEvent* event) {
    if (sink())
        sink()(event);
    else
        QAccessible::updateAccessibility(event);
}
} // namespace

QString accessibleLabelName(const QLabel* label) {
    const QString name = label->accessibleName();
    const QString shown = label->text().simplified();
    if (name.isEmpty()) return shown;
    // Fraction bars and empty brackets are drawing, not something to read out.
    const bool drawing = std::all_of(shown.begin(), shown.end(), [](QChar c) {
        return c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')') || c.isSpace();
    });
    if (drawing || shown.startsWith(name)) return drawing ? name : shown;
    return name + QStringLiteral(": ") + shown;
}

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(labelInterface);
}

void announceChanges(QLabel* label) {
    liveLabels().push_back({label, label->text()});
}

void announceChangedLabels() {
    auto& labels = liveLabels();
    std::erase_if(labels, [](const LiveLabel& l) { return l.label.isNull(); });
    for (LiveLabel& l : labels) {
        const QString text = l.label->text();
        if (text == l.announced) continue;
        l.announced = text;
        if (text.isEmpty() || !l.label->isVisible()) continue;
        QAccessibleEvent changed(l.label.data(), QAccessible::NameChanged);
        send(&changed);
        // An alert is what a screen reader speaks at once, wherever the focus is.
        QAccessibleEvent alert(l.label.data(), QAccessible::Alert);
        send(&alert);
    }
}

void setAnnouncementSink(AnnouncementSink s) {
    sink() = std::move(s);
}
