target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  onboarding/ShortcutTileTest.cpp
)
