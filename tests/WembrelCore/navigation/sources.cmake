target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  navigation/NavRoutesTest.cpp
  navigation/NavMotionTest.cpp
)
