// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/decimal_answer_logic.h"

#include "core/rtl.h"

// Lets IsResult decide and words a correction only when it fails; the separator shapes that text
// alone and plays no part in reading the answer.
AreaVerdict judgeDecimalAnswer(double expected, const QString& answer, const QString& unit,
                               QChar decimalSeparator) {
    AreaVerdict v;
    v.right = IsResult(expected, answer);
    if (!v.right)
        v.correction =
            QStringLiteral("Richtig: ") + FloatToStr(expected, decimalSeparator) + QLatin1Char(' ') + unit;
    return v;
}
