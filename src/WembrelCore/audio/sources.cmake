target_sources(WembrelCore PRIVATE
  audio/AudioKeys.h
  audio/AudioRules.h
  audio/AudioRules.cpp
  audio/HUDBar.h
  audio/HUDBar.cpp
  audio/AudioRecords.h
  audio/AppMixer.h
  audio/AudioKeys.cpp
  audio/AccessoryBatteryReading.h
  audio/AccessoryBatteryReading.cpp
)
