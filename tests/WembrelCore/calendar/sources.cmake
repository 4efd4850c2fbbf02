target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  calendar/BrewToolTest.cpp
)
