target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  services/CurlHttpTransportTest.cpp
  services/SystemPowerTest.cpp
  services/AppUpdaterTest.cpp
  services/MenuBarControllerTest.cpp
)
