target_sources(${QUENDLE_BENCH_TARGET} PRIVATE
  settings/SettingsStoreBench.cpp
)
