target_sources(WembrelCore PRIVATE
  clipboard/ClipFilter.h
)
