target_sources(Wembrel PRIVATE
  platform/ScreenCoordinates.h
  platform/ScreenCoordinates.cpp
  platform/PlatformServices.h
  platform/PlatformServices.cpp
  platform/linux/LinuxPlatform.h
  platform/linux/LinuxPlatform.cpp
  platform/linux/SpawnCommandRunner.h
  platform/linux/SpawnCommandRunner.cpp
  platform/linux/DesktopNotifier.h
  platform/linux/DesktopNotifier.cpp
  platform/linux/SystemOpener.h
  platform/linux/SystemOpener.cpp
  platform/linux/DBusServiceDirectory.h
  platform/linux/DBusServiceDirectory.cpp
  platform/linux/CurlHttpTransport.h
  platform/linux/CurlHttpTransport.cpp
  platform/linux/QtKeychainSecretStore.h
  platform/linux/QtKeychainSecretStore.cpp
  platform/linux/XdgAutostartLoginItem.h
  platform/linux/XdgAutostartLoginItem.cpp
  platform/linux/PactlOutputMuter.h
  platform/linux/PactlOutputMuter.cpp
  platform/linux/PulseSoundOutput.h
  platform/linux/PulseSoundOutput.cpp
  platform/linux/LogindResumeSignal.h
  platform/linux/LogindResumeSignal.cpp
  platform/linux/XTestKeySynth.h
  platform/linux/XTestKeySynth.cpp
  platform/linux/X11NotchWindowSystem.h
  platform/linux/X11NotchWindowSystem.cpp
  platform/linux/X11TerminalWindowRaiser.h
  platform/linux/X11TerminalWindowRaiser.cpp
  platform/linux/LogindLidFlags.h
  platform/linux/LogindLidFlags.cpp
  platform/linux/LogindStepAwaySystem.h
  platform/linux/LogindStepAwaySystem.cpp
  platform/linux/SystemBusNames.h
  platform/linux/X11WindowStack.h
  platform/linux/X11WindowStack.cpp
)
# Xlib's macros (Bool, None, Status...) would leak into the sources batched after these.
set_source_files_properties(platform/linux/XTestKeySynth.cpp platform/linux/X11NotchWindowSystem.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUENDLE_XCB REQUIRED IMPORTED_TARGET GLOBAL xcb xcb-shape)
target_link_libraries(Wembrel PRIVATE PkgConfig::QUENDLE_XCB)
pkg_check_modules(QUENDLE_PULSE REQUIRED IMPORTED_TARGET GLOBAL libpulse libpulse-simple)
target_link_libraries(Wembrel PRIVATE PkgConfig::QUENDLE_PULSE)
target_sources(Wembrel PRIVATE
  platform/linux/LinuxPowerSources.h
  platform/linux/LinuxPowerSources.cpp
  platform/linux/LogindPowerAssertions.h
  platform/linux/LogindPowerAssertions.cpp
  platform/linux/LogindSleepEvents.h
  platform/linux/LogindSleepEvents.cpp
  platform/linux/SocketClosedLidHelperClient.h
  platform/linux/SocketClosedLidHelperClient.cpp
)
