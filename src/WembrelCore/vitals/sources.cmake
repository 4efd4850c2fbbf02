target_sources(WembrelCore PRIVATE
  vitals/VitalsKeys.h
  vitals/BatteryState.h
  vitals/BatteryState.cpp
  vitals/VitalsAlertText.h
  vitals/VitalsAlertText.cpp
)
