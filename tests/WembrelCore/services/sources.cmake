target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  services/UpdateCueTest.cpp
  services/PowerSupplyFactsTest.cpp
  services/UpdateEarTest.cpp
)
