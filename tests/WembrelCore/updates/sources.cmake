target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  updates/UpdateCueTest.cpp
  updates/UpdateEarTest.cpp
)
