target_sources(Wembrel PRIVATE
  panel/PanelFocusState.h
)
