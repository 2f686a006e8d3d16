/*
 * Starts a probe program once, with its standard output sent into a pipe, and reads everything it
 * prints until the pipe closes. The probe is expected to print a CLOCK_MONOTONIC time in
 * nanoseconds. The start time is taken on the same clock just before posix_spawn, so the
 * difference between the two is the start-to-paint time. wait4 then supplies the probe's exit
 * status, peak memory and CPU time.
 */
#include "ProbeRun.h"

#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

ProbeRun startOnce(const std::string& program, char* const* environment)
{
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child keeps only the write end, as its standard output.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const long long start = monotonicNanoseconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv,
                    environment ? environment : environ) != 0)
        std::abort();
    // The parent must close its own write end, or the read loop below would never see end of file.
    close(out[1]);
    posix_spawn_file_actions_destroy(&actions);

    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // A failed exit or an empty output both mean no paint, shown by the negative seconds.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return {-1, 0, 0};
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + time.tv_usec / 1e6;
    };
    // ru_maxrss is in KiB on Linux, so dividing by 1024 gives megabytes.
    return {double(std::stoll(text) - start) / 1e9, double(usage.ru_maxrss) / 1024.0,
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}
