// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every window a menu command opens, once each, for tests that look at all of them.

#include <QList>

struct WindowCommand {
    const char* menuItem;
    const char* window;
};

// One menu command for each window that the menu opens.
QList<WindowCommand> everyWindow();
