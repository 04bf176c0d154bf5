// The program's own start-up, as main runs it, ending after the main window's first paint.
#include "app/forms.h"
#include "app/main_window.h"
#include "first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zahlwirbel"));
    CreateForms();
    QuitAfterFirstPaint quit(Form1);
    Form1->show();
    const int code = app.exec();
    DestroyForms();
    return code;
}
