// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Long use without restart: every window opened and closed a thousand times, and the set
// square switched on and off a thousand times, keep the number of objects and the
// resident memory flat. (Leaks as such are LeakSanitizer's part in the sanitizer run.)

#include "app/main_window.h"
#include "geometry/board.h"
#include "support/program.h"
#include "support/pupil_input.h"

#include <QAbstractButton>
#include <QMap>
#include <QTimer>

namespace {
// One command per window; windows with several commands take them in turn.
const QList<QStringList> windowCommands = {
    {"schwierigkeitsgrad"},
    {"addieren1", "subtrahieren1", "gemischt1", "addieren2", "subtrahieren2", "gemischt2"},
    {"Gesamtauswertung"},
    {"Fehlerliste"},
    {"MenuItem6"},
    {"Flaechen", "Flaechenberechnungen1"},
    {"flaechenumrechnungen"},
    {"klammern"},
    {"RZeichnen", "geraden", "MenuItem17", "MenuItem9", "MenuItem10", "MenuItem12", "MenuItem14",
     "MenuItem11"},
    {"Kuerzen", "Erweitern"},
    {"Vergleichen"},
    {"MenuItem16", "MenuItem3"},
};

// Opens a window through its command, lets act run in it, and closes it in one of the
// ways a pupil does: Esc, its closing button, or the close box. Returns whether the
// command showed a window.
bool visit(const QString& command, int way, const std::function<void(QWidget*)>& act = {}) {
    QAction* action = menuItem(qPrintable(command));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        shown = true;
        if (act) act(w);
        if (!w->isVisible()) return;
        if (way == 0) {
            QTest::keyClick(w, Qt::Key_Escape);
        } else if (way == 1) {
            for (TBitBtn* b : w->findChildren<TBitBtn*>())
                if (b->isVisible() && w->isVisible()) QTest::mouseClick(b, Qt::LeftButton);
        }
        if (w->isVisible()) w->close();
    });
    action->trigger();
    return shown;
}

// Objects each window holds, to see that nothing piles up behind the pupil's back.
QMap<QString, int> objectCounts() {
    QMap<QString, int> counts;
    for (QWidget* top : QApplication::topLevelWidgets())
        counts[top->objectName() + QLatin1Char(' ') + QLatin1String(top->metaObject()->className())] +=
            1 + int(top->findChildren<QObject*>().size());
    return counts;
}

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

void report(const char* what, long before, long after) {
    qInfo().noquote() << QStringLiteral("%1: resident memory %2 KiB before, %3 KiB after (%4%5 KiB)")
                             .arg(QLatin1String(what))
                             .arg(before)
                             .arg(after)
                             .arg(after >= before ? "+" : "")
                             .arg(after - before);
}

// Growth allowed for a thousand rounds: the allocator's own slack, not a leak per round.
constexpr long allowedGrowthKiB = 2048;
} // namespace

class LifetimeTest : public QObject {
    Q_OBJECT
  private slots:
    void everyWindowThousandTimes() {
        Program program;
        ErrorCapture errors;
        int openings = 0;
        auto rounds = [&](int from, int to) {
            for (int i = from; i < to; ++i)
                for (const QStringList& commands : windowCommands)
                    openings += visit(commands[i % commands.size()], i % 3);
        };
        rounds(0, 30); // caches, fonts and first paints settle first
        const QMap<QString, int> objects = objectCounts();
        const long before = residentMemoryKiB();
        rounds(30, 1030);
        const long after = residentMemoryKiB();
        report("1000 openings and closings of every window", before, after);
        QCOMPARE(openings, 1030 * int(windowCommands.size()));
        QCOMPARE(objectCounts(), objects);
        QVERIFY(errors.messages.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        if (!sanitized()) QVERIFY2(after - before < allowedGrowthKiB, "resident memory grew");
    }

    // The set square through its button, generically: on and off within one opening, and
    // on when the window is closed, which must take it away again.
    void setSquareThousandTimes() {
        Program program;
        ErrorCapture errors;
        const QString offCaption = Form10->Button6->text();
        int switchedOn = 0;
        auto cycles = [&](int count) {
            visit(QStringLiteral("MenuItem9"), 0, [&](QWidget*) {
                for (int i = 0; i < count; ++i) {
                    QTest::mouseClick(Form10->Button6, Qt::LeftButton);
                    if (Form10->Button6->text() != offCaption) ++switchedOn;
                    Form10->FloatSpinEdit1->setValue(i % 721 - 360);
                    if (Form10->Shape1->isVisible()) {
                        QTest::mousePress(Form10->Shape1, Qt::LeftButton, {}, QPoint(10, 10));
                        QTest::mouseMove(Form10->Shape1, QPoint(10 + i % 7, 10 - i % 5));
                        QTest::mouseRelease(Form10->Shape1, Qt::LeftButton, {},
                                            QPoint(10 + i % 7, 10 - i % 5));
                    }
                    QTest::mouseClick(Form10->Button6, Qt::LeftButton);
                    QCOMPARE(Form10->Button6->text(), offCaption);
                }
            });
            for (int i = 0; i < count; ++i)
                visit(QStringLiteral("MenuItem9"), i % 3,
                      [&](QWidget*) { QTest::mouseClick(Form10->Button6, Qt::LeftButton); });
        };
        cycles(30);
        const QMap<QString, int> objects = objectCounts();
        const long before = residentMemoryKiB();
        cycles(1000);
        const long after = residentMemoryKiB();
        report("1000 set-square cycles", before, after);
        qInfo().noquote() << QStringLiteral("set square: switched on %1 times by its button").arg(switchedOn);
        QCOMPARE(Form10->Button6->text(), offCaption);
        QVERIFY(!Form10->Shape1->isVisible());
        QCOMPARE(objectCounts(), objects);
        QVERIFY(errors.messages.isEmpty());
        if (!sanitized()) QVERIFY2(after - before < allowedGrowthKiB, "resident memory grew");
    }
};

QTEST_MAIN(LifetimeTest)
#include "lifetime_test.moc"
