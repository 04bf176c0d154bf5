// The font work main starts after the main window's first paint: it must leave every
// window as it was (nothing shown, polished, drawn at random or recorded) and end with the
// windows.

#include "app/main_window.h"
#include "app/warm_up.h"
#include "platform/controls.h"
#include "support/program.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>

namespace {
QList<QWidget*> otherWindows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != Form1 && qobject_cast<QDialog*>(w)) windows << w;
    return windows;
}

// What a pupil or a test could see of the windows and the records.
QStringList snapshot() {
    QStringList seen;
    for (QWidget* window : otherWindows()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets)
            seen << QStringLiteral("%1/%2 %3 %4 %5 %6")
                        .arg(window->objectName(), w->objectName(), w->font().key())
                        .arg(w->isVisible())
                        .arg(w->testAttribute(Qt::WA_WState_Polished))
                        .arg(w->size().width() * 10000 + w->size().height());
    }
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 4; ++col)
            seen << tableCell(col, row);
    seen << errorLines();
    return seen;
}

bool waitUntilDone(QObject* warmUp) {
    QPointer<QObject> running(warmUp);
    return QTest::qWaitFor([&] { return running.isNull(); }, 10000);
}
} // namespace

class WarmUpTest : public QObject {
    Q_OBJECT
  private slots:
    void changesNothingThePupilSees() {
        Program program;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCoreApplication::processEvents();
        const QStringList before = snapshot();
        ScriptedRandom noDraws(std::initializer_list<int>{});
        QObject* warmUp = warmUpAfterFirstPaint(Form1);
        Form1->update();
        QVERIFY(waitUntilDone(warmUp));
        QCOMPARE(snapshot(), before);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The pupil may close the program at any moment: before the first paint, while the
    // work waits or runs, or once it is done. It ends with the windows and touches none of
    // them after. How far it got at a given moment depends on the machine, so the moments
    // are a table rather than one guess.
    void endsWithTheWindows_data() {
        QTest::addColumn<int>("afterMs");
        for (int ms : {0, 20, 50, 52, 55, 60, 80, 150})
            QTest::addRow("%d ms", ms) << ms;
    }
    void endsWithTheWindows() {
        QFETCH(int, afterMs);
        Program program;
        Form1->show();
        QPointer<QObject> warmUp = warmUpAfterFirstPaint(Form1);
        QTest::qWait(afterMs);
        DestroyForms();
        QVERIFY(warmUp.isNull());
        QTest::qWait(50);
    }
};

QTEST_MAIN(WarmUpTest)
#include "warm_up_test.moc"
