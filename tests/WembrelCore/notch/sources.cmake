target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/NotchGeometryTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/NotchStateMachineTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/SurfaceTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/SurfaceLayoutTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/PanelScrollTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/EarFitTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/EarRouteTest.cpp
)
target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  notch/DockLayoutTest.cpp
)
