target_sources(${QUENDLE_VIEW_BENCH_TARGET} PRIVATE
  notch/NotchIdleBench.cpp
)
