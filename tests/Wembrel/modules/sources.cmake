target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  modules/PlaceholderModuleTest.cpp
)
