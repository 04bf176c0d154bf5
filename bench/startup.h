#pragma once
// Start-up of the program against a bare Qt window: both run as fresh processes,
// alternately, and each run's wall time and peak resident memory are taken.

#include <string>

struct StartupFigures {
    int pairs = 0;
    double programMs = 0, bareMs = 0;       // median wall time
    double programMiB = 0, bareMiB = 0;     // median peak resident memory
    double programCpuMs = 0, bareCpuMs = 0; // median processor time, user and system
    std::string error;                      // set when a run failed; the figures are then empty
};

// Runs one discarded warm-up pair, then the given number of pairs A B A B ...
StartupFigures measureStartup(const std::string& program, const std::string& bare, int pairs);
