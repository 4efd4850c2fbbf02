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
)
