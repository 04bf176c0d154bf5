#pragma once
// The one-time font work of every window, done while the pupil reads the menu.

class QObject;
class QWidget;

// Once the main window has painted, renders the letters, digits and signs of every font
// the program uses into a throw-away image, a slice at a time whenever the event loop has
// nothing else to do, so that no window's first opening waits for its glyphs. Nothing a
// pupil sees changes: no window is touched, and nothing is drawn at random. Only main starts it; the windows
// may be destroyed at any time. The returned object goes away once the work is done, or with the main window.
QObject* warmUpAfterFirstPaint(QWidget* mainWindow);
