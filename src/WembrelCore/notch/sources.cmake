target_sources(WembrelCore PRIVATE
  notch/NotchLocale.h
  notch/NotchLocale.cpp
  notch/NotchClock.h
  notch/NotchClock.cpp
  notch/MotionSpec.h
  notch/MotionSpec.cpp
  notch/MotionPreset.h
  notch/MotionPreset.cpp
  notch/NotchTheme.h
  notch/GlassFade.h
  notch/GlassFade.cpp
  notch/PanelRim.h
  notch/PanelRim.cpp
  notch/AlertCardSize.h
  notch/AlertCardSize.cpp
  notch/Brand.h
  notch/Brand.cpp
  notch/ByteFormat.h
  notch/ByteFormat.cpp
  notch/DSMetrics.h
  notch/DSMetrics.cpp
  notch/EarWidth.h
  notch/HoverElement.h
  notch/HoverCoordinator.h
  notch/HoverCoordinator.cpp
  notch/AffineTransform.h
  notch/RectEdges.h
  notch/NotchGeometry.h
  notch/NotchGeometry.cpp
  notch/NotchStateMachine.h
  notch/NotchStateMachine.cpp
  notch/PinReasons.h
  notch/PinReasons.cpp
  notch/Surface.h
  notch/Surface.cpp
  notch/SurfaceSection.h
  notch/SurfaceSection.cpp
  notch/ModulePlacement.h
  notch/ModulePlacement.cpp
  notch/SurfaceLayout.h
  notch/SurfaceLayout.cpp
  notch/PanelScroll.h
  notch/PanelScroll.cpp
  notch/EarFit.h
  notch/EarFit.cpp
  notch/EarRoute.h
  notch/EarRoute.cpp
  notch/NotchKeys.h
  notch/NotchKeys.cpp
)
target_sources(WembrelCore PRIVATE
  notch/DockLayout.h
  notch/DockLayout.cpp
)
target_sources(WembrelCore PRIVATE
  notch/HeroID.h
  notch/HeroID.cpp
  notch/NavSpec.h
  notch/NavRoutes.h
  notch/NavRoutes.cpp
)
target_sources(WembrelCore PRIVATE
  notch/AlertQueue.h
  notch/HookRateLimiter.h
  notch/HookRateLimiter.cpp
)
target_sources(WembrelCore PRIVATE
  notch/NavMotion.h
  notch/NavMotion.cpp
)
target_sources(WembrelCore PRIVATE
  notch/ToolboxKeyMap.h
  notch/ToolboxKeyMap.cpp
)
target_sources(WembrelCore PRIVATE
  notch/MovieMode.h
  notch/MovieMode.cpp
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
target_sources(WembrelCore PRIVATE
  notch/PanelFocus.h
  notch/PanelFocus.cpp
  notch/NotchKeyMap.h
  notch/NotchKeyMap.cpp
)
target_sources(WembrelCore PRIVATE
  notch/HomeLayout.h
  notch/HomeLayout.cpp
  notch/HomeRowReveal.h
  notch/HomeRowReveal.cpp
)
