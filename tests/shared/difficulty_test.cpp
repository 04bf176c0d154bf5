// The difficulty dialog: only "&Ok" (or Enter, unless it is on "Abbrechen") stores the
// checked level.

#include "shared/difficulty.h"
#include "support/program.h"

// Opens the difficulty dialog by its menu command, works it with simulated keys and clicks, and
// then reads the stored level from Form2->Schw. Each test builds its own Program and so starts
// from level 50, while within a test Form2 carries its checked button from one opening to the
// next. The lambdas run while the dialog is open; a failed check in one leaves just that lambda,
// and withModal then rejects a dialog still showing.
class DifficultyTest : public QObject {
    Q_OBJECT
  private slots:
    void okStoresCheckedLevel_data() {
        // Qt Test runs the function of the same name without "_data" once per row; the radio
        // column holds object names for findChild.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("level");
        QTest::newRow("20") << "RadioButton1" << 20;
        QTest::newRow("50") << "RadioButton2" << 50;
        QTest::newRow("100") << "RadioButton3" << 100;
        QTest::newRow("500") << "RadioButton4" << 500;
        QTest::newRow("1000") << "RadioButton5" << 1000;
    }
    void okStoresCheckedLevel() {
        QFETCH(QString, radio);
        QFETCH(int, level);
        Program program;
        withModal("schwierigkeitsgrad", [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Schwierigkeitsgrad"));
            QTest::mouseClick(w->findChild<QRadioButton*>(radio), Qt::LeftButton);
            QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
            // Looked at inside the lambda, because withModal rejects a dialog that is still open
            // and so would hide that "&Ok" had not closed it.
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(Form2->Schw, level);
    }

    void enterStoresCheckedLevel() {
        Program program;
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QTest::mouseClick(Form2->RadioButton4, Qt::LeftButton);
            // The key goes to the dialog itself, not to a child, so this tries the dialog's own
            // handling of Enter.
            QTest::keyClick(w, Qt::Key_Return);
        });
        QCOMPARE(Form2->Schw, 500);
    }

    // Enter on a focused button presses that button: on "Abbrechen" it cancels.
    void enterOnAFocusedButtonPressesIt_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("level");
        // One Tab from the radio buttons reaches "&Ok", two reach "Abbrechen". The test checks
        // level 20 first, so a cancel shows as the old 50 and an Ok as 20.
        QTest::newRow("Return on Abbrechen") << 2 << int(Qt::Key_Return) << int(TBitBtn::mrCancel) << 50;
        QTest::newRow("keypad Enter on Abbrechen") << 2 << int(Qt::Key_Enter) << int(TBitBtn::mrCancel) << 50;
        QTest::newRow("Return on Ok") << 1 << int(Qt::Key_Return) << int(TBitBtn::mrOk) << 20;
    }
    void enterOnAFocusedButtonPressesIt() {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(int, level);
        Program program;
        withModal("schwierigkeitsgrad", [&](QWidget* w) {
            w->activateWindow();
            // Without this wait focusWidget() could still be null below, as the focus belongs to
            // the active window.
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->RadioButton1));
            QTest::keyClick(Form2->RadioButton1, Qt::Key_Space);
            QVERIFY(Form2->RadioButton1->isChecked());
            // The focus widget is asked for anew in each round, since the Tab before has moved it.
            for (int i = 0; i < tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QCOMPARE(focus, tabs == 2 ? static_cast<QWidget*>(Form2->BitBtn2) : Form2->BitBtn1);
            // A real keypad Enter carries the keypad modifier, so the simulated one does too.
            QTest::keyClick(focus, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(Form2->result(), result);
        QCOMPARE(Form2->Schw, level);
    }

    // Left on "Abbrechen", the dialog opens again on the level checked: Enter confirms it.
    void reopenedDialogConfirmsWithEnter() {
        Program program;
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QVERIFY(makeActive(w));
            // Space checks the focused button, level 20, so that the check and the stored 50
            // differ before the cancel.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(Form2->RadioButton1->isChecked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->BitBtn2));
            QTest::keyClick(Form2->BitBtn2, Qt::Key_Return);
        });
        QCOMPARE(Form2->result(), int(TBitBtn::mrCancel));
        QCOMPARE(Form2->Schw, 50);
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QVERIFY(makeActive(w));
            // The focus must be back on the checked radio button: were it still on BitBtn2, Return
            // would press that and cancel again.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->RadioButton1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(Form2->result(), int(TBitBtn::mrOk));
        QCOMPARE(Form2->Schw, 20);
        // With the mouse on another level and the focus left on "Abbrechen" again.
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QVERIFY(makeActive(w));
            QTest::mouseClick(Form2->RadioButton4, Qt::LeftButton);
            Form2->BitBtn2->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QVERIFY(makeActive(w));
            // RadioButton4 was checked in an opening that was cancelled, yet it gets the focus,
            // and Return then stores 500 over the 20 from before.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->RadioButton4));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(Form2->Schw, 500);
    }

    void cancelKeepsLevelButNotTheCheck() {
        Program program;
        withModal("schwierigkeitsgrad", [](QWidget*) {
            QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        });
        // From here RadioButton1 (20) is checked while Schw is still 50; the two differ until the
        // next "&Ok".
        QCOMPARE(Form2->Schw, 50);
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QVERIFY(Form2->RadioButton1->isChecked());
            QVERIFY(!Form2->RadioButton2->isChecked());
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QCOMPARE(Form2->Schw, 50);
        // The next "&Ok" without touching anything stores the level still checked.
        withModal("schwierigkeitsgrad", [](QWidget*) { QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton); });
        // The 20 comes from the click in the first opening; neither the cancel button nor Esc took
        // it back.
        QCOMPARE(Form2->Schw, 20);
    }
};

QTEST_MAIN(DifficultyTest)
#include "difficulty_test.moc"
