// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program by keyboard alone: Esc closes every window, Enter presses the focused
// button and, from any other control, no button except the difficulty dialog's "&Ok", Tab
// visits the controls in their order, the "&" letters press their buttons, and the menu
// opens with F10 and is walked by letters.

#include "app/main_window.h"
#include "arithmetic/add_subtract.h"
#include "shared/evaluation.h"
#include "support/program.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <memory>
#include <vector>

namespace {
const char* const allWindows[] = {"schwierigkeitsgrad",
                                  "addieren1",
                                  "Gesamtauswertung",
                                  "Fehlerliste",
                                  "MenuItem6",
                                  "Flaechen",
                                  "flaechenumrechnungen",
                                  "klammern",
                                  "MenuItem9",
                                  "MenuItem11",
                                  "geraden",
                                  "RZeichnen",
                                  "Kuerzen",
                                  "Erweitern",
                                  "Vergleichen",
                                  "MenuItem16",
                                  "MenuItem3"};

// The control that has the focus, by its name; a spin box's inner field counts as the box.
QString focusName() {
    QWidget* f = QApplication::focusWidget();
    while (f && f->objectName().startsWith(QLatin1String("qt_")))
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

QString fieldText(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
    return static_cast<const QPlainTextEdit*>(field)->toPlainText();
}

QStringList counters() {
    QStringList cells;
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 3; ++c)
            cells << tableCell(c, r);
    return cells;
}

QList<QAbstractButton*> visibleButtons(QWidget* w) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->objectName().startsWith(QLatin1String("qt_"))) buttons << b;
    return buttons;
}

QChar mnemonic(const QAbstractButton* b) {
    const int at = int(b->text().indexOf(QLatin1Char('&')));
    return at >= 0 && at + 1 < b->text().size() ? b->text().at(at + 1).toUpper() : QChar();
}

void everyWindow() {
    QTest::addColumn<QString>("menu");
    for (const char* menu : allWindows)
        QTest::newRow(menu) << menu;
}

// The closing button goes last: pressing it ends the window.
QList<QAbstractButton*> closingButtonLast(QList<QAbstractButton*> buttons) {
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](QAbstractButton* b) { return !b->inherits("TBitBtn"); });
    return buttons;
}

// Keys go to the active window: wait until the modal window has become it.
bool activate(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

void closeMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    Form1->menuBar()->setActiveAction(nullptr);
}

