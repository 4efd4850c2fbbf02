target_sources(${QUENDLE_TEST_TARGET} PRIVATE tokens/ColorTokensTest.cpp)
