target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/NotchClockTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/MotionPresetTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/NotchThemeTest.cpp notch/GlassFadeTest.cpp notch/PanelRimTest.cpp)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/AlertCardSizeTest.cpp
  notch/BrandTest.cpp
  notch/ByteFormatTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE notch/HoverCoordinatorTest.cpp)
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
