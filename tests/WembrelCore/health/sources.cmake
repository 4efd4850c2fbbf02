target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  health/FeatureIssueTest.cpp
  health/FeatureHealthTest.cpp
)
