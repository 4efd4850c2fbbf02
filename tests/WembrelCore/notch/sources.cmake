target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/NotchClockTest.cpp
  notch/NotchThemeTest.cpp
  notch/AlertCardSizeTest.cpp
  notch/HoverCoordinatorTest.cpp
  notch/NotchGeometryTest.cpp
  notch/NotchStateMachineTest.cpp
  notch/MovieModeTest.cpp
  notch/SectionMetricsTest.cpp
  notch/NotchKeyMapTest.cpp
)
