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

class SmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void theScreenIsSmall() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 600));
    }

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
                QCOMPARE(scroll != nullptr, tall);
                // The screen is wide enough for them: they scroll only up and down.
                if (scroll) QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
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
            QCOMPARE(scroll->verticalScrollBar()->value(), 0);
            for (int i = 0; i < 20 && QApplication::focusWidget() != Form10->Button1; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form10->Button1));
            QVERIFY(scroll->verticalScrollBar()->value() > 0);
            const QRect shown(Form10->Button1->mapTo(scroll->viewport(), QPoint(0, 0)),
                              Form10->Button1->size());
            QVERIFY(scroll->viewport()->rect().contains(shown));
        });
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
