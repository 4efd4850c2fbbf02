target_sources(WembrelCore PRIVATE
  onboarding/OnboardingKeys.h
  onboarding/OnboardingProgress.cpp
  onboarding/OnboardingProgress.h
  onboarding/OnboardingStep.h
  onboarding/Persona.cpp
  onboarding/Persona.h
  onboarding/ShortcutTile.cpp
  onboarding/ShortcutTile.h
  onboarding/PaletteAction.h
  onboarding/PaletteItem.h
  onboarding/TourScript.h
  onboarding/TourScript.cpp
  onboarding/OnboardingKeys.cpp
)
