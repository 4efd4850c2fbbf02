target_sources(WembrelCore PRIVATE
  media/MediaKeys.h
)
