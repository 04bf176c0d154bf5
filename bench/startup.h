#pragma once
// Start-up of the program against a bare Qt window, and against the bare window with one
// menu title: all run as fresh processes, in turn, and each run's wall time and peak
// resident memory are taken.

#include <string>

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
