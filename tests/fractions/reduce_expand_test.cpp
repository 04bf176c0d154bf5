// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Reducing and expanding fractions through the real window: the menu's preparation, the
// tasks drawn, the verdicts, the counters in rows "Kürzen" and "Erweitern", the error
// lines, the silent stop on empty fields and the conversion error.

#include "fractions/reduce_expand.h"
#include "shared/difficulty.h"
#include "support/program.h"

#include <QMessageBox>
#include <QTimer>
#include <algorithm>

namespace {
// Plays through one window that serves two modes, Kuerzen and Erweitern, chosen by the menu
// command. Typically a test queues the draws N, F and M, opens the window, fills the fields with
// type, clicks Button2 to check, then reads verdict, counters and error lines. Reducing shows M*F
// over N*F and wants lowest terms with the whole factor; expanding shows M over N with F and wants
// M*F over N*F. A task is counted when posed, a verdict only when the comparison finishes.
// ErrorCapture gathers conversion messages; errorMessageGivesTheFieldBack answers the real message
// box instead.
QLabel* label(QWidget* w, const char* name) {
    return control<QLabel>(w, name);
}
QLineEdit* edit(QWidget* w, const char* name) {
    return control<QLineEdit>(w, name);
}
QPushButton* button(QWidget* w, const char* name) {
    return control<QPushButton>(w, name);
}

// Key clicks add to what a field already holds, so the result is the given text only when the
// fields start empty.
void type(QWidget* w, const QString& numerator, const QString& denominator, const QString& factor = {}) {
    QTest::keyClicks(edit(w, "Edit1"), numerator);
    QTest::keyClicks(edit(w, "Edit2"), denominator);
    // An empty factor sends no keys to Edit3, which the expanding mode hides.
    if (!factor.isEmpty()) QTest::keyClicks(edit(w, "Edit3"), factor);
}

// After "&Prüfen" only "&Neu" is left, so the task cannot be judged twice.
void expectSwappedAfterCheck(QWidget* w) {
    QVERIFY(button(w, "Button1")->isVisible());
    QVERIFY(!button(w, "Button2")->isVisible());
}

// Tasks posed, right answers and wrong answers, in this order, as the tests below expect them: a
// right first answer gives 1, 1, 0.
QStringList counters(int row) {
    return {tableCell(1, row), tableCell(2, row), tableCell(3, row)};
}

const int KuerzenRow = 6;
const int ErweiternRow = 7;
} // namespace

