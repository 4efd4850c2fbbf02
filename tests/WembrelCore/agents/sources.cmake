target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  agents/AIMetricsTest.cpp
  agents/AISummaryPolicyTest.cpp
)
