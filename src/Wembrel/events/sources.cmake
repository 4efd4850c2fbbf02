target_sources(Wembrel PRIVATE
  events/EventOutlets.h
  events/EventCenter.cpp
  events/EventCenter.h
  events/EventSnapshots.cpp
  events/EventSnapshots.h
  events/HookInbox.cpp
  events/HookInbox.h
  events/NotchSounds.cpp
  events/NotchSounds.h
  events/QuietMode.cpp
  events/QuietMode.h
  events/ResumeSignal.h
  events/SoundOutput.h
)
qt_add_resources(Wembrel notch_sounds PREFIX /Sounds BASE ${CMAKE_SOURCE_DIR}/resources/sounds FILES
  ${CMAKE_SOURCE_DIR}/resources/sounds/pet_chime.caf
  ${CMAKE_SOURCE_DIR}/resources/sounds/success_chime.caf
  ${CMAKE_SOURCE_DIR}/resources/sounds/ear_tick.caf
  ${CMAKE_SOURCE_DIR}/resources/sounds/pet_nom.caf)
