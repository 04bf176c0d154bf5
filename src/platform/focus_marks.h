// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The focus marks of the boards, tiles and markers, drawn by the program itself.

#include <QColor>

class QPainter;
class QWidget;

// The colour of every keyboard focus mark (tile and marker frames, the board's pen): the
// palette's highlight, as the theme marks everything else it selects or focuses.
QColor focusColour(const QWidget* control);

// A 2-px focus frame just inside the control's rectangle, round for the marker.
void drawFocusFrame(QPainter& painter, const QWidget* control, bool round);

// Whether the pupil is using the keyboard in the control's window: focus marks show only
// then, as ":focus-visible" does in a browser. Qt marks a window so when the focus moves
// by Tab, Backtab or an Alt letter; the program adds an arrow key or Space, and a mouse or
// touch press in that window ends it.
bool keyboardInUse(const QWidget* control);

// Follows the keys and presses of every window; once at start-up.
void trackKeyboardUse();
