target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  window/NotchHitRegionTest.cpp
  window/NotchRootLayoutTest.cpp
  window/NotchScreenX11Test.cpp
  window/NotchSnapshotsTest.cpp
  window/NotchVisibilityTest.cpp
  window/NotchWindowX11Test.cpp
  window/NotchWindowsTest.cpp
)

# Puts the notch windows on an X display and reports them, for the X11 test.
add_executable(notch-window-probe window/probe/NotchWindowProbe.cpp)
target_link_libraries(notch-window-probe PRIVATE Wembrel PkgConfig::QUENDLE_XCB)
add_dependencies(${QUENDLE_TEST_TARGET} notch-window-probe)
target_compile_definitions(${QUENDLE_TEST_TARGET} PRIVATE QUENDLE_NOTCH_PROBE="$<TARGET_FILE:notch-window-probe>")
