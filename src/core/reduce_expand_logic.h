// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reducing and expanding fractions: drawing a task, bringing a fraction to lowest terms,
// and judging the pupil's answer read from the window's texts.

#include <QString>
#include <optional>

// The base fraction M/N and the factor F: hidden in the shown fraction of a reduce task,
// shown beside the fraction of an expand task.
struct FractionTask {
    int M = 0;
    int N = 0;
    int F = 0;
};

// Both draw N, then F, then M, with H = schw / 2: N in 1..H-1 and M in 1..N-1 (M = 1 when
// N = 1). The factor is 1..14 when reducing and 1..schw when expanding. The base fraction
// is not made coprime, so a shown fraction may hold more than F.
FractionTask drawReduceTask(int schw);
FractionTask drawExpandTask(int schw);

// Brings a/b to lowest terms in place and multiplies p by the factor removed.
void Kurz(int& a, int& b, int& p);

// The texts the judging reads: the shown fraction and the pupil's fields.
struct FractionAnswer {
    QString shownNumerator;   // Label1
    QString shownDenominator; // Label2
    QString numerator;        // Edit1
    QString denominator;      // Edit2
    QString factor;           // Edit3, read only when reducing
};

struct FractionVerdict {
    bool right = false;
    QString errorLine; // only for a wrong answer
};

// No verdict while the numerator or denominator field is empty. The fields are compared
// in the order numerator, denominator, factor and converted only as far as that gets,
// so a field that is no whole number raises ConvertError only once it is reached.
// judgeReduce expects the task already brought to lowest terms by Kurz.
std::optional<FractionVerdict> judgeReduce(const FractionTask& reduced, const FractionAnswer& answer);
std::optional<FractionVerdict> judgeExpand(const FractionTask& task, const FractionAnswer& answer);
