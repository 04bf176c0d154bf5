// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader gets from the windows beyond Qt's own: a label with an accessible
// name says its name and what it shows ("Erste Zahl: 17") and nothing while it shows
// nothing; a window says its task when it is posed and its verdict when it appears.

#include <QStringList>
#include <functional>

class QAccessibleEvent;
class QLabel;
class QWidget;

// Installs the label and announcement interfaces; CreateForms calls it before any window exists.
void installAccessibility();

// Says `texts` (empty ones left out) once to a screen reader, wherever the keyboard focus
// is. They go out after the running handler, so they follow what the handler's focus
// change makes the reader say; a window not shown yet says its last announcement once it
// has been activated.
void announce(QWidget* window, const QStringList& texts);
// Says text once the keys have paused: a run of quick steps (a pen or tile moved key by
// key) is told once, by its last text, and a later text replaces one not yet said.
void announceAfterPause(QWidget* window, const QString& text);
// Called by the handler boundary after every handler.
void sendAnnouncements();

// Where announcements go: Qt's accessibility bridge, or a test that records them (Qt 6.4
// passes no event on while no screen reader is active, as under the offscreen platform).
using AnnouncementSink = std::function<void(QAccessibleEvent* event)>;
void setAnnouncementSink(AnnouncementSink sink); // empty restores the bridge

// Tells a screen reader of the edit's focus before the edit moves its caret. Qt reports the
// caret first, and Orca takes a field whose caret moves for its focus without a word, so a
// field reached by Tab would be silent.
void focusBeforeCaret(QWidget* edit);

// A label left over from another use of its window, still shown but not to be read out.
void setLabelSilent(QLabel* label, bool silent);

// The name a label shows to a screen reader.
QString accessibleLabelName(const QLabel* label);
