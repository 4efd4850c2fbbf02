target_sources(WembrelCore PRIVATE
  hovercards/HoverCardKeys.h
  hovercards/HoverCardPlacement.h
  hovercards/HoverCardPlacement.cpp
  hovercards/HoverIntent.h
  hovercards/HoverIntent.cpp
  hovercards/HoverSummary.h
  hovercards/HoverSummary.cpp
  hovercards/HoverCardKeys.cpp
)
