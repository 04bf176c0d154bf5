// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Converting an area between m², dm², cm² and mm²: the five kinds of task.

#include <QString>

struct Conversion {
    int shown = 0;  // the number the pupil converts
    QString unit;   // its unit
    QString target; // the unit of the answer
    double expected = 0;
};

// Kind k (1..5) for the base number z (1..1000). The shown number is a 32-bit product
// (at most 1000 x 100000); the expected value of the divisions is a real number.
Conversion conversion(int z, int k);
// Draws z, then k.
Conversion drawConversion();
