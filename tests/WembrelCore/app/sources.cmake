target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  app/LaunchAtLoginTest.cpp
  app/MemoryWatchTest.cpp
  app/InstanceLineReaderTest.cpp
  app/AppServicesTest.cpp
)
