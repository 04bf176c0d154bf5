// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/heard.h"

#include "platform/accessibility.h"

#include <QAccessible>

Heard::Heard() {
    setAnnouncementSink([this](QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            said << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
            return;
        }
#endif
        // A notice shown in the application's status line: its name is what is said.
        if (QAccessibleInterface* notice = event->accessibleInterface())
            said << notice->text(QAccessible::Name);
    });
}

Heard::~Heard() {
    setAnnouncementSink({});
}
