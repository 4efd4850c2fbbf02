target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  surfaces/HoverSurfaceTest.cpp
  surfaces/LinkedHoverTest.cpp
)
