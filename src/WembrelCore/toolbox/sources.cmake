target_sources(WembrelCore PRIVATE
  toolbox/ToolboxKeys.h
  toolbox/ResultChip.h
  toolbox/ToolID.h
  toolbox/ToolOutput.h
  toolbox/DetectionRecords.h
  toolbox/ToolboxKeyMap.h
  toolbox/ToolboxKeyMap.cpp
  toolbox/ToolboxKeys.cpp
)
