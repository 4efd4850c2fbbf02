target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  agents/AgentAskCenterTest.cpp
  agents/AgentAskCardTest.cpp
  agents/AgentAskRelayTest.cpp
  agents/StatuslineToolTest.cpp
  agents/StatuslineLeanTest.cpp
  agents/CodexNotifyToolTest.cpp
  agents/TerminalWindowOpenerTest.cpp)
