target_sources(WembrelCore PRIVATE
  notch/NotchLocale.h
  notch/NotchLocale.cpp
  notch/NotchClock.h
  notch/NotchClock.cpp
)
