target_sources(WembrelCore PRIVATE
  clipboard/ClipDisplayKind.h
)
