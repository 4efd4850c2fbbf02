target_sources(WembrelCore PRIVATE
  clipboard/ClipboardClearAfter.h
  clipboard/ClipboardKeys.h
)
