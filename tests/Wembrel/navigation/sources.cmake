target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  navigation/NavHeroesTest.cpp
  navigation/NavRegistryTest.cpp
  navigation/NavStackTest.cpp
  navigation/NotchNavSourceTest.cpp
)
