target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  design/AdaptiveDisclosureTest.cpp
  design/AdaptiveListTest.cpp
  design/TextOverflowTest.cpp
  design/BrandTest.cpp
  design/GlassFadeTest.cpp
)
