// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility.h"

#include "platform/announcer.h"
#include "platform/edit_field.h"
#include "platform/label_names.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

namespace {
// Qt asks with the object's own class name first, then with those of its base classes, so
// subclasses of the two widgets below are served too. Null passes the object on to Qt's other
// factories.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Asked before the widget test, which would turn the status line's plain QObjects away.
    if (QAccessibleInterface* line = statusLineInterface(className, object)) return line;
#endif
    // Qt's own interfaces serve the other windows (the menu, message boxes).
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->window()->inherits("TForm")) return nullptr;
    if (className == QLatin1String("QLineEdit")) return editFieldInterface(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("QLabel")) return namedLabelInterface(static_cast<QLabel*>(widget));
    return nullptr;
}
} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    // A second call must not register the factory twice.
    installed = true;
    QAccessible::installFactory(interfaceFor);
}
