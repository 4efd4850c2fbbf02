target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  panel/PanelFocusTest.cpp
  panel/PanelRimTest.cpp
  panel/PanelScrollTest.cpp
  panel/SurfaceTest.cpp
  panel/SurfaceLayoutTest.cpp
  panel/DockLayoutTest.cpp
  panel/DockItemsTest.cpp
  panel/DockEditorRowsTest.cpp
  panel/ShortcutCardPlacementTest.cpp
  panel/PanelKeyboardFocusTest.cpp
  panel/DetailRoutesTest.cpp
  panel/SurfacePlanTest.cpp
)
