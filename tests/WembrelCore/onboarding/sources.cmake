target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  onboarding/OnboardingProgressTest.cpp
  onboarding/ShortcutTileTest.cpp
  onboarding/TourScriptTest.cpp
)
