// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: one empty main window of the program's size, shown and
// painted once.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(839, 506);
    QuitAfterFirstPaint quit(&window, argc, argv);
    window.show();
    return app.exec();
}
