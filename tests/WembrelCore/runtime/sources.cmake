target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  runtime/RuntimeTextTest.cpp
  runtime/DevServerScannerTest.cpp
  runtime/RuntimeLinksTest.cpp
  runtime/RuntimeMetricsTest.cpp
)