class ReduceExpandTest : public QObject {
    Q_OBJECT
  private slots:
    void reduceOpensPreparedAndCounted() {
        Program program;
        // Draws are zero-based: 7, 2, 3 give 8, 3, 4. The base fraction is 4/8, and the window
        // shows it times 3, 12/24.
        ScriptedRandom script{7, 2, 3}; // N = 8, F = 3, M = 4
        withModal("Kuerzen", [](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(Form11));
            QCOMPARE(w->windowTitle(), QStringLiteral("Kürzen"));
            QCOMPARE(label(w, "Label1")->text(), QStringLiteral("12"));
            QCOMPARE(label(w, "Label2")->text(), QStringLiteral("24"));
            QVERIFY(!label(w, "Label6")->isVisible());
            QVERIFY(!edit(w, "Edit4")->isVisible());
            QVERIFY(label(w, "Label5")->isVisible());
            QVERIFY(edit(w, "Edit3")->isVisible());
            QVERIFY(!button(w, "Button1")->isVisible());
            QVERIFY(button(w, "Button2")->isVisible());
            QCOMPARE(w->focusWidget(), static_cast<QWidget*>(edit(w, "Edit1")));
        });
        // No button was clicked, so the 1 comes from opening the window; the row of the other mode
        // stays untouched.
        QCOMPARE(counters(KuerzenRow), QStringList({"1", "0", "0"}));
        QCOMPARE(counters(ErweiternRow), QStringList({"0", "0", "0"}));
    }

    // The factor's field lies in the gap between its brackets: every pixel of both
    // brackets shows on screen, one on either side of the field.
    void factorFieldLiesBetweenItsBrackets() {
        Program program;
        ScriptedRandom script{7, 2, 3};
        withModal("Kuerzen", [](QWidget* w) {
            QLabel* brackets = label(w, "Label5");
            const QRect field = edit(w, "Edit3")->geometry();
            // The label drawn by itself shows the brackets uncovered, while the grab of the whole
            // window includes whatever is stacked above them. Comparing the two pixel by pixel
            // reveals any covering.
            const QImage alone = brackets->grab().toImage();
            const QImage shown = w->grab().toImage();
            // The corner pixel is taken as background, so no bracket may reach into the label's
            // upper left corner.
            const QColor paper = alone.pixelColor(0, 0);
            // Start values beyond the range: with no bracket pixel found, right stays -1 and the
            // last check fails instead of passing on nothing.
            int left = alone.width(), right = -1;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = 0; x < alone.width(); ++x) {
                    if (alone.pixelColor(x, y) == paper) continue;
                    // The field's geometry and the window grab are used in window coordinates, so
                    // a label pixel is moved there before either comparison.
                    const QPoint at = brackets->mapTo(w, QPoint(x, y));
                    QVERIFY2(
                        !field.contains(at),
                        qPrintable(
                            QStringLiteral("bracket under the field at %1, %2").arg(at.x()).arg(at.y())));
                    QCOMPARE(shown.pixelColor(at), alone.pixelColor(x, y));
                    left = std::min(left, at.x());
                    right = std::max(right, at.x());
                }
            // With no pixel inside the field, a leftmost pixel before it and a rightmost one after
            // it mean that it has a bracket on each side.
            QVERIFY(left < field.left());
            QVERIFY(right > field.right());
        });
    }

    void expandOpensPreparedAndCounted() {
        Program program;
        // N = 4 and M = 3 show 3/4 unmultiplied; F = 5 stands beside it in brackets as the factor
        // to expand by.
        ScriptedRandom script{3, 4, 2}; // N = 4, F = 5, M = 3
        withModal("Erweitern", [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Erweitern"));
            QCOMPARE(label(w, "Label1")->text(), QStringLiteral("3"));
            QCOMPARE(label(w, "Label2")->text(), QStringLiteral("4"));
            QCOMPARE(label(w, "Label6")->text(), QStringLiteral("(5)"));
            QVERIFY(label(w, "Label6")->isVisible());
            QVERIFY(!edit(w, "Edit4")->isVisible()); // the task hides it again
            QVERIFY(!label(w, "Label5")->isVisible());
            QVERIFY(!edit(w, "Edit3")->isVisible());
            QVERIFY(!button(w, "Button1")->isVisible());
            QVERIFY(button(w, "Button2")->isVisible());
        });
        QCOMPARE(counters(ErweiternRow), QStringList({"1", "0", "0"}));
        QCOMPARE(counters(KuerzenRow), QStringList({"0", "0", "0"}));
    }

    void reduceJudging_data() {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        // Compared as a whole, so every blank counts, including the two before each heading. The
        // fraction and factor typed appear as raw text, and rows with a right answer leave this
        // empty.
        QTest::addColumn<QString>("errorLine");
        const QList<int> twelveTwentyFour{7, 2, 3}; // 4/8 times 3
        QTest::newRow("lowest terms with the whole factor")
            << twelveTwentyFour << "12/24" << QStringList{"1", "2", "12"} << true << QString();
        // 12/6 = 2 and 24/6 = 4 divide correctly, but 2/4 is not in lowest terms.
        QTest::newRow("reduced only by the hidden factor")
            << twelveTwentyFour << "12/24" << QStringList{"2", "4", "6"} << false
            << "12/24=2/4  Richtig: 1/2  Gekürzt(Eingabe): 6  Richtig gekürzt: 12";
        // The whole factor is F times the common divisor of the base 4/8, 3 * 4 = 12; entering 3
        // alone is wrong even with the right fraction.
        QTest::newRow("right fraction, hidden factor only")
            << twelveTwentyFour << "12/24" << QStringList{"1", "2", "3"} << false
            << "12/24=1/2  Richtig: 1/2  Gekürzt(Eingabe): 3  Richtig gekürzt: 12";
        // These convert to 1, 2 and 12: a plus sign, a leading blank and a leading zero are
        // accepted, unlike the trailing blank in conversionError_data.
        QTest::newRow("signs and leading blanks are whole numbers")
            << twelveTwentyFour << "12/24" << QStringList{"+1", " 2", "012"} << true << QString();
        // A wrong numerator ends the comparison: the other fields are never converted.
        QTest::newRow("wrong numerator, denominator not a number")
            << twelveTwentyFour << "12/24" << QStringList{"2", "abc", ""} << false
            << "12/24=2/abc  Richtig: 1/2  Gekürzt(Eingabe):   Richtig gekürzt: 12";
        // N = 1 and M = 1 with F = 7 show 7/7, and the whole factor to divide out is 7.
        QTest::newRow("N = 1 shows F/F and expects 1/1")
            << QList<int>{0, 6, 0} << "7/7" << QStringList{"1", "1", "7"} << true << QString();
        QTest::newRow("N = 1 with factor 1 entered")
            << QList<int>{0, 6, 0} << "7/7" << QStringList{"1", "1", "1"} << false
            << "7/7=1/1  Richtig: 1/1  Gekürzt(Eingabe): 1  Richtig gekürzt: 7";
        // 3/5 times 1: nothing can be divided out, and the factor 1 still has to be typed.
        QTest::newRow("coprime with F = 1 expects itself")
            << QList<int>{4, 0, 2} << "3/5" << QStringList{"3", "5", "1"} << true << QString();
        // The base fraction 2/4 carries a factor of its own beyond F = 3.
        QTest::newRow("base not coprime")
            << QList<int>{3, 2, 1} << "6/12" << QStringList{"1", "2", "6"} << true << QString();
    }

    void reduceJudging() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, shown);
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        QFETCH(QString, errorLine);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{};
        script.add(draws);
        withModal("Kuerzen", [&](QWidget* w) {
            QCOMPARE(label(w, "Label1")->text() + "/" + label(w, "Label2")->text(), shown);
            type(w, typed[0], typed[1], typed[2]);
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(label(w, "ergebnis")->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                                         : QStringLiteral("Das Ergebnis ist falsch"));
            expectSwappedAfterCheck(w);
        });
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(counters(KuerzenRow), right ? QStringList({"1", "1", "0"}) : QStringList({"1", "0", "1"}));
        QCOMPARE(counters(ErweiternRow), QStringList({"0", "0", "0"}));
        QCOMPARE(errorLines(), right ? QStringList() : QStringList{errorLine});
    }

    void expandJudging_data() {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("errorLine");
        const QList<int> threeQuartersByFive{3, 4, 2};
        QTest::newRow("right") << threeQuartersByFive << "3/4 (5)" << QStringList{"15", "20"} << true
                               << QString();
        // 15 matches, so the denominator is reached, and 21 against 4 * 5 = 20 decides.
        QTest::newRow("wrong denominator") << threeQuartersByFive << "3/4 (5)" << QStringList{"15", "21"}
                                           << false << "3/4=15/21  Richtig: 15/20   Erweitert: 5";
        // 3/4 equals 15/20 in value, but numerator and denominator are compared separately, so the
        // unexpanded fraction is wrong.
        QTest::newRow("not expanded") << threeQuartersByFive << "3/4 (5)" << QStringList{"3", "4"} << false
                                      << "3/4=3/4  Richtig: 15/20   Erweitert: 5";
        QTest::newRow("wrong numerator, denominator not a number")
            << threeQuartersByFive << "3/4 (5)" << QStringList{"16", "x"} << false
            << "3/4=16/x  Richtig: 15/20   Erweitert: 5";
        // 1 * 9 over 1 * 9: the answer 9/9 is expected although it could be reduced to 1/1.
        QTest::newRow("N = 1 shows 1/1 and expects F/F")
            << QList<int>{0, 8, 0} << "1/1 (9)" << QStringList{"9", "9"} << true << QString();
        // The shown fraction is expanded as it stands, not reduced first.
        QTest::newRow("reducible base expanded as shown")
            << QList<int>{7, 2, 3} << "4/8 (3)" << QStringList{"3", "6"} << false
            << "4/8=3/6  Richtig: 12/24   Erweitert: 3";
    }

    void expandJudging() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, shown);
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        QFETCH(QString, errorLine);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{};
        script.add(draws);
        withModal("Erweitern", [&](QWidget* w) {
            QCOMPARE(label(w, "Label1")->text() + "/" + label(w, "Label2")->text() + " " +
                         label(w, "Label6")->text(),
                     shown);
            type(w, typed[0], typed[1]);
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(label(w, "ergebnis")->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                                         : QStringLiteral("Das Ergebnis ist falsch"));
            expectSwappedAfterCheck(w);
        });
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(counters(ErweiternRow), right ? QStringList({"1", "1", "0"}) : QStringList({"1", "0", "1"}));
        QCOMPARE(counters(KuerzenRow), QStringList({"0", "0", "0"}));
        QCOMPARE(errorLines(), right ? QStringList() : QStringList{errorLine});
    }

    // An empty numerator or denominator ends the check without a word.
    void emptyFieldStopsSilently_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("reduce, nothing typed") << "Kuerzen" << QStringList{"", "", ""};
        // The numerator and factor would be right here; the empty denominator alone stops the
        // check.
        QTest::newRow("reduce, denominator empty") << "Kuerzen" << QStringList{"1", "", "12"};
        // The x would raise a conversion message if it were reached, so silence shows that the
        // test for empty fields comes before any conversion.
        QTest::newRow("reduce, numerator empty") << "Kuerzen" << QStringList{"", "2", "x"};
        QTest::newRow("expand, denominator empty") << "Erweitern" << QStringList{"15", "", ""};
        QTest::newRow("expand, numerator empty") << "Erweitern" << QStringList{"", "20", ""};
    }

    void emptyFieldStopsSilently() {
        QFETCH(QString, menu);
        QFETCH(QStringList, typed);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{7, 2, 3};
        withModal(qPrintable(menu), [&](QWidget* w) {
            type(w, typed[0], typed[1], typed[2]);
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(label(w, "ergebnis")->text(), QString());
            expectSwappedAfterCheck(w);
        });
        QCOMPARE(errors.messages, QStringList());
        const int row = menu == "Kuerzen" ? KuerzenRow : ErweiternRow;
        // The task counted on opening stays without a verdict: neither right nor wrong goes up.
        QCOMPARE(counters(row), QStringList({"1", "0", "0"}));
        QVERIFY(errorLines().isEmpty());
    }

    // A field reached by the comparison that holds no whole number: the message is shown
    // and the check is abandoned, with the buttons already swapped.
    void conversionError_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        // An empty factor is not among the fields that stop silently; with 1 and 2 correct it is
        // converted and fails.
        QTest::newRow("reduce, factor empty")
            << "Kuerzen" << QStringList{"1", "2", ""} << "\"\" is an invalid integer";
        QTest::newRow("reduce, factor not a number")
            << "Kuerzen" << QStringList{"1", "2", "12x"} << "\"12x\" is an invalid integer";
        QTest::newRow("reduce, numerator with a comma")
            << "Kuerzen" << QStringList{"1,0", "2", "12"} << "\"1,0\" is an invalid integer";
        // The numerator has to be the right 1, or the comparison would end before the denominator
        // is converted.
        QTest::newRow("reduce, denominator with a trailing blank")
            << "Kuerzen" << QStringList{"1", "2 ", "12"} << "\"2 \" is an invalid integer";
        // 24 would be right, but the numerator is converted first and fails.
        QTest::newRow("expand, numerator not a number")
            << "Erweitern" << QStringList{"a", "24", ""} << "\"a\" is an invalid integer";
        // 12 is the right numerator, 4 * 3, so the denominator is reached. It is all digits, yet
        // the value does not fit a 32-bit integer, and the message is the same as for text.
        QTest::newRow("expand, denominator out of range")
            << "Erweitern" << QStringList{"12", "99999999999", ""} << "\"99999999999\" is an invalid integer";
    }

    void conversionError() {
        QFETCH(QString, menu);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{7, 2, 3}; // reduce 12/24, expand 4/8 by 3
        withModal(qPrintable(menu), [&](QWidget* w) {
            type(w, typed[0], typed[1], typed[2]);
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(errors.messages, QStringList{message});
            QCOMPARE(label(w, "ergebnis")->text(), QString());
            expectSwappedAfterCheck(w);
            QVERIFY(w->isVisible());
        });
        const int row = menu == "Kuerzen" ? KuerzenRow : ErweiternRow;
        QCOMPARE(counters(row), QStringList({"1", "0", "0"}));
        QVERIFY(errorLines().isEmpty());
    }

    // "&Neu" after a judged task clears the window and poses the next task of the same mode.
    void nextTaskKeepsMode_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("secondShown");
        QTest::newRow("reduce") << "Kuerzen" << KuerzenRow << "10/15"; // 2/3 times 5
        QTest::newRow("expand") << "Erweitern" << ErweiternRow << "2/3 (5)";
    }

    void nextTaskKeepsMode() {
        QFETCH(QString, menu);
        QFETCH(int, row);
        QFETCH(QString, secondShown);
        Program program;
        ScriptedRandom script{7, 2, 3};
        withModal(qPrintable(menu), [&](QWidget* w) {
            // 9/9 is wrong in both modes, which expect 1/2 and 12/24, so one expected counter list
            // serves both rows.
            type(w, "9", "9", "9");
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            QCOMPARE(label(w, "ergebnis")->text(), QStringLiteral("Das Ergebnis ist falsch"));
            // Has to be queued before the click on Button1, which draws the next task at once.
            script.add({2, 4, 1}); // N = 3, F = 5, M = 2
            QTest::mouseClick(button(w, "Button1"), Qt::LeftButton);
            QString shown = label(w, "Label1")->text() + "/" + label(w, "Label2")->text();
            if (menu == "Erweitern") shown += " " + label(w, "Label6")->text();
            QCOMPARE(shown, secondShown);
            for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"})
                QCOMPARE(edit(w, name)->text(), QString());
            QCOMPARE(label(w, "ergebnis")->text(), QString());
            QVERIFY(!button(w, "Button1")->isVisible());
            QVERIFY(button(w, "Button2")->isVisible());
            QCOMPARE(w->focusWidget(), static_cast<QWidget*>(edit(w, "Edit1")));
        });
        // Two tasks posed, the second by Button1, and one wrong answer; the second task is never
        // judged.
        QCOMPARE(counters(row), QStringList({"2", "0", "1"}));
    }

    // Each opening abandons the previous task uncounted and clears the window, and the
    // mode is the command chosen last.
    void reopeningClearsAndSwitchesMode() {
        Program program;
        ScriptedRandom script{7, 2, 3};
        withModal("Kuerzen", [](QWidget* w) {
            type(w, "1", "2", "12");
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
        });
        script.add({3, 4, 2});
        withModal("Erweitern", [](QWidget* w) {
            for (const char* name : {"Edit1", "Edit2", "Edit3"})
                QCOMPARE(edit(w, name)->text(), QString());
            QCOMPARE(label(w, "ergebnis")->text(), QString());
            QVERIFY(button(w, "Button2")->isVisible());
            // Typed but not checked: the window closes on an open task, which leaves the expanding
            // row at 1, 0, 0.
            type(w, "15", "20");
        });
        // All zero draws give N = F = M = 1, the task 1/1.
        script.add({0, 0, 0});
        withModal("Kuerzen", [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Kürzen"));
            QCOMPARE(label(w, "Label1")->text(), QStringLiteral("1"));
            QCOMPARE(edit(w, "Edit1")->text(), QString());
            QVERIFY(!label(w, "Label6")->isVisible());
        });
        // Two openings and one right answer for reducing; the last task is left unjudged and adds
        // no verdict.
        QCOMPARE(counters(KuerzenRow), QStringList({"2", "1", "0"}));
        QCOMPARE(counters(ErweiternRow), QStringList({"1", "0", "0"}));
    }

    // The draws follow the difficulty level: the largest draw of each range gives the
    // largest task the level allows.
    void rangesFollowDifficulty_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("schw");
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QString>("shown");
        // The first bound is half the level minus 1, 20 / 2 - 1 = 9, and the second is fixed at
        // 14. With N = 9 the third is N - 1 = 8, so M/N stays below 1: 8 * 14 = 112 and 9 * 14 =
        // 126.
        QTest::newRow("reduce 20") << "Kuerzen" << 20 << QList<int>{9, 14, 8} << "112/126";
        QTest::newRow("reduce 50") << "Kuerzen" << 50 << QList<int>{24, 14, 23} << "322/336";
        QTest::newRow("reduce 1000") << "Kuerzen" << 1000 << QList<int>{499, 14, 498} << "6972/6986";
        // Expanding takes the level itself as the bound of F, 20 here, while N and M follow the
        // same rule as in reducing.
        QTest::newRow("expand 20") << "Erweitern" << 20 << QList<int>{9, 20, 8} << "8/9 (20)";
        QTest::newRow("expand 100") << "Erweitern" << 100 << QList<int>{49, 100, 48} << "48/49 (100)";
        QTest::newRow("expand 500") << "Erweitern" << 500 << QList<int>{249, 500, 248} << "248/249 (500)";
    }

    void rangesFollowDifficulty() {
        QFETCH(QString, menu);
        QFETCH(int, schw);
        QFETCH(QList<int>, bounds);
        QFETCH(QString, shown);
        Program program;
        // Set before the menu command, because the task is drawn while the window opens.
        Form2->Schw = schw;
        QList<int> asked;
        // Returning n - 1 picks the largest value of each range, and the third bound depends on
        // the first draw. The lambda refers to the local list, so it must be replaced before the
        // function ends.
        setRandomSource([&](int n) {
            asked << n;
            return n - 1;
        });
        withModal(qPrintable(menu), [&](QWidget* w) {
            QString text = label(w, "Label1")->text() + "/" + label(w, "Label2")->text();
            if (menu == "Erweitern") text += " " + label(w, "Label6")->text();
            QCOMPARE(text, shown);
        });
        setRandomSource({});
        QCOMPARE(asked, bounds);
    }
    // The message box says the message and has one button; once it is closed the field
    // that holds the text it names has the focus, for the pupil to mend it.
    void errorMessageGivesTheFieldBack_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("field");
        QTest::newRow("factor") << QStringList{"1", "2", "12x"} << "Edit3";
        QTest::newRow("numerator") << QStringList{"1,0", "2", "12"} << "Edit1";
    }
    void errorMessageGivesTheFieldBack() {
        QFETCH(QStringList, typed);
        QFETCH(QString, field);
        Program program;
        ScriptedRandom script{7, 2, 3}; // 12/24
        withModal("Kuerzen", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            type(w, typed[0], typed[1], typed[2]);
            QString shown;
            // The click below does not return while the message box is open, so the answer to the
            // box is scheduled first and runs from the box's own event loop. It may use shown by
            // reference, as the variable outlives the click.
            QTimer::singleShot(0, w, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                shown = box->text();
                QCOMPARE(box->buttons().size(), 1);
                // Closing the box lets the blocked click return; the checks after it would not run
                // otherwise.
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::mouseClick(button(w, "Button2"), Qt::LeftButton);
            // The last digit of the field's name picks the typed text: Edit3 gives index 2 and
            // 12x, Edit1 gives index 0 and 1,0.
            QCOMPARE(shown, "\"" + typed[field.back().digitValue() - 1] + "\" is an invalid integer");
            QCOMPARE(w->focusWidget(), static_cast<QWidget*>(edit(w, field.toLatin1().constData())));
        });
    }
};

QTEST_MAIN(ReduceExpandTest)
#include "reduce_expand_test.moc"
