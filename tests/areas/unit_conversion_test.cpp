// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Area unit conversion through the real window: "&Neu" poses a scripted conversion,
// "&Prüfen" judges the answer in the target unit.

#include "areas/unit_conversion.h"
#include "support/heard.h"
#include "support/program.h"

#include <QLocale>
#include <QSignalSpy>

namespace {
const QString Hint = QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!");
const QString Right = QStringLiteral("Das Ergebnis ist richtig");
const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");

// The task as shown, in the order number, given unit, target unit; all three are empty until the
// first task is posed.
QStringList task() {
    return {Form8->StaticText1->text(), Form8->StaticText2->text(), Form8->StaticText3->text()};
}

// Needs an open task, since Button2 is hidden otherwise. The field is cleared first because key
// clicks add to the text already there.
void answer(const QString& text) {
    Form8->Edit1->clear();
    QTest::keyClicks(Form8->Edit1, text);
    QTest::mouseClick(Form8->Button2, Qt::LeftButton);
}

// The three counters of one table row: tasks judged, right answers, wrong answers. A right first
// answer gives 1, 1, 0 and a wrong one 1, 0, 1.
QStringList row(int r) {
    return {tableCell(1, r), tableCell(2, r), tableCell(3, r)};
}

// Sets the default locale for one scope. The member saved is built before the constructor's body
// runs, so it still picks up the old default, which the destructor puts back even when a failed
// check leaves the test early.
struct DefaultLocale {
    explicit DefaultLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~DefaultLocale() { QLocale::setDefault(saved); }
    QLocale saved;
};
} // namespace

// Each test builds its own Program before it touches Form8, and the counts it compares are totals
// starting from zero. Tasks are fixed by scripted draws, so the expected texts can be written out.
class UnitConversionTest : public QObject {
    Q_OBJECT
  private slots:
    void firstOpeningOffersOnlyANewTask() {
        Program program;
        ScriptedRandom none{};
        withModal("flaechenumrechnungen", [&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("Form8"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Umrechnungen"));
            QVERIFY(Form8->Button1->isVisible());
            QVERIFY(!Form8->Button2->isVisible());
            QCOMPARE(task(), (QStringList{"", "", ""}));
            QCOMPARE(Form8->StaticText4->text(), QStringLiteral("="));
            QCOMPARE(Form8->ergebnis->text(), QString());
        });
        QCOMPARE(row(5), (QStringList{"0", "0", "0"}));
    }

    // z scales the number shown and k picks the pair of units. With z 3 and k 4 the window shows
    // 3000 cm², and 3000 / 10000 gives 0.3 m². The rows cover each k from 1 to 5, with both ends
    // of z for k 5.
    void fiveKindsOfConversion_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("m² to mm², largest") << 1000 << 1 << QStringList{"1000", "m²", "mm²"} << "1000000000";
        QTest::newRow("dm² to cm²") << 7 << 2 << QStringList{"70", "dm²", "cm²"} << "7000";
        QTest::newRow("cm² to dm²") << 431 << 3 << QStringList{"43100", "cm²", "dm²"} << "431";
        QTest::newRow("cm² to m²") << 3 << 4 << QStringList{"3000", "cm²", "m²"} << "0.3";
        QTest::newRow("mm² to m², smallest") << 1 << 5 << QStringList{"100000", "mm²", "m²"} << "0.1";
        QTest::newRow("mm² to m², largest") << 1000 << 5 << QStringList{"100000000", "mm²", "m²"} << "100";
    }
    void fiveKindsOfConversion() {
        QFETCH(int, z);
        QFETCH(int, k);
        QFETCH(QStringList, shown);
        QFETCH(QString, expected);
        Program program;
        // Draws count from 0, hence the - 1. The pair stands there twice because the test poses
        // the same task two times, once to answer it rightly and once wrongly.
        ScriptedRandom script{z - 1, k - 1, z - 1, k - 1};
        withModal("flaechenumrechnungen", [&](QWidget*) {
            QTest::mouseClick(Form8->Button1, Qt::LeftButton);
            QCOMPARE(task(), shown);
            QCOMPARE(Form8->ergebnis->text(), Hint);
            QVERIFY(!Form8->Button1->isVisible());
            QVERIFY(Form8->Button2->isVisible());
            answer(expected);
            QCOMPARE(Form8->ergebnis->text(), Right);
            QCOMPARE(Form8->ergebnis1->text(), QString());
            QVERIFY(Form8->Button1->isVisible());
            QVERIFY(!Form8->Button2->isVisible());

            QTest::mouseClick(Form8->Button1, Qt::LeftButton);
            QCOMPARE(Form8->Edit1->text(), QString());
            // Wrong in every row, as the largest expected answer is 1000000000, so the correction
            // must appear.
            answer(QStringLiteral("1e12"));
            QCOMPARE(Form8->ergebnis->text(), Wrong);
            // Shown in full, never with an exponent.
            QCOMPARE(Form8->ergebnis1->text(), QStringLiteral("Richtig: %1 %2").arg(expected, shown[2]));
        });
        // Two tasks were judged, one right and one wrong. Row 4, where the squared-paper figures
        // are counted, must stay untouched.
        QCOMPARE(row(5), (QStringList{"2", "1", "1"}));
        QCOMPARE(row(4), (QStringList{"0", "0", "0"}));
        QCOMPARE(errorLines(), QStringList());
    }

