target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  hovercards/HoverCardCenterTest.cpp
  hovercards/HoverCardLayerTest.cpp
  hovercards/HoverCardViewTest.cpp
)
