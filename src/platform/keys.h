// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keys that stand in for the mouse on the boards, tiles and markers, and the rule for
// Alt letters in every window.

#include <QPoint>
#include <QWidget>
#include <optional>

class QKeyEvent;

// An arrow key's step: 10 px, with Shift 1 px; nothing for other keys.
std::optional<QPoint> arrowStep(const QKeyEvent* event);

// Alt with a letter never types that letter into a field, even where no button answers to
// it; installed once at start-up.
void installKeyRules();

// A drag of the control by offset, grabbed at grip in its own coordinates, as the mouse
// does it: press, move, and the release where the pointer ends once the control has
// followed it.
template <class Press, class Move, class Release>
void dragByKey(const QWidget* control, QPoint grip, QPoint offset, Press press, Move move, Release release) {
    const QPoint before = control->pos();
    press(grip);
    move(grip + offset);
    release(grip + offset - (control->pos() - before));
}
