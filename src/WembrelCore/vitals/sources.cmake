target_sources(WembrelCore PRIVATE
  vitals/VitalsKeys.h
  vitals/SystemLoad.h
  vitals/SystemLoad.cpp
  vitals/BatteryState.h
  vitals/BatteryState.cpp
  vitals/SystemSampler.h
  vitals/SystemSampler.cpp
  vitals/LidFlags.h
  vitals/LidFlags.cpp
  vitals/VitalsRecords.h
  vitals/VitalsAlertText.h
  vitals/VitalsAlertText.cpp
  vitals/HeavyNowMetrics.h
  vitals/HeavyNowMetrics.cpp
  vitals/VitalsKeys.cpp
  vitals/ChargeState.h
)
