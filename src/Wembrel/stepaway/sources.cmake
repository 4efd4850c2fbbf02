target_sources(Wembrel PRIVATE
  stepaway/AwayKeepAwake.h
  stepaway/AwayReturnCard.h
  stepaway/AwayReturnCard.cpp
  stepaway/AwayController.h
  stepaway/AwayController.cpp
  stepaway/AwayPhone.h
  stepaway/AwayPhone.cpp
)
