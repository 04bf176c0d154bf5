// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing fractions through the real window: the task drawn, the sign judged exactly,
// the buttons, and no records at all.

#include "fractions/compare.h"
#include "support/heard.h"
#include "support/program.h"

#include <QAccessible>

namespace {
// Drives the comparing window as a pupil would: a test sets the random draws, opens the window by
// its menu command, and works inside the withModal callback, typing a sign, clicking Button2 to
// have it judged and Button1 for the next task. The draws must be queued before the step that
// consumes them, which is the opening or the click on Button1. Three of the tests take records()
// before the window opens and again after withModal returns, so a counter or error line changed at
// any point in between shows up.
QLabel* label(QWidget* w, const char* name) {
    return control<QLabel>(w, name);
}
QPushButton* button(QWidget* w, const char* name) {
    return control<QPushButton>(w, name);
}

QString shownTask(QWidget* w) {
    return label(w, "Label1")->text() + "/" + label(w, "Label2")->text() + " " + label(w, "Label4")->text() +
           "/" + label(w, "Label5")->text();
}

// The evaluation table's counters and the error list, to show that nothing changes.
QStringList records() {
    QStringList r;
    // Columns run inside rows, and tableCell takes the column first. The 21 cells keep a fixed
    // order, so comparing two lists compares cell with cell.
    for (int row = 1; row <= 7; ++row)
        for (int col = 1; col <= 3; ++col)
            r << tableCell(col, row);
    return r + errorLines();
}
} // namespace

class CompareTest : public QObject {
    Q_OBJECT
  private slots:
    void judging_data() {
        QTest::addColumn<QList<int>>("draws"); // N1-1, F1-1, extra 1, N2-1, extra 2
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("right");
        // A draw d stands for d + 1 in the first, second and fourth place, and the second value
        // serves both fractions. The denominators are 3 * 2 = 6 and 4 * 2 = 8; each numerator is
        // half its denominator plus its extra, 3 + 0 and 4 + 0.
        const QList<int> equalValues{2, 1, 0, 3, 0}; // N1 = 3, F1 = 2, N2 = 4
        QTest::newRow("equal values, different denominators") << equalValues << "3/6 4/8"
                                                              << "=" << true;
        QTest::newRow("equal values, less") << equalValues << "3/6 4/8"
                                            << "<" << false;
        QTest::newRow("equal values, greater") << equalValues << "3/6 4/8"
                                               << ">" << false;
        // 3/6 <= 4/8 is a true statement, but only the one sign that describes the pair exactly is
        // accepted.
        QTest::newRow("equal values, less or equal") << equalValues << "3/6 4/8"
                                                     << "<=" << false;
        QTest::newRow("equal values, greater or equal") << equalValues << "3/6 4/8"
                                                        << ">=" << false;
        // The entry is compared untrimmed: a blank on either side spoils the right sign.
        QTest::newRow("sign with a leading blank") << equalValues << "3/6 4/8"
                                                   << " =" << false;
        QTest::newRow("sign with a trailing blank") << equalValues << "3/6 4/8"
                                                    << "= " << false;
        QTest::newRow("empty field") << equalValues << "3/6 4/8"
                                     << "" << false;
        QTest::newRow("other text") << equalValues << "3/6 4/8"
                                    << "gleich" << false;
        const QList<int> sameDenominator{4, 1, 0, 4, 1}; // 5/10 against 6/10
        QTest::newRow("same denominator, less") << sameDenominator << "5/10 6/10"
                                                << "<" << true;
        QTest::newRow("same denominator, greater") << sameDenominator << "5/10 6/10"
                                                   << ">" << false;
        QTest::newRow("same denominator, equal numerators") << QList<int>{4, 1, 1, 4, 1} << "6/10 6/10"
                                                            << "=" << true;
        // 1/2 rounds to 0 (half to even), so the first fraction can be 0/1.
        QTest::newRow("zero over one is less") << QList<int>{0, 0, 0, 2, 0} << "0/1 2/3"
                                               << "<" << true;
        // 9/2 rounds down to 4, 3/2 up to 2.
        QTest::newRow("four and a half gives four") << QList<int>{2, 2, 0, 0, 0} << "4/9 2/3"
                                                    << "<" << true;
        // Across the denominators, 5 * 3 = 15 is less than 2 * 9 = 18, so > is wrong although 5 is
        // the larger numerator.
        QTest::newRow("four and a half plus one") << QList<int>{2, 2, 1, 0, 0} << "5/9 2/3"
                                                  << ">" << false;
        // 15/2 rounds up to 8.
        QTest::newRow("seven and a half gives eight") << QList<int>{4, 2, 0, 4, 1} << "8/15 9/15"
                                                      << "<" << true;
        QTest::newRow("numerator equals denominator") << QList<int>{0, 0, 1, 0, 0} << "1/1 0/1"
                                                      << ">" << true;
        // 9 * 9 = 81 halves to 40.5, rounded to the even 40, plus 1; 8 * 9 = 72 halves to 36. The
        // fractions lie close together: 41 * 72 = 2952 against 36 * 81 = 2916.
        QTest::newRow("largest denominators") << QList<int>{8, 8, 1, 7, 0} << "41/81 36/72"
                                              << ">" << true;
    }

