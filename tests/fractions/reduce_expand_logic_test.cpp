// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Reducing to lowest terms: the fraction and the factor removed, on a table of fractions.

#include "core/reduce_expand_logic.h"

#include <QTest>

// Feeds Kurz a fraction and a starting factor and compares the three variables afterwards, since
// Kurz writes its results back into its arguments. The table shows the rule: both terms are
// divided by their greatest common divisor, and the factor passed in is multiplied by it.
class ReduceExpandLogicTest : public QObject {
    Q_OBJECT
  private slots:
    void kurz_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("reducedA");
        QTest::addColumn<int>("reducedB");
        QTest::addColumn<int>("factor");
        // gcd(12, 24) = 12, so 3 becomes 3 * 12 = 36: the incoming factor is kept, not replaced.
        QTest::newRow("12/24 shown from 4/8 times 3") << 12 << 24 << 3 << 1 << 2 << 36;
        QTest::newRow("base 4/8 with factor 3") << 4 << 8 << 3 << 1 << 2 << 12;
        QTest::newRow("already coprime") << 3 << 5 << 1 << 3 << 5 << 1;
        QTest::newRow("one over one") << 1 << 1 << 7 << 1 << 1 << 7;
        QTest::newRow("equal terms") << 13 << 13 << 2 << 1 << 1 << 26;
        QTest::newRow("a prime power twice") << 8 << 12 << 1 << 2 << 3 << 4;
        QTest::newRow("numerator larger") << 6 << 4 << 2 << 3 << 2 << 4;
        QTest::newRow("several primes") << 360 << 840 << 1 << 3 << 7 << 120;
        QTest::newRow("large prime common factor") << 2 * 499 << 3 * 499 << 1 << 2 << 3 << 499;
        // The gcd is 14, as 498 and 499 are coprime, and 14 * 14 = 196.
        QTest::newRow("largest reduce task") << 498 * 14 << 499 * 14 << 14 << 498 << 499 << 196;
    }

    void kurz() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, p);
        Kurz(a, b, p);
        QTEST(a, "reducedA");
        QTEST(b, "reducedB");
        QTEST(p, "factor");
    }
};

QTEST_MAIN(ReduceExpandLogicTest)
#include "reduce_expand_logic_test.moc"
