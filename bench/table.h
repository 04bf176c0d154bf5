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
    Handler, // a handler with its repaint: at most 2 ms
    GeoBild, // the set square's redraw: at most 0.5 ms and 1.5 x the raw drawing
    Raw,     // the raw drawing GeoBild is held against
};

struct Row {
    std::string group; // the window, or what is measured
    std::string what;  // the handler or step
    Target target = Target::None;
    double medianMs = -1;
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

// Seconds that f takes; for the state's manual iteration time.
template <class F> double timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
