target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  hovercards/HoverCardPlacementTest.cpp
  hovercards/HoverIntentTest.cpp
  hovercards/HoverSummaryTest.cpp
)
