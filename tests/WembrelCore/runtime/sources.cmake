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
  runtime/DevServerClassifierTest.cpp
  runtime/DevServerTrackerTest.cpp
  runtime/ListenerScannerTest.cpp
  runtime/SafeKillTest.cpp
  runtime/TunnelParserTest.cpp
)
# Built on their own, so the other tests keep their unity batches.
set_source_files_properties(runtime/DevServerClassifierTest.cpp runtime/DevServerTrackerTest.cpp
  runtime/ListenerScannerTest.cpp runtime/SafeKillTest.cpp runtime/TunnelParserTest.cpp
  TARGET_DIRECTORY ${QUENDLE_TEST_TARGET} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
