target_sources(WembrelCore PRIVATE
  audio/AudioKeys.h
  audio/AudioRules.h
  audio/AudioRules.cpp
)
