target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  platform/ScreenCoordinatesTest.cpp
  platform/XdgAutostartLoginItemTest.cpp
  platform/CurlHttpTransportTest.cpp
  platform/DesktopNotifierTest.cpp
  platform/LinuxPlatformTest.cpp
  platform/PactlOutputMuterTest.cpp
  platform/LogindStepAwaySystemTest.cpp
  platform/PulseSoundOutputTest.cpp
)
