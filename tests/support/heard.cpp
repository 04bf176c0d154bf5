// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/heard.h"

#include "platform/announcer.h"

#include <QAccessible>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt's own announcements, taken where Qt hands its events over, then passed on.
namespace {
Heard* listening = nullptr;
QAccessible::UpdateHandler previous = nullptr;

void hear(QAccessibleEvent* event) {
    if (listening && event->type() == QAccessible::Announcement)
        listening->said << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    if (previous) previous(event);
}
} // namespace

Heard::Heard() {
    listening = this;
    previous = QAccessible::installUpdateHandler(hear);
}

Heard::~Heard() {
    QAccessible::installUpdateHandler(previous);
    listening = nullptr;
}
#else
Heard::Heard() {
    // A notice shown in the application's status line: its name is what is said.
    setAnnouncementSink([this](QAccessibleEvent* event) {
        if (QAccessibleInterface* notice = event->accessibleInterface())
            said << notice->text(QAccessible::Name);
    });
}

Heard::~Heard() {
    setAnnouncementSink({});
}
#endif
