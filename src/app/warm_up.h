// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one-time font work of every window, done while the pupil reads the menu.

class QObject;
class QWidget;

// Once the main window has painted, loads each other window's fonts and renders the
// glyphs of its texts into a throw-away image, a slice at a time whenever the event loop
// has nothing else to do, so that no window's first opening waits for them. Nothing a
// pupil sees changes: no window is shown, polished or drawn on, and nothing is drawn at
// random. Only main starts it; the windows may be destroyed at any time. The returned
// object goes away once the work is done, or with the main window.
QObject* warmUpAfterFirstPaint(QWidget* mainWindow);
