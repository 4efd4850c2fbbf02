target_sources(WembrelCore PRIVATE
  notch/AffineTransform.h
  notch/RectEdges.h
  notch/NotchGeometry.h
  notch/NotchGeometry.cpp
)
target_sources(WembrelCore PRIVATE
  notch/NotchStateMachine.h
  notch/NotchStateMachine.cpp
  notch/PinReasons.h
  notch/PinReasons.cpp
)
target_sources(WembrelCore PRIVATE
  notch/Surface.h
  notch/Surface.cpp
  notch/SurfaceSection.h
  notch/SurfaceSection.cpp
  notch/ModulePlacement.h
  notch/ModulePlacement.cpp
)
target_sources(WembrelCore PRIVATE
  notch/SurfaceLayout.h
  notch/SurfaceLayout.cpp
)
target_sources(WembrelCore PRIVATE
  notch/PanelScroll.h
  notch/PanelScroll.cpp
)
target_sources(WembrelCore PRIVATE
  notch/EarFit.h
  notch/EarFit.cpp
)
target_sources(WembrelCore PRIVATE
  notch/EarRoute.h
  notch/EarRoute.cpp
)
target_sources(WembrelCore PRIVATE
  notch/DockLayout.h
  notch/DockLayout.cpp
)
