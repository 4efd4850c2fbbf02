target_sources(WembrelCore PRIVATE
  clipboard/ClipFilter.h
  clipboard/ClipboardClearAfter.h
  clipboard/ClipboardKeys.h
)
