// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// A second yardstick: the bare window with one menu title, the least a window showing
// any text needs. Its first text reads the system's font configuration and loads a font,
// which the empty window never does.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(839, 506);
    window.menuBar()->addMenu(QStringLiteral("Klasse 5"));
    QuitAfterFirstPaint quit(&window, argc, argv);
    window.show();
    return app.exec();
}
