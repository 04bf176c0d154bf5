// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Calculating with brackets: the term drawn in its fixed order with its value, shown in
// the window's four lines; "Prüfen" shows the value whatever the pupil typed.

#include "arithmetic/brackets.h"
#include "core/brackets_logic.h"
#include "shared/difficulty.h"
#include "support/program.h"

#include <QScreen>

namespace {
// Checks the bracket term a op ( b op c ) first as plain data from drawBracketTerm, then in Form9.
// A ScriptedRandom fixes the eight draws of a term, so its texts, its value and the requested
// ranges can be compared exactly. In the window, Button1 draws a term and fills the lines, and
// Button2 shows the stored value erg without looking at the pupil's fields. shown() lists the
// parts of a term in reading order, leaving out the outer brackets, which the term does not carry.
QStringList shown(const BracketTerm& t) {
    return {t.vz1, t.z1, t.rz1, t.vz2, t.z2, t.rz2, t.vz3, t.z3, t.klr3};
}

// The name list must end with nullptr, which stops the loop. Joining with a bar keeps empty labels
// visible: a missing sign gives two bars in a row.
QString texts(const char* const* names) {
    QStringList parts;
    for (; *names; ++names)
        parts << control<QLabel>(Form9, *names)->text();
    return parts.join(QLatin1Char('|'));
}
} // namespace

class BracketsTest : public QObject {
    Q_OBJECT
  private slots:
    // The level schw bounds only the three magnitudes; signs and operators are yes-or-no draws,
    // where 1 stands for minus.
    void drawTerm_data() {
        QTest::addColumn<int>("schw");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("term");
        QTest::addColumn<int>("erg");
        // Draws: sign of a, sign of b, c negative, operator before, operator inside; a, b, c.
        QTest::newRow("-12 - ( -5 - ( -7) )")
            << 50 << QList<int>{1, 1, 1, 1, 1, 12, 5, 7}
            << QStringList{" -", "12", "-", " -", "5", "-", "( -", "7", ")"} << -14;
        QTest::newRow("3 + ( 4 + 5 )") << 20 << QList<int>{0, 0, 0, 0, 0, 3, 4, 5}
                                       << QStringList{"", "3", "+", "", "4", "+", "", "5", ""} << 12;
        // The minus before a is shown even for 0, and the value is 0 - 5 = -5.
        QTest::newRow("-0 - ( 9 - 4 )") << 20 << QList<int>{1, 0, 0, 1, 1, 0, 9, 4}
                                        << QStringList{" -", "0", "-", "", "9", "-", "", "4", ""} << -5;
        QTest::newRow("19 + ( -19 + ( -0) )")
            << 20 << QList<int>{0, 1, 1, 0, 0, 19, 19, 0}
            << QStringList{"", "19", "+", " -", "19", "+", "( -", "0", ")"} << 0;
        // The largest magnitudes at level 1000: the bracket gives 999 + 999 = 1998, and 999 - 1998
        // = -999.
        QTest::newRow("999 - ( 999 - ( -999) )")
            << 1000 << QList<int>{0, 0, 1, 1, 1, 999, 999, 999}
            << QStringList{"", "999", "-", "", "999", "-", "( -", "999", ")"} << -999;
    }

