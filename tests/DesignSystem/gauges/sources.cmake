target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  gauges/DataDisplayTest.cpp
  gauges/EventToastTest.cpp
  gauges/FlowLayoutTest.cpp
  gauges/HUDBarTest.cpp
  gauges/LevelBarsTest.cpp
  gauges/MetaChipTest.cpp
)
