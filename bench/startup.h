// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Start-up of the program against a bare Qt window, and against the bare window with one
// menu title: all run as fresh processes, in turn, and each run's wall time and peak
// resident memory are taken. Then what a fresh process shows later: its memory once idle,
// and each window's first opening.

#include <string>
#include <vector>

struct StartupFigures {
    int pairs = 0;
    double programMs = 0, bareMs = 0, textMs = 0;          // median wall time
    double programMiB = 0, bareMiB = 0, textMiB = 0;       // median peak resident memory
    double programCpuMs = 0, bareCpuMs = 0, textCpuMs = 0; // median processor time, user and system
    std::string error; // set when a run failed; the figures are then empty
};

// Runs one discarded warm-up round, then the given number of rounds A B C A B C ...
StartupFigures measureStartup(const std::string& program, const std::string& bare, const std::string& text,
                              int pairs);

// Resident memory one second after the main window's first paint, median of the runs.
struct IdleMemory {
    double programMiB = 0, textMiB = 0;
    std::string error;
};
IdleMemory measureIdleMemory(const std::string& program, const std::string& text, int runs);

// Each window's first opening as the process's first window: a fresh process per run,
// idle for a moment after start-up, then the menu command; median of the runs.
struct FirstOpening {
    std::string group; // the window
    double ms = 0;
    std::string error;
};
struct WindowCommand {
    std::string group;
    std::string menu;
};
std::vector<FirstOpening> measureFirstOpenings(const std::string& probe,
                                               const std::vector<WindowCommand>& windows, int runs,
                                               int idleMs);
