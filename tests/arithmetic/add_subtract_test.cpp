// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Addition and subtraction through the real window: the menu sets the mode, "&Neu" poses
// a scripted task, "&Prüfen" judges what the pupil typed.

#include "arithmetic/add_subtract.h"
#include "shared/difficulty.h"
#include "shared/error_list.h"
#include "support/program.h"

namespace {
// Drives Form3 the way a pupil would and checks what it displays and records. A test builds a
// Program, opens a mode by its menu action in withModal, poses a task with Button1 and judges it
// with Button2; counters and error lines are read once withModal has returned. Where fixed numbers
// matter, a ScriptedRandom supplies the draws in the order the window asks for them. In the table,
// row 1 counts additions and row 2 subtractions, with posed, right and wrong tasks in columns 1 to
// 3.
QStringList shown() {
    return {Form3->vz1->text(), Form3->z1->text(), Form3->rz->text(),
            Form3->vz2->text(), Form3->z2->text(), Form3->kl->text()};
}

// Empties Edit1 first because key clicks add to the text already there.
void typeAnswer(const QString& answer) {
    Form3->Edit1->clear();
    QTest::keyClicks(Form3->Edit1, answer);
}
} // namespace

// Qt Test runs a slot once per row of the table filled by its namesake with the suffix _data. The
// tests that open a window each build their own Program, and their expected counts start from a
// fresh table.
class AddSubtractTest : public QObject {
    Q_OBJECT
  private slots:
    // The draws column shows the order in which a mode asks for numbers: both signs first in the
    // negative modes, then the two magnitudes, and last the operator in the mixed modes. The task
    // column lists sign, number, operator, sign, number and closing bracket, with numbers padded
    // to four characters.
    void modesPoseTheirTasks_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("operatorBefore");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("task");
        QTest::addColumn<int>("row");
        QTest::newRow("add") << "addieren1"
                             << "Addieren"
                             << "+" << QList<int>{12, 37} << QStringList{"", "  12", "+", "", "  37", ""}
                             << 1;
        QTest::newRow("subtract") << "subtrahieren1"
                                  << "Subtrahieren"
                                  << "-" << QList<int>{12, 37} << QStringList{"", "  12", "-", "", "  37", ""}
                                  << 2;
        // The operator label is blank until a task is posed, because it is drawn with the task:
        // the third draw 1 means minus, so 3 - 49 counts in row 2.
        QTest::newRow("mixed") << "gemischt1"
                               << "Addieren und Subtrahieren"
                               << "" << QList<int>{3, 49, 1} << QStringList{"", "   3", "-", "", "  49", ""}
                               << 2;
        // A drawn sign of 1 means negative. The second number then gets an opening bracket along
        // with its minus, and the last label closes it.
        QTest::newRow("negative add")
            << "addieren2"
            << "Addieren mit negativen Zahlen"
            << "+" << QList<int>{1, 1, 17, 23} << QStringList{"-", "  17", "+", "( -", "  23", ")"} << 1;
        // Sign and magnitude are drawn independently, so a 0 can carry a minus: draws 0, 1, 5, 0
        // give 5 - ( -0).
        QTest::newRow("negative subtract, negative zero")
            << "subtrahieren2"
            << "Subtrahieren mit negativen Zahlen"
            << "-" << QList<int>{0, 1, 5, 0} << QStringList{"", "   5", "-", "( -", "   0", ")"} << 2;
        // Five draws: first number negative, second not, then 0 and 4, and the operator draw 0 for
        // plus, giving -0 + 4 in the addition row.
        QTest::newRow("negative mixed")
            << "gemischt2"
            << "Addieren und Subtrahieren mit negativen Zahlen"
            << "" << QList<int>{1, 0, 0, 4, 0} << QStringList{"-", "   0", "+", "", "   4", ""} << 1;
    }
    void modesPoseTheirTasks() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, operatorBefore);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, task);
        QFETCH(int, row);
        Program program;
        // Created after Program on purpose: the start-up poses a clever-adding task of its own,
        // and its draws would use up the scripted numbers.
        ScriptedRandom script{};
        script.add(draws);
        // The temporary from toLatin1() lives until the whole withModal call has ended, so the
        // pointer stays valid while the window is open. A failed QCOMPARE in the lambda leaves
        // only the lambda; the comparisons after it still run.
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), caption);
            QCOMPARE(Form3->rz->text(), operatorBefore);
            QVERIFY(Form3->Button1->isVisible());
            QVERIFY(!Form3->Button2->isVisible());
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            QCOMPARE(shown(), task);
            QVERIFY(!Form3->Button1->isVisible());
            QVERIFY(Form3->Button2->isVisible());
            QCOMPARE(Form3->ergebnis->text(), QString());
        });
        QCOMPARE(tableCell(1, row), QStringLiteral("1"));
        // With rows 1 and 2, 3 - row is the other one: a task must not be counted under both
        // operators.
        QCOMPARE(tableCell(1, 3 - row), QStringLiteral("0"));
    }

    void answersReadLeniently_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        // The task is 10 + 7. Comma or point, a leading blank or plus and an exponent are
        // accepted, and so is a deviation of 0.00001.
        for (const char* a : {"17", "17,0", "17.0", " 17", "+17", "1.7e1", "17,00001"})
            QTest::newRow(a) << QString::fromLatin1(a) << true;
        // A deviation of 0.0001 is already too much, which brackets the tolerance from above. A
        // trailing blank also makes the answer wrong, unlike a leading one. The empty answer gets
        // a row name of its own so that a failure can be told apart.
        for (const char* a : {"17 ", "17,0,0", "", "18", "siebzehn", "17,0001"})
            QTest::newRow(*a ? a : "empty") << QString::fromLatin1(a) << false;
    }
    void answersReadLeniently() {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        Program program;
        ScriptedRandom script{10, 7};
        withModal("addieren1", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            typeAnswer(answer);
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QCOMPARE(Form3->ergebnis->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                                    : QStringLiteral("Das Ergebnis ist falsch"));
            QVERIFY(Form3->Button1->isVisible());
            QVERIFY(!Form3->Button2->isVisible());
        });
        QCOMPARE(tableCell(2, 1), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(tableCell(3, 1), right ? QStringLiteral("0") : QStringLiteral("1"));
        // The line quotes the answer exactly as typed, while the correct result is printed as a
        // plain number. A right answer must leave the list empty.
        QCOMPARE(errorLines(),
                 right ? QStringList()
                       : QStringList{QStringLiteral("  10+   7  Falsch: %1   Richtig: 17").arg(answer)});
    }

    // The wrong answers are typical sign slips, and the expected lines fix the text down to its
    // blanks: the six task labels run together without separators, then come the typed answer and
    // the correct result.
    void errorLinesAsWritten_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("row");
        QTest::newRow("negative result") << "subtrahieren1" << QList<int>{12, 37} << "25"
                                         << "  12-  37  Falsch: 25   Richtig: -25" << 2;
        // Answer 6 is -17 + 23, the second minus overlooked; the correct result is -17 - 23 = -40.
        QTest::newRow("both negative") << "addieren2" << QList<int>{1, 1, 17, 23} << "6"
                                       << "-  17+( -  23)  Falsch: 6   Richtig: -40" << 1;
        // Answer -22 is 8 - 30; taking away -30 adds it, so 38 is correct.
        QTest::newRow("minus a negative") << "subtrahieren2" << QList<int>{0, 1, 8, 30} << "-22"
                                          << "   8-( -  30)  Falsch: -22   Richtig: 38" << 2;
        // Nothing stands between the blank after "Falsch:" and the three before "Richtig:", hence
        // four blanks in a row.
        QTest::newRow("empty answer") << "addieren1" << QList<int>{1, 2} << ""
                                      << "   1+   2  Falsch:    Richtig: 3" << 1;
    }
    void errorLinesAsWritten() {
        QFETCH(QString, menu);
        QFETCH(QList<int>, draws);
        QFETCH(QString, answer);
        QFETCH(QString, line);
        QFETCH(int, row);
        Program program;
        ScriptedRandom script{};
        script.add(draws);
        withModal(menu.toLatin1().constData(), [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            typeAnswer(answer);
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QCOMPARE(Form3->ergebnis->text(), QStringLiteral("Das Ergebnis ist falsch"));
        });
        QCOMPARE(errorLines(), QStringList{line});
        QCOMPARE(tableCell(3, row), QStringLiteral("1"));
        QCOMPARE(tableCell(2, row), QStringLiteral("0"));
    }

    // A line break of any kind pasted into the answer is dropped, so a wrong answer takes
    // exactly one line of the error list.
    void pastedLineBreakLeavesOneErrorLine_data() {
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("LF") << QStringLiteral("\n");
        // Besides the plain line feed, the rows use the characters that QTextDocument turns into
        // line breaks when it returns its plain text.
        QTest::newRow("line separator") << QString(QChar(QChar::LineSeparator));
        QTest::newRow("paragraph separator") << QString(QChar(QChar::ParagraphSeparator));
        QTest::newRow("frame start") << QString(QChar(0xFDD0));
        QTest::newRow("frame end") << QString(QChar(0xFDD1));
    }
    void pastedLineBreakLeavesOneErrorLine() {
        QFETCH(QString, lineBreak);
        Program program;
        ScriptedRandom script{10, 7};
        withModal("addieren1", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            // insert() hands over the whole string at once, as pasting does. The two digits must
            // close up to 12, with no blank in place of the break; 12 is wrong for 10 + 7, so an
            // error line is written.
            Form3->Edit1->insert(QStringLiteral("1") + lineBreak + QStringLiteral("2"));
            QCOMPARE(Form3->Edit1->text(), QStringLiteral("12"));
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
        });
        QCOMPARE(errorLines(), QStringList{QStringLiteral("  10+   7  Falsch: 12   Richtig: 17")});
        // An empty document also has one block, so this count proves something only together with
        // the comparison of the line above.
        QCOMPARE(Form5->Memo1->document()->blockCount(), 1);
    }

    // A number too large for a double reads as 0 leniently, but it is no result: wrong for
    // the task 5 - 5 as for any other, without a message. Truly 0 and tiny stay right.
    void overflowingNumberIsNoResult_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        // The largest double is about 1.8e308, so 1e400 cannot be represented.
        QTest::newRow("1e400") << "1e400" << false;
        QTest::newRow("-1e400") << "-1e400" << false;
        // The comma must become a point before the number is recognised as 1.5e999 and found too
        // large.
        QTest::newRow("1,5e999 after the comma step") << "1,5e999" << false;
        QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << false;
        // The exponent alone does not decide, nor does the small factor: 0.001e312 is 1e309, still
        // beyond the range.
        QTest::newRow("0.001e312") << "0.001e312" << false;
        // A zero stays zero whatever its exponent, so a large exponent by itself must not be
        // rejected.
        QTest::newRow("0e400") << "0e400" << true;
        // Too small rather than too large: the value underflows to 0 and matches 5 - 5.
        QTest::newRow("1e-400") << "1e-400" << true;
        // Text that is no number reads as 0, which happens to be the result here. This separates
        // the lenient reading from the rejected overflow.
        QTest::newRow("not a number") << "null" << true;
    }
    void overflowingNumberIsNoResult() {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        Program program;
        ErrorCapture errors;
        ScriptedRandom script{5, 5};
        withModal("subtrahieren1", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            Form3->Edit1->insert(answer);
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QCOMPARE(Form3->ergebnis->text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                                    : QStringLiteral("Das Ergebnis ist falsch"));
        });
        QCOMPARE(tableCell(2, 2), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(tableCell(3, 2), right ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(errorLines(),
                 right ? QStringList()
                       : QStringList{QStringLiteral("   5-   5  Falsch: %1   Richtig: 0").arg(answer)});
        QVERIFY(errors.messages.isEmpty());
    }

    void emptyAnswerIsRightForZero() {
        Program program;
        // Two tasks of four draws each, signs before magnitudes: 5 - 5 and -1 - (-1). Both give 0,
        // the value an empty answer is read as.
        ScriptedRandom script{0, 0, 5, 5, 1, 1, 1, 1};
        withModal("subtrahieren2", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton); // 5 - 5
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QCOMPARE(Form3->ergebnis->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QTest::mouseClick(Form3->Button1, Qt::LeftButton); // -1 - (-1), both shown as negative
            QCOMPARE(shown(), (QStringList{"-", "   1", "-", "( -", "   1", ")"}));
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QCOMPARE(Form3->ergebnis->text(), QStringLiteral("Das Ergebnis ist richtig"));
        });
        QCOMPARE(tableCell(1, 2), QStringLiteral("2"));
        QCOMPARE(tableCell(2, 2), QStringLiteral("2"));
    }

    void mixedModeCountsInTheOperatorsRow() {
        Program program;
        // Three draws per task, the operator last: 4, 3, 0 is 4 + 3 and 9, 2, 1 is 9 - 2. The
        // second answer, 11, is the sum, so it is wrong in the subtraction row.
        ScriptedRandom script{4, 3, 0, 9, 2, 1};
        withModal("gemischt1", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton); // 4 + 3
            typeAnswer(QStringLiteral("7"));
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            QTest::mouseClick(Form3->Button1, Qt::LeftButton); // 9 - 2
            QCOMPARE(Form3->rz->text(), QStringLiteral("-"));
            QCOMPARE(Form3->Edit1->text(), QString()); // the last answer is gone
            typeAnswer(QStringLiteral("11"));
            QTest::mouseClick(Form3->Button2, Qt::LeftButton);
        });
        // Indexed by row - 1 and col - 1, each entry being posed, right, wrong.
        const QStringList expected[] = {{"1", "1", "0"}, {"1", "0", "1"}};
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 3; ++col)
                QCOMPARE(tableCell(col, row), expected[row - 1][col - 1]);
        QCOMPARE(errorLines(), QStringList{QStringLiteral("   9-   2  Falsch: 11   Richtig: 7")});
    }

    void magnitudesStayBelowTheLevel_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("schw");
        QTest::newRow("20") << "RadioButton1" << 20;
        QTest::newRow("1000") << "RadioButton5" << 1000;
    }
    void magnitudesStayBelowTheLevel() {
        QFETCH(QString, level);
        QFETCH(int, schw);
        Program program;
        // The level is set in its own window before any task is posed. No ScriptedRandom exists in
        // this test, so the numbers come from the real generator.
        withModal("schwierigkeitsgrad", [&](QWidget* w) {
            QTest::mouseClick(w->findChild<QRadioButton*>(level), Qt::LeftButton);
            QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        });
        int largest = 0;
        withModal("gemischt2", [&](QWidget*) {
            for (int i = 0; i < 300; ++i) {
                QTest::mouseClick(Form3->Button1, Qt::LeftButton);
                for (QLabel* z : {Form3->z1, Form3->z2}) {
                    QCOMPARE(z->text().size(), 4);
                    // Even 999, the largest value at level 1000, fills only three of the four
                    // characters, so a leading blank remains.
                    QVERIFY(z->text().startsWith(QLatin1Char(' ')));
                    const int v = z->text().trimmed().toInt();
                    QVERIFY(v >= 0 && v < schw);
                    largest = std::max(largest, v);
                }
                // Button1 is hidden while a task is open, so each task has to be judged before the
                // next can be posed. The answer stays empty; right or wrong does not matter here,
                // only that it is counted.
                QTest::mouseClick(Form3->Button2, Qt::LeftButton);
            }
        });
        QVERIFY(largest > schw / 2); // the whole range is used
        // The mixed mode spreads its tasks over both rows, so only the sums over the rows are
        // known in advance.
        const int posed = tableCell(1, 1).toInt() + tableCell(1, 2).toInt();
        const int judged = tableCell(2, 1).toInt() + tableCell(3, 1).toInt() + tableCell(2, 2).toInt() +
                           tableCell(3, 2).toInt();
        QCOMPARE(posed, 300);
        QCOMPARE(judged, 300);
    }

    void switchingModeMidTaskShowsTheReadyState() {
        Program program;
        // Draws for 12 + ( -34), a task with a sign and brackets, so that leftovers in any of
        // those labels would show after the switch.
        ScriptedRandom script{0, 1, 12, 34};
        withModal("addieren2", [&](QWidget*) {
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            QTest::keyClicks(Form3->Edit1, "5");
        });
        withModal("subtrahieren1", [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Subtrahieren"));
            // Only the operator of the new mode is filled in; a mixed mode, opened next, leaves
            // even that blank.
            QCOMPARE(shown(), (QStringList{"", "", "-", "", "", ""}));
            QCOMPARE(Form3->Edit1->text(), QString());
            QCOMPARE(Form3->ergebnis->text(), QString());
            QVERIFY(Form3->Button1->isVisible());
            QVERIFY(!Form3->Button2->isVisible());
        });
        withModal("gemischt2", [&](QWidget*) { QCOMPARE(Form3->rz->text(), QString()); });
        // The abandoned task stays counted as posed only.
        QCOMPARE(tableCell(1, 1), QStringLiteral("1"));
        QCOMPARE(tableCell(2, 1), QStringLiteral("0"));
        QCOMPARE(tableCell(3, 1), QStringLiteral("0"));
    }

    void kommaReplacesOnlyTheLastComma() {
        QCOMPARE(Komma(QStringLiteral("17,5")), QStringLiteral("17.5"));
        // Only the last comma becomes a point, so the text still holds a comma and is no number.
        // That is why 17,0,0 counts as wrong above.
        QCOMPARE(Komma(QStringLiteral("1,0,0")), QStringLiteral("1,0.0"));
        QCOMPARE(Komma(QStringLiteral("17")), QStringLiteral("17"));
    }
};

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(AddSubtractTest)
#include "add_subtract_test.moc"
