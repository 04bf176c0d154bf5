// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boundary between Qt's event loop and the handlers: no exception ever unwinds
// through Qt. A conversion error ends the handler and its message is reported.

#include <QObject>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

using ErrorReporter = std::function<void(const QString& message)>;

// The reporter shows a message box; tests replace it to read the message.
void setErrorReporter(ErrorReporter reporter); // empty restores the message box
void reportError(const QString& message);

// Runs f, reporting any exception instead of letting it escape.
void guarded(const std::function<void()>& f);

// Connects a signal to a handler that runs inside guarded().
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&... args) {
        guarded([&] {
            // Handlers may ignore the signal's arguments (clicked(bool)).
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    });
}
