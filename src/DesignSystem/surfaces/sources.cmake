target_sources(DesignSystem PRIVATE
  surfaces/DSGlass.h
  surfaces/DSGlass.cpp
  surfaces/DSHoverSurface.h
  surfaces/DSHoverSurface.cpp
  surfaces/DSThemedSurface.h
  surfaces/DSThemedSurface.cpp
  surfaces/FrameThrottle.h
  surfaces/LinkedHoverCenter.h
  surfaces/LinkedHoverCenter.cpp
  surfaces/NotchShape.h
  surfaces/NotchSurfaceBackground.h
  surfaces/NotchSurfaceBackground.cpp
  surfaces/RimRing.h
  surfaces/RimRing.cpp
  surfaces/NotchShape.cpp
)
