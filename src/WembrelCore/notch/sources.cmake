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
target_sources(WembrelCore PRIVATE
  notch/AlertCardSize.h
  notch/AlertCardSize.cpp
  notch/Brand.h
  notch/Brand.cpp
  notch/ByteFormat.h
  notch/ByteFormat.cpp
  notch/DSMetrics.h
  notch/DSMetrics.cpp
  notch/EarWidth.h
)
target_sources(WembrelCore PRIVATE
  notch/HoverElement.h
  notch/HoverCoordinator.h
  notch/HoverCoordinator.cpp
)
target_sources(WembrelCore PRIVATE
  notch/AdaptiveList.h
  notch/AdaptiveList.cpp
  notch/AdaptiveChips.h
  notch/AdaptiveChips.cpp
)
target_sources(WembrelCore PRIVATE
  notch/AdaptiveDisclosure.h
  notch/AdaptiveDisclosure.cpp
)
target_sources(WembrelCore PRIVATE
  notch/TextOverflow.h
  notch/TextOverflow.cpp
)
target_sources(WembrelCore PRIVATE
  notch/HomeCanvas.h
  notch/HomeCanvas.cpp
  notch/SpawnEnvironment.h
  notch/SpawnEnvironment.cpp
)
target_sources(WembrelCore PRIVATE
  notch/HeavyNowMetrics.h
  notch/HeavyNowMetrics.cpp
  notch/ShelfMetrics.h
  notch/ShelfMetrics.cpp
)
target_sources(WembrelCore PRIVATE
  notch/RuntimeMetrics.h
  notch/RuntimeMetrics.cpp
)
target_sources(WembrelCore PRIVATE
  notch/AIMetrics.h
  notch/AIMetrics.cpp
)
target_sources(WembrelCore PRIVATE
  notch/KeepAwakeRulesMetrics.h
  notch/KeepAwakeRulesMetrics.cpp
  notch/SnippetEditorMetrics.h
  notch/RuntimeLinks.h
  notch/RuntimeLinks.cpp
)
