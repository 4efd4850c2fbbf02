target_sources(DesignSystem PRIVATE
  surfaces/FrameThrottle.h
  surfaces/NotchShape.h
  surfaces/NotchShape.cpp
)
