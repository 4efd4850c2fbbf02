target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  vitals/SystemLoadTest.cpp
)
