/*
 * Judges a typed decimal answer and words the correction for a wrong one.
 */
#include "areas/decimal_answer_logic.h"

#include "platform/rtl.h"

#include <cmath>

AreaVerdict judgeDecimalAnswer(double expected, const QString& answer, const QString& unit,
                               QChar decimalSeparator) {
    AreaVerdict v;
    // The tolerance absorbs binary rounding: for 6.5, an answer of 6.500001 passes and 6.5001
    // fails.
    v.right = std::fabs(expected - ValReal(answer)) < 0.00001;
    if (!v.right)
        v.correction =
            QStringLiteral("Richtig: ") + FloatToStr(expected, decimalSeparator) + QLatin1Char(' ') + unit;
    return v;
}
