target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  home/WorkDoneDedupTest.cpp
  home/HomeWidgetLayoutTest.cpp
  home/QuickTogglesTest.cpp
  home/MinutesLeftTextTest.cpp
  home/HomeCanvasTest.cpp
  home/HomeLayoutTest.cpp
)
