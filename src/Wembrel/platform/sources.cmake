target_sources(Wembrel PRIVATE
  platform/ScreenCoordinates.h
  platform/ScreenCoordinates.cpp
  platform/linux/DBusServiceDirectory.h
  platform/linux/DBusServiceDirectory.cpp
)
