// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drive.h"

#include "app/forms.h"
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

// Opens windows through their menu items and feeds them synthetic input inside the process.
// inWindow queues its work first and then triggers the action, so body runs while the dialog's
// modal loop holds trigger. Inside body, callers look up controls by object name, fill edits and
// send mouse events straight to a widget, and repaintWhole draws the result into one picture
// shared by every call.
bool inWindow(const char* menuItem, const std::function<void(QDialog*)>& body) {
    QAction* action = Form1->findChild<QAction*>(QString::fromLatin1(menuItem));
    if (!action) return false;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window) return;
        opened = true;
        body(window);
        if (window->isVisible()) window->reject();
    });
    action->trigger();
    if (!opened) QCoreApplication::processEvents();
    return opened;
}

QWidget* child(QWidget* window, const char* name) {
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

void fillEdits(QWidget* window, const QString& text) {
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) e->setText(text);
}

// button is the one whose state changes, held the state after the event: a press has left in both,
// a move in held alone, a release in button alone.
static void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void mousePress(QWidget* target, QPoint at) {
    sendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void mouseDrag(QWidget* target, QPoint to) {
    sendMouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void mouseRelease(QWidget* target, QPoint at) {
    sendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void repaintWhole(QWidget* window) {
    static QImage picture;
    const qreal ratio = window->devicePixelRatioF();
    // Size in device pixels: a window of 839 x 506 at ratio 2 needs 1678 x 1012. The picture is
    // replaced when size or ratio differs from the last call.
    const QSize size = window->size() * ratio;
    if (picture.size() != size || picture.devicePixelRatio() != ratio) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
    }
    window->render(&picture, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
}
