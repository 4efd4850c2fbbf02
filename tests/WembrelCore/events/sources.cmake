target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  events/EventCatalogTest.cpp
  events/AlertCountdownTest.cpp
  events/HookRateLimiterTest.cpp
  events/EventLookTest.cpp
  events/AlertRecordTest.cpp
  events/AlertHistoryTest.cpp
  events/InboxRulesTest.cpp
  events/InboxLookTest.cpp
)