// Runs act inside the modal loop that the next menu choice opens.
void whenModalOpens(const std::function<void(QWidget*)>& act) {
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        act(w);
        if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
}
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void escClosesEveryWindow_data() { everyWindow(); }
    void escClosesEveryWindow() {
        QFETCH(QString, menu);
        Program program;
        bool closed = false;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(activate(w));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus->window() == w);
            QTest::keyClick(focus, Qt::Key_Escape);
            closed = !w->isVisible();
        });
        QVERIFY(closed);
    }

    // Enter in an answer field or any other control but a button neither poses a task nor
    // judges.
    void enterInAFieldPressesNoButtonOfAnExerciseWindow_data() {
        QTest::addColumn<QString>("menu");
        for (const char* menu : allWindows)
            if (qstrcmp(menu, "schwierigkeitsgrad") != 0) QTest::newRow(menu) << menu;
    }
    void enterInAFieldPressesNoButtonOfAnExerciseWindow() {
        QFETCH(QString, menu);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(activate(w));
            const QStringList before = counters();
            QList<QSignalSpy*> spies;
            for (QAbstractButton* b : visibleButtons(w))
                spies << new QSignalSpy(b, &QAbstractButton::clicked);
            QList<QWidget*> focusable;
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) &&
                    !qobject_cast<QPushButton*>(c))
                    focusable << c;
            QVERIFY(!focusable.isEmpty());
            for (QWidget* c : focusable) {
                c->setFocus();
                if (auto* edit = qobject_cast<QLineEdit*>(c)) QTest::keyClicks(edit, "7");
                QTest::keyClick(c, Qt::Key_Return);
                QTest::keyClick(c, Qt::Key_Enter, Qt::KeypadModifier);
                QVERIFY2(w->isVisible(), qPrintable(c->objectName()));
            }
            for (QSignalSpy* spy : spies) {
                QCOMPARE(spy->count(), 0);
                delete spy;
            }
            QCOMPARE(counters(), before);
            // In the error list itself Enter starts a new line, as in any text.
            if (menu != QLatin1String("Fehlerliste")) QVERIFY(errorLines().isEmpty());
        });
    }

    // Enter on a focused button presses that button, as Space does, and only that one.
    void enterPressesTheFocusedButton_data() { everyWindow(); }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, menu);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(activate(w));
            int pressed = 0;
            for (QAbstractButton* b : closingButtonLast(visibleButtons(w))) {
                if (!qobject_cast<QPushButton*>(b) || !b->isVisible()) continue;
                std::vector<std::pair<QAbstractButton*, std::unique_ptr<QSignalSpy>>> spies;
                for (QAbstractButton* other : visibleButtons(w))
                    spies.emplace_back(other, std::make_unique<QSignalSpy>(other, &QAbstractButton::clicked));
                b->setFocus();
                // The main keyboard's Enter and the keypad's, in turn.
                QTest::keyClick(b, pressed % 2 ? Qt::Key_Enter : Qt::Key_Return,
                                pressed % 2 ? Qt::KeypadModifier : Qt::NoModifier);
                for (const auto& [other, spy] : spies)
                    QVERIFY2(spy->count() == (other == b ? 1 : 0), qPrintable(other->objectName()));
                ++pressed;
            }
            QVERIFY(pressed >= 1);
            // The last one pressed was the closing button.
            QVERIFY(!w->isVisible());
        });
    }

    void tabVisitsTheControlsInTheirOrder_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("difficulty") << "schwierigkeitsgrad"
                                    << QStringList{"RadioButton1", "BitBtn1", "BitBtn2"};
        QTest::newRow("add") << "addieren1" << QStringList{"Edit1", "Button1", "BitBtn1"};
        QTest::newRow("table") << "Gesamtauswertung" << QStringList{"ausw", "BitBtn1"};
        QTest::newRow("error list") << "Fehlerliste" << QStringList{"Memo1", "BitBtn2"};
        QTest::newRow("clever") << "MenuItem6"
                                << QStringList{"Edit1",  "Edit2",   "Edit4",  "Edit3",  "Edit5",
                                               "Edit6",  "ZAHLA0",  "ZAHLA1", "ZAHLA2", "ZAHLA3",
                                               "ZAHLA4", "Button2", "BitBtn1"};
        QTest::newRow("area") << "Flaechen" << QStringList{"Button1", "BitBtn1", "Image1", "Edit1"};
        QTest::newRow("units") << "flaechenumrechnungen" << QStringList{"Button1", "BitBtn1", "Edit1"};
        QTest::newRow("brackets") << "klammern"
                                  << QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2", "BitBtn1"};
        QTest::newRow("lines") << "geraden" << QStringList{"Button1", "Button6", "FloatSpinEdit1", "Button3",
                                                           "Button4", "Button5", "BitBtn1",        "Image1"};
        QTest::newRow("angles") << "MenuItem11"
                                << QStringList{"RadioButton4", "Button1", "Button6", "FloatSpinEdit1",
                                               "RadioButton1", "Button5", "BitBtn1", "Image1"};
        QTest::newRow("reduce") << "Kuerzen" << QStringList{"Edit1", "Edit2", "Edit3", "Button2", "BitBtn1"};
        QTest::newRow("expand") << "Erweitern" << QStringList{"Edit1", "Edit2", "Button2", "BitBtn1"};
        QTest::newRow("compare") << "Vergleichen" << QStringList{"Edit1", "Button2", "BitBtn1"};
        QTest::newRow("worksheet") << "MenuItem16"
                                   << QStringList{"StringGrid1", "BitBtn3", "BitBtn2", "BitBtn1", "BitBtn4"};
    }
    void tabVisitsTheControlsInTheirOrder() {
        QFETCH(QString, menu);
        QFETCH(QStringList, order);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(activate(w));
            QStringList visited{focusName()};
            for (int i = 0; i < order.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << focusName();
            }
            // Round and back to the start.
            QCOMPARE(visited, order + QStringList{order.first()});
        });
    }

    // Alt with a button's "&" letter presses it; where two shown buttons share the
    // letter, it moves the focus between them, as Qt does, and Space presses.
    void theLettersPressTheirButtons_data() { everyWindow(); }
    void theLettersPressTheirButtons() {
        QFETCH(QString, menu);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(activate(w));
            int pressed = 0;
            for (QAbstractButton* b : closingButtonLast(visibleButtons(w))) {
                const QChar letter = mnemonic(b);
                if (letter.isNull() || !b->isVisible()) continue;
                int sharing = 0;
                for (QAbstractButton* other : visibleButtons(w))
                    sharing += mnemonic(other) == letter;
                QSignalSpy clicked(b, &QAbstractButton::clicked);
                if (sharing == 1) QTest::keyClick(w, Qt::Key(letter.unicode()), Qt::AltModifier);
                for (int i = 0; sharing > 1 && i < sharing && QApplication::focusWidget() != b; ++i)
                    QTest::keyClick(w, Qt::Key(letter.unicode()), Qt::AltModifier);
                if (sharing > 1) {
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
                    QTest::keyClick(b, Qt::Key_Space);
                }
                QTRY_VERIFY2(clicked.count() == 1, qPrintable(b->objectName()));
                ++pressed;
            }
            QVERIFY(pressed >= 1);
        });
    }

    // Alt with a letter presses a button or does nothing: it never types the letter into a
    // field, also where no shown button has that letter.
    void altWithALetterTypesNothing_data() { everyWindow(); }
    void altWithALetterTypesNothing() {
        QFETCH(QString, menu);
        Program program;
        withModal(menu.toLatin1().constData(), [&](QWidget* w) {
            QVERIFY(activate(w));
            int fields = 0;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                const bool field = qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c);
                if (!field || !c->isVisible() || !c->isEnabled() ||
                    c->parentWidget()->inherits("QAbstractSpinBox"))
                    continue;
                c->setFocus();
                QTest::keyClicks(c, "7");
                const QString before = fieldText(c);
                // No button of any window answers to these letters.
                for (Qt::Key letter : {Qt::Key_Q, Qt::Key_X, Qt::Key_J})
                    QTest::keyClick(c, letter, Qt::AltModifier);
                QCOMPARE(fieldText(c), before);
                ++fields;
            }
            if (menu == QLatin1String("Fehlerliste") || menu == QLatin1String("addieren1"))
                QVERIFY(fields > 0);
        });
    }

    // The letter of a button that has just hidden itself, pressed again or too soon after
    // another, is lost rather than added to the answer.
    void lettersOfHiddenButtonsStayOutOfTheAnswer() {
        Program program;
        ScriptedRandom script{12, 37};
        withModal("addieren1", [&](QWidget* w) {
            QVERIFY(activate(w));
            QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
            QTRY_VERIFY(Form3->Button2->isVisible());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form3->Edit1));
            QTest::keyClicks(Form3->Edit1, "49");
            QTest::keyClick(Form3->Edit1, Qt::Key_N, Qt::AltModifier);
            QCOMPARE(Form3->Edit1->text(), QStringLiteral("49"));
            QTest::keyClick(Form3->Edit1, Qt::Key_P, Qt::AltModifier);
            QTest::keyClick(Form3->Edit1, Qt::Key_N, Qt::AltModifier);
            QTRY_COMPARE(Form3->ergebnis->text(), QStringLiteral("Das Ergebnis ist richtig"));
            QCOMPARE(Form3->Edit1->text(), QStringLiteral("49"));
        });
        QCOMPARE(tableCell(2, 1), QStringLiteral("1"));
        QCOMPARE(tableCell(3, 1), QStringLiteral("0"));
        QVERIFY(errorLines().isEmpty());
    }

    void theMenuOpensWithF10AndIsWalkedByLetters() {
        Program program;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTest::keyClick(Form1, Qt::Key_F10);
        QCOMPARE(Form1->menuBar()->activeAction(), menuItem("voreinstellungen"));

        // "Klasse 5" and "Klasse 6" share their letter: Alt+K goes from one to the other.
        QTest::keyClick(Form1, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(Form1->menuBar()->activeAction(), menuItem("klasse5"));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(Form1->menuBar()->activeAction(), menuItem("MenuItem1"));
        closeMenus();

        // As the window system delivers Alt+K to an open menu: Alt alone first, then K with
        // Alt, both to the menu. Alt leaves it open, and Klasse 6 follows Klasse 5.
        QTest::keyClick(Form1, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(Form1->menuBar()->activeAction(), menuItem("klasse5"));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyPress(QApplication::activePopupWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::qWait(50);
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(Form1->menuBar()->activeAction(), menuItem("MenuItem1"));
        closeMenus();

        // "Kürzen" has no "&" letter of its own: K chooses it in its menu.
        QTest::keyClick(Form1, Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B); // &Bruchrechnung
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(Form1->findChild<QMenu*>(QStringLiteral("Bruchrechnung"))));
        QString opened;
        whenModalOpens([&](QWidget* w) { opened = w->windowTitle(); });
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K);
        QCOMPARE(opened, QStringLiteral("Kürzen"));
        closeMenus();

        // The "&" letters of the captions work as they stand: Grund&rechenarten, &Addieren.
        QTest::keyClick(Form1, Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(Form1->findChild<QMenu*>(QStringLiteral("MenuItem5"))));
        whenModalOpens([&](QWidget* w) { opened = w->windowTitle(); });
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QCOMPARE(opened, QStringLiteral("Addieren"));
        closeMenus();

        // Alt+A opens "Auswertungen", where G chooses "Gesamtauswertung".
        QTest::keyClick(Form1, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(Form1->menuBar()->activeAction(), menuItem("Auswertungen"));
        QTRY_VERIFY(QApplication::activePopupWidget());
        whenModalOpens([&](QWidget* w) { opened = w->objectName(); });
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_G);
        QCOMPARE(opened, QStringLiteral("Form4"));
    }
    // However a menu of the bar is opened from the keys, it opens on its first item, so
    // Enter chooses that item, as on every desktop menu bar.
    void menusOpenOnTheirFirstItem_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("window");
        using K = QKeyCombination;
        QTest::newRow("F10, Enter") << QList<K>{K(Qt::Key_F10), K(Qt::Key_Return)} << "Form2";
        QTest::newRow("F10, Left, Enter")
            << QList<K>{K(Qt::Key_F10), K(Qt::Key_Left), K(Qt::Key_Return)} << "Form4";
        QTest::newRow("Alt+A, Enter") << QList<K>{Qt::AltModifier | Qt::Key_A, K(Qt::Key_Return)} << "Form4";
        QTest::newRow("F10, Alt+K, Right, Enter")
            << QList<K>{K(Qt::Key_F10), Qt::AltModifier | Qt::Key_K, K(Qt::Key_Right), K(Qt::Key_Return)}
            << "Form3";
    }
    void menusOpenOnTheirFirstItem() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, window);
        Program program;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QString opened;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : Form1;
            // The window opens on the last key.
            if (i == keys.size() - 1) whenModalOpens([&](QWidget* w) { opened = w->objectName(); });
            QTest::keyClick(target, keys[i].key(), keys[i].keyboardModifiers());
        }
        QCOMPARE(opened, window);
        closeMenus();
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
