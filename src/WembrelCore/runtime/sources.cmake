target_sources(WembrelCore PRIVATE
  runtime/RuntimeKeys.h
)
