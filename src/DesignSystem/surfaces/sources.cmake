target_sources(DesignSystem PRIVATE
  surfaces/NotchShape.h
  surfaces/NotchShape.cpp
)
