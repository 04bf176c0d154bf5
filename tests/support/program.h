// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixture every window test uses: the real start-up, scripted random draws, the
// menu as the pupil uses it, modal windows driven from inside their loop, and the
// messages the error boundary reports.

#include "app/forms.h"
#include "core/rtl.h"
#include "platform/handler.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

// Starts the program as main does and tears it down at the end of the scope.
class Program {
  public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

// After this, Random(n) returns exactly these values in order. The test fails if a
// value is not below n, if more draws are taken, or if draws are left over.
class ScriptedRandom {
  public:
    ScriptedRandom(std::initializer_list<int> draws, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE());
    ~ScriptedRandom();
    // Adds further draws, for a second task within the same script.
    void add(std::initializer_list<int> draws);
    void add(const QList<int>& draws);
    int remaining() const { return int(m_draws.size()); }
    // The n of every Random(n) drawn so far, to check the range a task draws from.
    const std::vector<int>& ranges() const { return m_ranges; }

  private:
    std::deque<int> m_draws;
    std::vector<int> m_ranges;
    const char* m_file;
    int m_line;
};

// Collects what the error boundary would show in a message box.
class ErrorCapture {
  public:
    ErrorCapture();
    ~ErrorCapture();
    QStringList messages;
};

// The menu item with this name in the main window.
QAction* menuItem(const char* name);

// Triggers a menu item whose handler shows a window modally; act runs inside the modal
// loop with that window, which is closed afterwards if act left it open.
void withModal(const char* menuName, const std::function<void(QWidget* window)>& act);

// Makes the window the active one and waits for it, so keys and the focus reach it.
bool makeActive(QWidget* window);

// Space on the focused button moves the focus in one step to the field: a screen reader
// says a field reached so, not one reached through another button.
void checkSpaceFocusesStraight(QWidget* button, QWidget* field);

// A control of a window by its name; fails the test when it is missing.
template <class T> T* control(QWidget* window, const char* name) {
    T* c = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("control %1 not found").arg(QLatin1String(name))), __FILE__,
                     __LINE__);
    return c;
}

// Text of a cell of the evaluation table.
QString tableCell(int col, int row);
// The lines of the error list.
QStringList errorLines();
