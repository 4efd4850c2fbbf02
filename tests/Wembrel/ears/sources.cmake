target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  ears/EarsLookTest.cpp
  ears/EarsViewTest.cpp
  ears/MenuBarScannerTest.cpp
  ears/MovieWatchTest.cpp
)
# The movie watch test draws its own windows on Xvfb.
target_link_libraries(${QUENDLE_TEST_TARGET} PRIVATE PkgConfig::QUENDLE_XCB)
