target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  keepawake/KeepAwakeSessionTest.cpp
  keepawake/KeepAwakeRulesMetricsTest.cpp
  keepawake/PowerSupplyFactsTest.cpp
)
