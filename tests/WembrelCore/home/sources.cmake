target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  home/HomeWidgetLayoutTest.cpp
  home/QuickTogglesTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  home/MinutesLeftTextTest.cpp
)
