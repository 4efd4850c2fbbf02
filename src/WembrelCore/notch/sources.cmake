target_sources(WembrelCore PRIVATE
  notch/NotchLocale.h
  notch/NotchLocale.cpp
  notch/NotchClock.h
  notch/NotchClock.cpp
)
target_sources(WembrelCore PRIVATE
  notch/MotionSpec.h
  notch/MotionSpec.cpp
  notch/MotionPreset.h
  notch/MotionPreset.cpp
)
target_sources(WembrelCore PRIVATE
  notch/NotchTheme.h
  notch/GlassFade.h
  notch/GlassFade.cpp
  notch/PanelRim.h
  notch/PanelRim.cpp
)
