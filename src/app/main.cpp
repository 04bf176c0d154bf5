// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms.h"
#include "app/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zahlwirbel"));
    // Lets the desktop match the windows to the installed entry and its icon; on Wayland
    // this is the windows' application id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZW_APP_ID));
    CreateForms();
    Form1->show();
    const int code = app.exec();
    DestroyForms();
    return code;
}
