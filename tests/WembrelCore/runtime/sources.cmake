target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  runtime/RuntimeTextTest.cpp
  runtime/DetachedLaunchTest.cpp
  runtime/DevServerScannerTest.cpp
  runtime/DockerRecordsTest.cpp
  runtime/DockerSocketLocatorTest.cpp
  runtime/RuntimeGroupingTest.cpp
  runtime/RuntimeLinksTest.cpp
  runtime/RelaunchRegistryTest.cpp
  runtime/RuntimeMetricsTest.cpp
  runtime/UnixHTTPClientTest.cpp
)
