// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table.h"

#include <cstdio>
#include <ctime>

// Keeps the benchmark table and the clocks that fill it. addRow stores a row and registers a
// benchmark under the row's group and label; ReportRuns later finds the row by that same text, so
// two rows must not share both. In between, StepTimer hands each iteration its wall time and
// gathers the thread's processor time in a counter.
static double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

StepTimer::StepTimer() : wall(std::chrono::steady_clock::now()), cpu(threadCpuSeconds()) {}

double StepTimer::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
}

// The counter sums over the iterations and kAvgIterations divides at the end: three steps of 2 ms
// add up to 6 and are reported as 2.
void StepTimer::stop(benchmark::State& state) const {
    const double cpuSeconds = threadCpuSeconds() - cpu;
    state.SetIterationTime(wallSeconds());
    benchmark::Counter& c = state.counters["cpu_ms"];
    c.value += cpuSeconds * 1e3;
    c.flags = benchmark::Counter::kAvgIterations;
}

std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

static std::string nameOf(const Row& r) {
    return r.group + ": " + r.what;
}

void addRow(const std::string& group, const std::string& what, Target target,
            std::function<void(benchmark::State&)> body) {
    // -1 stands for "no figure yet" until ReportRuns fills it in.
    rows().push_back(Row{group, what, target, -1, -1, {}});
    benchmark::RegisterBenchmark(nameOf(rows().back()).c_str(),
                                 [body = std::move(body)](benchmark::State& s) { body(s); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

static double toMs(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e6;
    case benchmark::kMicrosecond:
        return value / 1e3;
    case benchmark::kMillisecond:
        return value;
    case benchmark::kSecond:
        return value * 1e3;
    }
    return value;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const std::string name = run.run_name.function_name;
        for (Row& r : rows()) {
            if (nameOf(r) != name) continue;
            if (run.error_occurred) {
                r.skipped = run.error_message;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                r.medianMs = toMs(run.GetAdjustedRealTime(), run.time_unit);
                // Counters get a median of their own, so the processor time may come from another
                // repetition than the wall time.
                const auto cpu = run.counters.find("cpu_ms");
                if (cpu != run.counters.end()) r.cpuMs = cpu->second.value;
                std::fprintf(stderr, "  %-70s %9.3f ms (processor %.3f ms)\n", name.c_str(), r.medianMs,
                             r.cpuMs);
            }
        }
    }
}
