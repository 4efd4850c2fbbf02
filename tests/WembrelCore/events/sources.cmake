target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  events/AlertCardPlanTest.cpp
  events/AlertCountdownTest.cpp
  events/ClaudeHookInboxTest.cpp
  events/EventCatalogTest.cpp
  events/EventLookTest.cpp
  events/AlertRecordTest.cpp
  events/AlertHistoryTest.cpp
  events/InboxRulesTest.cpp
  events/InboxLookTest.cpp
  events/EventPlannerTest.cpp
  events/EventPolicyTest.cpp
  events/EventSettingsTest.cpp
  events/EventTextsTest.cpp
  events/HookRateLimiterTest.cpp
  events/NotchSoundRulesTest.cpp
)
