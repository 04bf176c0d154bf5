// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Driving the real windows as the pupil does, without the test framework: open a window
// through its menu item and act inside its modal loop, type answers, move the mouse.

#include <QPoint>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Triggers the main window's menu item; body runs inside the modal loop of the window it
// opened, which is closed afterwards. Returns false when no window opened.
bool inWindow(const char* menuItem, const std::function<void(QDialog* window)>& body);

// The window's control with this object name, or nullptr.
QWidget* child(QWidget* window, const char* name);

// Puts text into every edit field the pupil can type into.
void fillEdits(QWidget* window, const QString& text);

void mousePress(QWidget* target, QPoint at);
void mouseDrag(QWidget* target, QPoint to); // a move with the left button held
void mouseRelease(QWidget* target, QPoint at);

// The whole window painted, as a repaint on the screen paints it, into one picture kept
// from step to step as the window's backing store is kept: a fresh picture each step, as
// grab() makes, would also time the system handing out ten megabytes at scale 2.
void repaintWhole(QWidget* window);
