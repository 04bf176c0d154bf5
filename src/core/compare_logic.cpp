// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/compare_logic.h"

#include "core/rtl.h"

namespace {
int nearHalf(int denominator) {
    return Random(2) + int(RoundHalfEven(denominator / 2.0));
}
} // namespace

CompareTask drawCompareTask() {
    CompareTask t;
    t.N1 = Random(9) + 1;
    t.F1 = Random(9) + 1;
    t.M1 = nearHalf(t.N1 * t.F1);
    t.N2 = Random(9) + 1;
    t.M2 = nearHalf(t.N2 * t.F1);
    return t;
}

bool judgeCompare(const CompareTask& t, const QString& sign) {
    // The common factor F1 cancels, so cross-multiplying by N2 and N1 compares exactly.
    const int64_t first = int64_t(t.M1) * t.N2;
    const int64_t second = int64_t(t.M2) * t.N1;
    if (sign == QStringLiteral("<")) return first < second;
    if (sign == QStringLiteral(">")) return first > second;
    if (sign == QStringLiteral("=")) return first == second;
    return false;
}
