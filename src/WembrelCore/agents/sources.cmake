target_sources(WembrelCore PRIVATE
  agents/AIProviderID.h
  agents/AgentKeys.h
  agents/AgentKind.h
  agents/ModelPrice.cpp
  agents/ModelPrice.h
)
