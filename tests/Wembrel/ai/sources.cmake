target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  ai/AIModuleTest.cpp
  ai/AIModuleFeedsTest.cpp
  ai/AILimitsTest.cpp
  ai/AILimitsViewsTest.cpp
  ai/AISettingsViewTest.cpp
  ai/HistoryViewTest.cpp
  ai/HookCardOnScreenTest.cpp
  ai/RestartCardTest.cpp
  ai/UsageViewTest.cpp
)
