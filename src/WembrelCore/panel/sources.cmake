target_sources(WembrelCore PRIVATE
  panel/PanelFocus.h
  panel/PanelFocus.cpp
  panel/PanelRim.h
  panel/PanelRim.cpp
  panel/PanelScroll.h
  panel/PanelScroll.cpp
  panel/Surface.h
  panel/Surface.cpp
  panel/SurfaceLayout.h
  panel/SurfaceLayout.cpp
  panel/SurfaceSection.h
  panel/SurfaceSection.cpp
  panel/ModulePlacement.h
  panel/ModulePlacement.cpp
  panel/DockLayout.h
  panel/DockLayout.cpp
)
