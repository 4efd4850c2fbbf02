target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  agents/AIMetricsTest.cpp
  agents/AISummaryPolicyTest.cpp
  agents/AgentAskSocketTest.cpp
  agents/AgentAskTest.cpp
  agents/AgentAskContentTest.cpp
  agents/AgentAskMetricsTest.cpp
  agents/AgentStepsTest.cpp
  agents/CommandRiskTest.cpp
  agents/AgentTimelineFileTest.cpp
  agents/AgentTimelineTest.cpp
  agents/JSONLTailerTest.cpp
  agents/ResumeShellTest.cpp
  agents/SessionRulesTest.cpp
  agents/TerminalFocusTest.cpp
  agents/TranscriptMetaTest.cpp
  agents/UsageParsersTest.cpp
)
