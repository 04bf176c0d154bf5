// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// make bench: start-up against a bare Qt window, then every handler with its repaint,
// printed as one table of medians beside their targets. Nothing here fails on a time.
#include "benchmarks.h"
#include "startup.h"
#include "table.h"

#include "app/forms.h"
#include "core/rtl.h"
#include "platform/handler.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sched.h>
#include <string>
#include <unistd.h>

namespace {
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one.empty() ? "?" : one;
}

std::string fmt(const char* format, double a, double b = 0, double c = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

std::string metText(bool met) {
    return met ? "yes" : "**no**";
}

void printStartup(const StartupFigures& f) {
    if (!f.error.empty()) {
        std::printf("| Start-up | %s | | | | |\n", f.error.c_str());
        return;
    }
    // Held against the least any window with text needs: fontconfig and the font stack
    // alone cost the bare window a good share of both.
    const double time = f.programMs / f.textMs, memory = f.programMiB / f.textMiB;
    std::printf(
        "| Start-up (%d rounds) | wall time: program / bare window with one menu title | %s | %s | ≤ 1.25 x "
        "| %s |\n",
        f.pairs, fmt("%.1f / %.1f ms = %.2f x", f.programMs, f.textMs, time).c_str(),
        fmt("%.1f / %.1f ms", f.programCpuMs, f.textCpuMs).c_str(), metText(time <= 1.25).c_str());
    std::printf(
        "| | peak resident memory: program / bare window with one menu title | %s | | ≤ 1.12 x | %s |\n",
        fmt("%.1f / %.1f MiB = %.2f x", f.programMiB, f.textMiB, memory).c_str(),
        metText(memory <= 1.12).c_str());
    std::printf("| | wall time: program / bare QMainWindow | %s | %s | | |\n",
                fmt("%.1f / %.1f ms = %.2f x", f.programMs, f.bareMs, f.programMs / f.bareMs).c_str(),
                fmt("%.1f / %.1f ms", f.programCpuMs, f.bareCpuMs).c_str());
    std::printf("| | peak resident memory: program / bare QMainWindow | %s | | | |\n",
                fmt("%.1f / %.1f MiB = %.2f x", f.programMiB, f.bareMiB, f.programMiB / f.bareMiB).c_str());
}

void printIdleMemory(const IdleMemory& m, int runs) {
    if (!m.error.empty()) {
        std::printf("| Idle | %s | | | | |\n", m.error.c_str());
        return;
    }
    std::printf("| Idle, 1 s after start-up (%d runs) | resident memory: program / bare window with one menu "
                "title | %s | | | |\n",
                runs,
                fmt("%.1f / %.1f MiB = %.2f x", m.programMiB, m.textMiB, m.programMiB / m.textMiB).c_str());
}

void printRows() {
    double raw = -1;
    for (const Row& r : rows())
        if (r.target == Target::Raw) raw = r.medianMs;
    // Rows of one window together, in the order the windows were first registered.
    std::vector<std::string> groups;
    for (const Row& r : rows())
        if (std::find(groups.begin(), groups.end(), r.group) == groups.end()) groups.push_back(r.group);
    for (const std::string& g : groups) {
        bool first = true;
        for (const Row& r : rows()) {
            if (r.group != g || (r.medianMs < 0 && r.skipped.empty())) continue;
            std::string figure, target, met;
            if (!r.skipped.empty()) {
                figure = "not measured: " + r.skipped;
            } else if (r.target == Target::GeoBild) {
                figure = fmt("%.3f ms = %.2f x raw", r.medianMs, raw > 0 ? r.medianMs / raw : 0);
            } else {
                figure = fmt("%.3f ms", r.medianMs);
                if (r.target == Target::Handler) {
                    target = "≤ 4 ms";
                    met = metText(r.medianMs <= 4);
                }
                if (r.target == Target::Raw) target = "the raw limit";
            }
            const std::string cpu = r.cpuMs >= 0 ? fmt("%.3f ms", r.cpuMs) : "";
            std::printf("| %s | %s | %s | %s | %s | %s |\n", first ? g.c_str() : "", r.what.c_str(),
                        figure.c_str(), cpu.c_str(), target.c_str(), met.c_str());
            first = false;
        }
    }
}

void printFirstOpenings(const std::vector<FirstOpening>& openings, int runs, int idleMs) {
    if (openings.empty()) return;
    std::printf("\nFirst opening as the process's first window: a fresh process for each run, idle %d ms "
                "after start-up, then the menu command; from the command to the end of the window's first "
                "paint, median of %d processes:\n\n"
                "| Window | First opening |\n|---|---|\n",
                idleMs, runs);
    for (const FirstOpening& f : openings) {
        if (!f.error.empty()) {
            std::printf("| %s | %s |\n", f.group.c_str(), f.error.c_str());
            continue;
        }
        std::printf("| %s | %s |\n", f.group.c_str(), fmt("%.1f ms", f.ms).c_str());
    }
}

// Each window once, by the menu command a pupil would most likely take first.
const std::vector<WindowCommand> firstWindows = {
    {"Form2 \"Schwierigkeitsgrad\"", "schwierigkeitsgrad"},
    {"Form3 \"&Addieren\"", "addieren1"},
    {"Form4 \"Gesamtauswertung\"", "Gesamtauswertung"},
    {"Form5 \"Fehlerliste\"", "Fehlerliste"},
    {"Form6 \"&Geschickes Rechnen\"", "MenuItem6"},
    {"Form7 \"&Flächenberechungen\"", "Flaechen"},
    {"Form8 \"&Umrechnungen\"", "flaechenumrechnungen"},
    {"Form9 \"Mit &Klammern rechnen\"", "klammern"},
    {"Form10 \"Räumliches Zeichnen\"", "RZeichnen"},
    {"Form11 \"Kürzen\"", "Kuerzen"},
    {"Form12 \"&Vergleichen\"", "Vergleichen"},
    {"Form13 \"&Mehrfaches Subtrahieren\"", "MenuItem16"},
    {"Form13 \"&Dividieren\"", "MenuItem3"},
};

// The bench's own options, taken out before Google Benchmark reads the rest.
int takeIntOption(int& argc, char** argv, const char* name, int fallback) {
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=') {
            const int value = std::atoi(argv[i] + n + 1);
            for (int j = i; j < argc - 1; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return value;
        }
    }
    return fallback;
}
} // namespace

