target_sources(WembrelCore PRIVATE
  clipboard/ClipDisplayKind.h
  clipboard/ClipFilter.h
  clipboard/ClipboardClearAfter.h
  clipboard/ClipboardKeys.h
)
