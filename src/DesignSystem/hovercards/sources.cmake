target_sources(DesignSystem PRIVATE
  hovercards/HoverCardContent.h
  hovercards/HoverCardContent.cpp
  hovercards/HoverCardView.h
  hovercards/HoverCardView.cpp
)
