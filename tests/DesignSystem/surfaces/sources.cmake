target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  surfaces/GlassTest.cpp
  surfaces/HoverRowsTest.cpp
  surfaces/HoverSurfaceTest.cpp
  surfaces/LinkedHoverTest.cpp
  surfaces/NotchShapeTest.cpp
  surfaces/RevealTest.cpp
  surfaces/RimRingTest.cpp
)
