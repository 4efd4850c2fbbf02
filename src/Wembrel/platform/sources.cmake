target_sources(Wembrel PRIVATE
  platform/ScreenCoordinates.h
  platform/ScreenCoordinates.cpp
)
target_sources(Wembrel PRIVATE
  platform/linux/LinuxPowerSources.h
  platform/linux/LinuxPowerSources.cpp
)
