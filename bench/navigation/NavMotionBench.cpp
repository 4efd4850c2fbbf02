#include "WembrelCore/navigation/NavMotion.h"

#include <benchmark/benchmark.h>

using namespace quendle;

// One frame of a transition: both screens' looks and the fill behind them.
static void BM_NavMotionFrame(benchmark::State &state)
{
    double p = 0;
    for (auto _ : state) {
        p = p >= 1 ? 0 : p + 0.0167;
        benchmark::DoNotOptimize(NavMotion::look(NavPattern::container, NavRole::inner, p, false, 1, NavRole::inner));
        benchmark::DoNotOptimize(NavMotion::look(NavPattern::container, NavRole::outer, p, false, 1, NavRole::inner));
        benchmark::DoNotOptimize(NavMotion::fillOpacity(p, false, false));
    }
}
BENCHMARK(BM_NavMotionFrame);
