target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  app/LaunchAtLoginTest.cpp
  app/MemoryWatchTest.cpp
  app/AppServicesTest.cpp
)
