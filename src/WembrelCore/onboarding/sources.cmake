target_sources(WembrelCore PRIVATE
  onboarding/OnboardingKeys.h
  onboarding/Persona.cpp
  onboarding/Persona.h
  onboarding/ShortcutTile.cpp
  onboarding/ShortcutTile.h
)
