// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/handler.h"

#include "core/rtl.h"
#include "platform/announcer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

namespace {
ErrorReporter& reporter() {
    static ErrorReporter r;
    return r;
}

// The field that holds the text a conversion message names, for the pupil to mend it.
QLineEdit* fieldNamedBy(const QWidget* window, const QString& message) {
    static const QRegularExpression quoted(QStringLiteral("^\"(.*)\" is an invalid integer$"));
    const QRegularExpressionMatch m = quoted.match(message);
    if (!window || !m.hasMatch()) return nullptr;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible() && field->isEnabled() && field->text() == m.captured(1)) return field;
    return nullptr;
}
} // namespace

void setErrorReporter(ErrorReporter r) {
    reporter() = std::move(r);
}

void reportError(const QString& message) {
    if (reporter()) {
        reporter()(message);
        return;
    }
    const QPointer<QWidget> window = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    window);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
    // Back in the window, the focus is on the field to mend rather than on the button that
    // found the fault.
    if (QLineEdit* field = fieldNamedBy(window, message)) field->setFocus(Qt::OtherFocusReason);
}

void guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const ConvertError& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Unbekannter Fehler"));
    }
    // The task or verdict the handler announced is told to a screen reader now.
    sendAnnouncements();
}
