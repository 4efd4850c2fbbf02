target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  hovercards/HoverCardViewTest.cpp
)
