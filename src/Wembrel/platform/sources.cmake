target_sources(Wembrel PRIVATE
  platform/ScreenCoordinates.h
  platform/ScreenCoordinates.cpp
)
