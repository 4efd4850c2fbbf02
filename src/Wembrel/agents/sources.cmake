target_sources(Wembrel PRIVATE
  agents/AgentAskCenter.h
  agents/AgentAskCenter.cpp)
