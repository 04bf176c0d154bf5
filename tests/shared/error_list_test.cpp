// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The error list read out: its lines as their tasks are read, how many there are as it
// opens, and each line in words as the caret comes to it.

#include "core/spoken_logic.h"
#include "shared/error_list.h"
#include "support/heard.h"
#include "support/program.h"

#include <QPlainTextEdit>

// Checks the German wording of the error list first on the text functions alone and then in the
// running program, where Heard records what is announced. The line that the subtraction exercise
// writes in the last test is expected in the same words as the "subtracting" row, which ties the
// hand-written lines here to real ones.
class ErrorListTest : public QObject {
    Q_OBJECT
  private slots:
    void linesInWords_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("spoken");
        // The padding of the columns is dropped, and the minus sign is spoken both between the
        // numbers and before one: "-25" becomes "minus 25".
        QTest::newRow("subtracting") << "  12-  37  Falsch: 25   Richtig: -25"
                                     << "12 minus 37, falsch: 25, richtig: minus 25";
        QTest::newRow("brackets") << "   8-( -  30)  Falsch: -22   Richtig: 38"
                                  << "8 minus Klammer auf minus 30 Klammer zu, falsch: minus 22, richtig: 38";
        // Nothing but blanks after "Falsch:" stands for a task left unanswered and gets words of
        // its own.
        QTest::newRow("no answer") << "   1+   2  Falsch:    Richtig: 3"
                                   << "1 plus 2, falsch: keine Antwort, richtig: 3";
        // The decimal point is spoken as the German comma, 3.5 as "3,5".
        QTest::newRow("decimal") << "   1+   2  Falsch: 3.5   Richtig: 3"
                                 << "1 plus 2, falsch: 3,5, richtig: 3";
        QTest::newRow("clever adding") << "12 + 7 + 8 + 3 + 10  Falsch: 39   Richtig: 40"
                                       << "12 plus 7 plus 8 plus 3 plus 10, falsch: 39, richtig: 40";
        // In fractions "/" is read as "durch" and "=" as "gleich"; here 12/24 reduced by 12 gives
        // 1/2.
        QTest::newRow("reducing")
            << "12/24=3/8  Richtig: 1/2  Gekürzt(Eingabe): 4  Richtig gekürzt: 12"
            << "12 durch 24 gleich 3 durch 8, richtig: 1 durch 2, gekürzt, Eingabe: 4, richtig gekürzt: 12";
        QTest::newRow("expanding") << "3/4=15/21  Richtig: 15/20   Erweitert: 5"
                                   << "3 durch 4 gleich 15 durch 21, richtig: 15 durch 20, erweitert: 5";
        // A line that is no task passes through unchanged.
        QTest::newRow("typed by the pupil") << "meine Notiz"
                                            << "meine Notiz";
    }
    void linesInWords() {
        QFETCH(QString, line);
        QFETCH(QString, spoken);
        QCOMPARE(spokenErrorLine(line), spoken);
    }

    void listInWords() {
        QCOMPARE(spokenErrorList({}), QStringLiteral("Die Fehlerliste ist leer"));
        // Lines that are empty or hold only blanks do not count, so two of them still make an
        // empty list.
        QCOMPARE(spokenErrorList({"", "  "}), QStringLiteral("Die Fehlerliste ist leer"));
        QCOMPARE(spokenErrorList({"meine Notiz"}), QStringLiteral("1 Zeile. Erste Zeile: meine Notiz"));
        // Of three entries the empty one is skipped: the count is 2, and the first line read is
        // the second entry.
        QCOMPARE(spokenErrorList({"", "  12-  37  Falsch: 25   Richtig: -25", "meine Notiz"}),
                 QStringLiteral("2 Zeilen. Erste Zeile: 12 minus 37, falsch: 25, richtig: minus 25"));
    }

    // Opened, the list says how many lines it holds and the first; the caret moved to a
    // line says it in words once the keys pause. A wrong answer is written as the
    // exercise writes it.
    void readOutInWords() {
        Program program;
        Heard heard;
        // The announcement may come after the dialog is up, so QTRY_COMPARE keeps events running
        // until it arrives.
        withModal("Fehlerliste",
                  [&](QWidget*) { QTRY_COMPARE(heard.said, QStringList{"Die Fehlerliste ist leer"}); });
        // Gives the task 12 - 37, whose answer is -25, so the 25 typed below is wrong. The script
        // lives to the end of the test, and a further draw would fail it.
        ScriptedRandom script{12, 37};
        withModal("subtrahieren1", [&](QWidget* w) {
            QTest::mouseClick(control<QPushButton>(w, "Button1"), Qt::LeftButton);
            QTest::keyClicks(control<QLineEdit>(w, "Edit1"), "25");
            QTest::mouseClick(control<QPushButton>(w, "Button2"), Qt::LeftButton);
        });
        Form5->AddLine(QStringLiteral("meine Notiz"));
        // Cleared so that the count of announcements below starts with this opening.
        heard.said.clear();
        withModal("Fehlerliste", [&](QWidget* w) {
            QTRY_COMPARE(heard.said,
                         QStringList{"2 Zeilen. Erste Zeile: 12 minus 37, falsch: 25, richtig: minus 25"});
            QVERIFY(makeActive(w));
            Form5->Memo1->setFocus();
            QTest::keyClick(Form5->Memo1, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(Form5->Memo1, Qt::Key_Down);
            QTRY_COMPARE(heard.said.last(), QStringLiteral("meine Notiz"));
            // Two entries, the opening and "meine Notiz": the first line, where the caret stood
            // only briefly after Ctrl+Home, was not announced.
            QCOMPARE(heard.said.size(), 2);
            QTest::keyClick(Form5->Memo1, Qt::Key_Up);
            QTRY_COMPARE(heard.said.last(), QStringLiteral("12 minus 37, falsch: 25, richtig: minus 25"));
        });
    }
};

QTEST_MAIN(ErrorListTest)
#include "error_list_test.moc"
