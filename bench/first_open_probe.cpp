// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's first opening as the pupil meets it in a fresh process: the program starts as
// main starts it, stays idle for a moment after the main window's first paint (the pupil
// reads the menu), then one menu command opens its window. Prints the milliseconds from the
// command to the end of that window's first paint, and the main thread's processor time
// in that span.
//
//   zw_first_open_probe <menu item> [--idle-ms=N] [--open-before]
//
// --open-before opens and closes the window once, untimed, before the pause: the timed
// opening is then a later one, for comparison.
#include "app/forms.h"
#include "app/main_window.h"
#include "first_paint.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
// Closes the first window other than the main window right after its first paint.
class CloseAfterPaint : public QObject {
  public:
    std::function<void()> painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window());
        if (!dialog) return false;
        // Queued: the whole paint pass and its flush finish first.
        QMetaObject::invokeMethod(
            this,
            [this, dialog, then = std::move(painted)] {
                then();
                dialog->reject();
            },
            Qt::QueuedConnection);
        painted = nullptr;
        return false;
    }
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Its own function, so a profiler can count exactly the timed opening.
[[gnu::noinline]] void timedOpening(QAction* action) {
    action->trigger();
}
} // namespace

int main(int argc, char** argv) {
    const char* menu = nullptr;
    int idleMs = 600;
    bool openBefore = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--idle-ms=", 10) == 0)
            idleMs = std::atoi(argv[i] + 10);
        else if (std::strcmp(argv[i], "--open-before") == 0)
            openBefore = true;
        else
            menu = argv[i];
    }
    if (!menu) {
        std::fprintf(stderr, "usage: %s <menu item> [--idle-ms=N] [--open-before]\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zahlwirbel"));
    CreateForms();
    Form1->show();

    QAction* action = Form1->findChild<QAction*>(QString::fromLatin1(menu));
    if (!action) {
        std::fprintf(stderr, "no menu item %s\n", menu);
        return 2;
    }
    CloseAfterPaint close;
    app.installEventFilter(&close);
    auto open = [&] {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = threadCpuMs();
        close.painted = [start, startCpu] {
            std::printf(
                "%.3f %.3f\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                threadCpuMs() - startCpu);
            QCoreApplication::quit();
        };
        timedOpening(action);
    };
    AfterFirstPaint idle(Form1, 0, [&] {
        if (openBefore) {
            close.painted = [] {};
            action->trigger();
        }
        QTimer::singleShot(idleMs, open);
    });
    const int code = app.exec();
    app.removeEventFilter(&close);
    DestroyForms();
    return code;
}
