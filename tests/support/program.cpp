// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/program.h"

#include "app/main_window.h"
#include "shared/error_list.h"
#include "shared/evaluation.h"

#include <QSignalSpy>
#include <QTimer>

// Sets up the program for a test and offers helpers that work its forms. A Program must be alive
// before the helpers that use Form1, Form4 or Form5 are called. ScriptedRandom and ErrorCapture
// hook themselves into the program through a callback holding their this pointer, and unhook in
// the destructor. QTest::qFail only records a failure, so the code after it still runs.
Program::Program() {
    CreateForms();
}

Program::~Program() {
    DestroyForms();
}

ScriptedRandom::ScriptedRandom(std::initializer_list<int> draws, const char* file, int line)
    : m_draws(draws), m_file(file), m_line(line) {
    setRandomSource([this](int n) {
        m_ranges.push_back(n);
        if (m_draws.empty()) {
            // The failure is placed at the caller's file and line; returning 0 lets the program
            // carry on.
            QTest::qFail(qPrintable(QStringLiteral("Random(%1) drawn beyond the script").arg(n)), m_file,
                         m_line);
            return 0;
        }
        const int v = m_draws.front();
        m_draws.pop_front();
        // A draw must lie in 0 to n-1: Random(10) takes 9 but not 10. For n below 1 only 0 passes.
        if (v < 0 || v >= std::max(n, 1))
            QTest::qFail(qPrintable(QStringLiteral("scripted draw %1 is not below Random(%2)").arg(v).arg(n)),
                         m_file, m_line);
        return v;
    });
}

void ScriptedRandom::add(std::initializer_list<int> draws) {
    m_draws.insert(m_draws.end(), draws);
}

void ScriptedRandom::add(const QList<int>& draws) {
    m_draws.insert(m_draws.end(), draws.begin(), draws.end());
}

ScriptedRandom::~ScriptedRandom() {
    setRandomSource({});
    // Draws left over mean that the program drew fewer numbers than the test expected.
    if (!m_draws.empty())
        QTest::qFail(qPrintable(QStringLiteral("%1 scripted draws left over").arg(m_draws.size())), m_file,
                     m_line);
}

ErrorCapture::ErrorCapture() {
    setErrorReporter([this](const QString& m) { messages << m; });
}

ErrorCapture::~ErrorCapture() {
    setErrorReporter({});
}

QAction* menuItem(const char* name) {
    // Form1 is null without a Program; that too ends as a recorded failure and a null result,
    // which callers must check.
    QAction* a = Form1 ? Form1->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    if (!a)
        QTest::qFail(qPrintable(QStringLiteral("menu item %1 not found").arg(QLatin1String(name))), __FILE__,
                     __LINE__);
    return a;
}

void withModal(const char* menuName, const std::function<void(QWidget*)>& act) {
    QAction* a = menuItem(menuName);
    if (!a) return;
    bool ran = false;
    // Queued before the trigger, because a modal dialog holds trigger() until it closes; the timer
    // then fires in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ran = true;
        if (!w) {
            QTest::qFail("no modal window opened", __FILE__, __LINE__);
            return;
        }
        act(w);
        // Closes a dialog that act left open, also after a failed check, since trigger() would
        // otherwise not return.
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    });
    a->trigger();
    if (!ran) {
        // The command showed nothing modal: let the timer run so it can report that.
        QCoreApplication::processEvents();
    }
}

QString tableCell(int col, int row) {
    return Form4->ausw->Cells(col, row);
}

QStringList errorLines() {
    const QString text = Form5->Memo1->toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool makeActive(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void checkSpaceFocusesStraight(QWidget* button, QWidget* field) {
    button->setFocus();
    // Created after setFocus, so that only the moves caused by Space count; a detour over a third
    // widget would give two.
    QSignalSpy moves(qApp, &QApplication::focusChanged);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.first().at(0).value<QWidget*>(), button);
    QCOMPARE(moves.first().at(1).value<QWidget*>(), field);
}
