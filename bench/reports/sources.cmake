target_sources(${QUENDLE_BENCH_TARGET} PRIVATE
  reports/ReportPayloadBench.cpp
)
