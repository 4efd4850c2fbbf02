target_sources(${QUENDLE_TEST_TARGET} PRIVATE runtime/RuntimeTextTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE runtime/DevServerScannerTest.cpp)
