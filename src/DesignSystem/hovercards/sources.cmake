target_sources(DesignSystem PRIVATE
  hovercards/HoverCardContent.h
  hovercards/HoverCardContent.cpp
  hovercards/HoverCardLayer.h
  hovercards/HoverCardLayer.cpp
  hovercards/HoverCardTrigger.h
  hovercards/HoverCardTrigger.cpp
  hovercards/HoverCardView.h
  hovercards/HoverCardView.cpp
)
