#pragma once
// What a screen reader gets from the windows beyond Qt's own: a label with an accessible
// name says its name and what it shows ("Erste Zahl: 17"), and a live label announces
// each new text (the verdicts) when a handler has changed it.

#include <QString>
#include <functional>

class QAccessibleEvent;
class QLabel;

// Installs the label interface; CreateForms calls it before any window exists.
void installAccessibility();

// The label's changed text is announced after each handler, while the label is shown.
void announceChanges(QLabel* label);
// Called by the handler boundary after every handler.
void announceChangedLabels();

// Where announcements go: Qt's accessibility bridge, or a test that records them.
using AnnouncementSink = std::function<void(QAccessibleEvent* event)>;
void setAnnouncementSink(AnnouncementSink sink); // empty restores the bridge

// The name a label shows to a screen reader.
QString accessibleLabelName(const QLabel* label);
