target_sources(Wembrel PRIVATE
  stepaway/AwayKeepAwake.h
  stepaway/KeepAwakeForAway.h
  stepaway/KeepAwakeForAway.cpp
  stepaway/AwayReturnCard.h
  stepaway/AwayReturnCard.cpp
  stepaway/AwayController.h
  stepaway/AwayController.cpp
  stepaway/AwayPhone.h
  stepaway/AwayPhone.cpp
  stepaway/StepAwayTile.h
  stepaway/StepAwaySheet.h
  stepaway/StepAwaySheet.cpp
  stepaway/StepAwaySettings.h
  stepaway/StepAwaySettings.cpp
)
