target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  services/SystemPowerTest.cpp
  services/AppUpdaterTest.cpp
  services/MenuBarControllerTest.cpp
)
