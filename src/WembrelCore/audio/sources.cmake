target_sources(WembrelCore PRIVATE
  audio/AudioKeys.h
)
