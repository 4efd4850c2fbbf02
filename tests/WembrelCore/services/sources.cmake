target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  services/AdminRunnerTest.cpp
  services/PhoneServicesTest.cpp
  services/FeedbackModelTest.cpp
  services/UpdateCueTest.cpp
  services/MemoryWatchTest.cpp
  services/LaunchAtLoginTest.cpp
  services/AppServicesTest.cpp
  services/PowerSupplyFactsTest.cpp
  services/UpdateEarTest.cpp
)
