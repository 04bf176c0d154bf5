// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, as main runs it, ending after the main window's first paint.
// --idle-memory: idle for a second from there, then prints the resident memory.
#include "app/forms.h"
#include "app/main_window.h"
#include "first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zahlwirbel"));
    CreateForms();
    QuitAfterFirstPaint quit(Form1, argc, argv);
    Form1->show();
    const int code = app.exec();
    DestroyForms();
    return code;
}