    void judging() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, shown);
        QFETCH(QString, sign);
        QFETCH(bool, right);
        Program program;
        const QStringList before = records();
        ScriptedRandom script{};
        script.add(draws);
        withModal("Vergleichen", [&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(Form12));
            QCOMPARE(shownTask(w), shown);
            QTest::keyClicks(control<QLineEdit>(w, "Edit1"), sign);
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(label(w, "ergebnis")->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                                         : QStringLiteral("Das Ergebnis ist falsch"));
            QVERIFY(button(w, "Button1")->isVisible());
            QVERIFY(!button(w, "Button2")->isVisible());
        });
        QCOMPARE(records(), before);
    }

    // The first opening is used up with a typed and judged answer so that the second has something
    // to clear; only then do the empty field, the empty verdict and the buttons prove that opening
    // resets them.
    void openingPreparesFreshTask() {
        Program program;
        const QStringList before = records();
        ScriptedRandom script{2, 1, 0, 3, 0};
        withModal("Vergleichen", [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Vergleichen"));
            QVERIFY(!button(w, "Button1")->isVisible());
            QVERIFY(button(w, "Button2")->isVisible());
            QCOMPARE(w->focusWidget(), static_cast<QWidget*>(control<QLineEdit>(w, "Edit1")));
            QTest::keyClicks(control<QLineEdit>(w, "Edit1"), "=");
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
        });
        // Appended after the first opening has consumed its five draws. Half of 1 rounds to 0, so
        // the extras 1 and 0 make 1/1 and 0/1.
        script.add({0, 0, 1, 0, 0});
        withModal("Vergleichen", [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Vergleichen"));
            QCOMPARE(shownTask(w), QStringLiteral("1/1 0/1"));
            QCOMPARE(control<QLineEdit>(w, "Edit1")->text(), QString());
            QCOMPARE(label(w, "ergebnis")->text(), QString());
            QVERIFY(!button(w, "Button1")->isVisible());
            QVERIFY(button(w, "Button2")->isVisible());
        });
        QCOMPARE(records(), before);
    }

    void newTaskClearsAndSwapsButtons() {
        Program program;
        const QStringList before = records();
        ScriptedRandom script{2, 1, 0, 3, 0};
        withModal("Vergleichen", [&](QWidget* w) {
            QTest::keyClicks(control<QLineEdit>(w, "Edit1"), "<");
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(label(w, "ergebnis")->text(), QStringLiteral("Das Ergebnis ist falsch"));
            // The click on Button1 draws at once, so the next five values have to be in the script
            // before it.
            script.add({4, 1, 0, 4, 1});
            QTest::mouseClick(button(w, "Button1"), Qt::LeftButton);
            QCOMPARE(shownTask(w), QStringLiteral("5/10 6/10"));
            QCOMPARE(control<QLineEdit>(w, "Edit1")->text(), QString());
            QCOMPARE(label(w, "ergebnis")->text(), QString());
            QVERIFY(!button(w, "Button1")->isVisible());
            QVERIFY(button(w, "Button2")->isVisible());
            QCOMPARE(w->focusWidget(), static_cast<QWidget*>(control<QLineEdit>(w, "Edit1")));
            // The sign that was wrong for 3/6 and 4/8 is right for 5/10 and 6/10, so the verdict
            // must come from the new task.
            QTest::keyClicks(control<QLineEdit>(w, "Edit1"), "<");
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(label(w, "ergebnis")->text(), QStringLiteral("Das Ergebnis ist richtig"));
        });
        QCOMPARE(records(), before);
    }

    // Both denominators and the common factor come from 1..9, each numerator adds 0 or 1.
    void drawRanges() {
        Program program;
        QList<int> asked;
        // Records each bound n and returns 0, the smallest draw. The lambda holds a reference to
        // the local list, so it has to be replaced before this function ends.
        setRandomSource([&](int n) {
            asked << n;
            return 0;
        });
        withModal("Vergleichen", [](QWidget*) {});
        setRandomSource({});
        // Order matters as much as range: 9 and 9 for the first denominator, 2 for its extra, then
        // 9 and 2 for the second fraction, which reuses the common factor.
        QCOMPARE(asked, QList<int>({9, 9, 2, 9, 2}));
    }
    // The task is said once, fraction by fraction. The window's number labels name each
    // other in pairs, as parts of one fraction: a reader opening the window reads out only
    // labels that relate to nothing, so it leaves them to that announcement.
    void taskSaidOnceFractionByFraction() {
        Program program;
        Heard heard;
        ScriptedRandom script{4, 1, 1, 4, 1};
        withModal("Vergleichen", [&](QWidget* w) {
            QTRY_COMPARE(
                heard.said,
                QStringList{"Erster Bruch: Zähler 6, Nenner 10. Zweiter Bruch: Zähler 6, Nenner 10"});
            // The pairs list both directions, so each of the four labels is checked to have
            // exactly one relation, pointing to the other half of its own fraction.
            const std::pair<const char*, const char*> fractions[] = {
                {"Label1", "Label2"}, {"Label2", "Label1"}, {"Label4", "Label5"}, {"Label5", "Label4"}};
            for (const auto& [part, other] : fractions) {
                const auto related = QAccessible::queryAccessibleInterface(label(w, part))
                                         ->relations(QAccessible::AllRelations);
                QCOMPARE(related.size(), 1);
                QCOMPARE(related.first().first->object(), label(w, other));
            }
            QVERIFY(QAccessible::queryAccessibleInterface(label(w, "ergebnis"))->relations().isEmpty());
        });
        // Lets pending events run, so that a second announcement still in the queue would be
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(heard.said.size(), 1);
    }
};

QTEST_MAIN(CompareTest)
#include "compare_test.moc"
