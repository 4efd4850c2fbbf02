target_sources(Wembrel PRIVATE
  window/NotchHitRegion.h
  window/NotchHitRegion.cpp
  window/NotchKeyCodes.h
  window/NotchKeyCodes.cpp
  window/NotchPanel.h
  window/NotchPanel.cpp
  window/NotchRootLayout.h
  window/NotchRootLayout.cpp
  window/NotchScreens.h
  window/NotchScreens.cpp
  window/NotchVisibility.h
  window/NotchVisibility.cpp
  window/NotchWindowSystem.h
  window/NotchWindowSystem.cpp
)
