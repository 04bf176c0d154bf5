// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window says its task when it is posed and its verdict when it appears, to a screen
// reader, wherever the keyboard focus is.

#include <QStringList>
#include <QtGlobal>
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
class QWidget;

// Says `texts` (empty ones left out) once to a screen reader, wherever the keyboard focus
// is. They go out after the running handler, so they follow what the handler's focus
// change makes the reader say; a window not shown yet says its last announcement once it
// has been activated.
void announce(QWidget* window, const QStringList& texts);
// Says text once the keys have paused for keyPauseMs: a run of quick steps (a pen or tile
// moved key by key) is told once, by its last text, and a later text replaces one not yet
// said. The pause is long enough for a key's repeat and a pupil's quick presses, short
// enough to follow.
inline constexpr int keyPauseMs = 800;
void announceAfterPause(QWidget* window, const QString& text);
// Called by the handler boundary after every handler.
void sendAnnouncements();

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Where announcements go: Qt's accessibility bridge, or a test that records them (Qt 6.4
// passes no event on while no screen reader is active, as under the offscreen platform).
using AnnouncementSink = std::function<void(QAccessibleEvent* event)>;
void setAnnouncementSink(AnnouncementSink sink); // empty restores the bridge

// The interfaces of the line that carries the announcements.
QAccessibleInterface* statusLineInterface(const QString& className, QObject* object);
#endif
