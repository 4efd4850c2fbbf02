target_sources(WembrelCore PRIVATE
  hovercards/HoverCardKeys.h
)
