// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "stats.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Times other programs from the outside by starting each as a child process and waiting for its
// end. runOnce does the work for all three measurements: start-up uses its wall time, processor
// time and peak memory, while idle memory and first openings go through printedNumber, which reads
// the figure the child itself printed. Children run one after another, and the medians of the
// collected samples are returned. A failure is passed back as text in an error field.
extern char** environ;

namespace {
struct RunFigures {
    double ms = 0;
    double maxRssMiB = 0;
    double cpuMs = 0;
    // Stays empty unless captureOutput is set, as standard output then goes to /dev/null.
    std::string output; // what it printed, when asked for
    bool ok = false;
};

// wait4 reports the peak resident memory of exactly this child.
RunFigures runOnce(const std::vector<std::string>& args, bool captureOutput = false) {
    int pipeFds[2] = {-1, -1};
    if (captureOutput && pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        // Once descriptor 1 is the pipe, the child needs neither original end.
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    // These pointers lead into the strings of args, which outlive the spawn call; the list must
    // end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    RunFigures r;
    // Taken before the spawn, so creating the process counts towards the wall time.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    if (captureOutput) {
        // The parent must give up its writing end first, or read would never report the end of the
        // output. Reading comes before wait4, since a child facing a full pipe could not exit.
        close(pipeFds[1]);
        char buffer[256];
        ssize_t n;
        while (spawned && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            r.output.append(buffer, size_t(n));
        close(pipeFds[0]);
    }
    if (spawned) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            r.ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
            r.maxRssMiB = usage.ru_maxrss / 1024.0;
            auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
            r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
            // A child ended by a signal or with a nonzero exit code keeps its figures but is not
            // ok.
            r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return r;
}

// The number a probe printed; false when it failed or printed none.
bool printedNumber(const std::vector<std::string>& args, double& value) {
    const RunFigures r = runOnce(args, true);
    char* end = nullptr;
    // strtod stops after the first number, so of the opening probe's "61.250 40.125" the wall time
    // 61.25 is kept. With nothing to convert, end stays at the start of the output.
    value = std::strtod(r.output.c_str(), &end);
    return r.ok && end != r.output.c_str();
}
} // namespace

StartupFigures measureStartup(const std::string& program, const std::string& bare, const std::string& text,
                              int pairs) {
    StartupFigures f;
    const std::string paths[3] = {program, bare, text};
    std::vector<double> ms[3], mib[3], cpu[3];
    // The first round only warms the file cache and the dynamic loader.
    for (int i = -1; i < pairs; ++i)
        for (int k = 0; k < 3; ++k) {
            const RunFigures r = runOnce({paths[k]});
            if (!r.ok) {
                f.error = paths[k] + " failed";
                return f;
            }
            // With pairs at 25, i runs from -1 to 24: 26 rounds, of which 25 give a sample per
            // program. A failure in the uncounted round still ends the measurement.
            if (i < 0) continue;
            ms[k].push_back(r.ms);
            mib[k].push_back(r.maxRssMiB);
            cpu[k].push_back(r.cpuMs);
        }
    f.pairs = pairs;
    f.programMs = median(ms[0]);
    f.bareMs = median(ms[1]);
    f.textMs = median(ms[2]);
    f.programMiB = median(mib[0]);
    f.bareMiB = median(mib[1]);
    f.textMiB = median(mib[2]);
    f.programCpuMs = median(cpu[0]);
    f.bareCpuMs = median(cpu[1]);
    f.textCpuMs = median(cpu[2]);
    return f;
}

IdleMemory measureIdleMemory(const std::string& program, const std::string& text, int runs) {
    IdleMemory m;
    const std::vector<std::string> commands[2] = {{program, "--idle-memory"}, {text, "--idle-memory"}};
    std::vector<double> mib[2];
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 2; ++k) {
            // The value is what the child reports after idling, not the peak that runOnce
            // collects.
            double value = 0;
            if (!printedNumber(commands[k], value)) {
                m.error = commands[k][0] + " --idle-memory failed";
                return m;
            }
            mib[k].push_back(value);
        }
    m.programMiB = median(mib[0]);
    m.textMiB = median(mib[1]);
    return m;
}

std::vector<FirstOpening> measureFirstOpenings(const std::string& probe,
                                               const std::vector<WindowCommand>& windows, int runs,
                                               int idleMs) {
    std::vector<FirstOpening> result;
    const std::string idle = "--idle-ms=" + std::to_string(idleMs);
    for (const WindowCommand& w : windows) {
        FirstOpening f;
        f.group = w.group;
        std::vector<double> ms;
        for (int i = 0; i < runs && f.error.empty(); ++i) {
            double a = 0;
            // A failure ends the runs for this window alone; its entry is still added with the
            // error, and the next window is measured.
            if (!printedNumber({probe, w.menu, idle}, a)) f.error = "the probe failed for " + w.menu;
            ms.push_back(a);
        }
        f.ms = median(ms);
        result.push_back(f);
    }
    return result;
}
