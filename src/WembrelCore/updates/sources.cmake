target_sources(WembrelCore PRIVATE
  updates/UpdateCue.h
  updates/UpdateCue.cpp
  updates/UpdateEar.h
  updates/UpdateEar.cpp
)
