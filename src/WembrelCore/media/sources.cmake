target_sources(WembrelCore PRIVATE
  media/MediaKeys.h
  media/MediaRecords.h
  media/MediaKeys.cpp
)
