target_sources(Wembrel PRIVATE
  agents/AgentAskCenter.h
  agents/AgentAskCenter.cpp
  agents/AgentAskCard.h
  agents/AgentAskCard.cpp
  agents/HoldToAllow.h
  agents/HoldToAllow.cpp
  agents/AgentAskView.h
  agents/AgentAskView.cpp
  agents/TerminalWindowOpener.h
  agents/TerminalWindowOpener.cpp
  agents/AgentAskSnapshots.h
  agents/AgentAskSnapshots.cpp)
