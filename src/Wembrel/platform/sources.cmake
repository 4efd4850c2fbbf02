target_sources(Wembrel PRIVATE
  platform/ScreenCoordinates.h
  platform/ScreenCoordinates.cpp
  platform/linux/X11NotchWindowSystem.h
  platform/linux/X11NotchWindowSystem.cpp
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUENDLE_XCB REQUIRED IMPORTED_TARGET GLOBAL xcb xcb-shape)
target_link_libraries(Wembrel PRIVATE PkgConfig::QUENDLE_XCB)
