// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/brackets_logic.h"

#include "core/rtl.h"

// Derives the shown texts and the value from the same draws: the signs are chosen first, the
// numbers become text while still unsigned, and only then take their signs for the sum.
BracketTerm drawBracketTerm(int schw) {
    BracketTerm t;
    const QString minus = QStringLiteral(" -");
    t.vz1 = Random(2) == 0 ? QString() : minus;
    t.vz2 = Random(2) == 0 ? QString() : minus;
    if (Random(2) != 0) {
        t.vz3 = QStringLiteral("( -");
        t.klr3 = QStringLiteral(")");
    }
    t.rz1 = Random(2) == 0 ? QStringLiteral("+") : QStringLiteral("-");
    t.rz2 = Random(2) == 0 ? QStringLiteral("+") : QStringLiteral("-");
    int W1 = Random(schw);
    int W2 = Random(schw);
    int W3 = Random(schw);
    t.z1 = IntToStr(W1);
    t.z2 = IntToStr(W2);
    t.z3 = IntToStr(W3);

    if (t.vz1 == minus) W1 = -W1;
    if (t.vz2 == minus) W2 = -W2;
    if (!t.vz3.isEmpty()) W3 = -W3;
    t.erg = t.rz2 == QStringLiteral("-") ? W2 - W3 : W2 + W3;
    // An outer minus negates the finished bracket before a is added: 5-(2-3) gives -1, then 1,
    // then 6.
    if (t.rz1 == QStringLiteral("-")) t.erg = -t.erg;
    t.erg += W1;
    return t;
}
