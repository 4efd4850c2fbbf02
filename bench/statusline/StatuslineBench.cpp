// The status-line tool as the agent runs it: a whole process per status update,
// fed a realistic status JSON, against a bare program that reads stdin and prints a line.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// One run of `program` with the status JSON on stdin and output discarded.
bool statuslineBenchRun(const char *program)
{
    const int in = ::open(QUENDLE_STATUS_JSON, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string homeVar = "HOME=" + statuslineBenchHome();
    char *const argv[] = {const_cast<char *>(program), nullptr};
    char *const envp[] = {const_cast<char *>(homeVar.c_str()), const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, program, &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in);
    if (failed != 0)
        return false;
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StatuslineTool(benchmark::State &state)
{
    for (auto _ : state) {
        if (!statuslineBenchRun(QUENDLE_STATUSLINE_BINARY)) {
            state.SkipWithError("the tool failed");
            break;
        }
    }
}
BENCHMARK(BM_StatuslineTool)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareLine(benchmark::State &state)
{
    for (auto _ : state) {
        if (!statuslineBenchRun(QUENDLE_BARE_LINE_BINARY)) {
            state.SkipWithError("the bare program failed");
            break;
        }
    }
}
BENCHMARK(BM_BareLine)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
