// The difficulty dialog: only "&Ok" (or Enter) stores the checked level.

#include "shared/difficulty.h"
#include "support/program.h"

class DifficultyTest : public QObject {
    Q_OBJECT
  private slots:
    void okStoresCheckedLevel_data() {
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
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(Form2->Schw, level);
    }

    void enterStoresCheckedLevel() {
        Program program;
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QTest::mouseClick(Form2->RadioButton4, Qt::LeftButton);
            QTest::keyClick(w, Qt::Key_Return);
        });
        QCOMPARE(Form2->Schw, 500);
    }

    void cancelKeepsLevelButNotTheCheck() {
        Program program;
        withModal("schwierigkeitsgrad", [](QWidget*) {
            QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        });
        QCOMPARE(Form2->Schw, 50);
        withModal("schwierigkeitsgrad", [](QWidget* w) {
            QVERIFY(Form2->RadioButton1->isChecked());
            QVERIFY(!Form2->RadioButton2->isChecked());
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QCOMPARE(Form2->Schw, 50);
        // The next "&Ok" without touching anything stores the level still checked.
        withModal("schwierigkeitsgrad", [](QWidget*) { QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton); });
        QCOMPARE(Form2->Schw, 20);
    }
};

QTEST_MAIN(DifficultyTest)
#include "difficulty_test.moc"