    void drawTerm() {
        QFETCH(int, schw);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, term);
        QFETCH(int, erg);
        // No Program is needed here, since the term is drawn without a window.
        ScriptedRandom script{};
        script.add(draws);
        const BracketTerm t = drawBracketTerm(schw);
        QCOMPARE(shown(t), term);
        QCOMPARE(t.erg, erg);
        // The ranges prove that exactly eight draws were made, the five two-way ones before the
        // magnitudes.
        QCOMPARE(script.ranges(), std::vector<int>({2, 2, 2, 2, 2, schw, schw, schw}));
    }

    void checkBeforeAnyTaskShowsZero() {
        Program program;
        withModal("klammern", [](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(Form9));
            QCOMPARE(w->windowTitle(), QStringLiteral("Mit Klammern rechnen"));
            QCOMPARE(w->size(), QSize(528, 486));
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // The centre may differ by up to 2 pixels in x. Only the horizontal position is
            // checked.
            QVERIFY(qAbs(w->geometry().center().x() - screen.center().x()) <= 2);
            QCOMPARE(Form9->focusWidget(), static_cast<QWidget*>(Form9->Edit1));
            QCOMPARE(Form9->z1->text(), QString());
            // With no term drawn yet, the value shown is 0, and both buttons stay visible, so
            // checking does not depend on a task being posed.
            QTest::mouseClick(Form9->Button2, Qt::LeftButton);
            QCOMPARE(Form9->ergebnis->text(), QStringLiteral("0"));
            QVERIFY(Form9->Button1->isVisible());
            QVERIFY(Form9->Button2->isVisible());
        });
    }

    void exampleTerm() {
        Program program;
        withModal("klammern", [](QWidget*) {
            // Created inside the open window, after the start-up has made its own draws.
            ScriptedRandom script{1, 1, 1, 1, 1, 12, 5, 7};
            QTest::mouseClick(Form9->Button1, Qt::LeftButton);
            // Label names in reading order, ended by nullptr for texts(). The last two are the
            // bracket around a negative c and the outer one.
            const char* line1[] = {"vz1", "z1",  "rz1", "kll",  "vz2", "z2",
                                   "rz2", "vz3", "z3",  "klr3", "klr", nullptr};
            const char* line2[] = {"StaticText1", "vz4", "z4", "rz3",  "kll1",
                                   "vz5",         "z5",  "z6", "klr1", nullptr};
            const char* line3[] = {"StaticText2", "vz6", "z7", "rz4", nullptr};
            QCOMPARE(texts(line1), QStringLiteral(" -|12|-|(| -|5|-|( -|7|)|)"));
            // The operator between 5 and 7 is missing from the labels: it is the pupil's to find.
            // Since c is negative, -5 - (-7) becomes -5 + 7, which matches the "+" typed below.
            QCOMPARE(texts(line2), QStringLiteral("=| -|12|-|(| -|5|7|)"));
            // The third line stops after the outer operator; the pupil continues it with the
            // bracket's value, 2.
            QCOMPARE(texts(line3), QStringLiteral("=| -|12|-"));
            QCOMPARE(Form9->ergebnis->text(), QString());
            QCOMPARE(Form9->erg, -14);

            QTest::keyClicks(Form9->Edit1, "+");
            QTest::keyClicks(Form9->Edit2, "2");
            QTest::keyClicks(Form9->Edit3, "-14");
            QTest::mouseClick(Form9->Button2, Qt::LeftButton);
            QCOMPARE(Form9->ergebnis->text(), QStringLiteral("-14"));
        });
        // Reopened, the window shows the term as it was left; what the pupil types changes
        // nothing that "Prüfen" shows, however often it is pressed.
        withModal("klammern", [](QWidget*) {
            QCOMPARE(Form9->z3->text(), QStringLiteral("7"));
            QCOMPARE(Form9->Edit3->text(), QStringLiteral("-14"));
            QCOMPARE(Form9->ergebnis->text(), QStringLiteral("-14"));
            // A lone sign, a letter and a number beyond 32 bits: none may disturb the value shown.
            for (const char* typed : {"-", "x", "99999999999"}) {
                for (QLineEdit* e : {Form9->Edit1, Form9->Edit2, Form9->Edit3}) {
                    e->clear();
                    QTest::keyClicks(e, typed);
                }
                QTest::mouseClick(Form9->Button2, Qt::LeftButton);
                QCOMPARE(Form9->ergebnis->text(), QStringLiteral("-14"));
            }
        });
        // Nothing is judged or recorded.
        QVERIFY(errorLines().isEmpty());
        // The single 1 is the clever-adding task that the start-up poses and counts in row 3; the
        // bracket tasks themselves add nothing.
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(tableCell(c, r), QString::fromLatin1(c == 1 && r == 3 ? "1" : "0"));
    }

    void termWithoutInnerBracketAtLevel20() {
        Program program;
        withModal("schwierigkeitsgrad", [](QWidget*) {
            QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
            QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        });
        withModal("klammern", [](QWidget*) {
            // Draws for 1 + ( -2 + ( -3) ), which is 1 - 5 = -4.
            ScriptedRandom script{0, 1, 1, 0, 0, 1, 2, 3};
            QTest::mouseClick(Form9->Button1, Qt::LeftButton);
            QTest::keyClicks(Form9->Edit1, "-");
            QTest::keyClicks(Form9->Edit2, "1");
            QTest::keyClicks(Form9->Edit3, "2");
            QTest::mouseClick(Form9->Button2, Qt::LeftButton);
            QCOMPARE(Form9->ergebnis->text(), QStringLiteral("-4"));

            // The next term empties the pupil's lines and the shown value.
            script.add({0, 0, 0, 1, 1, 19, 4, 5});
            QTest::mouseClick(Form9->Button1, Qt::LeftButton);
            // The script keeps the ranges of both tasks, so the list holds two runs of eight, with
            // 20 as the bound of each magnitude.
            QCOMPARE(script.ranges(),
                     std::vector<int>({2, 2, 2, 2, 2, 20, 20, 20, 2, 2, 2, 2, 2, 20, 20, 20}));
            for (QLineEdit* e : {Form9->Edit1, Form9->Edit2, Form9->Edit3})
                QCOMPARE(e->text(), QString());
            QCOMPARE(Form9->ergebnis->text(), QString());
            // c without sign, and no bracket of its own.
            QCOMPARE(Form9->vz3->text(), QString());
            QCOMPARE(Form9->klr3->text(), QString());
            QCOMPARE(Form9->z3->text(), QStringLiteral("5"));
            // The second line repeats c's magnitude in a label of its own, which must follow the
            // new term too.
            QCOMPARE(Form9->z6->text(), QStringLiteral("5"));
            QCOMPARE(Form9->rz2->text(), QStringLiteral("-"));
            QTest::mouseClick(Form9->Button2, Qt::LeftButton);
            // 19 - (4 - 5) = 20: the level bounds the numbers, not the result.
            QCOMPARE(Form9->ergebnis->text(), QStringLiteral("20"));
        });
    }
};

QTEST_MAIN(BracketsTest)
#include "brackets_test.moc"
