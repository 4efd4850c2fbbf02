target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  toolbox/ToolboxKeyMapTest.cpp
)
