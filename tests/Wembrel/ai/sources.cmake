target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  ai/AIEarOnScreenTest.cpp
  ai/AIModuleTest.cpp
  ai/AIModuleAsksTest.cpp
  ai/AIModuleSessionsTest.cpp
  ai/AIModuleFeedsTest.cpp
  ai/AIPanelTest.cpp
  ai/AILimitsTest.cpp
  ai/AILimitsViewsTest.cpp
  ai/AISettingsViewTest.cpp
  ai/HistoryViewTest.cpp
  ai/ApprovalCardOnScreenTest.cpp
  ai/HookCardOnScreenTest.cpp
  ai/RestartCardTest.cpp
  ai/SessionDetailViewTest.cpp
  ai/SessionListTest.cpp
  ai/UsageViewTest.cpp
)
