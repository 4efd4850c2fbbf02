target_sources(DesignSystem PRIVATE
  gauges/DataDisplay.h
  gauges/DataDisplay.cpp
  gauges/EventToast.h
  gauges/EventToast.cpp
  gauges/FlowLayout.h
  gauges/FlowLayout.cpp
  gauges/HUDBarView.h
  gauges/HUDBarView.cpp
  gauges/KeyedAnimations.h
  gauges/KeyedAnimations.cpp
  gauges/LevelBars.h
  gauges/LevelBars.cpp
  gauges/MetaChip.h
  gauges/MetaChip.cpp
)
