target_sources(WembrelCore PRIVATE
  agents/AgentKeys.h
  agents/ModelPrice.cpp
  agents/ModelPrice.h
)
