#include "platform/form.h"

#include <QAccessible>

#include <QGuiApplication>
#include <QScreen>

TForm::TForm(const QString& name, const QString& caption, int clientWidth, int clientHeight) {
    setObjectName(name);
    setWindowTitle(caption);
    resize(clientWidth, clientHeight);
    setModal(true);
}

int TForm::ShowModal() {
    return exec();
}

void TForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Orca says nothing for the first focus of a control whose accessible object Qt makes
    // only then; made as the window opens, every field is heard the first time.
    if (QAccessible::isActive())
        for (QWidget* w : findChildren<QWidget*>())
            QAccessible::queryAccessibleInterface(w);
    if (!m_shownOnce && m_activeControl && m_activeControl->isVisible()) m_activeControl->setFocus();
    m_shownOnce = true;
}

void centreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}
