// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Judging an area given as a decimal number, as both area windows do.

#include <QString>

struct AreaVerdict {
    bool right = false;
    QString correction; // "Richtig: <value> <unit>", only for a wrong answer
};

// Judges a decimal answer (point only, read leniently: anything else reads as 0, but a
// number too large for a double is wrong) against the expected value within 1e-5; the
// correction shows the value with the given separator.
AreaVerdict judgeDecimalAnswer(double expected, const QString& answer, const QString& unit,
                               QChar decimalSeparator);
