// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Comparing two fractions close to one half whose denominators share a factor.

#include <QString>

// First fraction M1 / (N1*F1), second M2 / (N2*F1).
struct CompareTask {
    int N1 = 1;
    int N2 = 1;
    int F1 = 1;
    int M1 = 0;
    int M2 = 0;
};

// Draws N1, F1, the first numerator, N2, the second numerator; each numerator is half
// its denominator (rounded half to even) or one more.
CompareTask drawCompareTask();

// The sign must be exactly "<", ">" or "=" and true of the two values; anything else,
// blanks included, is wrong.
bool judgeCompare(const CompareTask& task, const QString& sign);
