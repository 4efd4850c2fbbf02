target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  keepawake/SystemPowerTest.cpp
)
