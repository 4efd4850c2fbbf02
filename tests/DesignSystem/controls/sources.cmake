target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  controls/AlertCardTest.cpp
  controls/ButtonsTest.cpp
)
