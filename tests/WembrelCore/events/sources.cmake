target_sources(${QUENDLE_TEST_TARGET} PRIVATE events/AlertCountdownTest.cpp)
