#include "WembrelCore/process/ProcessRunner.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

using namespace quendle;

namespace {

// The floor: a bare spawn of /bin/true and a wait for it.
void BM_BareSpawnTrue(benchmark::State &state)
{
    char path[] = "/bin/true";
    char *argv[] = {path, nullptr};
    for (auto _ : state) {
        pid_t pid = -1;
        if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("spawn failed");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_BareSpawnTrue)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same through the runner: pipes, own process group, registry, time limit, reap.
void BM_ProcessRunnerTrue(benchmark::State &state)
{
    const QString path = QStringLiteral("/bin/true");
    for (auto _ : state) {
        const ProcessResult result = ProcessRunner::runSync(path, {}, 5);
        if (!result.ok()) {
            state.SkipWithError("run failed");
            break;
        }
        benchmark::DoNotOptimize(result.status);
    }
}
BENCHMARK(BM_ProcessRunnerTrue)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
