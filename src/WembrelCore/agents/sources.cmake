target_sources(WembrelCore PRIVATE
  agents/AIProviderID.h
  agents/AgentKeys.h
  agents/AgentKind.h
  agents/ModelPrice.cpp
  agents/ModelPrice.h
  agents/AgentTimeline.h
  agents/AgentActivity.h
  agents/AgentSteps.h
  agents/TokenUsage.h
  agents/UsageLimits.h
  agents/UsageHeatmap.h
  agents/UsageIndexer.h
  agents/AgentAsk.h
  agents/AISetup.h
  agents/UsageAggregator.h
)
