// The status-line tool as the agent runs it: a whole process per status update,
// fed a realistic status JSON, against a bare program that reads stdin and prints a line.
// Compare them interleaved on a shared machine:
//   statusline-bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
// "child_cpu_ms" is the program's own CPU time per run (user and system), which a
// busy machine disturbs less than the wall time; "peak_rss_kib" its peak resident
// size, the median of three runs through statusline-peak-rss.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string statuslineBenchHome()
{
    static const std::string home = [] {
        char pattern[] = "/tmp/statusline-bench-XXXXXX";
        const char *made = ::mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return home;
}

std::string statuslineBenchHomeVariable() { return "HOME=" + statuslineBenchHome(); }

// One run of `program` with the status JSON on stdin and output discarded; adds its CPU time to `cpuMs`.
bool statuslineBenchRun(const char *program, double &cpuMs)
{
    const int in = ::open(QUENDLE_STATUS_JSON, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string homeVar = statuslineBenchHomeVariable();
    char *const argv[] = {const_cast<char *>(program), nullptr};
    char *const envp[] = {const_cast<char *>(homeVar.c_str()), const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, program, &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in);
    if (failed != 0)
        return false;
    int status = 0;
    rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return false;
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    cpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program's peak RSS in KiB (median of three), or -1.
double statuslinePeakRss(const char *program)
{
    std::vector<double> peaks;
    for (int i = 0; i < 3; ++i) {
        int out[2];
        if (::pipe(out) != 0)
            return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string homeVar = statuslineBenchHomeVariable();
        char *const argv[] = {const_cast<char *>(QUENDLE_PEAK_RSS_BINARY), const_cast<char *>(program),
                              const_cast<char *>(QUENDLE_STATUS_JSON), nullptr};
        char *const envp[] = {const_cast<char *>(homeVar.c_str()), const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
        pid_t pid = 0;
        const int failed = ::posix_spawn(&pid, QUENDLE_PEAK_RSS_BINARY, &actions, nullptr, argv, envp);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        char text[64] = {};
        const ssize_t n = failed == 0 ? ::read(out[0], text, sizeof text - 1) : -1;
        ::close(out[0]);
        int status = 0;
        if (failed != 0 || ::waitpid(pid, &status, 0) != pid || n <= 0)
            return -1;
        peaks.push_back(std::atof(text));
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks[1];
}

void BM_StatuslineTool(benchmark::State &state)
{
    double cpuMs = 0;
    for (auto _ : state) {
        if (!statuslineBenchRun(QUENDLE_STATUSLINE_BINARY, cpuMs)) {
            state.SkipWithError("the tool failed");
            break;
        }
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_kib"] = statuslinePeakRss(QUENDLE_STATUSLINE_BINARY);
}
BENCHMARK(BM_StatuslineTool)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareLine(benchmark::State &state)
{
    double cpuMs = 0;
    for (auto _ : state) {
        if (!statuslineBenchRun(QUENDLE_BARE_LINE_BINARY, cpuMs)) {
            state.SkipWithError("the bare program failed");
            break;
        }
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_kib"] = statuslinePeakRss(QUENDLE_BARE_LINE_BINARY);
}
BENCHMARK(BM_BareLine)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
