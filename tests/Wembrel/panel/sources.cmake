target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  panel/DockViewTest.cpp
  panel/DockEditorViewTest.cpp
  panel/TwoStepDisarmTest.cpp
  panel/ShortcutCardTest.cpp
  panel/AdaptiveSectionsTest.cpp
  panel/HomeHeaderTest.cpp
  panel/PanelOnScreenTest.cpp
  panel/PanelSnapshotsTest.cpp
  panel/PanelScrollAreaTest.cpp
  panel/PanelViewTest.cpp
)
