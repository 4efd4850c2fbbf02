target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  stepaway/AwayControllerTest.cpp
  stepaway/AwayReturnCardTest.cpp
  stepaway/StepAwaySheetTest.cpp
)
