target_sources(WembrelCore PRIVATE
  design/DSMetrics.h
  design/DSMetrics.cpp
  design/AdaptiveChips.h
  design/AdaptiveChips.cpp
  design/AdaptiveDisclosure.h
  design/AdaptiveDisclosure.cpp
  design/AdaptiveList.h
  design/AdaptiveList.cpp
  design/TextOverflow.h
  design/TextOverflow.cpp
  design/Brand.h
  design/Brand.cpp
  design/GlassFade.h
  design/GlassFade.cpp
)
