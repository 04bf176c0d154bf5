// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// On a small screen (1024 × 600) a window taller than the screen's free area shrinks to it,
// lies wholly on the screen and scrolls its controls: Tab brings every one into view.

#include "geometry/board.h"
#include "support/program.h"
#include "support/windows.h"

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {
QScrollArea* scrollOf(QWidget* w) {
    return w->findChild<QScrollArea*>(QStringLiteral("Bildlauf"));
}

// Whether the control lies wholly in the part of the page the window shows.
bool inView(QWidget* w, const QWidget* c) {
    const QScrollArea* scroll = scrollOf(w);
    if (!scroll || !scroll->viewport()->isAncestorOf(c)) return false;
    const QRect shown(c->mapTo(scroll->viewport(), QPoint(0, 0)), c->size());
    return scroll->viewport()->rect().contains(shown);
}
} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void everyControlOfEveryWindowIsReachable() {
        Program program;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        for (const WindowCommand& command : everyWindow())
            withModal(command.menuItem, [&](QWidget* w) {
                const QString name = QLatin1String(command.menuItem);
                QVERIFY2(area.contains(w->frameGeometry()), qPrintable(name));
                QVERIFY(makeActive(w));
                auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("Bildlauf"));
                // Every control the pupil can act on, in Tab order, comes wholly into view
                // when it takes the focus.
                QList<QWidget*> chain;
                for (QWidget* c = w->nextInFocusChain(); c != w; c = c->nextInFocusChain())
                    if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) &&
                        !c->focusProxy())
                        chain << c;
                QVERIFY2(!chain.isEmpty(), qPrintable(name));
                for (QWidget* c : chain) {
                    c->setFocus(Qt::TabFocusReason);
                    const QRect shown(c->mapTo(w, QPoint(0, 0)), c->size());
                    const QRect view =
                        scroll ? QRect(scroll->viewport()->mapTo(w, QPoint(0, 0)), scroll->viewport()->size())
                               : w->rect();
                    // A control larger than the view fills it, with its top left corner shown.
                    const QRect seen = shown & view;
                    const bool whole = (shown.width() <= view.width() ? seen.width() == shown.width()
                                                                      : seen.width() == view.width()) &&
                                       (shown.height() <= view.height() ? seen.height() == shown.height()
                                                                        : seen.height() == view.height()) &&
                                       seen.topLeft() == shown.topLeft();
                    QVERIFY2(whole, qPrintable(name + QLatin1Char(' ') + c->objectName()));
                }
                // The windows too tall for the screen are the board and the area window.
                const bool tall = name == QLatin1String("MenuItem9") || name == QLatin1String("MenuItem11") ||
                                  name == QLatin1String("Flaechen");
                QVERIFY(scroll);
                QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, tall);
                // The screen is wide enough for them: they scroll only up and down.
                QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
                // The window is sized by the frame the window system gives it, not a guess:
                // a tall one fills the free area's height exactly.
                if (tall) QCOMPARE(w->frameGeometry().height(), area.height());
            });
    }

    // A control reached by Tab is scrolled into view by the window itself.
    void tabScrollsTheBoardsButtonsIntoView() {
        Program program;
        withModal("MenuItem9", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            Form10->Image1->setFocus(Qt::TabFocusReason);
            auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("Bildlauf"));
            QVERIFY(scroll);
            // Scrolled up to the top, as a pupil may leave it.
            scroll->verticalScrollBar()->setValue(0);
            for (int i = 0; i < 20 && QApplication::focusWidget() != Form10->Button1; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Button1));
            QVERIFY(scroll->verticalScrollBar()->value() > 0);
            const QRect shown(Form10->Button1->mapTo(scroll->viewport(), QPoint(0, 0)),
                              Form10->Button1->size());
            QVERIFY(scroll->viewport()->rect().contains(shown));
        });
    }
    // A window opens on its task, with the focused control in view where both fit; where
    // they do not, the task wins. The same on every opening, however it was left.
    void openingsShowTheTask_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("focusInView");
        QTest::newRow("board") << "MenuItem10"
                               << "Label1"
                               << "Button1" << true;
        QTest::newRow("area window") << "Flaechen"
                                     << "Image1"
                                     << "Button1" << false;
    }
    void openingsShowTheTask() {
        QFETCH(QString, menu);
        QFETCH(QString, task);
        QFETCH(QString, focused);
        QFETCH(bool, focusInView);
        Program program;
        for (int opening = 0; opening < 2; ++opening)
            withModal(qPrintable(menu), [&](QWidget* w) {
                QVERIFY(makeActive(w));
                auto* taskControl = w->findChild<QWidget*>(task);
                auto* focusedControl = w->findChild<QWidget*>(focused);
                QCOMPARE(QApplication::focusWidget(), focusedControl);
                QVERIFY(inView(w, taskControl));
                QCOMPARE(inView(w, focusedControl), focusInView);
                // Left scrolled elsewhere, to be opened again.
                QScrollBar* bar = scrollOf(w)->verticalScrollBar();
                bar->setValue(bar->value() > 0 ? 0 : bar->maximum());
            });
    }

    // A press of the mouse or a finger never scrolls: a line starts under the pointer.
    void aPressOnTheBoardNeverScrolls_data() {
        QTest::addColumn<bool>("line");
        QTest::newRow("point") << false;
        QTest::newRow("solid line") << true;
    }
    void aPressOnTheBoardNeverScrolls() {
        QFETCH(bool, line);
        Program program;
        withModal("MenuItem10", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QScrollArea* scroll = scrollOf(w);
            QScrollBar* bar = scroll->verticalScrollBar();
            // The pupil has scrolled down to the buttons.
            bar->setValue(bar->maximum());
            if (line) QTest::mouseClick(Form10->Button3, Qt::LeftButton);
            const int scrolled = bar->value();
            QVERIFY(scrolled > 0);
            // Pressed and released where the pointer is in the view, as a pupil's hand holds it.
            const QPoint from = scroll->viewport()->rect().center() - QPoint(100, 0);
            const QPoint to = from + QPoint(200, 0);
            const QPoint press = Form10->Image1->mapFrom(scroll->viewport(), from);
            QTest::mousePress(Form10->Image1, Qt::LeftButton, {}, press);
            QCOMPARE(bar->value(), scrolled);
            QTest::mouseRelease(Form10->Image1, Qt::LeftButton, {},
                                Form10->Image1->mapFrom(scroll->viewport(), to));
            QCOMPARE(bar->value(), scrolled);
            QCOMPARE(Form10->pa[1], press);
        });
    }

    // Whatever an Alt letter reaches comes into view, as with Tab: also a button that has
    // the focus already, out of view.
    void altLettersScrollTheirControlIntoView_data() {
        QTest::addColumn<int>("letter");
        QTest::newRow("Alt+N") << int(Qt::Key_N);
        QTest::newRow("Alt+G") << int(Qt::Key_G);
    }
    void altLettersScrollTheirControlIntoView() {
        QFETCH(int, letter);
        Program program;
        withModal("MenuItem10", [&](QWidget* w) {
            QVERIFY(makeActive(w));
            QScrollBar* bar = scrollOf(w)->verticalScrollBar();
            bar->setValue(0);
            QVERIFY(!inView(w, Form10->Button1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter), Qt::AltModifier);
            QWidget* reached = QApplication::focusWidget();
            QVERIFY(reached && reached != Form10->Image1);
            QVERIFY2(inView(w, reached), qPrintable(reached->objectName()));
        });
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
