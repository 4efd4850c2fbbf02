target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  tokens/ColorTokensTest.cpp
  tokens/MotionTokensTest.cpp
  tokens/TypeAndMeasureTokensTest.cpp
)
