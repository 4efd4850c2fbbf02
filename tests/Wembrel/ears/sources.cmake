target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  ears/EarsLookTest.cpp
  ears/EarsViewTest.cpp
)
