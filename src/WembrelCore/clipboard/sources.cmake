target_sources(WembrelCore PRIVATE
  clipboard/ClipDisplayKind.h
  clipboard/ClipFilter.h
)
