target_sources(WembrelCore PRIVATE
  vitals/VitalsKeys.h
  vitals/VitalsAlertText.h
  vitals/VitalsAlertText.cpp
)
