target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/NotchClockTest.cpp
  notch/MotionPresetTest.cpp
  notch/NotchThemeTest.cpp
  notch/GlassFadeTest.cpp
  notch/PanelRimTest.cpp
  notch/AlertCardSizeTest.cpp
  notch/BrandTest.cpp
  notch/ByteFormatTest.cpp
  notch/HoverCoordinatorTest.cpp
  notch/NotchGeometryTest.cpp
  notch/NotchStateMachineTest.cpp
  notch/SurfaceTest.cpp
  notch/SurfaceLayoutTest.cpp
  notch/PanelScrollTest.cpp
  notch/EarFitTest.cpp
  notch/EarRouteTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/DockLayoutTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/NavRoutesTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/HookRateLimiterTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/NavMotionTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/ToolboxKeyMapTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/MovieModeTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/AdaptiveListTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/AdaptiveDisclosureTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/TextOverflowTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/HomeCanvasTest.cpp
  notch/SpawnEnvironmentTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/SectionMetricsTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/RuntimeMetricsTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/AIMetricsTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/KeepAwakeRulesMetricsTest.cpp
  notch/RuntimeLinksTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/PanelFocusTest.cpp
  notch/NotchKeyMapTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/HomeLayoutTest.cpp
)