    // The allowed error is the same for small and large results: 0.000009 off passes and 0.00002
    // off fails, both at 0.3 and at 1000000000.
    void toleranceIsAbsolute_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("right");
        QTest::newRow("small, just inside") << 3 << 4 << "0.300009" << true;
        QTest::newRow("small, outside") << 3 << 4 << "0.30002" << false;
        QTest::newRow("large, just inside") << 1000 << 1 << "1000000000.000009" << true;
        // This is off by only 2 parts in 10^14, so a tolerance relative to the result would let it
        // through. Doubles near 10^9 lie about 0.0000001 apart, fine enough to tell the two large
        // rows apart.
        QTest::newRow("large, outside") << 1000 << 1 << "1000000000.00002" << false;
        QTest::newRow("comma") << 3 << 4 << "0,3" << false;
        // The comma must not be skipped as a group separator, or this would read as the right
        // answer 7000.
        QTest::newRow("thousands separator") << 7 << 2 << "7,000" << false;
        QTest::newRow("trailing unit") << 7 << 2 << "7000cm²" << false;
        QTest::newRow("empty") << 1 << 5 << "" << false;
        QTest::newRow("leading blanks") << 431 << 3 << "   431" << true;
    }
    void toleranceIsAbsolute() {
        QFETCH(int, z);
        QFETCH(int, k);
        QFETCH(QString, given);
        QFETCH(bool, right);
        Program program;
        ScriptedRandom script{z - 1, k - 1};
        withModal("flaechenumrechnungen", [&](QWidget*) {
            QTest::mouseClick(Form8->Button1, Qt::LeftButton);
            answer(given);
            QCOMPARE(Form8->ergebnis->text(), right ? Right : Wrong);
        });
        // Text that is not a plain number, even an empty field, is judged like a wrong number: the
        // task counts and so does the error.
        QCOMPARE(row(5), (right ? QStringList{"1", "1", "0"} : QStringList{"1", "0", "1"}));
    }

    void correctionUsesTheLocalesSeparator_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("correction");
        QTest::newRow("German") << QLocale(QLocale::German) << "Richtig: 0,3 m²";
        QTest::newRow("English") << QLocale(QLocale::English) << "Richtig: 0.3 m²";
    }
    void correctionUsesTheLocalesSeparator() {
        QFETCH(QLocale, locale);
        QFETCH(QString, correction);
        // Declared before Program, so the locale is in force while the windows are built and is
        // restored only after they are gone.
        DefaultLocale inForce(locale);
        Program program;
        ScriptedRandom script{2, 3}; // 3000 cm² in m²
        withModal("flaechenumrechnungen", [&](QWidget*) {
            QTest::mouseClick(Form8->Button1, Qt::LeftButton);
            // Wrong under both locales, even under the German one, whose correction then shows the
            // very same digits and comma.
            answer(QStringLiteral("0,3"));
            QCOMPARE(Form8->ergebnis->text(), Wrong);
            QCOMPARE(Form8->ergebnis1->text(), correction);
        });
    }

    void reopeningKeepsTheTask() {
        Program program;
        ScriptedRandom script{41, 1}; // 420 dm² in cm²
        withModal("flaechenumrechnungen", [&](QWidget*) {
            QTest::mouseClick(Form8->Button1, Qt::LeftButton);
            // Typed but not checked: the window closes with the task still open.
            QTest::keyClicks(Form8->Edit1, "42000");
        });
        withModal("flaechenumrechnungen", [&](QWidget*) {
            QCOMPARE(task(), (QStringList{"420", "dm²", "cm²"}));
            QCOMPARE(Form8->Edit1->text(), QStringLiteral("42000"));
            QVERIFY(!Form8->Button1->isVisible());
            QVERIFY(Form8->Button2->isVisible());
            // Clicked directly, because answer() would clear the field and type anew, and the test
            // would no longer show that the kept text is what gets judged.
            QTest::mouseClick(Form8->Button2, Qt::LeftButton);
            QCOMPARE(Form8->ergebnis->text(), Right);
        });
        withModal("flaechenumrechnungen", [&](QWidget*) {
            QCOMPARE(Form8->ergebnis->text(), Right);
            QVERIFY(Form8->Button1->isVisible());
            QVERIFY(!Form8->Button2->isVisible());
        });
        // Three openings but one judged answer, so the task counts once.
        QCOMPARE(row(5), (QStringList{"1", "1", "0"}));
    }
    // Told in words: the task with the hint about the point, the answer field with its
    // unit, the correction with its unit, never "m²" for a reader to spell out.
    void taskFieldAndCorrectionInWords_data() {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("cm² in m², with a comma")
            << QList<int>{2, 3} << "3000 Quadratzentimeter in Quadratmeter"
            << "Antwort in Quadratmeter"
            << "0,3"
            << "Das Ergebnis ist falsch. Richtig: 0,3 Quadratmeter";
        // The number is said in full, without exponent or group separators.
        QTest::newRow("m² in mm²") << QList<int>{999, 0} << "1000 Quadratmeter in Quadratmillimeter"
                                   << "Antwort in Quadratmillimeter"
                                   << "1"
                                   << "Das Ergebnis ist falsch. Richtig: 1000000000 Quadratmillimeter";
        // A right answer is said without any correction after it.
        QTest::newRow("dm² in cm², right") << QList<int>{41, 1} << "420 Quadratdezimeter in Quadratzentimeter"
                                           << "Antwort in Quadratzentimeter"
                                           << "42000"
                                           << "Das Ergebnis ist richtig";
    }
    void taskFieldAndCorrectionInWords() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, task);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        Program program;
        Heard heard;
        ScriptedRandom script{};
        script.add(draws);
        withModal("flaechenumrechnungen", [&](QWidget* w) {
            // Before the first task there is no target unit to name, so the field has its plain
            // name; the unit joins it with the task.
            QCOMPARE(Form8->Edit1->accessibleName(), QStringLiteral("Antwort"));
            QTest::mouseClick(Form8->Button1, Qt::LeftButton);
            QCOMPARE(heard.said, QStringList{task + ". " + Hint});
            QCOMPARE(Form8->Edit1->accessibleName(), field);
            QVERIFY(Form8->Edit1->accessibleDescription().contains(QStringLiteral("mit Punkt statt Komma")));
            // Asks the window for its own focus widget, which is set even while the window is not
            // the active one; this test does not activate it.
            QCOMPARE(w->focusWidget(), static_cast<QWidget*>(Form8->Edit1));
            answer(typed);
            // The whole list is compared, so a repeated or additional announcement fails the test
            // too.
            QCOMPARE(heard.said, (QStringList{task + ". " + Hint, verdict}));
        });
    }
    // "&Neu" gives the answer field the focus straight from the button, which hides itself.
    void newTaskFocusesTheFieldStraight() {
        Program program;
        ScriptedRandom script{2, 3};
        withModal("flaechenumrechnungen", [&](QWidget* w) {
            // Keyboard focus reaches a widget only in the active window, so the window is
            // activated before the focus is followed.
            QVERIFY(makeActive(w));
            checkSpaceFocusesStraight(Form8->Button1, Form8->Edit1);
        });
    }
};

// Creates the application object that the widgets need before any test runs.
QTEST_MAIN(UnitConversionTest)
#include "unit_conversion_test.moc"