int main(int argc, char** argv) {
    // Everything runs offscreen: the same on a desktop, in CI and over ssh. The screen is
    // the tests' large one: on Qt's 800 x 800 default the wider windows would not fit and
    // would be measured on a scrolling page, and at scale 2 all of them.
    setenv("QT_QPA_PLATFORM", ZW_SCREEN, 1);
    const int pairs = takeIntOption(argc, argv, "--pairs", 25);
    const int repetitions = takeIntOption(argc, argv, "--repetitions", 9);
    const int firstRuns = takeIntOption(argc, argv, "--first-runs", 5);
    const int idleMs = takeIntOption(argc, argv, "--idle-ms", 600);
    // Everything on the core the bench starts on, every probe included: left to the
    // scheduler, a process that moved to the other core during its start-up took a quarter
    // longer (62 or 77 ms at random), which decided the ratios more than the program did.
    const bool oneCore = takeIntOption(argc, argv, "--one-core", 1) != 0;
    if (oneCore) {
        cpu_set_t core;
        CPU_ZERO(&core);
        CPU_SET(sched_getcpu(), &core);
        sched_setaffinity(0, sizeof core, &core);
    }
    const std::string loadBefore = loadAverage();

    std::fprintf(stderr, "start-up: %d pairs ...\n", pairs);
    StartupFigures startup;
    if (pairs > 0) startup = measureStartup(ZW_STARTUP_PROBE, ZW_BARE_WINDOW, ZW_TEXT_WINDOW, pairs);
    IdleMemory idle;
    std::vector<FirstOpening> openings;
    if (firstRuns > 0) {
        std::fprintf(stderr, "idle memory and first openings: %d processes each ...\n", firstRuns);
        idle = measureIdleMemory(ZW_STARTUP_PROBE, ZW_TEXT_WINDOW, firstRuns);
        openings = measureFirstOpenings(ZW_FIRST_OPEN_PROBE, firstWindows, firstRuns, idleMs);
    }

    // Google Benchmark's defaults for this table; any of them can be given on the command line.
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string minTime = "--benchmark_min_time=0.02";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {reps.data(), minTime.data(), aggregates.data()});
    int benchArgc = int(args.size());
    benchmark::Initialize(&benchArgc, args.data());

    QApplication app(argc, argv);
    CreateForms();
    // Reproducible tasks; nothing reports an error into a message box that would wait.
    std::mt19937 generator(20240601);
    setRandomSource(
        [&generator](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(generator); });
    int errors = 0;
    setErrorReporter([&errors](const QString& message) {
        if (errors++ == 0) std::fprintf(stderr, "handler error: %s\n", qPrintable(message));
    });

    registerBoardBenchmarks();
    registerWindowBenchmarks();
    std::fprintf(stderr, "handlers: medians of %d repetitions ...\n", repetitions);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    DestroyForms();

    std::printf("\nMedians, Release build, offscreen 3840 x 2400 at scale %s, Qt %s, %ld cores (%s), load "
                "average %s before and %s after.\n\n",
                qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))), qVersion(),
                sysconf(_SC_NPROCESSORS_ONLN), oneCore ? "all runs on one" : "runs on any",
                loadBefore.c_str(), loadAverage().c_str());
    std::printf("| Window | Measurement | Median (wall) | Processor | Target | Met |\n"
                "|---|---|---|---|---|---|\n");
    if (pairs > 0) printStartup(startup);
    if (firstRuns > 0) printIdleMemory(idle, firstRuns);
    printRows();
    printFirstOpenings(openings, firstRuns, idleMs);
    if (errors) std::printf("\n%d handler errors were reported during the run.\n", errors);
    return 0;
}
