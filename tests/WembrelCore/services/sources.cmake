target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  services/BatteryReaderTest.cpp
  services/MemoryWatchTest.cpp
  services/LaunchAtLoginTest.cpp
  services/UpdateCueTest.cpp
)
