// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/label_names.h"

#include "core/spoken_logic.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

namespace {
// Qt's own interface would hide the number or verdict behind the label's name. Qt asks for
// the interface as soon as a label gets its first text, before the window names it, so
// the name is looked up each time it is read.
class NamedLabel : public QAccessibleWidget {
  public:
    explicit NamedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return accessibleLabelName(static_cast<const QLabel*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

bool isDrawing(const QString& shown) {
    return std::all_of(shown.begin(), shown.end(), [](QChar c) {
        return c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')') || c.isSpace();
    });
}
} // namespace

void setLabelSilent(QLabel* label, bool silent) {
    label->setProperty("silent", silent);
}

QString accessibleLabelName(const QLabel* label) {
    if (label->property("silent").toBool()) return QString();
    const QString name = label->accessibleName();
    const QString shown = withUnitWords(withDecimalComma(label->text().simplified()));
    if (name.isEmpty()) return shown;
    // Nothing shown, or only fraction bars and empty brackets: nothing to read out.
    if (isDrawing(shown)) return QString();
    // A text with its own heading ("Richtig: 3,25 cm²") says what it is already.
    static const QRegularExpression headed(QStringLiteral("^[^\\d\\s:]+: "));
    if (shown.startsWith(name) || headed.match(shown).hasMatch()) return shown;
    return name + QStringLiteral(": ") + shown;
}

QAccessibleInterface* namedLabelInterface(QLabel* label) {
    return new NamedLabel(label);
}
