target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  projects/CommandFinishedAlertsTest.cpp
)
