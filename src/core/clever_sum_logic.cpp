// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clever_sum_logic.h"

#include "core/rtl.h"

#include <QStringList>

// Draws the numbers of a task, hands them out one at a time, judges the typed total and words
// where a tile lies. takeNumber uses up the array that drawCleverNumbers filled, so judgeCleverSum
// has to be given the numbers the tiles hold.
CleverNumbers drawCleverNumbers(int schw) {
    CleverNumbers Z{};
    int ZWERT = 0;
    int AWERT = 0;
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            do {
                // schw must be at least 20: below that the draw can only be 0 and the loop does
                // not end. With 50, t is 10 to 40.
                ZWERT = 10 * Random(schw / 10);
            } while (ZWERT == 0);
            do {
                AWERT = Random(5);
            } while (AWERT == 0);
            Z[i] = ZWERT + AWERT;
        } else {
            // Reuses t and a of the entry before: 30 and 4 give 34 and 26, together 60.
            Z[i] = ZWERT - AWERT;
        }
    }
    do {
        Z[4] = Random(schw);
    } while (Z[4] == 0);
    return Z;
}

int takeNumber(CleverNumbers& Z) {
    for (int draw = 0; draw < 50; ++draw) {
        const int pos = Random(5);
        if (Z[pos] != 0) {
            const int value = Z[pos];
            Z[pos] = 0;
            return value;
        }
    }
    for (int& entry : Z)
        if (entry != 0) {
            const int value = entry;
            entry = 0;
            return value;
        }
    return 0;
}

CleverVerdict judgeCleverSum(const CleverNumbers& tiles, const QString& total) {
    CleverVerdict v;
    QStringList numbers;
    for (int n : tiles) {
        v.expected += n;
        numbers << IntToStr(n);
    }
    // A total that reads as 0 is wrong for a drawn task, whose numbers are all positive.
    v.right = StrToIntDef(total, 0) == v.expected;
    if (!v.right)
        v.errorLine = numbers.join(QStringLiteral(" + ")) + QStringLiteral("  Falsch: ") + total +
                      QStringLiteral("   Richtig: ") + IntToStr(v.expected);
    return v;
}

QString tilePlace(int number, int gap) {
    static const char* gaps[] = {"in der ersten Klammer vorn", "in der ersten Klammer hinten",
                                 "in der zweiten Klammer vorn", "in der zweiten Klammer hinten",
                                 "hinter den Klammern"};
    const QString where =
        gap >= 0 && gap < 5 ? QString::fromUtf8(gaps[gap]) : QStringLiteral("nicht in der Vorlage");
    return QStringLiteral("Zahl %1 %2").arg(number).arg(where);
}
