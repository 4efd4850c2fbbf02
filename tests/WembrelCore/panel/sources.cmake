target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  panel/PanelFocusTest.cpp
  panel/PanelRimTest.cpp
  panel/PanelScrollTest.cpp
  panel/SurfaceTest.cpp
  panel/SurfaceLayoutTest.cpp
  panel/DockLayoutTest.cpp
  panel/DetailRoutesTest.cpp
  panel/SurfacePlanTest.cpp
)
