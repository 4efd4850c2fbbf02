target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  integrations/KnownPathsTest.cpp
  integrations/CommandInboxTest.cpp
  integrations/CodexNotifyHelperTest.cpp
)
