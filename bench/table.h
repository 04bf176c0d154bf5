// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The benchmarks as rows of one table: each is registered with Google Benchmark under
// its label, timed per call by the benchmark itself, and reported as the median of its
// repetitions beside its target.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

enum class Target {
    None,    // shown for comparison
    Handler, // a handler with its repaint: at most 4 ms
    GeoBild, // the set square's redraw, shown against the raw drawing
    Raw,     // the raw drawing GeoBild is held against
};

struct Row {
    std::string group; // the window, or what is measured
    std::string what;  // the handler or step
    Target target = Target::None;
    double medianMs = -1;
    double cpuMs = -1;
    std::string skipped; // why no figure was taken
};

// Registers a benchmark as a row; body runs the timing loop with manual iteration times.
void addRow(const std::string& group, const std::string& what, Target target,
            std::function<void(benchmark::State&)> body);

std::vector<Row>& rows();

// Collects the medians of the repetitions into the rows and shows progress on stderr.
class TableReporter : public benchmark::BenchmarkReporter {
  public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
};

// A step's times: the wall time is the iteration's time; the processor time of this
// thread goes beside it, to tell a slow step from a busy machine.
struct StepTimer {
    std::chrono::steady_clock::time_point wall;
    double cpu;
    StepTimer();
    // Wall time since the step began.
    double wallSeconds() const;
    // Ends the step: sets the iteration time and adds to the processor time counter.
    void stop(benchmark::State& state) const;
};

template <class F> void timeStep(benchmark::State& state, F&& f) {
    const StepTimer t;
    f();
    t.stop(state);
}

// Times step in every iteration, after an untimed prepare. One untimed round comes first:
// it settles what a freshly opened window does only once (polishing, glyph caches), so
// the figures are those of a pupil's second and later presses.
template <class Prepare, class Step> void timeSteps(benchmark::State& state, Prepare&& prepare, Step&& step) {
    prepare();
    step();
    for (auto _ : state) {
        prepare();
        timeStep(state, step);
    }
}
