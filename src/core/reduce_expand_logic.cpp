// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reduce_expand_logic.h"

#include "core/rtl.h"

#include <algorithm>

namespace {
// Draws fraction tasks and judges the answers for reducing and expanding. Both kinds come from
// drawTask and differ only in the range of F; judgeReduce expects M/N itself, judgeExpand the same
// fraction with both parts multiplied by F.
FractionTask drawTask(int schw, int factorRange) {
    const int h = schw / 2;
    FractionTask t;
    // With schw 20, h is 10 and N runs from 1 to 9.
    t.N = Random(h - 1) + 1;
    t.F = Random(factorRange) + 1;
    t.M = Random(t.N - 1) + 1;
    return t;
}

bool emptyAnswer(const FractionAnswer& a) {
    return a.numerator.isEmpty() || a.denominator.isEmpty();
}

QString shownAndGiven(const FractionAnswer& a) {
    return a.shownNumerator + QLatin1Char('/') + a.shownDenominator + QLatin1Char('=') + a.numerator +
           QLatin1Char('/') + a.denominator;
}
} // namespace

FractionTask drawReduceTask(int schw) {
    return drawTask(schw, 14);
}

FractionTask drawExpandTask(int schw) {
    return drawTask(schw, schw);
}

// Divides a and b in place and multiplies p by each factor removed: 12, 18 and 1 become 6, 9 and
// 2, then 2, 3 and 6. p has to start at 1 to end as the common divisor.
void Kurz(int& a, int& b, int& p) {
    // If either number is below 2 the loop is not entered, so a 0, which every i divides, cannot
    // keep it running.
    const int limit = std::min(a, b);
    for (int i = 2; i <= limit; ++i)
        while (a % i == 0 && b % i == 0) {
            a /= i;
            b /= i;
            p *= i;
        }
}

std::optional<FractionVerdict> judgeReduce(const FractionTask& reduced, const FractionAnswer& answer) {
    if (emptyAnswer(answer)) return std::nullopt;
    FractionVerdict v;
    // The typed factor counts too, and unlike the other two fields it is not checked for being
    // empty beforehand.
    v.right = StrToInt(answer.numerator) == reduced.M && StrToInt(answer.denominator) == reduced.N &&
              StrToInt(answer.factor) == reduced.F;
    if (!v.right)
        v.errorLine = shownAndGiven(answer) + QStringLiteral("  Richtig: ") + IntToStr(reduced.M) +
                      QLatin1Char('/') + IntToStr(reduced.N) + QStringLiteral("  Gekürzt(Eingabe): ") +
                      answer.factor + QStringLiteral("  Richtig gekürzt: ") + IntToStr(reduced.F);
    return v;
}

std::optional<FractionVerdict> judgeExpand(const FractionTask& task, const FractionAnswer& answer) {
    if (emptyAnswer(answer)) return std::nullopt;
    const int64_t numerator = int64_t(task.M) * task.F;
    const int64_t denominator = int64_t(task.N) * task.F;
    FractionVerdict v;
    v.right = StrToInt(answer.numerator) == numerator && StrToInt(answer.denominator) == denominator;
    if (!v.right)
        v.errorLine = shownAndGiven(answer) + QStringLiteral("  Richtig: ") + IntToStr(numerator) +
                      QLatin1Char('/') + IntToStr(denominator) + QStringLiteral("   Erweitert: ") +
                      IntToStr(task.F);
    return v;
}
