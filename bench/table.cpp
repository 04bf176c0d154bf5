#include "table.h"

#include <cstdio>

std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

static std::string nameOf(const Row& r) {
    return r.group + ": " + r.what;
}

void addRow(const std::string& group, const std::string& what, Target target,
            std::function<void(benchmark::State&)> body) {
    rows().push_back(Row{group, what, target, -1, {}});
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
                std::fprintf(stderr, "  %-70s %9.3f ms\n", name.c_str(), r.medianMs);
            }
        }
    }
}
