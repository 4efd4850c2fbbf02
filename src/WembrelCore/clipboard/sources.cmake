target_sources(WembrelCore PRIVATE
  clipboard/ClipDisplayKind.h
  clipboard/ClipDisplayKindTint.h
  clipboard/ClipFilter.h
  clipboard/ClipboardClearAfter.h
  clipboard/ClipboardKeys.h
  clipboard/ClipItem.h
  clipboard/KeySynth.h
  clipboard/SnippetEditorMetrics.h
  clipboard/PastePoster.h
  clipboard/PastePoster.cpp
  clipboard/ClipboardKeys.cpp
)
