// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Clever adding: five numbers, four of them two pairs t + a and t - a around a multiple
// of ten, so each pair adds up to a round number; only the pupil's total is judged.

#include <QString>
#include <array>

// The five numbers of a task; an entry becomes 0 once a tile has taken it (every number
// of a task is above 0, so 0 never stands for a number).
using CleverNumbers = std::array<int, 5>;

// Draws a task in the fixed order: for each pair t (a non-zero multiple of ten below
// schw) and a (1 to 4), giving t + a and t - a; then the fifth number, 1 to schw - 1.
CleverNumbers drawCleverNumbers(int schw);

// Takes a number not yet taken for a tile and marks it taken. Up to 50 draws of a random
// entry; should all of them hit taken entries, the first entry not yet taken is used, so
// the tiles always show the five numbers of the task. Returns 0 only if all are taken.
int takeNumber(CleverNumbers& Z);

struct CleverVerdict {
    bool right = false;
    int expected = 0;  // the sum of the tiles
    QString errorLine; // only for a wrong answer
};

// Judges the total typed by the pupil against the tiles' numbers (by tile index). Text
// that is not a whole number counts as 0 and is never an error.
CleverVerdict judgeCleverSum(const CleverNumbers& tiles, const QString& total);

// Where a tile lies, for a pupil who cannot see it: the gap of the template
// ( _ + _ ) + ( _ + _ ) + _ that holds it, 0 to 4 from the left, or -1 for none.
QString tilePlace(int number, int gap);
