target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  updates/AppUpdaterTest.cpp
)
