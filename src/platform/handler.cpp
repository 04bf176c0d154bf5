// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/handler.h"

#include "core/rtl.h"
#include "platform/announcer.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorReporter& reporter() {
    static ErrorReporter r;
    return r;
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
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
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
