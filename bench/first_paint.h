// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Acting right after a window's first paint, so a start-up can be timed from the outside
// up to the moment the pupil would see the window, or the program left idle from there.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>

// Runs then, delayMs after the window's first paint has finished.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QObject* window, int delayMs, std::function<void()> then)
        : m_delayMs(delayMs), m_then(std::move(then)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Queued or timed: the paint itself and its flush to the screen finish first.
            QTimer::singleShot(m_delayMs, this, [this] { m_then(); });
        }
        return false;
    }

  private:
    bool m_painted = false;
    int m_delayMs;
    std::function<void()> m_then;
};

// The process's resident memory now, from the kernel's own account.
inline double residentMiB() {
    double kib = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmRSS: %lf", &kib) == 1) break;
        std::fclose(f);
    }
    return kib / 1024;
}

inline bool hasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

// Ends the event loop right after the window's first paint. With --idle-memory the program
// stays idle for a second instead, then prints its resident memory in MiB and ends.
class QuitAfterFirstPaint : public AfterFirstPaint {
  public:
    QuitAfterFirstPaint(QObject* window, int argc, char** argv)
        : AfterFirstPaint(window, hasOption(argc, argv, "--idle-memory") ? 1000 : 0,
                          [idle = hasOption(argc, argv, "--idle-memory")] {
                              if (idle) std::printf("%.3f\n", residentMiB());
                              QCoreApplication::quit();
                          }) {}
};
