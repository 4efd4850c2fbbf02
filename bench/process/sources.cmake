target_sources(${QUENDLE_BENCH_TARGET} PRIVATE
  process/ProcessRunnerBench.cpp
)
