target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  forms/ClipKindViewsTest.cpp
  forms/FormRulesTest.cpp
  forms/FormViewsTest.cpp
  forms/OnboardingStepTest.cpp
  forms/PermissionCardTest.cpp
  forms/SmallControlsTest.cpp
  forms/StepperSliderTest.cpp
)
