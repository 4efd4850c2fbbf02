target_sources(${QUENDLE_BENCH_TARGET} PRIVATE
  notch/NavMotionBench.cpp
)
