target_sources(${QUENDLE_BENCH_TARGET} PRIVATE
  navigation/NavMotionBench.cpp
)
