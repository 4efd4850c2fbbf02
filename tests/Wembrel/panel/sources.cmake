target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  panel/HomeHeaderTest.cpp
  panel/PanelOnScreenTest.cpp
  panel/PanelSnapshotsTest.cpp
  panel/PanelScrollAreaTest.cpp
  panel/PanelViewTest.cpp
)
