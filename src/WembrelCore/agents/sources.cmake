target_sources(WembrelCore PRIVATE
  agents/AIProviderID.h
  agents/AgentKind.h
)
