#include "WembrelCore/ears/ActivityArbiter.h"

#include <benchmark/benchmark.h>

using namespace quendle;

namespace {

const QDateTime arbiterBenchStart = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// 200 activities from many modules posted in turn (the arbiter keeps 64): a mix
// of lasting ones, notifications, a confirmation and the music, as on a busy day.
ActivityArbiter busyArbiter()
{
    ActivityArbiter arbiter;
    for (int i = 0; i < 200; ++i) {
        Activity a;
        a.id = QStringLiteral("module%1.activity%2").arg(i % 23).arg(i);
        a.moduleID = QStringLiteral("module%1").arg(i % 23);
        a.kind = a.id;
        a.priority = 5 + (i * 37) % 91;
        a.left = EarContent::symbol(QStringLiteral("bolt"));
        a.right = EarContent::text(QStringLiteral("%1").arg(i));
        a.createdAt = arbiterBenchStart.addMSecs(i * 10);
        if (i % 3 == 0)
            a.expiresAt = arbiterBenchStart.addSecs(60 + i);
        if (i == 150)
            a.userAction = arbiterBenchStart.addSecs(1);
        arbiter.post(a, a.createdAt);
    }
    Activity music;
    music.id = MusicFront::musicID;
    music.moduleID = QStringLiteral("media");
    music.priority = 10;
    music.createdAt = arbiterBenchStart;
    arbiter.post(music, arbiterBenchStart);
    return arbiter;
}

} // namespace

// One refresh of the ears after a prune: the lineup and when it next changes,
// with the transients still live (Arg 0) or expired (Arg 1, lasting ones rotate
// with the music in front).
static void BM_ArbiterRefresh(benchmark::State &state)
{
    ActivityArbiter arbiter = busyArbiter();
    const bool late = state.range(0) != 0;
    const QDateTime start = arbiterBenchStart.addSecs(late ? 400 : 2);
    arbiter.prune(start);
    const MusicFront front{late, 3};
    qint64 step = 0;
    for (auto _ : state) {
        const QDateTime now = start.addMSecs((step++ % 1000) * 7);
        benchmark::DoNotOptimize(arbiter.lineup(now, front, true, ActivityArbiter::rotationInterval));
        benchmark::DoNotOptimize(arbiter.nextLineupChange(now, front, true));
    }
}
BENCHMARK(BM_ArbiterRefresh)->Arg(0)->Arg(1);

// Only the choice of the one activity to show.
static void BM_ArbiterCurrent(benchmark::State &state)
{
    const ActivityArbiter arbiter = busyArbiter();
    qint64 step = 0;
    for (auto _ : state) {
        const QDateTime now = arbiterBenchStart.addMSecs(2'000 + (step++ % 50'000) * 7);
        benchmark::DoNotOptimize(arbiter.current(now, ActivityArbiter::rotationInterval));
    }
}
BENCHMARK(BM_ArbiterCurrent);

// Posting all 200 into an empty arbiter (capacity enforced on the way).
static void BM_ArbiterPost200(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(busyArbiter());
}
BENCHMARK(BM_ArbiterPost200);
