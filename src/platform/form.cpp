// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"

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
    if (!m_shownOnce && m_activeControl && m_activeControl->isVisible()) m_activeControl->setFocus();
    m_shownOnce = true;
}

void centreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}
