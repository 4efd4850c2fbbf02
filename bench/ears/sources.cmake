target_sources(${QUENDLE_BENCH_TARGET} PRIVATE
  ears/ActivityArbiterBench.cpp
)
