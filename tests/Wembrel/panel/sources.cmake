target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  panel/PanelViewTest.cpp
)
