target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  home/QuickTogglesTest.cpp
)
