target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  network/NetTodayTest.cpp
)
