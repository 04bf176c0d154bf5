// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Clever adding without a window: the pairs around round numbers and the ranges they are
// drawn from, how tiles take the numbers, and judging the total.

#include "core/clever_sum_logic.h"
#include "support/program.h"

// Checks the three steps of a clever-adding task without a window: drawCleverNumbers makes two
// pairs around multiples of ten and a fifth number, takeNumber hands the numbers out one by one,
// and judgeCleverSum compares the typed total. An entry of 0 marks a number as taken, which works
// because a drawn task contains no 0. Scripted draws make the results exact, and the recorded
// ranges show how often each step asked. The registration lets CleverNumbers be a column type of
// the test tables.
Q_DECLARE_METATYPE(CleverNumbers)

namespace {
// Parentheses matter: QList<int>(times, value) is a list of that many equal entries, while braces
// would give a list of two.
QList<int> repeated(int value, int times) {
    return QList<int>(times, value);
}
} // namespace

class CleverSumLogicTest : public QObject {
    Q_OBJECT
  private slots:
    void drawNumbers_data() {
        QTest::addColumn<int>("schw");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<CleverNumbers>("numbers");
        QTest::addColumn<QList<int>>("ranges");
        // A zero for t, a or the fifth number is drawn again.
        QTest::newRow("20: every pair on t = 10")
            << 20 << QList<int>{0, 1, 0, 3, 1, 4, 0, 7} << CleverNumbers{13, 7, 14, 6, 7}
            << QList<int>{2, 2, 5, 5, 2, 5, 20, 20};
        QTest::newRow("50") << 50 << QList<int>{2, 3, 4, 1, 35} << CleverNumbers{23, 17, 41, 39, 35}
                            << QList<int>{5, 5, 5, 5, 50};
        // t = 490 is the largest at this level; with a at most 4, the pair stays below 500.
        QTest::newRow("500: largest t")
            << 500 << QList<int>{49, 2, 0, 0, 25, 3, 0, 499} << CleverNumbers{492, 488, 253, 247, 499}
            << QList<int>{50, 5, 50, 50, 50, 5, 500, 500};
        QTest::newRow("1000") << 1000 << QList<int>{99, 4, 1, 1, 1} << CleverNumbers{994, 986, 11, 9, 1}
                              << QList<int>{100, 5, 100, 5, 1000};
    }

    void drawNumbers() {
        QFETCH(int, schw);
        QFETCH(QList<int>, draws);
        QFETCH(CleverNumbers, numbers);
        QFETCH(QList<int>, ranges);
        ScriptedRandom script{};
        script.add(draws);
        QCOMPARE(drawCleverNumbers(schw), numbers);
        QCOMPARE(QList<int>(script.ranges().begin(), script.ranges().end()), ranges);
    }

    // The draws are indices into the five entries. At least one entry must be free in every row,
    // since there is otherwise no number to return.
    void takeNumber_data() {
        QTest::addColumn<CleverNumbers>("before");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("taken");
        QTest::addColumn<CleverNumbers>("after");
        QTest::newRow("free entry") << CleverNumbers{13, 7, 22, 18, 35} << QList<int>{2} << 22
                                    << CleverNumbers{13, 7, 0, 18, 35};
        // Indices 1, 3 and 1 hit taken entries; index 4 finally yields 35, which is then set to 0.
        QTest::newRow("taken entries drawn again")
            << CleverNumbers{13, 0, 22, 0, 35} << QList<int>{1, 3, 1, 4} << 35
            << CleverNumbers{13, 0, 22, 0, 0};
        // The limit is inclusive: a hit on the 50th draw still counts, and no fallback is used.
        QTest::newRow("hit on the 50th draw")
            << CleverNumbers{0, 7, 0, 0, 35} << repeated(0, 49) + QList<int>{4} << 35
            << CleverNumbers{0, 7, 0, 0, 0};
        // After 50 unlucky draws the tile still gets a number of the task, never a 0.
        QTest::newRow("50 misses: first free entry")
            << CleverNumbers{0, 7, 0, 0, 35} << repeated(3, 50) << 7 << CleverNumbers{0, 0, 0, 0, 35};
        QTest::newRow("50 misses, last number")
            << CleverNumbers{0, 0, 0, 18, 0} << repeated(0, 50) << 18 << CleverNumbers{0, 0, 0, 0, 0};
    }

    void takeNumber() {
        QFETCH(CleverNumbers, before);
        QFETCH(QList<int>, draws);
        QFETCH(int, taken);
        QFETCH(CleverNumbers, after);
        ScriptedRandom script{};
        script.add(draws);
        CleverNumbers Z = before;
        // The slot of the same name hides the free function here, so the leading :: is needed to
        // reach it.
        QCOMPARE(::takeNumber(Z), taken);
        QCOMPARE(Z, after);
        // One request of range 5 per scripted draw: after a hit, or after 50 misses, nothing more
        // is drawn.
        QCOMPARE(script.ranges(), std::vector<int>(draws.size(), 5));
    }

    void judge_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("errorLine");
        QTest::newRow("right") << "95" << true << "";
        QTest::newRow("leading blanks and sign") << "  +95" << true << "";
        // Read as decimal despite the leading zero.
        QTest::newRow("leading zero") << "095" << true << "";
        QTest::newRow("wrong") << "90" << false << "13 + 7 + 22 + 18 + 35  Falsch: 90   Richtig: 95";
        QTest::newRow("negative") << "-95" << false << "13 + 7 + 22 + 18 + 35  Falsch: -95   Richtig: 95";
        QTest::newRow("empty") << "" << false << "13 + 7 + 22 + 18 + 35  Falsch:    Richtig: 95";
        QTest::newRow("text after the number")
            << "95 Punkte" << false << "13 + 7 + 22 + 18 + 35  Falsch: 95 Punkte   Richtig: 95";
        // A blank after the number makes the total wrong, though blanks before it do not. The
        // error line keeps it, so four blanks precede "Richtig:".
        QTest::newRow("trailing blank")
            << "95 " << false << "13 + 7 + 22 + 18 + 35  Falsch: 95    Richtig: 95";
        // This is 2^32 + 95: cut down to 32 bits it would become 95 and pass as right.
        QTest::newRow("beyond 32 bits")
            << "4294967391" << false << "13 + 7 + 22 + 18 + 35  Falsch: 4294967391   Richtig: 95";
    }

    void judge() {
        QFETCH(QString, total);
        QFETCH(bool, right);
        QFETCH(QString, errorLine);
        const CleverVerdict v = judgeCleverSum({13, 7, 22, 18, 35}, total);
        QCOMPARE(v.right, right);
        QCOMPARE(v.expected, 95);
        QCOMPARE(v.errorLine, errorLine);
    }
};

QTEST_MAIN(CleverSumLogicTest)
#include "clever_sum_logic_test.moc"
