target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  ai/AIEarOnScreenTest.cpp
  ai/AIModuleTest.cpp
  ai/AIPanelTest.cpp
  ai/AILimitsTest.cpp
  ai/AILimitsViewsTest.cpp
  ai/AISettingsViewTest.cpp
  ai/HistoryViewTest.cpp
  ai/HookCardOnScreenTest.cpp
  ai/RestartCardTest.cpp
  ai/SessionListTest.cpp
  ai/UsageViewTest.cpp
)
