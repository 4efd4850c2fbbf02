target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  window/NotchHitRegionTest.cpp
  window/NotchRootLayoutTest.cpp
  window/NotchVisibilityTest.cpp
)
