target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  timers/QuickTimerTest.cpp
  timers/TimerRecordsTest.cpp
)
