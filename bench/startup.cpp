#include "startup.h"

#include "stats.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
struct RunFigures {
    double ms = 0;
    double maxRssMiB = 0;
    double cpuMs = 0;
    bool ok = false;
};

// wait4 reports the peak resident memory of exactly this child.
RunFigures runOnce(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    RunFigures r;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            r.ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            r.maxRssMiB = usage.ru_maxrss / 1024.0;
            auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
            r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
            r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return r;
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
            const RunFigures r = runOnce(paths[k]);
            if (!r.ok) {
                f.error = paths[k] + " failed";
                return f;
            }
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
